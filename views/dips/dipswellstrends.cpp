/*
 * Turns dip and swell records into eight plots of three statistic curves each and shows the values
 * of a picked record. A load runs from loadPage to buildCurves and sampleCurves: the function from
 * pageSampler collects times and values page by page, and showSamples hands them to the chart. The
 * wiring family decides which phases have data, the options dialog which plots and curves are
 * seen. Picked points arrive through the selectedPoint slots, which pass a plot number on to the
 * read-out. pageSampler, showSamples and writeReadOut all number the plots by their place in
 * kDipSwellTrendPlots.
 */
#include "views/dips/dipswellstrends.h"

#include "views/common/itemdelegates.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/dips/dipswellcolumns.h"
#include "views/dips/dipswelldisplayoptionsdialog.h"

#include <array>

// Builds the form alone: no file is opened, and optionsDialog and valueDelegate stay null.
DipSwellsTrends::DipSwellsTrends(QWidget *parent)
    : RecordTrendView(parent, tr("正在打开骤升骤降数趋势图,请稍后......"), readDipSwellRecords,
                      kRecordsPerPage)
{
    setupForm();
}

DipSwellsTrends::DipSwellsTrends(QWidget *parent, const FILE_INFO &file) : DipSwellsTrends(parent, 0, file) {}

// The flag before the last argument is true only for a positive part that isDipsInsidePart
// rejects, so part 0, passed by the constructor above, gives false.
DipSwellsTrends::DipSwellsTrends(QWidget *parent, int part, const FILE_INFO &file)
    : RecordTrendView(parent, tr("正在打开骤升骤降数趋势图,请稍后......"), readDipSwellRecords,
                      kRecordsPerPage, part > 0 && !isDipsInsidePart(part), part)
{
    initView(parent, file);
}

DipSwellsTrends::~DipSwellsTrends() = default;

void DipSwellsTrends::setupForm()
{
    if (objectName().isEmpty())
        setObjectName("DipSwellsTrends");
    resize(746, 476);
    buildChart(dipSwellTrendRows(), "DipSwellsTrends");
    // Every record drawn keeps only its values: a read-out reads its record again.
    drawAllByPages(recordKindInfo(RecordKind::DipSwell).readAllCap);
    setWindowTitle(tr("趋势图"));
}

// The order matters: the form comes first because the delegate is set on its chart, and
// openRecords comes before the voltage unit and loadPage, which both work on the opened file.
void DipSwellsTrends::initView(QWidget *parent, const FILE_INFO &file)
{
    setupForm();
    // Must exist before loadPage, since pageSampler and showSamples read the options through this
    // pointer.
    optionsDialog = new DipSwellDisplayOptionsDialog(this);
    attachOptions(optionsDialog);
    valueDelegate = new ItemDelegateForTrendTable(this);
    m_chart->setDelegate(valueDelegate);
    openRecords(file, dipsViewCode(partNumber, 1));
    m_chart->setVoltageUnit(isUnityVoltageRatio());
    loadPage();
    connectToMainWindow(parent);
}

void DipSwellsTrends::showTableView()
{
    // The second argument picks the sibling: 0 for the table, 1 for the trend, as in initView.
    requestSibling(dipsViewCode(partNumber, 0));
}

void DipSwellsTrends::slot_displayOptionChange()
{
    // A full reload, not just a redraw: with no statistic ticked pageSampler gives no function, so
    // there may be no samples to show once one is ticked again.
    loadPage();
}

void DipSwellsTrends::buildCurves()
{
    // The entries stand in the family order 2, 4, 8, 7, 9, which is not numeric. Reordering them
    // would send a wiring code to another family's method.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (DipSwellsTrends::*)(), 5>{
                             &DipSwellsTrends::buildCurvesWiring2, &DipSwellsTrends::buildCurvesWiring4,
                             &DipSwellsTrends::buildCurvesWiring8, &DipSwellsTrends::buildCurvesWiring7,
                             &DipSwellsTrends::buildCurvesWiring9});
}

void DipSwellsTrends::buildCurvesWiring2()
{
    buildCurves(0);
}
void DipSwellsTrends::buildCurvesWiring4()
{
    buildCurves(1);
}
void DipSwellsTrends::buildCurvesWiring8()
{
    buildCurves(2);
}
void DipSwellsTrends::buildCurvesWiring7()
{
    buildCurves(3);
}
void DipSwellsTrends::buildCurvesWiring9()
{
    buildCurves(4);
}

