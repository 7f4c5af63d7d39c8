#include "framework/plot/timescaledraw.h"

#include "framework/plot/zoneoffsets.h"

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
    if (!isRecordTime(msecs))
        return QDateTime();
    static thread_local auto offsets = zoneOffsets([](qint64 at) {
        return qint64(QDateTime::fromMSecsSinceEpoch(at, Qt::LocalTime).offsetFromUtc()) * 1000;
    });
    const qint64 ms = qint64(msecs);
    qint64 offset = 0;
    if (offsets.offset(ms, &offset))
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, int(offset / 1000));
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}
