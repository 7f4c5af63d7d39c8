#include "framework/plot/trendcurve.h"

#include "framework/plot/minmaxpyramid.h"

#include <qwt_scale_map.h>

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

TrendCurve::TrendCurve() : QwtPlotCurve(QwtText()) {}

TrendCurve::~TrendCurve() = default;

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
    m_pyramid.reset();
    QwtPlotCurve::dataChanged();
}

void TrendCurve::drawCurve(QPainter *painter, int style, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                           const QRectF &canvasRect, int from, int to) const
{
    // A sample that is no finite point is drawn as nothing: the runs of
    // samples between such samples are drawn each on its own.
    const auto *series = dynamic_cast<const TrendSeries *>(data());
    if (!series || series->nonFinite().isEmpty()) {
        drawRun(painter, style, xMap, yMap, canvasRect, from, to);
        return;
    }
    const QVector<int> &skipped = series->nonFinite();
    int start = from;
    for (auto it = std::lower_bound(skipped.begin(), skipped.end(), from); start <= to; ++it) {
        const int end = it == skipped.end() ? to : std::min(to, *it - 1);
        if (end >= start)
            drawRun(painter, style, xMap, yMap, canvasRect, start, end);
        if (it == skipped.end())
            break;
        start = *it + 1;
    }
}

void TrendCurve::drawRun(QPainter *painter, int style, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                         const QRectF &canvasRect, int from, int to) const
{
    XYArrays a;
    const double pixels = std::abs(xMap.pDist()) + 1.0;
    if (style != Lines || to - from + 1 <= 4 * pixels || !sortedArrays(&a)) {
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
    if (!m_pyramid)
        m_pyramid.reset(new MinMaxPyramid(a.y, a.size));
    // Filled column bars instead of a stroked zigzag: the same pixels, a
    // fraction of the stroking cost.
    const double halfWidth = std::max(qreal(1.0), painter->pen().widthF()) / 2;
    QVector<QRectF> columns;
    QVector<QLineF> gaps;
    reduceToColumns(a, *m_pyramid, first, last, xMap, yMap, halfWidth, &columns, &gaps);
    if (!gaps.isEmpty())
        painter->drawLines(gaps);
    painter->save();
    painter->setBrush(painter->pen().color());
    painter->setPen(Qt::NoPen);
    painter->drawRects(columns);
    painter->restore();
}

void reduceToColumns(const XYArrays &a, const MinMaxPyramid &pyramid, int from, int to,
                     const QwtScaleMap &xMap, const QwtScaleMap &yMap, double halfWidth,
                     QVector<QRectF> *columns, QVector<QLineF> *gaps)
{
    columns->reserve(int(std::abs(xMap.pDist())) + 3);
    const bool rising = (xMap.p2() - xMap.p1()) * (xMap.s2() - xMap.s1()) >= 0;
    const auto column = [&](int i) { return std::floor(xMap.transform(a.x[i])); };
    int i = from;
    while (i <= to) {
        // The column's end: a search on x for its edge, then corrected by
        // the column of the samples themselves (rounding at the edge).
        const double c = column(i);
        const double edge = xMap.invTransform(rising ? c + 1 : c);
        int end = std::max(i + 1, int(std::lower_bound(a.x + i, a.x + to + 1, edge) - a.x));
        while (end <= to && column(end) == c)
            ++end;
        while (end > i + 1 && column(end - 1) != c)
            --end;
        // The first sample of the next column counts here too, so the line
        // between them is covered however steep it is; across columns
        // without samples a line is drawn instead.
        const bool gap = end <= to && std::abs(column(end) - c) > 1;
        int iMin, iMax;
        pyramid.query(i, gap ? end - 1 : std::min(end, to), &iMin, &iMax);
        i = end;
        if (std::isnan(a.y[iMin]))
            continue;
        const double p1 = yMap.transform(a.y[iMin]), p2 = yMap.transform(a.y[iMax]);
        const double top = std::min(p1, p2) - halfWidth, bottom = std::max(p1, p2) + halfWidth;
        *columns << QRectF(c, top, 1.0, bottom - top);
        if (gap) {
            *gaps << QLineF(xMap.transform(a.x[end - 1]), yMap.transform(a.y[end - 1]),
                            xMap.transform(a.x[end]), yMap.transform(a.y[end]));
        }
    }
}
