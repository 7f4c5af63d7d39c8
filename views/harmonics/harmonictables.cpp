/*
 * Holds the constant tables that describe harmonic data to the shared spectrum list, browser and
 * trend views, and turns a plot number into a place in the record. The plot's row gives quantity
 * and statistic, the wiring family gives the channel slot, and harmonicOrderOffset combines them
 * into a byte offset. The value functions read through HarmonicReader, while harmonicTrendOffset
 * hands out the offset itself. No state is kept, and plot, phase and order are used unchecked, so
 * the caller must keep them in range.
 */
#include "views/harmonics/harmonictables.h"

#include <QtGlobal>

namespace {
// The nine plots of the browser: Max, Avg, Min of U, I, P.
const SpectrumPlotRow kBrowserRows[kHarmonicPlots] = {
    {"qwtPlotMaxU", "tableWidgetMaxU", QT_TRANSLATE_NOOP("HarmoTable2", "最大值.电压"), 0, 0},
    {"qwtPlotAvgU", "tableWidgetAvgU", QT_TRANSLATE_NOOP("HarmoTable2", "平均值.电压"), 0, 1},
    {"qwtPlotMinU", "tableWidgetMinU", QT_TRANSLATE_NOOP("HarmoTable2", "最小值.电压"), 0, 2},
    {"qwtPlotMaxI", "tableWidgetMaxI", QT_TRANSLATE_NOOP("HarmoTable2", "最大值.电流(A)"), 1, 0},
    {"qwtPlotAvgI", "tableWidgetAvgI", QT_TRANSLATE_NOOP("HarmoTable2", "平均值.电流(A)"), 1, 1},
    {"qwtPlotMinI", "tableWidgetMinI", QT_TRANSLATE_NOOP("HarmoTable2", "最小值.电流(A)"), 1, 2},
    {"qwtPlotMaxP", "tableWidgetMaxP", QT_TRANSLATE_NOOP("HarmoTable2", "最大值.功率"), 2, 0},
    {"qwtPlotAvgP", "tableWidgetAvgP", QT_TRANSLATE_NOOP("HarmoTable2", "平均值.功率"), 2, 1},
    {"qwtPlotMinP", "tableWidgetMinP", QT_TRANSLATE_NOOP("HarmoTable2", "最小值.功率"), 2, 2},
};

// The power plots of the trend chart have no N curve.
const SpectrumPlotRow kTrendRows[kHarmonicPlots] = {
    {"qwtPlotMaxU", "tableWidgetMaxU", QT_TRANSLATE_NOOP("HarmoTrends", "最大值.电压"), 0, 0, 4},
    {"qwtPlotAvgU", "tableWidgetAvgU", QT_TRANSLATE_NOOP("HarmoTrends", "平均值.电压"), 0, 1, 4},
    {"qwtPlotMinU", "tableWidgetMinU", QT_TRANSLATE_NOOP("HarmoTrends", "最小值.电压"), 0, 2, 4},
    {"qwtPlotMaxI", "tableWidgetMaxI", QT_TRANSLATE_NOOP("HarmoTrends", "最大值.电流(A)"), 1, 0, 4},
    {"qwtPlotAvgI", "tableWidgetAvgI", QT_TRANSLATE_NOOP("HarmoTrends", "平均值.电流(A)"), 1, 1, 4},
    {"qwtPlotMinI", "tableWidgetMinI", QT_TRANSLATE_NOOP("HarmoTrends", "最小值.电流(A)"), 1, 2, 4},
    {"qwtPlotMaxP", "tableWidgetMaxP", QT_TRANSLATE_NOOP("HarmoTrends", "最大值.功率"), 2, 0, 3},
    {"qwtPlotAvgP", "tableWidgetAvgP", QT_TRANSLATE_NOOP("HarmoTrends", "平均值.功率"), 2, 1, 3},
    {"qwtPlotMinP", "tableWidgetMinP", QT_TRANSLATE_NOOP("HarmoTrends", "最小值.功率"), 2, 2, 3},
};

// Row labels of the value and read-out tables by quantity.
#define HARMO_LABELS(unit)                                                                                   \
    {                                                                                                        \
        "Fund(Hz)", "A THD(%)", "B THD(%)", "C THD(%)", "N THD(%)", "A H1(" unit ")", "B H1(" unit ")",      \
            "C H1(" unit ")", "N H1(" unit ")"                                                               \
    }
} // namespace

