/*
 * Draws one interharmonic order over time by telling the generic trend view where values lie in a
 * record. Building curves goes through the wiring choice to buildCurvesOf, and curveOffset gives
 * the byte offset of the value for each plot and phase. A pick enters by one of the six point
 * slots, which passes its plot number to readOut; the table values come from readOutValues and
 * frequency.
 */
#include "views/interharmonics/harmitrends.h"

#include "views/interharmonics/harmidisplayoptionsdialog.h"
#include "views/interharmonics/interharmonictables.h"

HarmiTrends::HarmiTrends(QWidget *parent, const FILE_INFO &file) : HarmiTrends(parent, false, file) {}

// A task's file is read at part 3, a plain file at part 0.
HarmiTrends::HarmiTrends(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : SpectrumTrendView(parent, tr("正在打开间谐波趋势图,请稍后......"), readInterharmonicRecords,
                        kInterharmonicTrendShape, fromTask, fromTask ? 3 : 0)
{
    setupForm();
    optionsDialog = new HarmIDisplayOptionsDialog(this);
    // Comes last, since it needs both the form's widgets and the dialog that holds the chosen
    // order.
    openTrends(parent, optionsDialog, file);
}

HarmiTrends::HarmiTrends(QWidget *parent)
    : SpectrumTrendView(parent, tr("正在打开间谐波趋势图,请稍后......"), readInterharmonicRecords,
                        kInterharmonicTrendShape)
{
    setupForm();
}

HarmiTrends::~HarmiTrends() = default;

void HarmiTrends::showTableView()
{
    // The table is not opened here; the request for sibling 0 is left to the base.
    requestSibling(0);
}

bool HarmiTrends::addToPicReport()
{
    // The picture is taken of the chart's container and stored under the window title; the result
    // of storing is returned as it is.
    return storePicture(m_chart->container(), windowTitle());
}

void HarmiTrends::slot_displayOptionChange()
{
    // The bare form has no dialog and so nothing to redraw.
    if (optionsDialog)
        redrawForOptions();
}

void HarmiTrends::buildFamilyCurves()
{
    // Wiring 2, 4, 8, 7, 9 take the family indexes 0 to 4; a change in this order must be matched
    // in the methods below.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (HarmiTrends::*)(), 5>{
                             &HarmiTrends::buildCurvesWiring2, &HarmiTrends::buildCurvesWiring4,
                             &HarmiTrends::buildCurvesWiring8, &HarmiTrends::buildCurvesWiring7,
                             &HarmiTrends::buildCurvesWiring9});
}

void HarmiTrends::buildCurvesWiring2()
{
    buildCurvesOf(0);
}
void HarmiTrends::buildCurvesWiring4()
{
    buildCurvesOf(1);
}
void HarmiTrends::buildCurvesWiring8()
{
    buildCurvesOf(2);
}
void HarmiTrends::buildCurvesWiring7()
{
    buildCurvesOf(3);
}
void HarmiTrends::buildCurvesWiring9()
{
    buildCurvesOf(4);
}

int HarmiTrends::curveOffset(const WiringFamilyLayout &f, int plot, int phase, int order) const
{
    // Only an offset is returned, so curves can be read straight from the record bytes; it depends
    // on the family, since the block size grows with the phase count.
    return interharmonicTrendOffset(f, plot, phase, order);
}

// Rows 1-4: the section's reference ("Fund"); rows 5-8: order 1, whatever
// order the curves show.
void HarmiTrends::readOutValues(const InterharmonicRecord &r, const WiringFamilyLayout &f, int plot,
                                int phase, int, double *row1, double *row5) const
{
    // The order parameter is left unnamed because the read-out does not depend on it.
    interharmonicReadOut(r, f, plot, phase, row1, row5);
}

double HarmiTrends::frequency(const InterharmonicRecord &r, const WiringFamilyLayout &f, int stat) const
{
    return InterharmonicReader(f).frequency(r, stat);
}

void HarmiTrends::selectedPointUMax_slot(int point)
{
    // The number is the plot's row in the trend table, 3 * quantity + statistic: voltage takes 0
    // to 2 and current 3 to 5, each as Max, Avg, Min. Current Avg is 3 * 1 + 1 = 4.
    readOut(0, point);
}
void HarmiTrends::selectedPointUAvg_slot(int point)
{
    readOut(1, point);
}
void HarmiTrends::selectedPointUMin_slot(int point)
{
    readOut(2, point);
}
void HarmiTrends::selectedPointIMax_slot(int point)
{
    readOut(3, point);
}
void HarmiTrends::selectedPointIAvg_slot(int point)
{
    readOut(4, point);
}
void HarmiTrends::selectedPointIMin_slot(int point)
{
    readOut(5, point);
}
