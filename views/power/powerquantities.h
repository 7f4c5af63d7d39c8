#pragma once
// The quantities of power and energy records as tables: the 17 quantities of
// the options dialogs (a box per phase A, B, C and total), the column order
// of the list, the rows of each wiring family and the 39 plots of the trend
// chart. Fills, export rows, curves and read-outs all read these.

#include "views/common/trendchart.h"
#include "views/power/powerrecord.h"

#include <QtGlobal>

// Row columns of a quantity: the phases A, B, C and the total of the three.
enum PowerColumn { PowerA = 0, PowerB = 1, PowerC = 2, PowerTotal = 3 };

// A quantity as the options dialogs list it: the stems of its boxes ("" for
// none), the field each row shows (-1: the placeholder), the list header's
// unit (ratio 1 and other ratios), the quantity text of the tool tips and
// the trend chart's name with its legend, axis and kilo-axis units (null: the
// quantity has no plot, or no kilo title).
struct PowerQuantity
{
    const char *stems[4];
    int fields[4];
    const char *unit;
    const char *unitK;
    const char *text;
    const char *trendName;
    const char *legendUnit;
    const char *axisUnit;
    const char *axisUnitK;
};

inline constexpr int kPowerQuantities = 17;
inline constexpr int kPowerTrendQuantities = 11; // the first ones have plots
inline constexpr int kPowerUnbalance = 10;       // one value of the record, in every row

inline constexpr PowerQuantity kPowerQuantity[kPowerQuantities] = {
    {{"UaRms", "UbRms", "UcRms", ""},
     {POWER_FIELD(UaRms), POWER_FIELD(UbRms), POWER_FIELD(UcRms), -1},
     "V rms",
     "KV rms",
     QT_TRANSLATE_NOOP("PowerEnergyTable", "电压有效值"),
     "Vrms",
     "(V)",
     "(V)",
     "(KV)"},
    {{"IaRms", "IbRms", "IcRms", ""},
     {POWER_FIELD(IaRms), POWER_FIELD(IbRms), POWER_FIELD(IcRms), -1},
     "A rms",
     "A rms",
     QT_TRANSLATE_NOOP("PowerEnergyTable", "电流有效值"),
     "Arms",
     "(A)",
     "(A)",
     nullptr},
    {{"Pa", "Pb", "Pc", "Ptot"},
     {POWER_FIELD(Pa), POWER_FIELD(Pb), POWER_FIELD(Pc), POWER_FIELD(Ptot)},
     "W",
     "KW",
     QT_TRANSLATE_NOOP("PowerEnergyTable", "有功功率"),
     "有功功率",
     "(W)",
     "(W)",
     "(KW)"},
    {{"Sa", "Sb", "Sc", "Stot"},
     {POWER_FIELD(Sa), POWER_FIELD(Sb), POWER_FIELD(Sc), POWER_FIELD(Stot)},
     "VA",
     "KVA",
     QT_TRANSLATE_NOOP("PowerEnergyTable", "视在功率"),
     "视在功率",
     "(VA)",
     "(VA)",
     "(KVA)"},
    {{"Qa", "Qb", "Qc", "Qtot"},
     {POWER_FIELD(Qa), POWER_FIELD(Qb), POWER_FIELD(Qc), POWER_FIELD(Qtot)},
     "Var",
     "KVar",
     QT_TRANSLATE_NOOP("PowerEnergyTable", "无功功率"),
     "无功功率",
     "(Var)",
     "(Var)",
     "(KVar)"},
    {{"PaPF", "PbPF", "PcPF", "PtotPF"},
     {POWER_FIELD(PaPF), POWER_FIELD(PbPF), POWER_FIELD(PcPF), POWER_FIELD(PtotPF)},
     "PF",
     "PF",
     QT_TRANSLATE_NOOP("PowerEnergyTable", "功率因数"),
     "功率因数",
     "",
     "",
     nullptr},
    {{"Pa1", "Pb1", "Pc1", "Ptot1"},
     {POWER_FIELD(Pa1), POWER_FIELD(Pb1), POWER_FIELD(Pc1), POWER_FIELD(Ptot1)},
     "W fund",
     "KW fund",
     QT_TRANSLATE_NOOP("PowerEnergyTable", "基波有功功率"),
     "基波有功功率",
     "(W)",
     "(W)",
     "(KW)"},
    {{"Sa1", "Sb1", "Sc1", "Stot1"},
     {POWER_FIELD(Sa1), POWER_FIELD(Sb1), POWER_FIELD(Sc1), POWER_FIELD(Stot1)},
     "VA fund",
     "KVA fund",
     QT_TRANSLATE_NOOP("PowerEnergyTable", "基波视在功率"),
     "基波视在功率",
     "(VA)",
     "(VA)",
     "(KVA)"},
    {{"ADPF", "BDPF", "CDPF", "TOTDPF"},
     {POWER_FIELD(ADPF), POWER_FIELD(BDPF), POWER_FIELD(CDPF), POWER_FIELD(TOTDPF)},
     "DPF",
     "DPF",
     QT_TRANSLATE_NOOP("PowerEnergyTable", "位移功率因数"),
     "位移功率因数",
     "",
     "",
     nullptr},
    {{"Sah", "Sbh", "Sch", "Stoth"},
     {POWER_FIELD(Sah), POWER_FIELD(Sbh), POWER_FIELD(Sch), POWER_FIELD(Stoth)},
     "VA har",
     "KVA har",
     QT_TRANSLATE_NOOP("PowerEnergyTable", "谐波功率"),
     "谐波功率",
     "(VA)",
     "(VA)",
     "(KVA)"},
    {{"Sunb", "", "", ""},
     {POWER_FIELD(Sunb), POWER_FIELD(Sunb), POWER_FIELD(Sunb), POWER_FIELD(Sunb)},
     "VA unb",
     "KVA unb",
     QT_TRANSLATE_NOOP("PowerEnergyTable", "不平衡功率"),
     "不平衡功率",
     "(VA)",
     "(VA)",
     "(KVA)"},
    {{"WhAValue", "WhBValue", "WhCValue", "WhTotValue"},
     {POWER_FIELD(WhAValue), POWER_FIELD(WhBValue), POWER_FIELD(WhCValue), POWER_FIELD(WhTotValue)},
     "Wh",
     "KWh",
     QT_TRANSLATE_NOOP("PowerEnergyTable", "有功电能"),
     nullptr,
     nullptr,
     nullptr,
     nullptr},
    {{"VAhAValue", "VAhBValue", "VAhCValue", "VAhTotValue"},
     {POWER_FIELD(VAhAValue), POWER_FIELD(VAhBValue), POWER_FIELD(VAhCValue), POWER_FIELD(VAhTotValue)},
     "VAh",
     "KVAh",
     QT_TRANSLATE_NOOP("PowerEnergyTable", "视在电能"),
     nullptr,
     nullptr,
     nullptr,
     nullptr},
    {{"VarhAValue", "VarhBValue", "VarhCValue", "VarhTotValue"},
     {POWER_FIELD(VarhAValue), POWER_FIELD(VarhBValue), POWER_FIELD(VarhCValue), POWER_FIELD(VarhTotValue)},
     "Varh",
     "KVarh",
     QT_TRANSLATE_NOOP("PowerEnergyTable", "无功电能"),
     nullptr,
     nullptr,
     nullptr,
     nullptr},
    {{"WhFundAValue", "WhFundBValue", "WhFundCValue", "WhFundTotValue"},
     {POWER_FIELD(WhFundAValue), POWER_FIELD(WhFundBValue), POWER_FIELD(WhFundCValue),
      POWER_FIELD(WhFundTotValue)},
     "Wh fund",
     "KWh fund",
     QT_TRANSLATE_NOOP("PowerEnergyTable", "基波电能"),
     nullptr,
     nullptr,
     nullptr,
     nullptr},
    {{"WhAInValue", "WhBInValue", "WhCInValue", "WhTotInValue"},
     {POWER_FIELD(WhAInValue), POWER_FIELD(WhBInValue), POWER_FIELD(WhCInValue), POWER_FIELD(WhTotInValue)},
     "Wh forw",
     "KWh forw",
     QT_TRANSLATE_NOOP("PowerEnergyTable", "正向有功电能"),
     nullptr,
     nullptr,
     nullptr,
     nullptr},
    {{"WhAOutValue", "WhBOutValue", "WhCOutValue", "WhTotOutValue"},
     {POWER_FIELD(WhAOutValue), POWER_FIELD(WhBOutValue), POWER_FIELD(WhCOutValue),
      POWER_FIELD(WhTotOutValue)},
     "Wh rev",
     "KWh rev",
     QT_TRANSLATE_NOOP("PowerEnergyTable", "反向有功电能"),
     nullptr,
     nullptr,
     nullptr,
     nullptr},
};

