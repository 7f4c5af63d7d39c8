#pragma once
// The figures of the power-quality report: the harmonic limits of GB/T
// 14549-1993 by voltage level and capacities, and the per-phase statistics
// of one report row against a limit.

#include <QString>
#include <QStringList>
#include <QVector>

namespace pq {

// Allowable harmonic currents (A) of GB/T 14549-1993 Table 2, orders 2 to
// 25, at 0.38, 6, 10, 35, 66 and 110 kV (base short-circuit capacities 10,
// 100, 100, 250, 500 and 750 MVA).
constexpr int kCurrentLimitRows = 6;
constexpr int kHarmonicOrders = 24; // 2 to 25
extern const double HarmonicCurrentLimitTable[kCurrentLimitRows][kHarmonicOrders];

struct VoltageLevel
{
    const char *text;             // the report dialog's level text
    const char *thd, *odd, *even; // voltage limits, % of the fundamental
    double baseCapacity;          // MVA
    int currentRow;               // row of HarmonicCurrentLimitTable
};
inline constexpr VoltageLevel kVoltageLevels[] = {
    {"0.38 KV", "5.0", "4.0", "2.0", 10, 0},  {"6 KV", "4.0", "3.2", "1.6", 100, 1},
    {"10 KV", "4.0", "3.2", "1.6", 100, 2},   {"35 KV", "3.0", "2.4", "1.2", 250, 3},
    {"66 KV", "3.0", "2.4", "1.2", 500, 4},   {"110 KV", "2.0", "1.6", "0.8", 750, 5},
    {"220 KV", "2.0", "1.6", "0.8", 2000, 5},
};
// The level of a text (exact, case-sensitive), or null.
const VoltageLevel *voltageLevelOf(const QString &text);

// 25 texts: orders 2 to 25 (even orders `even`, odd orders `odd`), then THD.
QStringList voltageHarmonicLimitTexts(const QString &thd, const QString &odd, const QString &even);
// 25 texts: the allowable currents of orders 2 to 25 scaled from `row` at
// `baseCapacity` to the minimum short-circuit capacity and the user's share
// of the supply (MVA texts; a text that is no number reads 0), then "". A
// current the capacities leave undefined (no supply capacity) reads "--".
QStringList currentHarmonicLimitTexts(double baseCapacity, const double row[kHarmonicOrders],
                                      const QString &minShortCircuit, const QString &agreed,
                                      const QString &supply);

// A decimal text as a number; anything else 0 (the report's rule for texts).
double numberOfText(const QString &text);

enum class LimitSide {
    Lower, // fails below the limit
    Upper, // fails above the limit
};

struct ReportStats
{
    float max = 0, min = 0, avg = 0;
    float p95 = 0;        // the value 95 % of the values are at or inside
    QString conclusion;   // translated "合格" / "不合格", or empty
    float passRate = 100; // percent of values on the passing side
};

// Statistics of `values` against `limit`, over every value as it is (one
// that is no number orders after every number, so it is the largest);
// `values` is reordered. No values: zeros, "合格" and 100 %. A value at an
// upper limit passes, one at a lower limit fails the pass rate. A 95 % value
// that does not compare with the limit gives no conclusion; without a limit
// (NaN) the pass rate is NaN.
ReportStats reportStats(QVector<float> &values, float limit, LimitSide side, bool withConclusion,
                        bool withPassRate);

} // namespace pq
