#pragma once

#include "trendseries.h"

#include <qwt_plot_curve.h>

#include <QImage>
#include <QPen>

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
    // The last reduced line and what it was made from: a replot that only
    // moves a marker draws it again without a pass over the samples.
    struct ReducedLine
    {
        quint64 generation = 0;
        double maps[8] = {};
        int from = -1, to = -1;
        QRectF canvas;
        QPolygonF line;
        QPen pen;
        QImage image; // the line drawn on a raster device, reused while nothing changed
    };
    quint64 m_generation = 1;
    mutable ReducedLine m_reduced;
};

// Reduces samples [from, to] of sorted arrays to, per pixel column of xMap,
// the minimum and the maximum in sample order, as canvas points.
QPolygonF reduceToPixelColumns(const XYArrays &a, int from, int to,
                               const QwtScaleMap &xMap, const QwtScaleMap &yMap);
