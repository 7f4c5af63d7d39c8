#pragma once
// A trend curve that keeps the picture of its reduced line: while its
// samples, scales, pen and canvas stay the same (a pick only moves a marker),
// a replot draws that picture again instead of the samples. Used for curves
// of many samples on raster devices; anything else is drawn as TrendCurve does.

#include "framework/plot/trendcurve.h"

#include <QImage>
#include <QPen>

class QwtPlot;

class CachedTrendCurve : public TrendCurve
{
public:
    // Samples from which the picture is kept (fewer are drawn directly).
    static constexpr int kCachedFrom = 2000;
    // The same for the curves drawn from now on (kCachedFrom by default):
    // a benchmark draws one page through the path of a long curve.
    static void setCachedFrom(int samples);

    // A curve in the look of createCurve(plot, curve, qtColor), attached.
    static CachedTrendCurve *create(QwtPlot *plot, int qtColor);

protected:
    void dataChanged() override;
    void drawCurve(QPainter *painter, int style, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                   const QRectF &canvasRect, int from, int to) const override;

private:
    struct Key
    {
        quint64 generation = 0;
        double maps[8] = {};
        int style = -1, from = -1, to = -1;
        QRectF canvas;
        QPen pen;
        bool operator==(const Key &o) const;
    };
    quint64 m_generation = 1;
    mutable Key m_key;
    mutable QImage m_picture;
};
