/*
 * Draws unbalance records as a chart of plots with three curves each, Max, Avg and Min. The
 * position of a plot in kUnbalanceTrendPlots is its number throughout: in the chart rows, in the
 * sample curves, where statistic s of plot i is curve 3 * i + s, and in the selection slots at the
 * end. pageSampler() turns pages of records into samples, showSamples() hands these to the chart
 * and applies the ticks, and writeReadOut() goes back to the record for the numbers of a picked
 * point.
 */
#include "views/unbalance/unbalancetrends.h"

#include "views/common/itemdelegates.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/common/trendchart.h"
#include "views/common/unitlabels.h"
#include "views/common/wiringfamily.h"
#include "views/unbalance/unbalancedisplayoptionsdialog.h"
#include "views/unbalance/unbalancequantities.h"

#include <QCoreApplication>
#include <array>
#include <qwt_plot_curve.h>

namespace {
QVector<TrendPlotRow> unbalanceTrendRows()
{
    QVector<TrendPlotRow> rows;
    // Rows are appended in table order, which makes the table index the chart row. The widget
    // names are derived from the entry: "UaRms" gives qwtPlotUaRms and tableWidgetUaRms.
    for (const UnbalanceTrendPlot &p : kUnbalanceTrendPlots) {
        const QString title = p.titleTranslated ? QCoreApplication::translate("UnbalanceTrends", p.title)
                                                : QString::fromUtf8(p.title);
        rows.append({QStringLiteral("qwtPlot") + p.name, QStringLiteral("tableWidget") + p.name,
                     QString::fromUtf8(p.legend), title, p.colour, ratioUnitLabel(title, false, false)});
    }
    return rows;
}

// A plot is drawn when the family has its phase (the per-family plot sets).
bool isDrawn(const UnbalanceTrendPlot &p, const WiringFamilyLayout &family)
{
    // Only the wiring counts here, not the ticks. Ptot has presence 1, so it needs a family with
    // phase B, yet the phase B box does not hide it because it is not phase gated.
    return p.presence < 0 || familyHasPhase(family, p.presence);
}
} // namespace

UnbalanceTrends::UnbalanceTrends(QWidget *parent, const FILE_INFO &file)
    : UnbalanceTrends(parent, false, file)
{
}

// A task keeps its unbalance records in data part 5.
UnbalanceTrends::UnbalanceTrends(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : RecordTrendView(parent, tr("正在打开不平衡趋势图,请稍后......"), readUnbalanceRecords, kRecordsPerPage,
                      fromTask, fromTask ? kTaskPart : 0)
{
    initView(parent, file);
}

UnbalanceTrends::~UnbalanceTrends()
{
    delete tableDelegate;
}

// The chart is built first, since the delegate and the voltage unit are set on it. The voltage
// ratio is asked for after openRecords(), because the base constructor is not given `file`. The
// dialog must exist before loadPage(), as showSamples() reads its ticks without a null test.
void UnbalanceTrends::initView(QWidget *parent, const FILE_INFO &file)
{
    if (objectName().isEmpty())
        setObjectName("UnbalanceTrends");
    resize(771, 434);
    buildChart(unbalanceTrendRows(), "UnbalanceTrends");
    // Every record drawn keeps only its values: a read-out reads its record again.
    drawAllByPages(recordKindInfo(RecordKind::Unbalance).readAllCap);
    setWindowTitle(tr("不平衡趋势图"));
    optionsDialog = new UnbalanceDisplayOptionsDialog(this);
    attachOptions(optionsDialog, OptionsModality::Modeless);
    tableDelegate = new ItemDelegateForTrendTable;
    m_chart->setDelegate(tableDelegate);
    openRecords(file);
    m_chart->setVoltageUnit(isUnityVoltageRatio());
    loadPage();
    connectToMainWindow(parent);
}

void UnbalanceTrends::showTableView()
{
    requestSibling(0);
}

void UnbalanceTrends::showPhaseVoltage()
{
    requestSibling(2);
}

void UnbalanceTrends::slot_displayOptionChange()
{
    loadPage();
}

bool UnbalanceTrends::addToPicReport()
{
    return storePicture(m_chart->container(), windowTitle());
}

bool UnbalanceTrends::showsRecords() const
{
    // With none of Max, Avg and Min ticked no curve would be visible, so there is nothing to show.
    // The null test covers the time before initView() creates the dialog.
    return optionsDialog && optionsDialog->options().anyStat();
}

void UnbalanceTrends::buildCurves()
{
    // The order 2, 4, 8, 7, 9 is that of the wiring families, and the numbers 0 to 4 passed on
    // below follow it.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (UnbalanceTrends::*)(), 5>{
                             &UnbalanceTrends::buildCurvesWiring2, &UnbalanceTrends::buildCurvesWiring4,
                             &UnbalanceTrends::buildCurvesWiring8, &UnbalanceTrends::buildCurvesWiring7,
                             &UnbalanceTrends::buildCurvesWiring9});
}

