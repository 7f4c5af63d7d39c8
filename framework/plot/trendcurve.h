#pragma once

#include "trendseries.h"

#include <qwt_plot_curve.h>

// The curve of every trend and event plot. Holds all samples (indices stay
// record indices), but draws a line curve with more samples than its canvas
// has pixel columns through a reduction to each column's minimum and maximum,
// so spikes stay visible and a replot costs about the same for any size.
class TrendCurve : public QwtPlotCurve
{
public:
    TrendCurve();

    // The samples as arrays with x never decreasing, or false.
    bool sortedArrays(XYArrays *out) const;

protected:
    void dataChanged() override;
    void drawCurve(QPainter *painter, int style, const QwtScaleMap &xMap,
                   const QwtScaleMap &yMap, const QRectF &canvasRect, int from,
                   int to) const override;

private:
    mutable int m_sortedState = -1; // -1 unknown, 0 no, 1 yes
};

// Reduces samples [from, to] of sorted arrays to, per pixel column of xMap,
// the minimum and the maximum in sample order, as canvas points.
QPolygonF reduceToPixelColumns(const XYArrays &a, int from, int to,
                               const QwtScaleMap &xMap, const QwtScaleMap &yMap);
