#pragma once
// What the dips and swells views show of one choice of options and one
// wiring family: the list's columns and rows, the trend chart's plots, and
// where each view finds its values in the record.

#include "views/common/statcolumns.h"
#include "views/common/trendchart.h"
#include "views/dips/dipswelldisplayoptionsdialog.h"
#include "views/dips/dipswellrecord.h"

#include <QVector>

// The views' contexts in a file: the dips of a .FLK (part 4) or .QLT (part 5)
// are titled and asked for with their own view codes.
constexpr int kDipsInsidePartFlicker = 4;
constexpr int kDipsInsidePartQuality = 5;
inline bool isDipsInsidePart(int part)
{
    return part == kDipsInsidePartFlicker || part == kDipsInsidePartQuality;
}
// The view code of view 0, 1 or 2 of a file's dips (9, 10, 11 inside another measurement).
inline int dipsViewCode(int part, int view)
{
    return isDipsInsidePart(part) ? 9 + view : view;
}

struct DipSwellListLayout
{
    StatColumns columns;
    QVector<bool> current;  // of each value column: current (true) or voltage
    QVector<int> rowPhases; // phases that get rows on screen, in family order
    bool voltageColumns = false;
    bool currentColumns = false;
};

// `family` may be null (wiring code 10): the A, B and C boxes decide the
// columns and no phase gets rows.
DipSwellListLayout dipSwellListLayout(const DipSwellOptions &options, const WiringFamilyLayout *family,
                                      bool unityVoltageRatio);

// The plots of the trend chart: Ua, Ub, Uc, Un, Ia, Ib, Ic, In.
struct DipSwellTrendPlot
{
    int phase;
    bool current;
};
inline constexpr DipSwellTrendPlot kDipSwellTrendPlots[8] = {
    {PhaseA, false}, {PhaseB, false}, {PhaseC, false}, {PhaseN, false},
    {PhaseA, true},  {PhaseB, true},  {PhaseC, true},  {PhaseN, true},
};
QVector<TrendPlotRow> dipSwellTrendRows();