// The families differ only in the plots they draw (kUnbalanceTrendPlots).
void UnbalanceTrends::buildCurvesWiring2()
{
    buildCurves(0);
}
void UnbalanceTrends::buildCurvesWiring4()
{
    buildCurves(1);
}
void UnbalanceTrends::buildCurvesWiring8()
{
    buildCurves(2);
}
void UnbalanceTrends::buildCurvesWiring7()
{
    buildCurves(3);
}
void UnbalanceTrends::buildCurvesWiring9()
{
    buildCurves(4);
}

// The family number is not used: pageSampler() and showSamples() look the family up from the
// wiring code themselves.
void UnbalanceTrends::buildCurves(int)
{
    sampleCurves();
}

// Returns a null function for a wiring code without a family. Otherwise the sampler holds the
// pointer to the family layout, not a copy, so that layout must outlive it.
UnbalanceTrends::PageSampler UnbalanceTrends::pageSampler()
{
    const WiringFamilyLayout *family = familyLayoutOf(wiringCode());
    if (!family)
        return nullptr;
    return [family](const QVector<UnbalanceRecord> &page, TrendSamples &into) {
        // One time per record, and below one value per record in each drawn curve, so times and
        // curves keep equal lengths from page to page. Plots the family lacks get no values.
        for (const UnbalanceRecord &r : page)
            into.addTime(recordTimeX(r.time));
        for (int i = 0; i < kPlots; ++i) {
            const UnbalanceTrendPlot &p = kUnbalanceTrendPlots[i];
            if (!isDrawn(p, *family))
                continue;
            for (int s = 0; s < 3; ++s) {
                // For Hz, plot 4, the Avg curve is 3 * 4 + 1 = 13. showSamples() must use the same
                // formula.
                QVector<double> &v = into.curve(3 * i + s);
                // kZeroAngle is -2 and must not be used as a quantity: for Avg, 43 * 1 - 2 = 41
                // would read quantity 41 of the Max block, and for Max the read would start before
                // the block.
                for (const UnbalanceRecord &r : page)
                    v.append(p.q == kZeroAngle ? 0.0 : double(unbalanceValue(r, s, p.q)));
            }
        }
    };
}

// Applies the ticks to samples already taken. Phases and quantities show or hide whole rows, while
// Max, Avg and Min show or hide single curves within them.
void UnbalanceTrends::showSamples()
{
    const WiringFamilyLayout *family = familyLayoutOf(wiringCode());
    if (!family)
        return;
    const UnbalanceOptions o = optionsDialog->options();
    for (int i = 0; i < kPlots; ++i) {
        const UnbalanceTrendPlot &p = kUnbalanceTrendPlots[i];
        const bool drawn = isDrawn(p, *family);
        // An inner box of -1 counts as ticked. The phase is asked only for gated plots, whose
        // presence is 0 to 3; for a presence of -1 the lookup would land on BoxPhaseA - 1, which
        // is BoxQTot.
        const bool shown = drawn && o[p.gate] && o[p.inner] && (!p.phaseGated || o.phase(p.presence));
        m_chart->setRowVisible(i, shown);
        // This plot has no samples for the family, so its curves are hidden and no data is set.
        if (!drawn) {
            for (int s = 0; s < 3; ++s)
                m_chart->curve(i, s)->setVisible(false);
            continue;
        }
        // Curves of unticked statistics and hidden rows get the samples too,
        // so every picker picks in them.
        for (int s = 0; s < 3; ++s)
            m_chart->setCurve(i, s, samples.times, samples.curveAt(3 * i + s), o.stat(s));
        // Follows setCurve() and is done only for visible rows, from the same times the curves
        // got.
        if (shown)
            m_chart->divideTimeAxis(i, samples.times);
    }
}

// Leaves the read-out as it is when no record can be had for the point. Otherwise it writes all
// three statistics, ticked or not, in the sequence of kReadOutOrder.
void UnbalanceTrends::writeReadOut(int plot, int point)
{
    const UnbalanceRecord *r = recordAt(point);
    if (!r)
        return;
    const UnbalanceTrendPlot &p = kUnbalanceTrendPlots[plot];
    QStringList values;
    // The angle of Ua has no stored quantity, so its text is fixed at the one decimal of the other
    // angles.
    for (int stat : kReadOutOrder)
        values << (p.q == kZeroAngle ? QStringLiteral("0.0")
                                     : fixedText(double(unbalanceValue(*r, stat, p.q)), p.decimals));
    m_chart->setReadOut(plot, values);
}

