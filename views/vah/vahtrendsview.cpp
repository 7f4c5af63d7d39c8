/*
 * Draws records as 25 plots of three curves each, 75 curves in all. The work is split in two:
 * pageSampler returns a function that turns a page of records into times and curve values, and
 * showSamples hands the collected samples to the chart and decides what is visible. Both look up
 * the family from the current wiring code and number a curve as 3 * plot + statistic, so they must
 * keep the same numbering. A picked point goes from its slot through readOut to writeReadOut,
 * which reads the values from the record itself.
 */
#include "views/vah/vahtrendsview.h"

#include "framework/plot/canvaspicker.h"
#include "framework/settings.h"
#include "views/common/itemdelegates.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/common/trendchart.h"
#include "views/vah/vahdisplayoptionsdialog.h"
#include "views/vah/vahquantities.h"

#include <QTableWidget>
#include <array>
#include <qwt_plot.h>

namespace {
const QString kAbsent = QStringLiteral("------");
} // namespace

// Builds an empty chart: no file is opened and optionsDialog stays null.
VAHTrendsView::VAHTrendsView(QWidget *parent)
    : RecordTrendView(parent, tr("正在打开电参量趋势图,请稍后......"), readVahRecords, kRecordsPerPage)
{
    setupForm();
    connectToMainWindow(parent, false);
}

VAHTrendsView::VAHTrendsView(QWidget *parent, const FILE_INFO &file) : VAHTrendsView(parent, false, file) {}

// Data part 0 of a task holds its voltage, current and frequency records.
VAHTrendsView::VAHTrendsView(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : RecordTrendView(parent, tr("正在打开电参量趋势图,请稍后......"), readVahRecords, kRecordsPerPage,
                      fromTask, 0)
{
    initView(parent, file);
}

VAHTrendsView::~VAHTrendsView() = default;

void VAHTrendsView::setupForm()
{
    // A name set beforehand is kept.
    if (objectName().isEmpty())
        setObjectName("VAHTrendsView");
    resize(773, 386);
    buildChart(vahTrendRows(), "VAHTrendsView");
    // Every record drawn keeps only its values: a read-out reads its record again.
    drawAllByPages(recordKindInfo(RecordKind::Vah).readAllCap);
    setWindowTitle(tr("VAH趋势图"));
}

void VAHTrendsView::initView(QWidget *parent, const FILE_INFO &file)
{
    // The chart has to exist before the delegate, the voltage unit and the first page can be given
    // to it.
    setupForm();
    optionsDialog = new VAHDisplayOptionsDialog(this);
    attachOptions(optionsDialog);
    delegate = new ItemDelegateForTrendTable(this);
    m_chart->setDelegate(delegate);
    openRecords(file);
    m_chart->setVoltageUnit(isUnityVoltageRatio());
    loadPage();
    connectToMainWindow(parent);
}

void VAHTrendsView::showTableView()
{
    requestSibling(0);
}

void VAHTrendsView::slot_displayOptionChange()
{
    // Loads the records anew instead of only toggling plots, because a sampler may have been
    // refused under the old options and no samples kept.
    loadPage();
}

void VAHTrendsView::buildCurves()
{
    // The order is that of the family indexes 0 to 4, not of the wiring numbers.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (VAHTrendsView::*)(), 5>{
                             &VAHTrendsView::buildCurvesWiring2, &VAHTrendsView::buildCurvesWiring4,
                             &VAHTrendsView::buildCurvesWiring8, &VAHTrendsView::buildCurvesWiring7,
                             &VAHTrendsView::buildCurvesWiring9});
}

void VAHTrendsView::buildCurvesWiring2()
{
    buildCurves(0);
}
void VAHTrendsView::buildCurvesWiring4()
{
    buildCurves(1);
}
void VAHTrendsView::buildCurvesWiring8()
{
    buildCurves(2);
}
void VAHTrendsView::buildCurvesWiring7()
{
    buildCurves(3);
}
void VAHTrendsView::buildCurvesWiring9()
{
    buildCurves(4);
}

// The index is not used: sampling finds the family by the wiring code, so all five wiring methods
// end in the same call.
void VAHTrendsView::buildCurves(int)
{
    sampleCurves();
}

// Returns null when there is nothing to draw: a wiring code of no family, no statistic chosen, or
// neither the frequency nor a box of a present phase ticked.
VAHTrendsView::PageSampler VAHTrendsView::pageSampler()
{
    const WiringFamilyLayout *family = familyLayoutOf(wiringCode());
    if (!family)
        return nullptr;
    const VahOptions o = optionsDialog->options();
    int checked = 0;
    // Counts only the phases the family has. In a family of phase A alone, boxes ticked for phase
    // B leave the count at 0, and without the frequency no sampler is made.
    for (int i = 0; i < family->phaseCount; ++i)
        checked += o.checkedBoxes(family->phases[i]);
    // The frequency alone is enough to draw, in every family.
    if ((checked == 0 && !o.freq) || !o.anyStat())
        return nullptr;
    // The function holds the family pointer but not the options, so it samples every plot the
    // family can fill, ticked or not. Each page appends one time and one value per filled curve
    // for each record, which keeps the curves as long as the time list.
    return [family](const QVector<VahRecord> &page, TrendSamples &into) {
        const VahRecordReader reader(*family);
        for (const VahRecord &r : page)
            into.addTime(recordTimeX(r.time));
        for (int i = 0; i < kPlots; ++i) {
            const VahTrendPlot &p = kVahTrendPlots[i];
            // A negative phase marks the frequency, which every family has. Plots of absent phases
            // are skipped without closing the gap, so curve numbers do not depend on the family.
            if (p.phase >= 0 && !familyHasPhase(*family, p.phase))
                continue;
            for (int s = 0; s < 3; ++s) {
                // Plot 13 with statistic 1, for example, is curve 40.
                QVector<double> &v = into.curve(3 * i + s);
                for (const VahRecord &r : page)
                    v.append(double(reader.value(r, s, p.phase, p.field)));
            }
        }
    };
}

