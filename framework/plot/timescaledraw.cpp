#include "framework/plot/timescaledraw.h"

#include <cmath>
#include <qwt_scale_div.h>

QwtText TimeScaleDraw::label(double value) const
{
    const QDateTime t = localTimeOfMsecs(value);
    if (!t.isValid())
        return QwtText();
    constexpr double kDayMsecs = 86400000.0;
    if (std::abs(scaleDiv().range()) > kDayMsecs)
        return QwtText(t.toString(QStringLiteral("MM-dd hh:mm")));
    return QwtText(t.time().toString(Qt::TextDate));
}

bool isRecordTime(double msecs)
{
    return std::abs(msecs) <= 8.64e15; // false for NaN
}

QDateTime localTimeOfMsecs(double msecs)
{
    return isRecordTime(msecs) ? QDateTime::fromMSecsSinceEpoch(qint64(msecs), Qt::LocalTime) : QDateTime();
}