// Each slot from here on passes the index of its plot in kUnbalanceTrendPlots. Inserting or moving
// a table entry means renumbering the slots behind it, or a pick would fill the read-out of
// another plot.
void UnbalanceTrends::selectedPointUaRms_slot(int point)
{
    readOut(0, point);
}
void UnbalanceTrends::selectedPointUbRms_slot(int point)
{
    readOut(1, point);
}
void UnbalanceTrends::selectedPointUcRms_slot(int point)
{
    readOut(2, point);
}
void UnbalanceTrends::selectedPointUnRms_slot(int point)
{
    readOut(3, point);
}
// This is the table entry named "Hz"; the slot name differs from the plot name.
void UnbalanceTrends::selectedPointFreq_slot(int point)
{
    readOut(4, point);
}
void UnbalanceTrends::selectedPointCos_slot(int point)
{
    readOut(5, point);
}
void UnbalanceTrends::selectedPointIaRms_slot(int point)
{
    readOut(6, point);
}
void UnbalanceTrends::selectedPointIbRms_slot(int point)
{
    readOut(7, point);
}
void UnbalanceTrends::selectedPointIcRms_slot(int point)
{
    readOut(8, point);
}
void UnbalanceTrends::selectedPointInRms_slot(int point)
{
    readOut(9, point);
}
void UnbalanceTrends::selectedPointPa_slot(int point)
{
    readOut(10, point);
}
void UnbalanceTrends::selectedPointPb_slot(int point)
{
    readOut(11, point);
}
void UnbalanceTrends::selectedPointPc_slot(int point)
{
    readOut(12, point);
}
// Each total directly follows its three phases: P is 10 to 12 with the total at 13, Q is 14 to 16
// with the total at 17.
void UnbalanceTrends::selectedPointPtot_slot(int point)
{
    readOut(13, point);
}
void UnbalanceTrends::selectedPointQa_slot(int point)
{
    readOut(14, point);
}
void UnbalanceTrends::selectedPointQb_slot(int point)
{
    readOut(15, point);
}
void UnbalanceTrends::selectedPointQc_slot(int point)
{
    readOut(16, point);
}
void UnbalanceTrends::selectedPointQtot_slot(int point)
{
    readOut(17, point);
}
// Picks on this flat curve give 0.0 for all three statistics.
void UnbalanceTrends::selectedPointUaAng_slot(int point)
{
    readOut(18, point);
}
void UnbalanceTrends::selectedPointUbAng_slot(int point)
{
    readOut(19, point);
}
void UnbalanceTrends::selectedPointUcAng_slot(int point)
{
    readOut(20, point);
}
void UnbalanceTrends::selectedPointIaAng_slot(int point)
{
    readOut(21, point);
}
void UnbalanceTrends::selectedPointIbAng_slot(int point)
{
    readOut(22, point);
}
void UnbalanceTrends::selectedPointIcAng_slot(int point)
{
    readOut(23, point);
}
// The fundamentals have a neutral, unlike the powers and angles, so they take four numbers each:
// 24 to 27 for U and 28 to 31 for I.
void UnbalanceTrends::selectedPointUaFund_slot(int point)
{
    readOut(24, point);
}
void UnbalanceTrends::selectedPointUbFund_slot(int point)
{
    readOut(25, point);
}
void UnbalanceTrends::selectedPointUcFund_slot(int point)
{
    readOut(26, point);
}
void UnbalanceTrends::selectedPointUnFund_slot(int point)
{
    readOut(27, point);
}
void UnbalanceTrends::selectedPointIaFund_slot(int point)
{
    readOut(28, point);
}
void UnbalanceTrends::selectedPointIbFund_slot(int point)
{
    readOut(29, point);
}
void UnbalanceTrends::selectedPointIcFund_slot(int point)
{
    readOut(30, point);
}
void UnbalanceTrends::selectedPointInFund_slot(int point)
{
    readOut(31, point);
}
// From here on the plots have presence -1: each known family draws them, and the phase boxes do
// not affect them.
void UnbalanceTrends::selectedPointUPosMag_slot(int point)
{
    readOut(32, point);
}
void UnbalanceTrends::selectedPointUNegMag_slot(int point)
{
    readOut(33, point);
}
void UnbalanceTrends::selectedPointUZeroMag_slot(int point)
{
    readOut(34, point);
}
void UnbalanceTrends::selectedPointUnbalnNegPst_slot(int point)
{
    readOut(35, point);
}
void UnbalanceTrends::selectedPointUnbalnZeroPst_slot(int point)
{
    readOut(36, point);
}
void UnbalanceTrends::selectedPointIPosMag_slot(int point)
{
    readOut(37, point);
}
void UnbalanceTrends::selectedPointINegMag_slot(int point)
{
    readOut(38, point);
}
void UnbalanceTrends::selectedPointIZeroMag_slot(int point)
{
    readOut(39, point);
}
void UnbalanceTrends::selectedPointInbalnNegPst_slot(int point)
{
    readOut(40, point);
}
// Index 41 is the last of the 42 table entries.
void UnbalanceTrends::selectedPointInbalnZeroPst_slot(int point)
{
    readOut(41, point);
}