// The list's column groups: the dialog's order but reactive before apparent
// power and reactive before apparent energy.
inline constexpr int kPowerListOrder[kPowerQuantities] = {0, 1,  2,  4,  3,  5,  6,  7, 8,
                                                          9, 10, 11, 13, 12, 14, 15, 16};

// The rows of a wiring family (kWiringFamilies order 2, 4, 8, 7, 9), in the
// order they are shown; the row's phase code is its column.
struct PowerFamilyRows
{
    int count;
    int columns[4];
};
inline constexpr PowerFamilyRows kPowerFamilyRows[5] = {
    {4, {PowerA, PowerB, PowerC, PowerTotal}},
    {4, {PowerA, PowerB, PowerC, PowerTotal}},
    {1, {PowerA}},
    {1, {PowerA}},
    {3, {PowerA, PowerB, PowerTotal}},
};
inline bool familyHasColumn(const PowerFamilyRows &f, int column)
{
    for (int i = 0; i < f.count; ++i)
        if (f.columns[i] == column)
            return true;
    return false;
}

// A trend plot: the quantity and the column of its box and field.
struct PowerTrendPlot
{
    int quantity;
    int column;
};

// The 39 plots in the chart's rows: every box of the first eleven quantities.
inline constexpr PowerTrendPlot kPowerTrendPlots[39] = {
    {0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 0}, {3, 1}, {3, 2},
    {3, 3}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {5, 0}, {5, 1}, {5, 2}, {5, 3}, {6, 0}, {6, 1}, {6, 2}, {6, 3},
    {7, 0}, {7, 1}, {7, 2}, {7, 3}, {8, 0}, {8, 1}, {8, 2}, {8, 3}, {9, 0}, {9, 1}, {9, 2}, {9, 3}, {10, 0},
};

inline const char *powerPlotStem(const PowerTrendPlot &p)
{
    return kPowerQuantity[p.quantity].stems[p.column];
}
inline int powerPlotField(const PowerTrendPlot &p)
{
    return kPowerQuantity[p.quantity].fields[p.column];
}
// Whether the family's curve builder serves the plot: the unbalance power
// always, the others when the family has their row.
inline bool familyServesPlot(const PowerFamilyRows &f, const PowerTrendPlot &p)
{
    return p.quantity == kPowerUnbalance || familyHasColumn(f, p.column);
}
// The chart's row of the plot with stem `stem`; -1 for none.
int powerPlotIndex(const char *stem);

// The chart's rows: object names, legend label and axis titles (translated
// in the context "PowerEnergyTrends") and the phase colour.
QVector<TrendPlotRow> powerTrendRows();
