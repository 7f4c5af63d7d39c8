#pragma once

#include <QVector>
#include <qwt_series_data.h>

// Sample arrays of a curve's data, read in place.
struct XYArrays
{
    const double *x = nullptr;
    const double *y = nullptr;
    int size = 0;
};

// Reads the caller's x and y vectors without a deep copy (QVector sharing);
// knows whether x never decreases, so lookups and drawing can search by x,
// and which samples are no finite point (a damaged record's value or time):
// those keep their index but are drawn as nothing and bound nothing.
class TrendSeries : public QwtSeriesData<QPointF>
{
public:
    TrendSeries(const QVector<double> &x, const QVector<double> &y);

    size_t size() const override;
    QPointF sample(size_t i) const override;
    QRectF boundingRect() const override;

    bool isXSorted() const { return m_sorted; }
    XYArrays arrays() const;
    // The indices of the samples whose x or y is not finite, in order.
    const QVector<int> &nonFinite() const { return m_nonFinite; }

private:
    QVector<double> m_x;
    QVector<double> m_y;
    int m_size = 0;
    bool m_sorted = true;
    QVector<int> m_nonFinite;
};

// True when x[0..n) never decreases (NaN counts as out of order).
bool isNonDecreasing(const double *x, int n);

// The in-place arrays of TrendSeries and QwtPointArrayData (data that
// cannot change behind the curve); false for any other.
bool seriesArrays(const QwtSeriesData<QPointF> *data, XYArrays *out);

// The rectangle qwtBoundingRect gives for the samples of the arrays; with
// `skipped` (sorted indices), for the samples but those.
QRectF boundsOf(const XYArrays &a, const QVector<int> &skipped = QVector<int>());

// First index in [0, n) with x[i] >= v on sorted x (n when none).
int lowerBoundX(const XYArrays &a, double v);
