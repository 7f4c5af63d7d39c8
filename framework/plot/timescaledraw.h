#pragma once

#include "framework/plot/measuredscaledraw.h"

#include <QDateTime>

// Bottom-axis labels of trend plots: the local time of day of a record time
// given in milliseconds since the epoch ("14:05:09"), whatever the span.
class TimeScaleDraw : public MeasuredScaleDraw
{
public:
    TimeScaleDraw() : MeasuredScaleDraw(true) {}
    QwtText label(double value) const override;
};

// Whether a value can be taken as a record time in milliseconds since the
// epoch (finite, within some 270,000 years of it); a damaged record may hold
// anything.
bool isRecordTime(double msecs);
// The local date-time of a record time, truncated toward zero to whole
// milliseconds (at the zone's offset of that instant: its date, time and
// texts are those of local time); invalid for a value that is no record time.
QDateTime localTimeOfMsecs(double msecs);
