/*
 * Holds the constant shapes that configure the interharmonic list, browser and trend chart, and
 * the functions that turn a plot number into values of a record. A plot number indexes a row table
 * giving quantity and statistic; together with the family's phase count and slot these fix the
 * place in the record. The browser and trend tables must keep the same row order, because
 * interharmonicTrendOffset looks its plot up in the browser's table.
 */
#include "views/interharmonics/interharmonictables.h"

#include <QtGlobal>

namespace {
// The six plots of the browser: Max, Avg, Min of U and I.
const SpectrumPlotRow kBrowserRows[kInterharmonicPlots] = {
    {"qwtPlotMaxU", "tableWidgetMaxU", QT_TRANSLATE_NOOP("HarmITable2", "最大值.电压"), 0, 0},
    {"qwtPlotAvgU", "tableWidgetAvgU", QT_TRANSLATE_NOOP("HarmITable2", "平均值.电压"), 0, 1},
    {"qwtPlotMinU", "tableWidgetMinU", QT_TRANSLATE_NOOP("HarmITable2", "最小值.电压"), 0, 2},
    {"qwtPlotMaxI", "tableWidgetMaxI", QT_TRANSLATE_NOOP("HarmITable2", "最大值.电流"), 1, 0},
    {"qwtPlotAvgI", "tableWidgetAvgI", QT_TRANSLATE_NOOP("HarmITable2", "平均值.电流"), 1, 1},
    {"qwtPlotMinI", "tableWidgetMinI", QT_TRANSLATE_NOOP("HarmITable2", "最小值.电流"), 1, 2},
};

// Quantity and statistic equal those of kBrowserRows row by row. The current titles already carry
// their unit, while the voltage titles leave it out.
const SpectrumPlotRow kTrendRows[kInterharmonicPlots] = {
    {"qwtPlotMaxU", "tableWidgetMaxU", QT_TRANSLATE_NOOP("HarmiTrends", "最大值.电压"), 0, 0, 4},
    {"qwtPlotAvgU", "tableWidgetAvgU", QT_TRANSLATE_NOOP("HarmiTrends", "平均值.电压"), 0, 1, 4},
    {"qwtPlotMinU", "tableWidgetMinU", QT_TRANSLATE_NOOP("HarmiTrends", "最小值.电压"), 0, 2, 4},
    {"qwtPlotMaxI", "tableWidgetMaxI", QT_TRANSLATE_NOOP("HarmiTrends", "最大值.电流(A)"), 1, 0, 4},
    {"qwtPlotAvgI", "tableWidgetAvgI", QT_TRANSLATE_NOOP("HarmiTrends", "平均值.电流(A)"), 1, 1, 4},
    {"qwtPlotMinI", "tableWidgetMinI", QT_TRANSLATE_NOOP("HarmiTrends", "最小值.电流(A)"), 1, 2, 4},
};

// Row labels of the value and read-out tables by quantity.
#define INTERHARMO_LABELS(unit)                                                                              \
    {                                                                                                        \
        "Fund(Hz)", "A Fund(" unit ")", "B Fund(" unit ")", "C Fund(" unit ")", "N Fund(" unit ")",          \
            "A H1(" unit ")", "B H1(" unit ")", "C H1(" unit ")", "N H1(" unit ")"                           \
    }

} // namespace

// Two quantities are listed, so the third place of each array is null. Voltage has two unit texts,
// V and KV; current repeats (A), so its header is the same whichever of the pair is used.
const SpectrumListShape kInterharmonicListShape = {
    "HarmITable",
    2,
    {"UiH", "IiH", nullptr},
    {QT_TRANSLATE_NOOP("HarmITable", "电压间谐波"), QT_TRANSLATE_NOOP("HarmITable", "电流间谐波"), nullptr},
    {{"(V)", "(KV)"}, {"(A)", "(A)"}, {nullptr, nullptr}},
    false,
    false,
    {},
};

// The label sets are chosen by quantity: voltage rows in V, current rows in A, and the third set
// empty as there is no power here.
const SpectrumBrowserShape kInterharmonicBrowserShape = {
    "HarmITable2",
    kBrowserRows,
    kInterharmonicPlots,
    {{"(V)", "(KV)"}, {"(A)", "(A)"}, {nullptr, nullptr}},
    {},
    {INTERHARMO_LABELS("V"), INTERHARMO_LABELS("A"), {}},
    {false, true, SpectrumBarRange::Auto},
    QT_TRANSLATE_NOOP("HarmITable2", "间谐波图"),
    QSize(782, 416),
    QRect(0, 0, 744, 1693),
    1676,
};

// Current has no unit pair because kTrendRows writes (A) into its titles; only voltage changes
// between V and KV.
const SpectrumTrendShape kInterharmonicTrendShape = {
    "HarmiTrends",
    kTrendRows,
    kInterharmonicPlots,
    {{"(V)", "(KV)"}, {nullptr, nullptr}, {nullptr, nullptr}},
    {INTERHARMO_LABELS("V"), INTERHARMO_LABELS("A"), {}},
    QSize(689, 533),
    spectrumTrendStyle(1676, QRect(0, 0, 651, 1693)),
};
#undef INTERHARMO_LABELS

// The phase must be present in the family, because its slot selects the section that is read. The
// values go to out, which needs room for 51 orders.
void interharmonicPhaseValues(const InterharmonicRecord &r, const WiringFamilyLayout &family, int plot,
                              int phase, bool fundamentalBase, SpectrumPhaseValues *out)
{
    const InterharmonicReader reader(family);
    // Plot 4, for example, is the average current: quantity 1, statistic 1.
    const int q = kBrowserRows[plot].quantity, s = kBrowserRows[plot].stat;
    // Order 50 is included: a section stores 51 values per quantity, and order 0 comes first.
    for (int k = 0; k <= 50; ++k)
        out->orders[k] = reader.order(r, s, phase, q, k);
    // Order 1 serves twice, as the percent base when fundamentalBase is set and as the value of
    // the second group of table rows.
    const double h1 = out->orders[1];
    // The base is passed on as stored, even when it is zero; no division takes place here.
    out->reference = fundamentalBase ? h1 : double(reader.reference(r, s, phase, q));
    // The fundamental comes from the block head, where A, B, C and N have fixed places, so it is
    // addressed by phase and not by the slot used for the orders.
    out->row1 = reader.fundamental(r, s, phase, q);
    out->row5 = h1;
}

int interharmonicTrendOffset(const WiringFamilyLayout &family, int plot, int phase, int order)
{
    // With three phases, plot 4, slot 0 and order 5 the offset is 1284 + 36 + 212 + 20 = 1552: one
    // block skipped, then the head, the start of the current orders and five floats.
    return interharmonicOrderOffset(family.phaseCount, kBrowserRows[plot].stat, family.slot[phase],
                                    kBrowserRows[plot].quantity, order);
}

// Unlike the browser, whose first value is the head's fundamental, the trend shows the section's
// reference there. Order 1 is read whatever order the curves show, and the phase must be present
// in the family.
void interharmonicReadOut(const InterharmonicRecord &r, const WiringFamilyLayout &family, int plot, int phase,
                          double *reference, double *order1)
{
    const InterharmonicReader reader(family);
    const SpectrumPlotRow &row = kTrendRows[plot];
    *reference = reader.reference(r, row.stat, phase, row.quantity);
    *order1 = reader.order(r, row.stat, phase, row.quantity, 1);
}
