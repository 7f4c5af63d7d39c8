/*
 * Shows interharmonic records as bars by supplying the generic browser with its family choice and
 * its values. Picking a record or changing the options leads to buildFamilyBars, which selects a
 * method by wiring code, and that method gives its family index to the base. The base obtains the
 * numbers through phaseValues and frequency, which read the record by the family's layout. A view
 * built without a file has a null options dialog.
 */
#include "views/interharmonics/harmitable2.h"

#include "views/interharmonics/harmidisplayoptionsdialog.h"
#include "views/interharmonics/interharmonictables.h"

HarmITable2::HarmITable2(QWidget *parent, const FILE_INFO &file) : HarmITable2(parent, false, file) {}

// Part 3 is read for a task's file and part 0 for a plain one, as in the list view.
HarmITable2::HarmITable2(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : SpectrumBrowserView(parent, tr("正在打开间谐波数据列表2,请稍后......"), readInterharmonicRecords,
                          kInterharmonicBrowserShape, fromTask, fromTask ? 3 : 0)
{
    // The form is set up first, then the dialog is made, because openBrowser takes the dialog and
    // works on the form.
    setupForm();
    optionsDialog = new HarmIDisplayOptionsDialog(this);
    // The browser asks for no other view.
    openBrowser(parent, optionsDialog, file, false);
}

HarmITable2::HarmITable2(QWidget *parent)
    : SpectrumBrowserView(parent, tr("正在打开间谐波数据列表2,请稍后......"), readInterharmonicRecords,
                          kInterharmonicBrowserShape)
{
    // Only the form is set up; optionsDialog stays null, which slot_displayOptionChange tests.
    setupForm();
}

HarmITable2::~HarmITable2() = default;

void HarmITable2::slot_valueChanged(double value)
{
    pickRecord(value);
}

void HarmITable2::slot_displayOptionChange()
{
    // Without a dialog there are no options to draw by, so the slot does nothing in the bare form.
    if (optionsDialog)
        redrawForOptions();
}

void HarmITable2::buildFamilyBars(const InterharmonicRecord &record)
{
    // The entries stand for wiring 2, 4, 8, 7, 9, in that order, and match the indexes 0 to 4 that
    // the methods below pass to buildBars.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (HarmITable2::*)(const InterharmonicRecord &), 5>{
                             &HarmITable2::buildBarsWiring2, &HarmITable2::buildBarsWiring4,
                             &HarmITable2::buildBarsWiring8, &HarmITable2::buildBarsWiring7,
                             &HarmITable2::buildBarsWiring9},
                         record);
}

void HarmITable2::buildBarsWiring2(const InterharmonicRecord &r)
{
    buildBars(0, r);
}
void HarmITable2::buildBarsWiring4(const InterharmonicRecord &r)
{
    buildBars(1, r);
}
void HarmITable2::buildBarsWiring8(const InterharmonicRecord &r)
{
    buildBars(2, r);
}
void HarmITable2::buildBarsWiring7(const InterharmonicRecord &r)
{
    buildBars(3, r);
}
void HarmITable2::buildBarsWiring9(const InterharmonicRecord &r)
{
    buildBars(4, r);
}

// The five fillBarSamples methods do a single plot each, using the same family indexes as the
// buildBars methods: wiring 8 is 2 and wiring 7 is 3.
void HarmITable2::fillBarSamplesWiring2(int plot, const InterharmonicRecord &r)
{
    fillBars(0, plot, r);
}
void HarmITable2::fillBarSamplesWiring4(int plot, const InterharmonicRecord &r)
{
    fillBars(1, plot, r);
}
void HarmITable2::fillBarSamplesWiring8(int plot, const InterharmonicRecord &r)
{
    fillBars(2, plot, r);
}
void HarmITable2::fillBarSamplesWiring7(int plot, const InterharmonicRecord &r)
{
    fillBars(3, plot, r);
}
void HarmITable2::fillBarSamplesWiring9(int plot, const InterharmonicRecord &r)
{
    fillBars(4, plot, r);
}

void HarmITable2::phaseValues(const InterharmonicRecord &record, const WiringFamilyLayout &family, int plot,
                              int phase, const SpectrumOptions &o, SpectrumPhaseValues *out) const
{
    // Of the options only the percent base matters here: true divides by order 1, false by the
    // section's own reference.
    interharmonicPhaseValues(record, family, plot, phase, o.fundamentalBase, out);
}

double HarmITable2::frequency(const InterharmonicRecord &record, const WiringFamilyLayout &family,
                              int stat) const
{
    // The reader keeps a reference to the family layout, so it is made for this one call. The
    // layout sets the block size: with four phases the minimum's frequency (stat 2) lies at 2 *
    // 1700 = 3400.
    return InterharmonicReader(family).frequency(record, stat);
}
