/*
 * Gives plot code direct access to a curve's samples as plain arrays, together with what is known
 * about them: their order by x, the samples to leave out and the bounding rectangle. The
 * constructor scans the data once, and the bounds are worked out at the first request and then
 * cached.
 */
#include "framework/plot/trendseries.h"

#include <qwt_point_data.h>

#include <algorithm>
#include <cmath>
#include <limits>

TrendSeries::TrendSeries(const QVector<double> &x, const QVector<double> &y)
    : m_x(x), m_y(y), m_size(std::min(x.size(), y.size()))
{
    m_sorted = isNonDecreasing(m_x.constData(), m_size);
    const double *xs = m_x.constData(), *ys = m_y.constData();
    for (int i = 0; i < m_size; ++i) {
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i]))
            m_nonFinite.append(i);
    }
}

size_t TrendSeries::size() const
{
    return size_t(m_size);
}

QPointF TrendSeries::sample(size_t i) const
{
    return QPointF(m_x[int(i)], m_y[int(i)]);
}

QRectF TrendSeries::boundingRect() const
{
    // A negative width marks a rectangle not yet computed. Without a finite sample boundsOf
    // returns width -2, so the next call computes it again.
    if (d_boundingRect.width() < 0.0)
        d_boundingRect = boundsOf(arrays(), m_nonFinite);
    return d_boundingRect;
}

QRectF boundsOf(const XYArrays &a, const QVector<int> &skipped)
{
    // qwtBoundingRect's steps, read from the arrays (no sample() per point):
    // the same rectangle to the last bit, NaN included, over the runs of
    // samples between those skipped.
    QRectF r(1.0, 1.0, -2.0, -2.0);
    bool any = false;
    int from = 0;
    // The extra turn at k == skipped.size() covers the run after the last skipped index: 5 samples
    // with index 2 skipped give the runs 0..1 and 3..4.
    for (int k = 0; k <= skipped.size(); ++k) {
        const int to = k < skipped.size() ? std::min(skipped[k], a.size) : a.size;
        for (int i = from; i < to; ++i) {
            if (!any) {
                r = QRectF(a.x[i], a.y[i], 0.0, 0.0);
                any = true;
                continue;
            }
            r.setLeft(qMin(r.left(), a.x[i]));
            r.setRight(qMax(r.right(), a.x[i]));
            r.setTop(qMin(r.top(), a.y[i]));
            r.setBottom(qMax(r.bottom(), a.y[i]));
        }
        from = to + 1;
    }
    return r;
}

XYArrays TrendSeries::arrays() const
{
    XYArrays a;
    a.x = m_x.constData();
    a.y = m_y.constData();
    a.size = m_size;
    return a;
}

bool isNonDecreasing(const double *x, int n)
{
    for (int i = 1; i < n; ++i) {
        // Negated so that a NaN on either side, which fails the comparison, counts as out of
        // order.
        if (!(x[i] >= x[i - 1]))
            return false;
    }
    // A single sample never enters the loop, so its NaN is caught here.
    return n == 0 || x[0] == x[0];
}

bool seriesArrays(const QwtSeriesData<QPointF> *data, XYArrays *out)
{
    if (auto s = dynamic_cast<const TrendSeries *>(data)) {
        *out = s->arrays();
        return true;
    }
    if (auto s = dynamic_cast<const QwtPointArrayData *>(data)) {
        // The pointers belong to the series and hold only while it lives unchanged.
        out->x = s->xData().constData();
        out->y = s->yData().constData();
        out->size = int(s->size());
        return true;
    }
    return false;
}

int lowerBoundX(const XYArrays &a, double v)
{
    return int(std::lower_bound(a.x, a.x + a.size, v) - a.x);
}
