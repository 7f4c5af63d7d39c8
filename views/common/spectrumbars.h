#pragma once
// The bars of one spectrum plot (harmonic or interharmonic bar graph) from
// the values of its phases: an optional THD group, then one group per order
// of the range with one bar per shown phase, and the y range that shows
// every bar.

#include <QStringList>
#include <QVector>

// One plot of a spectrum view (bar graph or trend chart) and its value table.
struct SpectrumPlotRow
{
    const char *plotName;
    const char *tableName;
    const char *title; // translated, then the quantity's unit
    int quantity;      // 0 U, 1 I, 2 P
    int stat;          // 0 Max, 1 Avg, 2 Min
    int phases = 4;    // trend curves A, B, C (3) or A, B, C, N (4)
};

// One phase of one plot, as the family reads it from a record.
struct SpectrumPhaseValues
{
    float orders[51] = {}; // orders 0 (DC) .. 50
    double thd = 0;        // the THD bar (a family with a THD group)
    double reference = 0;  // percent base of the order bars
    double row1 = 0;       // value-table rows 1-4 of the phase
    double row5 = 0;       // value-table rows 5-8 of the phase (order 1)
    double seed = 0;       // where a seeded y range starts (SpectrumBarRange::Seeded)
};

// How a bar plot's y axis is scaled.
enum class SpectrumBarRange {
    // Fixed: 0 .. 100 in percent; otherwise from the seed over every order
    // bar, the THD bars left out.
    Seeded,
    // The plot's automatic scale over its bars.
    Auto,
};

struct SpectrumBarShape
{
    bool thdGroup;      // group 0 holds the THD bars, labelled "THD"
    bool alwaysPercent; // the order bars are always percent of their reference
    SpectrumBarRange range;
};

struct SpectrumBarSet
{
    QVector<QVector<double>> groups;
    // Per group and bar: a value that is not finite (a damaged record's),
    // in `groups` as 0 and drawn as no bar.
    QVector<QVector<bool>> absent;
    QStringList titles; // "A", "B", "C", "N" of the bars of each group
    bool autoScale = false;
    double bottom = 0; // the fixed y range, without autoScale
    double top = 0;
};

// `phases[p]` is null for a phase the family lacks; `shown[p]` is its box.
// The order groups run from h1 to min(h2, 50); h1 past 50 gives none. A
// seeded range takes the seed of the first phase present.
// `timed` false (a record whose time stamp makes no date and time): every
// bar absent.
SpectrumBarSet spectrumBars(const SpectrumBarShape &shape, const SpectrumPhaseValues *const phases[4],
                            const bool shown[4], int h1, int h2, bool percent, bool timed = true);

// The x labels of the groups: "THD" first with a THD group, then "DC" for
// order 0 and the order numbers.
QStringList spectrumAxisLabels(const SpectrumBarShape &shape, int h1, int h2);
