/*
 * Feeds the chart's 39 plots from pages of records. pageSampler supplies the function that appends
 * a page's times and values to the samples, and showSamples hands the samples to the chart and
 * applies the ticked boxes. Samples lie in one flat sequence, with statistic s of plot i at index
 * 3 * i + s, and the sampling, drawing and read-out code all rely on it. Plots the wiring family
 * does not serve get no samples.
 */
#include "views/power/powerenergytrends.h"

#include "views/common/itemdelegates.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/common/wiringfamily.h"
#include "views/power/powerdisplayoptionsdialogs.h"
#include "views/power/poweroptions.h"

#include <algorithm>
#include <array>

namespace {
// The family's rows, or null for a code of no family (wiring code 10).
const PowerFamilyRows *familyRowsOf(int wiringCode)
{
    const int i = familyIndexOf(wiringCode);
    // Points into the shared family table, so callers must not delete it.
    return i < 0 ? nullptr : &kPowerFamilyRows[i];
}
} // namespace

// Leaves optionsDialog null. The methods that read the options dereference it, so they need a
// chart that was set up by initView.
PowerEnergyTrends::PowerEnergyTrends(QWidget *parent)
    : RecordTrendView(parent, tr("正在打开功率能量趋势图,请稍后......"), readPowerEnergyRecords,
                      kRecordsPerPage)
{
    setupForm();
    connectToMainWindow(parent, false);
}

PowerEnergyTrends::PowerEnergyTrends(QWidget *parent, const FILE_INFO &file)
    : PowerEnergyTrends(parent, false, file)
{
}

