#include "trendcurve.h"

#include <qwt_clipper.h>
#include <qwt_painter.h>
#include <qwt_scale_map.h>

#include <QPainter>

#include <cmath>
#include <limits>

TrendCurve::TrendCurve() : QwtPlotCurve(QwtText()) {}

bool TrendCurve::sortedArrays(XYArrays *out) const
{
    if (!seriesArrays(data(), out))
        return false;
    if (auto s = dynamic_cast<const TrendSeries *>(data()))
        return s->isXSorted();
    if (m_sortedState < 0)
        m_sortedState = isNonDecreasing(out->x, out->size) ? 1 : 0;
    return m_sortedState == 1;
}

void TrendCurve::dataChanged()
{
    m_sortedState = -1;
    QwtPlotCurve::dataChanged();
}

void TrendCurve::drawCurve(QPainter *painter, int style, const QwtScaleMap &xMap,
                           const QwtScaleMap &yMap, const QRectF &canvasRect,
                           int from, int to) const
{
    XYArrays a;
    const double columns = std::abs(xMap.pDist()) + 1.0;
    if (style != Lines || to - from + 1 <= 4 * columns || !sortedArrays(&a)) {
        QwtPlotCurve::drawCurve(painter, style, xMap, yMap, canvasRect, from, to);
        return;
    }
    // Visible samples plus one neighbour on each side, so lines leave the edges.
    const double lo = std::min(xMap.s1(), xMap.s2());
    const double hi = std::max(xMap.s1(), xMap.s2());
    const int first = std::max(from, lowerBoundX(a, lo) - 1);
    const int last = std::min(to, lowerBoundX(a, std::nextafter(hi, HUGE_VAL)));
    if (first > last)
        return;
    QPolygonF line = reduceToPixelColumns(a, first, last, xMap, yMap);
    if (testPaintAttribute(ClipPolygons)) {
        const qreal pw = std::max(qreal(1.0), painter->pen().widthF());
        line = QwtClipper::clipPolygonF(canvasRect.adjusted(-pw, -pw, pw, pw), line, false);
    }
    QwtPainter::drawPolyline(painter, line);
}

QPolygonF reduceToPixelColumns(const XYArrays &a, int from, int to,
                               const QwtScaleMap &xMap, const QwtScaleMap &yMap)
{
    QPolygonF out;
    out.reserve(int(2 * (std::abs(xMap.pDist()) + 3)));
    int i = from;
    while (i <= to) {
        const double px = xMap.transform(a.x[i]);
        const double column = std::floor(px);
        int iMin = -1, iMax = -1;
        double yMin = std::numeric_limits<double>::infinity();
        double yMax = -yMin;
        for (; i <= to; ++i) {
            const double x = xMap.transform(a.x[i]);
            if (!(std::floor(x) == column))
                break;
            const double y = a.y[i];
            if (y < yMin) {
                yMin = y;
                iMin = i;
            }
            if (y > yMax) {
                yMax = y;
                iMax = i;
            }
        }
        if (iMin < 0) {
            // A column of NaN only; keep going if the x itself was NaN.
            if (!(px == px))
                ++i;
            continue;
        }
        const int firstIdx = std::min(iMin, iMax);
        const int secondIdx = std::max(iMin, iMax);
        out += QPointF(xMap.transform(a.x[firstIdx]), yMap.transform(a.y[firstIdx]));
        if (secondIdx != firstIdx)
            out += QPointF(xMap.transform(a.x[secondIdx]), yMap.transform(a.y[secondIdx]));
    }
    return out;
}
