#include "timescaledraw.h"

#include <QDateTime>

QwtText TimeScaleDraw::label(double value) const
{
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(qint64(value), Qt::LocalTime);
    return QwtText(t.time().toString(Qt::TextDate));
}
