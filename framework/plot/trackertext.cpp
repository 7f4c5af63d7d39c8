/*
 * Builds the label that follows the cursor in a plot: one of the two text functions formats the
 * position, and trackerLabel wraps the result in a QwtText tinted with the rubber band's colour.
 */
#include "framework/plot/trackertext.h"

#include "framework/plot/timescaledraw.h"

#include <qwt_date.h>

#include <QBrush>
#include <QCoreApplication>
#include <QPen>
#include <QPointF>

QwtText trackerLabel(const QString &text, const QColor &rubberBand)
{
    QwtText label(text);
    label.setColor(Qt::white);
    label.setBorderPen(QPen(rubberBand));
    label.setBorderRadius(6);
    QColor background = rubberBand;
    background.setAlpha(170);
    label.setBackgroundBrush(QBrush(background, Qt::SolidPattern));
    return label;
}

QString trackerValueText(const QPointF &pos, bool timeAxis)
{
    QString text;
    // An x that can be no record time adds no date, so y = 1.5 then gives just "1.5000".
    if (timeAxis && isRecordTime(pos.x())) {
        const QDateTime t = QwtDate::toDateTime(pos.x(), Qt::LocalTime);
        text += QwtDate::toString(
            t, QCoreApplication::translate("QwtPlotPicker", "yyyy年MMMdd日 hh:mm:ss.zzz , "),
            QwtDate::FirstThursday);
    }
    return text + QString::number(pos.y(), 'f', 4);
}

QString barValueText(double y)
{
    return QStringLiteral("value=") + QString::number(y, 'f', 4);
}
