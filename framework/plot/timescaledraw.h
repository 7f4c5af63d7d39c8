#pragma once

#include <qwt_scale_draw.h>

// Bottom-axis labels of trend plots: the local time of day of a record time
// given in milliseconds since the epoch.
class TimeScaleDraw : public QwtScaleDraw
{
public:
    QwtText label(double value) const override;
};
