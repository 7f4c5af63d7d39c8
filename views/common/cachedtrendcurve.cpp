/*
 * Draws long trend curves through an image kept between replots. drawCurve compares a key of
 * everything it tracks about the last drawing with the current request, renders through TrendCurve
 * into the image on a mismatch, and then copies the image to the painter. A change of samples
 * reaches the key through a generation counter. Short ranges, other devices and scaled painters go
 * straight to TrendCurve.
 */
#include "views/common/cachedtrendcurve.h"

#include "framework/plot/plotlook.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <qwt_plot.h>
#include <qwt_scale_map.h>

CachedTrendCurve *CachedTrendCurve::create(QwtPlot *plot, int qtColor)
{
    // The look is createCurve's own; only the class differs.
    auto *curve = new CachedTrendCurve;
    setCurveLook(curve, qtColor);
    curve->attach(plot);
    return curve;
}

bool CachedTrendCurve::Key::operator==(const Key &o) const
{
    return generation == o.generation && style == o.style && from == o.from && to == o.to &&
           canvas == o.canvas && pen == o.pen &&
           std::equal(std::begin(maps), std::end(maps), std::begin(o.maps));
}

void CachedTrendCurve::dataChanged()
{
    // Makes every earlier key stale, as sample values themselves are not compared; clearing the
    // image also frees its memory until the next draw.
    ++m_generation;
    m_picture = QImage();
    TrendCurve::dataChanged();
}

namespace {
// Shared by all curves of the program.
int cachedFrom = CachedTrendCurve::kCachedFrom;
} // namespace

void CachedTrendCurve::setCachedFrom(int samples)
{
    cachedFrom = std::max(samples, 1);
}

void CachedTrendCurve::drawCurve(QPainter *painter, int style, const QwtScaleMap &xMap,
                                 const QwtScaleMap &yMap, const QRectF &canvasRect, int from, int to) const
{
    const bool raster = painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster &&
                        painter->transform().type() <= QTransform::TxTranslate;
    const QRect area = canvasRect.toAlignedRect();
    // Both ends are included: 0 to 1999 is 2000 samples and reaches the default threshold.
    if (to - from + 1 < cachedFrom || !raster || area.isEmpty()) {
        TrendCurve::drawCurve(painter, style, xMap, yMap, canvasRect, from, to);
        return;
    }
    Key key;
    key.generation = m_generation;
    const double maps[8] = {xMap.s1(), xMap.s2(), xMap.p1(), xMap.p2(),
                            yMap.s1(), yMap.s2(), yMap.p1(), yMap.p2()};
    std::copy(std::begin(maps), std::end(maps), std::begin(key.maps));
    key.style = style;
    key.from = from;
    key.to = to;
    key.canvas = canvasRect;
    key.pen = painter->pen();
    if (m_picture.isNull() || !(key == m_key)) {
        m_picture = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
        m_picture.fill(Qt::transparent);
        QPainter p(&m_picture);
        p.setRenderHints(painter->renderHints());
        p.setPen(painter->pen());
        p.setBrush(painter->brush());
        // The scale maps give canvas coordinates, but the image starts at its own corner: with the
        // area at (60, 10), that point lands on pixel (0, 0).
        p.translate(-area.topLeft());
        TrendCurve::drawCurve(&p, style, xMap, yMap, canvasRect, from, to);
        p.end();
        m_key = key;
    }
    painter->drawImage(area.topLeft(), m_picture);
}
