#include "views/pq/pqreportstats.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pq {

const double HarmonicCurrentLimitTable[kCurrentLimitRows][kHarmonicOrders] = {
    {78, 62, 39, 62, 26, 44, 19, 21, 16, 28, 13, 24, 11, 12, 9.7, 18, 8.6, 16, 7.8, 8.9, 7.1, 14, 6.5, 12},
    {43,  34,  21,  34, 14,  24,  11,  11,  8.5, 16,  7.1, 13,
     6.1, 6.8, 5.3, 10, 4.7, 9.0, 4.3, 4.9, 3.9, 7.4, 3.6, 6.8},
    {26,  20,  13,  20,  8.5, 15,  6.4, 6.8, 5.1, 9.3, 4.3, 7.9,
     3.7, 4.1, 3.2, 6.0, 2.8, 5.4, 2.6, 2.9, 2.3, 4.5, 2.1, 4.1},
    {15,  12,  7.7, 12,  5.1, 8.8, 3.8, 4.1, 3.1, 5.6, 2.6, 4.7,
     2.2, 2.5, 1.9, 3.6, 1.7, 3.2, 1.5, 1.8, 1.4, 2.7, 1.3, 2.5},
    {16,  13,  8.1, 13,  5.4, 9.3, 4.1, 4.3, 3.3, 5.9, 2.7, 5.0,
     2.3, 2.6, 2.0, 3.8, 1.8, 3.4, 1.6, 1.9, 1.5, 2.8, 1.4, 2.6},
    {12,  9.6, 6.0, 9.6, 4.0, 6.8, 3.0, 3.2, 2.4, 4.3, 2.0, 3.7,
     1.7, 1.9, 1.5, 2.8, 1.3, 2.5, 1.2, 1.4, 1.1, 2.1, 1.0, 1.9},
};

const VoltageLevel *voltageLevelOf(const QString &text)
{
    for (const VoltageLevel &l : kVoltageLevels)
        if (text == QLatin1String(l.text))
            return &l;
    return nullptr;
}

QStringList voltageHarmonicLimitTexts(const QString &thd, const QString &odd, const QString &even)
{
    QStringList limits;
    for (int h = 2; h <= 25; ++h)
        limits << (h % 2 ? odd : even);
    limits << thd;
    return limits;
}

double numberOfText(const QString &text)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

QStringList currentHarmonicLimitTexts(double baseCapacity, const double row[kHarmonicOrders],
                                      const QString &minShortCircuit, const QString &agreed,
                                      const QString &supply)
{
    const double r = numberOfText(minShortCircuit) / baseCapacity;
    const double q = numberOfText(agreed) / numberOfText(supply);
    QStringList limits;
    for (int h = 2; h <= 25; ++h) {
        // Reciprocals of the standard's phase-superposition exponents.
        double e = 0.5;
        switch (h) {
        case 3:
            e = 1 / 1.1;
            break;
        case 5:
            e = 1 / 1.2;
            break;
        case 7:
            e = 1 / 1.4;
            break;
        case 11:
            e = 1 / 1.8;
            break;
        case 13:
            e = 1 / 1.9;
            break;
        default:
            break;
        }
        const double current = r * row[h - 2] * std::pow(q, e);
        if (!std::isfinite(current)) {
            limits << QStringLiteral("--");
            continue;
        }
        const double milli = std::floor(current * 1000 + 0.5);
        limits << QString::number(milli / 1000, 'g', 6);
    }
    limits << QString();
    return limits;
}

ReportStats reportStats(QVector<float> &values, float limit, LimitSide side, bool withConclusion,
                        bool withPassRate)
{
    ReportStats s;
    s.conclusion = QCoreApplication::translate("PQSummaryTable", "合格");
    const int n = values.size();
    if (n == 0)
        return s; // zeros, "合格" and 100 %, whatever was asked
    if (!withConclusion)
        s.conclusion.clear();
    const bool hasLimit = !std::isnan(limit);

    // Ascending, a value that is no number after every number: the order is
    // defined, and the figures are those of the values as they are.
    const auto ascending = [](float a, float b) { return std::isnan(b) ? !std::isnan(a) : a < b; };
    double sum = 0;
    float lo = values[0], hi = values[0];
    int passing = 0;
    for (const float v : values) {
        sum += v;
        if (ascending(v, lo))
            lo = v;
        if (ascending(hi, v))
            hi = v;
        passing += side == LimitSide::Upper ? v <= limit : v > limit;
    }
    s.max = hi;
    s.min = lo;
    s.avg = float(sum / n);

    // k = ceil(0.95 n) - 1: the k+1 smallest values are 95 % of them. The
    // lower-limit value mirrors it at index n - 1 - k, the smallest of the
    // k+1 largest, so at most 5 % lie under it; n - k would lie past the end
    // for a single value (which is its own 95 % value) and leave more than
    // 5 % under it.
    const int k = int((int64_t(19) * n - 1) / 20);
    const int index = side == LimitSide::Upper ? k : n - 1 - k;
    std::nth_element(values.begin(), values.begin() + index, values.end(), ascending);
    s.p95 = values[index];

    // A 95 % value that does not compare with the limit has no conclusion.
    if (withConclusion) {
        const bool fails = side == LimitSide::Upper ? s.p95 > limit : s.p95 < limit;
        const bool passes = side == LimitSide::Upper ? s.p95 <= limit : s.p95 >= limit;
        s.conclusion = fails || passes ? QCoreApplication::translate("PQSummaryTable", fails ? "不合格" : "合格")
                                       : QString();
    }
    if (withPassRate)
        s.passRate = !hasLimit ? std::nanf("") : passing == n ? 100.0f : float(100.0 * passing / n);
    return s;
}

} // namespace pq