void VAHTrendsView::showSamples()
{
    const WiringFamilyLayout *family = familyLayoutOf(wiringCode());
    if (!family)
        return;
    const VahOptions o = optionsDialog->options();
    for (int i = 0; i < kPlots; ++i) {
        const VahTrendPlot &p = kVahTrendPlots[i];
        const bool present = p.phase < 0 || familyHasPhase(*family, p.phase);
        // The frequency plot follows its own box, the others the box of their phase and quantity.
        const bool shown = present && (p.phase < 0 ? o.freq : o.channel[p.phase][p.box]);
        // Visibility is set before absent plots are skipped, so a plot the family lacks is hidden
        // rather than left as it was.
        m_chart->setRowVisible(i, shown);
        if (!present)
            continue;
        // Hidden rows get the samples too, so every picker picks in them.
        for (int s = 0; s < 3; ++s)
            m_chart->setCurve(i, s, samples.times, samples.curveAt(3 * i + s), o.stat[s]);
        // The time axis is divided only for plots on screen.
        if (shown)
            m_chart->divideTimeAxis(i, samples.times);
    }
}

void VAHTrendsView::writeReadOut(int plot, int point)
{
    const WiringFamilyLayout *family = familyLayoutOf(wiringCode());
    // An unknown family or a point without a record leaves the read-out as it was.
    const VahRecord *r = family ? recordAt(point) : nullptr;
    if (!r)
        return;
    const VahTrendPlot &p = kVahTrendPlots[plot];
    QStringList values;
    const bool present = p.phase < 0 || familyHasPhase(*family, p.phase);
    const VahRecordReader reader(*family);
    // The order of the values is set by kReadOutOrder alone. An absent phase gets dashes, because
    // the reader has no value for it.
    for (int stat : kReadOutOrder)
        values << (present ? valueText(double(reader.value(*r, stat, p.phase, p.field))) : kAbsent);
    m_chart->setReadOut(plot, values);
}

bool VAHTrendsView::addToPicReport()
{
    return storePicture(m_chart->container(), tr("VAH 趋势图"));
}

// Each slot passes a fixed plot number, which is also the row in kVahTrendPlots, so reordering
// that table means renumbering the slots. Voltage takes 0 to 11 as 4 * quantity + phase, with Rms,
// Pk, CF as quantities 0 to 2 and a, b, c, n as phases 0 to 3: UcCF is 4 * 2 + 2 = 10.
void VAHTrendsView::selectedPointUaRms_slot(int point)
{
    readOut(0, point);
}
void VAHTrendsView::selectedPointUbRms_slot(int point)
{
    readOut(1, point);
}
void VAHTrendsView::selectedPointUcRms_slot(int point)
{
    readOut(2, point);
}
void VAHTrendsView::selectedPointUnRms_slot(int point)
{
    readOut(3, point);
}
void VAHTrendsView::selectedPointUaPk_slot(int point)
{
    readOut(4, point);
}
void VAHTrendsView::selectedPointUbPk_slot(int point)
{
    readOut(5, point);
}
void VAHTrendsView::selectedPointUcPk_slot(int point)
{
    readOut(6, point);
}
void VAHTrendsView::selectedPointUnPk_slot(int point)
{
    readOut(7, point);
}
void VAHTrendsView::selectedPointUaCF_slot(int point)
{
    readOut(8, point);
}
void VAHTrendsView::selectedPointUbCF_slot(int point)
{
    readOut(9, point);
}
void VAHTrendsView::selectedPointUcCF_slot(int point)
{
    readOut(10, point);
}
void VAHTrendsView::selectedPointUnCF_slot(int point)
{
    readOut(11, point);
}
// The frequency sits between the two groups, so the current plots start at 13: IcPk is 13 + 4 * 1
// + 2 = 19.
void VAHTrendsView::selectedPointFreq_slot(int point)
{
    readOut(12, point);
}
void VAHTrendsView::selectedPointIaRms_slot(int point)
{
    readOut(13, point);
}
void VAHTrendsView::selectedPointIbRms_slot(int point)
{
    readOut(14, point);
}
void VAHTrendsView::selectedPointIcRms_slot(int point)
{
    readOut(15, point);
}
void VAHTrendsView::selectedPointInRms_slot(int point)
{
    readOut(16, point);
}
void VAHTrendsView::selectedPointIaPk_slot(int point)
{
    readOut(17, point);
}
void VAHTrendsView::selectedPointIbPk_slot(int point)
{
    readOut(18, point);
}
void VAHTrendsView::selectedPointIcPk_slot(int point)
{
    readOut(19, point);
}
void VAHTrendsView::selectedPointInPk_slot(int point)
{
    readOut(20, point);
}
void VAHTrendsView::selectedPointIaCF_slot(int point)
{
    readOut(21, point);
}
void VAHTrendsView::selectedPointIbCF_slot(int point)
{
    readOut(22, point);
}
void VAHTrendsView::selectedPointIcCF_slot(int point)
{
    readOut(23, point);
}
void VAHTrendsView::selectedPointInCF_slot(int point)
{
    readOut(24, point);
}