PowerEnergyTrends::PowerEnergyTrends(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : RecordTrendView(parent, tr("正在打开功率能量趋势图,请稍后......"), readPowerEnergyRecords,
                      kRecordsPerPage, fromTask, fromTask ? 4 : 0)
{
    initView(parent, file);
}

PowerEnergyTrends::~PowerEnergyTrends() = default;

void PowerEnergyTrends::setupForm()
{
    if (objectName().isEmpty())
        setObjectName("PowerEnergyTrends");
    resize(775, 517);
    TrendChartStyle style;
    style.contentsName = "scrollAreaWidgetContents";
    style.contentsGeometry = QRect(0, 0, 738, 6114);
    // The rows must come in the order of kPowerTrendPlots, because every later call addresses a
    // plot by its index in that table.
    buildChart(powerTrendRows(), "PowerEnergyTrends", style);
    setWindowTitle(tr("功率能量趋势图"));
}

// The dialog and the delegate are in place before the first page is loaded. The voltage unit is
// set after openRecords, as the ratio belongs to the opened file, and showUndrawnReadOuts follows
// loadPage because it takes its values from the first loaded record.
void PowerEnergyTrends::initView(QWidget *parent, const FILE_INFO &file)
{
    setupForm();
    optionsDialog = new PowerEnergyTrendsDisplayOptionsDialog(this);
    attachOptions(optionsDialog);
    delegate = new ItemDelegateForTrendTable(this);
    m_chart->setDelegate(delegate);
    sharePageReads(); // the list of the file reads the same first page
    drawAllByPages(recordKindInfo(RecordKind::PowerEnergy).readAllCap);
    openRecords(file);
    m_chart->setVoltageUnit(isUnityVoltageRatio());
    loadPage();
    showUndrawnReadOuts();
    connectToMainWindow(parent);
}

void PowerEnergyTrends::showTableView()
{
    requestSibling(0);
}

void PowerEnergyTrends::slot_displayOptionChange()
{
    loadPage();
}

bool PowerEnergyTrends::addToPicReport()
{
    return storePicture(m_chart->container(), tr("功率能量趋势图"));
}

void PowerEnergyTrends::updatePlotVisibility()
{
    const PowerOptions o = readPowerOptions(*optionsDialog);
    for (int i = 0; i < kPlots; ++i) {
        const PowerTrendPlot &p = kPowerTrendPlots[i];
        // The row covers the plot and its read-out table, so it is set first; hiding the plot
        // before it could be undone by showing the row.
        m_chart->setRowVisible(i, o.box[p.quantity][p.column]);
        // A plot the family lacks is hidden; its read-out table stays.
        if (family && !familyServesPlot(*family, p))
            m_chart->setPlotVisible(i, false);
    }
}

void PowerEnergyTrends::showUndrawnReadOuts()
{
    const PowerFamilyRows *rows = familyRowsOf(wiringCode());
    if (!rows || records.isEmpty())
        return;
    for (int i = 0; i < kPlots; ++i) {
        const PowerTrendPlot &p = kPowerTrendPlots[i];
        if (familyServesPlot(*rows, p))
            continue;
        QStringList values;
        // kReadOutOrder sets the order of the table's values, which is separate from the curve
        // order s = 0, 1, 2.
        for (int stat : kReadOutOrder)
            values << valueText(double(powerValue(records.first(), stat, powerPlotField(p))));
        m_chart->setReadOut(i, values);
    }
}

void PowerEnergyTrends::buildCurves()
{
    // A code of no family: empty plots by their boxes.
    if (!dispatchWiringFamily(
            wiringCode(), this,
            std::array<void (PowerEnergyTrends::*)(), 5>{
                &PowerEnergyTrends::buildCurvesWiring2, &PowerEnergyTrends::buildCurvesWiring2,
                &PowerEnergyTrends::buildCurvesWiring8, &PowerEnergyTrends::buildCurvesWiring8,
                &PowerEnergyTrends::buildCurvesWiring9}))
        sampleCurves();
}

// Entry 0 of the family table serves here for families 2 and 4 alike; in the same way entry 2
// serves families 8 and 7 below.
void PowerEnergyTrends::buildCurvesWiring2()
{
    buildCurves(kPowerFamilyRows[0]);
}
void PowerEnergyTrends::buildCurvesWiring8()
{
    buildCurves(kPowerFamilyRows[2]);
}
void PowerEnergyTrends::buildCurvesWiring9()
{
    buildCurves(kPowerFamilyRows[4]);
}

// Which plots receive samples is decided in pageSampler, from the wiring code.
void PowerEnergyTrends::buildCurves(const PowerFamilyRows &)
{
    sampleCurves();
}

PowerEnergyTrends::PageSampler PowerEnergyTrends::pageSampler()
{
    if (!readPowerOptions(*optionsDialog).anyStat())
        return nullptr; // the plots stay as they were
    const PowerFamilyRows *rows = familyRowsOf(wiringCode());
    // Captures only the family pointer, by value, so the function does not depend on this object
    // while pages are being read.
    return [rows](const QVector<PowerEnergyRecord> &page, TrendSamples &into) {
        if (!rows)
            return;
        // Times are added once per record and shared by the plots, so each served curve gains
        // exactly one value for each time added.
        for (const PowerEnergyRecord &r : page)
            into.addTime(recordTimeX(r.time));
        for (int i = 0; i < kPlots; ++i) {
            const PowerTrendPlot &p = kPowerTrendPlots[i];
            if (!familyServesPlot(*rows, p))
                continue;
            const int field = powerPlotField(p);
            // The three statistics are sampled whether ticked or not, because writeReadOut reads
            // them without looking at the boxes.
            for (int s = 0; s < 3; ++s) {
                // Plot 4 with statistic 2 goes to curve 3 * 4 + 2 = 14; the last of the 117 curves
                // is 3 * 38 + 2 = 116.
                QVector<double> &v = into.curve(3 * i + s);
                for (const PowerEnergyRecord &r : page)
                    v.append(double(powerValue(r, s, field)));
            }
        }
    };
}

void PowerEnergyTrends::showSamples()
{
    // Must be set before updatePlotVisibility, which reads it to hide the plots this family lacks.
    family = familyRowsOf(wiringCode());
    updatePlotVisibility();
    if (!family)
        return; // no family: empty plots by their boxes
    const PowerOptions o = readPowerOptions(*optionsDialog);
    for (int i = 0; i < kPlots; ++i) {
        if (!familyServesPlot(*family, kPowerTrendPlots[i]))
            continue;
        // The curves of an unticked statistic keep, hidden, what they were given last.
        for (int s = 0; s < 3; ++s) {
            if (o.stat[s])
                m_chart->setCurve(i, s, samples.times, samples.curveAt(3 * i + s), true);
            else
                m_chart->setCurveVisible(i, s, false);
        }
        // Done for served plots only, with the same times their curves were given.
        m_chart->divideTimeAxis(i, samples.times);
    }
}

void PowerEnergyTrends::writeReadOut(int plot, int point)
{
    // Plots of quantities the family lacks have no samples: their tables
    // keep what they show. Read without detaching: the curves share the vectors.
    if (point < 0 || point >= samples.curveAt(3 * plot).size())
        return;
    // The values come from the samples, not from the records of the page, since a picked point can
    // lie on another page when all data is drawn. One bounds check is enough, as the three curves
    // of a plot grow together: with 600 samples, point 599 is the last one accepted.
    QStringList values;
    for (int stat : kReadOutOrder)
        values << valueText(samples.curveAt(3 * plot + stat).at(point));
    m_chart->setReadOut(plot, values);
}
