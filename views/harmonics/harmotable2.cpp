/*
 * Fits the shared bar-graph browser to harmonic records. The base calls back through three
 * overrides: buildFamilyBars picks the method for the wiring, phaseValues supplies the bars and
 * table values of one phase, and frequency reads the fundamental of a statistic block. The slots
 * pass slider moves and option changes on to the base.
 */
#include "views/harmonics/harmotable2.h"

#include "views/harmonics/harmodisplayoptionsdialog.h"
#include "views/harmonics/harmonictables.h"

HarmoTable2::HarmoTable2(QWidget *parent, const FILE_INFO &file) : HarmoTable2(parent, false, file) {}

HarmoTable2::HarmoTable2(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : SpectrumBrowserView(parent, tr("正在打开谐波数据列表2,请稍后......"), readHarmonicRecords,
                          kHarmonicBrowserShape, fromTask, fromTask ? 2 : 0)
{
    setupForm();
    optionsDialog = new HarmoDisplayOptionsDialog(this);
    // Called from this constructor's body and not from the base's: a virtual call made while the
    // base is still being constructed would not reach the overrides of this class.
    openBrowser(parent, optionsDialog, file);
}

HarmoTable2::HarmoTable2(QWidget *parent)
    : SpectrumBrowserView(parent, tr("正在打开谐波数据列表2,请稍后......"), readHarmonicRecords,
                          kHarmonicBrowserShape)
{
    setupForm();
}

HarmoTable2::~HarmoTable2() = default;

void HarmoTable2::showTableView()
{
    requestSibling(0);
}

void HarmoTable2::slot_valueChanged(double value)
{
    pickRecord(value);
}

void HarmoTable2::slot_displayOptionChange()
{
    // The bare form has no options to redraw from, so a change does nothing there.
    if (optionsDialog)
        redrawForOptions();
}

void HarmoTable2::buildFamilyBars(const HarmonicRecord &record)
{
    // The position in the array is the family index that the chosen method hands to buildBars: 2,
    // 4, 8, 7, 9 become 0 to 4.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (HarmoTable2::*)(const HarmonicRecord &), 5>{
                             &HarmoTable2::buildBarsWiring2, &HarmoTable2::buildBarsWiring4,
                             &HarmoTable2::buildBarsWiring8, &HarmoTable2::buildBarsWiring7,
                             &HarmoTable2::buildBarsWiring9},
                         record);
}

void HarmoTable2::buildBarsWiring2(const HarmonicRecord &r)
{
    buildBars(0, r);
}
void HarmoTable2::buildBarsWiring4(const HarmonicRecord &r)
{
    buildBars(1, r);
}
void HarmoTable2::buildBarsWiring8(const HarmonicRecord &r)
{
    buildBars(2, r);
}
void HarmoTable2::buildBarsWiring7(const HarmonicRecord &r)
{
    buildBars(3, r);
}
void HarmoTable2::buildBarsWiring9(const HarmonicRecord &r)
{
    buildBars(4, r);
}

// These five take the same family indices as the buildBars methods, but handle a single plot, 0 to
// 8, of the record.
void HarmoTable2::fillBarSamplesWiring2(int plot, const HarmonicRecord &r)
{
    fillBars(0, plot, r);
}
void HarmoTable2::fillBarSamplesWiring4(int plot, const HarmonicRecord &r)
{
    fillBars(1, plot, r);
}
void HarmoTable2::fillBarSamplesWiring8(int plot, const HarmonicRecord &r)
{
    fillBars(2, plot, r);
}
void HarmoTable2::fillBarSamplesWiring7(int plot, const HarmonicRecord &r)
{
    fillBars(3, plot, r);
}
void HarmoTable2::fillBarSamplesWiring9(int plot, const HarmonicRecord &r)
{
    fillBars(4, plot, r);
}

void HarmoTable2::phaseValues(const HarmonicRecord &record, const WiringFamilyLayout &family, int plot,
                              int phase, const SpectrumOptions &o, SpectrumPhaseValues *out) const
{
    // The percent base is the one option that affects the values themselves; plot already fixes
    // quantity and statistic.
    harmonicPhaseValues(record, family, plot, phase, o.fundamentalBase, out);
}

double HarmoTable2::frequency(const HarmonicRecord &record, const WiringFamilyLayout &family, int stat) const
{
    // Each statistic block starts with its own frequency, so no phase is needed: with three
    // channel slots, statistic 2 is read at byte 2 * 3760 = 7520.
    return HarmonicReader(family).frequency(record, stat);
}
