#pragma once

#include "framework/plot/trendseries.h"

#include <qwt_plot_curve.h>

#include <memory>

class MinMaxPyramid;

// The curve of every trend and event plot. Holds all samples (indices stay
// record indices), but draws a line curve with many more samples than its
// canvas has pixel columns as one bar per column from its minimum to its
// maximum (widened by the pen), so spikes stay visible and a replot costs
// about the same for any number of samples. A sample that is no finite
// point (a damaged record's) is drawn as nothing.
class TrendCurve : public QwtPlotCurve
{
public:
    TrendCurve();
    ~TrendCurve() override;

    // The samples as arrays with x never decreasing, or false.
    bool sortedArrays(XYArrays *out) const;

protected:
    void dataChanged() override;
    void drawCurve(QPainter *painter, int style, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                   const QRectF &canvasRect, int from, int to) const override;

private:
    // Samples [from, to], every one a finite point.
    void drawRun(QPainter *painter, int style, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                 const QRectF &canvasRect, int from, int to) const;

    mutable int m_sortedState = -1;                   // -1 unknown, 0 no, 1 yes
    mutable std::unique_ptr<MinMaxPyramid> m_pyramid; // built at the first reduced draw
};

// Reduces samples [from, to] of sorted arrays to one rectangle per pixel
// column of xMap, from the column's minimum to its maximum widened by
// halfWidth pixels, and to connecting lines across columns without samples.
// The cost grows with the columns, not with the samples.
void reduceToColumns(const XYArrays &a, const MinMaxPyramid &pyramid, int from, int to,
                     const QwtScaleMap &xMap, const QwtScaleMap &yMap, double halfWidth,
                     QVector<QRectF> *columns, QVector<QLineF> *gaps);
