#include "framework/plot/timescaledraw.h"

#include <cmath>

QwtText TimeScaleDraw::label(double value) const
{
    const QDateTime t = localTimeOfMsecs(value);
    return t.isValid() ? QwtText(t.time().toString(Qt::TextDate)) : QwtText();
}

bool isRecordTime(double msecs)
{
    return std::abs(msecs) <= 8.64e15; // false for NaN
}

QDateTime localTimeOfMsecs(double msecs)
{
    return isRecordTime(msecs) ? QDateTime::fromMSecsSinceEpoch(qint64(msecs), Qt::LocalTime) : QDateTime();
}