// The index is not used: the families differ only in the layout that pageSampler and showSamples
// look up by wiring code.
void DipSwellsTrends::buildCurves(int)
{
    sampleCurves();
}

DipSwellsTrends::PageSampler DipSwellsTrends::pageSampler()
{
    const WiringFamilyLayout *family = familyLayoutOf(wiringCode());
    if (!family || !optionsDialog->options().anyStat())
        return nullptr; // the plots stay as they were
    // Runs once for a page and appends, so the samples of several pages join up in record order.
    // It captures only the layout pointer, not the view.
    return [family](const QVector<DipSwellRecord> &page, TrendSamples &into) {
        for (const DipSwellRecord &r : page)
            into.addTime(recordTimeX(r.time));
        // An absent phase leaves its three curves empty but keeps their numbers. Plot 5 owns
        // curves 15, 16 and 17 whether or not plot 4 has data.
        for (int i = 0; i < kPlots; ++i) {
            const DipSwellTrendPlot &p = kDipSwellTrendPlots[i];
            if (!familyHasPhase(*family, p.phase))
                continue;
            // The three statistics are sampled whatever is ticked; showSamples applies the choice.
            for (int s = 0; s < 3; ++s) {
                QVector<double> &v = into.curve(3 * i + s);
                for (const DipSwellRecord &r : page)
                    v.append(double(dipSwellValue(r, s, p.current, family->slot[p.phase])));
            }
        }
    };
}

void DipSwellsTrends::showSamples()
{
    const WiringFamilyLayout *family = familyLayoutOf(wiringCode());
    if (!family)
        return;
    const DipSwellOptions o = optionsDialog->options();
    for (int i = 0; i < kPlots; ++i) {
        const DipSwellTrendPlot &p = kDipSwellTrendPlots[i];
        const bool present = familyHasPhase(*family, p.phase);
        // A plot needs both a phase in the family and its tick in the options, where voltage and
        // current of a phase are ticked separately.
        m_chart->setRowVisible(i, present && (p.current ? o.current[p.phase] : o.voltage[p.phase]));
        if (!present)
            continue;
        for (int s = 0; s < 3; ++s)
            m_chart->setCurve(i, s, samples.times, samples.curveAt(3 * i + s), o.stat[s]);
        // Done for a plot hidden by the options too, so its axis matches the samples when it is
        // shown.
        m_chart->divideTimeAxis(i, samples.times);
    }
}

// Fetches the whole record again through recordAt, as the samples hold just the drawn numbers.
// With no family or no record the read-out keeps its last values.
void DipSwellsTrends::writeReadOut(int plot, int point)
{
    const WiringFamilyLayout *family = familyLayoutOf(wiringCode());
    const DipSwellRecord *r = family ? recordAt(point) : nullptr;
    if (!r)
        return;
    const DipSwellTrendPlot &p = kDipSwellTrendPlots[plot];
    // A phase the family lacks reads its family-2 slot, for a table no one sees.
    const int slot = familyHasPhase(*family, p.phase) ? family->slot[p.phase] : p.phase;
    // The texts follow kReadOutOrder, which need not be the order of the curves.
    QStringList values;
    for (int stat : kReadOutOrder)
        values << valueText(double(dipSwellValue(*r, stat, p.current, slot)));
    m_chart->setReadOut(plot, values);
}

bool DipSwellsTrends::addToPicReport()
{
    return storePicture(m_chart->container(), windowTitle());
}

// The eight slots differ only in the plot number, 0 to 3 for voltage and 4 to 7 for current. It
// must match the plot's place in kDipSwellTrendPlots, or the read-out would show another plot's
// values.
void DipSwellsTrends::selectedPointUaRms_slot(int point)
{
    readOut(0, point);
}
void DipSwellsTrends::selectedPointUbRms_slot(int point)
{
    readOut(1, point);
}
void DipSwellsTrends::selectedPointUcRms_slot(int point)
{
    readOut(2, point);
}
void DipSwellsTrends::selectedPointUnRms_slot(int point)
{
    readOut(3, point);
}
void DipSwellsTrends::selectedPointIaRms_slot(int point)
{
    readOut(4, point);
}
void DipSwellsTrends::selectedPointIbRms_slot(int point)
{
    readOut(5, point);
}
void DipSwellsTrends::selectedPointIcRms_slot(int point)
{
    readOut(6, point);
}
void DipSwellsTrends::selectedPointInRms_slot(int point)
{
    readOut(7, point);
}
