/*
 * Fits the shared trend chart to harmonic records: nine plots, each following one chosen order or
 * the THD over time. For the curves the base asks curveOffset where a value lies in the record;
 * for a picked point it asks readOutValues and frequency for the numbers. Changing the order also
 * rewrites the read-out labels, which must follow the same THD rule as the values, so both use
 * readOutShowsThd.
 */
#include "views/harmonics/harmotrends.h"

#include "views/harmonics/harmodisplayoptionsdialog.h"
#include "views/harmonics/harmonictables.h"

HarmoTrends::HarmoTrends(QWidget *parent, const FILE_INFO &file) : HarmoTrends(parent, false, file) {}

HarmoTrends::HarmoTrends(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : SpectrumTrendView(parent, tr("正在打开谐波趋势图,请稍后......"), readHarmonicRecords,
                        kHarmonicTrendShape, fromTask, fromTask ? 2 : 0)
{
    setupForm();
    optionsDialog = new HarmoDisplayOptionsDialog(this);
    // The dialog must exist by now: openTrends receives it, and slot_displayOptionChange ignores
    // changes while the pointer is null.
    openTrends(parent, optionsDialog, file);
}

HarmoTrends::HarmoTrends(QWidget *parent)
    : SpectrumTrendView(parent, tr("正在打开谐波趋势图,请稍后......"), readHarmonicRecords,
                        kHarmonicTrendShape)
{
    setupForm();
}

HarmoTrends::~HarmoTrends() = default;

void HarmoTrends::showTableView()
{
    requestSibling(0);
}

bool HarmoTrends::addToPicReport()
{
    return storePicture(m_chart->container(), windowTitle());
}

void HarmoTrends::slot_displayOptionChange()
{
    if (optionsDialog)
        redrawForOptions();
}

void HarmoTrends::orderChanged(int order)
{
    // The base goes first, because writeOrderLabels takes its order from the member readOutOrder
    // and not from the argument.
    SpectrumTrendView::orderChanged(order);
    writeOrderLabels();
}

namespace {
// Rows 1-4 of the read-outs show the THD for order 1, the order rows 5-8
// show, and for index 51.
bool readOutShowsThd(int order)
{
    // Order 0 (DC) and orders 2 to 50 show themselves. Order 1 gives way to the THD, as it would
    // otherwise appear twice in the same read-out.
    return order == 1 || order > 50;
}
} // namespace

void HarmoTrends::writeOrderLabels()
{
    static const char *const kUnits[3] = {"(V)", "(A)", "(W)"};
    static const char *const kPrefixes[4] = {"A ", "B ", "C ", "N "};
    const bool thd = readOutShowsThd(readOutOrder);
    for (int plot = 0; plot < kHarmonicPlots; ++plot) {
        // Plots come in threes per quantity, so plot / 3 picks the unit: plot 4 at order 5 gives
        // "H5(A)", and its phase A row reads "A H5(A)".
        const QString name = thd ? QStringLiteral("THD(%)")
                                 : QStringLiteral("H%1").arg(readOutOrder) + QLatin1String(kUnits[plot / 3]);
        // Row 0 holds the frequency and rows 5 to 8 stay on order 1, so only rows 1 to 4 change.
        for (int p = 0; p < 4; ++p)
            m_chart->setReadOutLabel(plot, 1 + p, QLatin1String(kPrefixes[p]) + name);
    }
}

void HarmoTrends::buildFamilyCurves()
{
    // The list order fixes the family index, 0 to 4, that each method passes to buildCurvesOf;
    // wiring 8 comes before 7.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (HarmoTrends::*)(), 5>{
                             &HarmoTrends::buildCurvesWiring2, &HarmoTrends::buildCurvesWiring4,
                             &HarmoTrends::buildCurvesWiring8, &HarmoTrends::buildCurvesWiring7,
                             &HarmoTrends::buildCurvesWiring9});
}

void HarmoTrends::buildCurvesWiring2()
{
    buildCurvesOf(0);
}
void HarmoTrends::buildCurvesWiring4()
{
    buildCurvesOf(1);
}
void HarmoTrends::buildCurvesWiring8()
{
    buildCurvesOf(2);
}
void HarmoTrends::buildCurvesWiring7()
{
    buildCurvesOf(3);
}
void HarmoTrends::buildCurvesWiring9()
{
    buildCurvesOf(4);
}

int HarmoTrends::curveOffset(const WiringFamilyLayout &f, int plot, int phase, int order) const
{
    // The order goes through unchanged: order 1 locates order 1 itself, and only 51 the THD. The
    // swap of order 1 for the THD belongs to the read-outs alone.
    return harmonicTrendOffset(f, plot, phase, order);
}

// Rows 1-4: the shown order, or the THD for order 1 (which rows 5-8 show)
// and index 51; rows 5-8: order 1.
void HarmoTrends::readOutValues(const HarmonicRecord &r, const WiringFamilyLayout &f, int plot, int phase,
                                int order, double *row1, double *row5) const
{
    *row1 = harmonicTrendValue(r, f, plot, phase, readOutShowsThd(order) ? kHarmonicThd : order);
    *row5 = harmonicTrendValue(r, f, plot, phase, 1);
}

double HarmoTrends::frequency(const HarmonicRecord &r, const WiringFamilyLayout &f, int stat) const
{
    // The frequency belongs to the statistic block, so the three plots of one statistic share the
    // same value.
    return HarmonicReader(f).frequency(r, stat);
}

// The nine slots pass their plot's row in kTrendRows, quantity * 3 + statistic: the average
// current is 1 * 3 + 1 = 4. Reordering that table would send picks to the wrong read-out.
void HarmoTrends::selectedPointUMax_slot(int point)
{
    readOut(0, point);
}
void HarmoTrends::selectedPointUAvg_slot(int point)
{
    readOut(1, point);
}
void HarmoTrends::selectedPointUMin_slot(int point)
{
    readOut(2, point);
}
void HarmoTrends::selectedPointIMax_slot(int point)
{
    readOut(3, point);
}
void HarmoTrends::selectedPointIAvg_slot(int point)
{
    readOut(4, point);
}
void HarmoTrends::selectedPointIMin_slot(int point)
{
    readOut(5, point);
}
void HarmoTrends::selectedPointPMax_slot(int point)
{
    readOut(6, point);
}
void HarmoTrends::selectedPointPAvg_slot(int point)
{
    readOut(7, point);
}
void HarmoTrends::selectedPointPMin_slot(int point)
{
    readOut(8, point);
}