// The per-quantity arrays run in HarmonicQuantity order (U, I, P), and the THD titles within each
// run max, avg, min. QT_TRANSLATE_NOOP only marks a text for translation; the lookup at run time
// has to use the same context, here "HarmoTable".
const SpectrumListShape kHarmonicListShape = {
    "HarmoTable",
    3,
    {"UH", "IH", "PH"},
    {QT_TRANSLATE_NOOP("HarmoTable", "电压谐波"), QT_TRANSLATE_NOOP("HarmoTable", "电流谐波"),
     QT_TRANSLATE_NOOP("HarmoTable", "谐波功率")},
    {{"(V)", "(KV)"}, {"(A)", "(A)"}, {"(W)", "(KW)"}},
    true,
    true,
    {{QT_TRANSLATE_NOOP("HarmoTable", "电压THD.最大值"), QT_TRANSLATE_NOOP("HarmoTable", "电压THD.平均值"),
      QT_TRANSLATE_NOOP("HarmoTable", "电压THD.最小值")},
     {QT_TRANSLATE_NOOP("HarmoTable", "电流THD.最大值"), QT_TRANSLATE_NOOP("HarmoTable", "电流THD.平均值"),
      QT_TRANSLATE_NOOP("HarmoTable", "电流THD.最小值")},
     {QT_TRANSLATE_NOOP("HarmoTable", "功率THD.最大值"), QT_TRANSLATE_NOOP("HarmoTable", "功率THD.平均值"),
      QT_TRANSLATE_NOOP("HarmoTable", "功率THD.最小值")}},
};

// The current has a null unit pair and carries "(A)" in its plot titles instead; the titles of
// voltage and power hold no unit.
const SpectrumBrowserShape kHarmonicBrowserShape = {
    "HarmoTable2",
    kBrowserRows,
    kHarmonicPlots,
    {{"(V)", "(KV)"}, {nullptr, nullptr}, {"(W)", "(KW)"}},
    {{"V", "KV"}, {"A", "A"}, {"W", "KW"}},
    {HARMO_LABELS("V"), HARMO_LABELS("A"), HARMO_LABELS("W")},
    {true, false, SpectrumBarRange::Seeded},
    QT_TRANSLATE_NOOP("HarmoTable2", "谐波图"),
    QSize(782, 414),
    QRect(0, 0, 744, 2531),
    2514,
};

// These labels are the starting text of the read-outs: HarmoTrends::writeOrderLabels replaces rows
// 1 to 4 and leaves the frequency row and the order 1 rows as set here.
const SpectrumTrendShape kHarmonicTrendShape = {
    "HarmoTrends",
    kTrendRows,
    kHarmonicPlots,
    {{"(V)", "(KV)"}, {nullptr, nullptr}, {"(W)", "(KW)"}},
    {HARMO_LABELS("V"), HARMO_LABELS("A"), HARMO_LABELS("W")},
    QSize(808, 549),
    spectrumTrendStyle(2514, QRect(0, 0, 770, 2531)),
};
#undef HARMO_LABELS

// Every read goes through family.slot[phase], so the phase must be one the family has. Nothing is
// scaled to percent here; the base is only handed out in out->reference.
void harmonicPhaseValues(const HarmonicRecord &r, const WiringFamilyLayout &family, int plot, int phase,
                         bool fundamentalBase, SpectrumPhaseValues *out)
{
    const HarmonicReader reader(family);
    // Plot 5, for example, gives quantity 1 and statistic 2: the current's minimum.
    const int q = kBrowserRows[plot].quantity, s = kBrowserRows[plot].stat;
    for (int h = 0; h <= 50; ++h)
        out->orders[h] = reader.order(r, s, phase, q, h);
    // The THD does not follow order 50 directly: orderAux lies between them, so index 51 is mapped
    // to float 102, 408 bytes into the spectrum.
    out->thd = reader.thd(r, s, phase, q);
    // Power must stay on the order 1 branch below: rms() with quantity 2 would land 8 bytes into
    // the channel block, on the voltage's DC value.
    const double h1 = out->orders[1];
    // Power has no RMS of its own: order 1 is its base with "%r" too.
    out->reference = fundamentalBase || q == HarmonicP ? h1 : double(reader.rms(r, s, phase, q));
    out->row1 = out->thd;
    out->row5 = h1;
    // Every plot's range starts at the DC of phase A's voltage of its block.
    out->seed = reader.order(r, s, 0, HarmonicU, 0);
}

int harmonicTrendOffset(const WiringFamilyLayout &family, int plot, int phase, int order)
{
    // Example: plot 4 (average current), three channel slots, slot 1, order 5 gives 3760 + 4 +
    // 1252 + 8 + 416 + 20 = 5460.
    return harmonicOrderOffset(family.phaseCount, kTrendRows[plot].stat, family.slot[phase],
                               kTrendRows[plot].quantity, order);
}

// Reads the very float that harmonicTrendOffset locates, so a read-out and a curve taken from that
// offset agree as long as both use the same row of kTrendRows.
double harmonicTrendValue(const HarmonicRecord &r, const WiringFamilyLayout &family, int plot, int phase,
                          int order)
{
    const HarmonicReader reader(family);
    return reader.order(r, kTrendRows[plot].stat, phase, kTrendRows[plot].quantity, order);
}
