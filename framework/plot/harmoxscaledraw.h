#pragma once

#include <QStringList>
#include <qwt_scale_draw.h>

// Bottom-axis labels of bar graphs: one text per bar position, "THD", "DC"
// and the harmonic orders.
class HarmoXScaleDraw : public QwtScaleDraw
{
public:
    HarmoXScaleDraw();

    void setLabels(const QStringList &labels);
    QwtText label(double value) const override;

private:
    QStringList labels;
};
