/*
 * Draws trigger records as 19 plots of three curves, where quantity q is plot q and its statistic
 * s is sample curve 3q + s. pageSampler() supplies the function that collects times and values
 * page by page, showSamples() hands them to the chart, and writeReadOut() fetches a single record
 * for the picked point. The wiring family decides which quantities are sampled; the option boxes
 * decide only which plots and curves are visible.
 */
#include "views/trigger/triggertrends.h"

#include "views/common/itemdelegates.h"
#include "views/common/listtablemodel.h"
#include "views/common/trendchart.h"
#include "views/common/wiringfamily.h"
#include "views/trigger/triggerdisplayoptionsdialog.h"
#include "views/trigger/triggerquantities.h"

#include <array>
#include <qwt_plot_curve.h>

namespace {
// The order of the rows makes the plot numbers, so it has to stay that of the quantities. Each
// table name gives two widget names, such as qwtPlotFreq and tableWidgetFreq.
QVector<TrendPlotRow> triggerTrendRows()
{
    QVector<TrendPlotRow> rows;
    for (const TriggerTrendPlot &p : kTriggerTrendPlots)
        rows.append({QStringLiteral("qwtPlot") + p.name, QStringLiteral("tableWidget") + p.name,
                     QString::fromUtf8(p.legend), QString(), p.colour, QString()});
    return rows;
}

// A quantity is present when the family has its phase; the system ones always.
bool isPresent(int q, const WiringFamilyLayout &family)
{
    // Quantity 14 belongs to phase 14 % 4 = 2, so it needs a family with phase C; quantity 17
    // gives -1 and passes without asking the family.
    return triggerPhaseOf(q) < 0 || familyHasPhase(family, triggerPhaseOf(q));
}
} // namespace

// Creates neither the options dialog nor the table delegate, so showsRecords() stays false for
// this form.
TriggerTrends::TriggerTrends(QWidget *parent)
    : RecordTrendView(parent, tr("正在打开触发记录趋势图,请稍后......"), readTriggerRecords, kRecordsPerPage)
{
    setupForm();
    connectToMainWindow(parent, false);
}

TriggerTrends::TriggerTrends(QWidget *parent, const FILE_INFO &file) : TriggerTrends(parent, false, file) {}

// A task keeps its triggered recordings in data part 10.
TriggerTrends::TriggerTrends(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : RecordTrendView(parent, tr("正在打开触发记录趋势图,请稍后......"), readTriggerRecords, kRecordsPerPage,
                      fromTask, fromTask ? kTaskPart : 0)
{
    initView(parent, file);
}

// The delegate has no parent here and is deleted by hand, which does nothing in the bare form,
// where it is null. The dialog is a child of this widget.
TriggerTrends::~TriggerTrends()
{
    delete tableDelegate;
}

void TriggerTrends::setupForm()
{
    // A name already set on the widget is kept.
    if (objectName().isEmpty())
        setObjectName("TriggerTrends");
    resize(750, 477);
    buildChart(triggerTrendRows(), "TriggerTrends");
    // Every record drawn keeps only its values: a read-out reads its record again.
    drawAllByPages(recordKindInfo(RecordKind::Trigger).readAllCap);
    setWindowTitle(tr("触发录波趋势图"));
}

// setupForm() comes first because the delegate is handed to the chart it builds. The dialog has to
// exist before loadPage(), as showsRecords() answers false while it is null.
void TriggerTrends::initView(QWidget *parent, const FILE_INFO &file)
{
    setupForm();
    optionsDialog = new TriggerDisplayOptionsDialog(this);
    attachOptions(optionsDialog, OptionsModality::Modeless);
    tableDelegate = new ItemDelegateForTrendTable;
    m_chart->setDelegate(tableDelegate);
    openRecords(file, 1);
    loadPage();
    connectToMainWindow(parent);
}

void TriggerTrends::showTableView()
{
    // 0 is the number the list passes to openRecords(); this chart passes 1.
    requestSibling(0);
}

void TriggerTrends::slot_displayOptionChange()
{
    loadPage();
}

bool TriggerTrends::addToPicReport()
{
    return storePicture(m_chart->container(), windowTitle());
}

// Without Max, Avg or Min there is no curve to show. The quantity boxes are not tested here: with
// all of them unticked this still holds, and showSamples() hides the plots.
bool TriggerTrends::showsRecords() const
{
    return optionsDialog && optionsDialog->options().anyStat();
}

void TriggerTrends::buildCurves()
{
    // The order 2, 4, 8, 7, 9 matches the list's arrays and gives the indexes 0 to 4 passed on
    // below.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (TriggerTrends::*)(), 5>{
                             &TriggerTrends::buildCurvesWiring2, &TriggerTrends::buildCurvesWiring4,
                             &TriggerTrends::buildCurvesWiring8, &TriggerTrends::buildCurvesWiring7,
                             &TriggerTrends::buildCurvesWiring9});
}

// The families differ only in the quantities they have (their phases).
void TriggerTrends::buildCurvesWiring2()
{
    buildCurves(0);
}
void TriggerTrends::buildCurvesWiring4()
{
    buildCurves(1);
}
void TriggerTrends::buildCurvesWiring8()
{
    buildCurves(2);
}
void TriggerTrends::buildCurvesWiring7()
{
    buildCurves(3);
}
void TriggerTrends::buildCurvesWiring9()
{
    buildCurves(4);
}

// The index is not used: pageSampler() and showSamples() look the family up from the wiring code
// themselves.
void TriggerTrends::buildCurves(int)
{
    sampleCurves();
}

// Returns an empty sampler when the wiring code has no family. The function captures only the
// family pointer and never reads the options, so the samples do not depend on what is ticked.
TriggerTrends::PageSampler TriggerTrends::pageSampler()
{
    const WiringFamilyLayout *family = familyLayoutOf(wiringCode());
    if (!family)
        return nullptr;
    // Each record adds one time and one value to every present curve, in the same order. Point i
    // therefore means the same record in all of them, also after several pages.
    return [family](const QVector<TriggerRecord> &page, TrendSamples &into) {
        for (const TriggerRecord &r : page)
            into.addTime(recordTimeX(r.time));
        for (int q = 0; q < kPlots; ++q) {
            // Curves of an absent quantity get no values here, and showSamples() does not read
            // them.
            if (!isPresent(q, *family))
                continue;
            for (int s = 0; s < 3; ++s) {
                // Quantity 5 fills curves 15 (Max), 16 (Avg) and 17 (Min); the last one is 3 * 18
                // + 2 = 56. showSamples() has to use the same formula.
                QVector<double> &v = into.curve(3 * q + s);
                for (const TriggerRecord &r : page)
                    v.append(double(triggerValue(r, s, q)));
            }
        }
    };
}

// Does nothing without a family, the case in which pageSampler() gives no sampler either.
void TriggerTrends::showSamples()
{
    const WiringFamilyLayout *family = familyLayoutOf(wiringCode());
    if (!family)
        return;
    const TriggerOptions o = optionsDialog->options();
    for (int q = 0; q < kPlots; ++q) {
        const bool present = isPresent(q, *family);
        // A ticked box is not enough: a plot of N stays hidden in a family without that phase.
        m_chart->setRowVisible(q, present && o.quantity(q));
        if (!present) {
            // No samples were collected for this quantity, so its curves are hidden rather than
            // set.
            for (int s = 0; s < 3; ++s)
                m_chart->curve(q, s)->setVisible(false);
            continue;
        }
        // Unticked statistics and hidden rows get the samples too, so every
        // picker picks in them.
        for (int s = 0; s < 3; ++s)
            m_chart->setCurve(q, s, samples.times, samples.curveAt(3 * q + s), o.stat(s));
        m_chart->divideTimeAxis(q, samples.times);
    }
}

// Plot and quantity numbers are the same, so the plot number goes straight to triggerValue(). If
// no record is found for the point, the read-out keeps its former texts.
void TriggerTrends::writeReadOut(int plot, int point)
{
    const TriggerRecord *r = recordAt(point);
    if (!r)
        return;
    QStringList texts;
    // The texts follow kReadOutOrder, and triggerValue() turns each statistic into its block of
    // the record, where Min is stored before Avg.
    for (int stat : kReadOutOrder)
        texts << valueText(double(triggerValue(*r, stat, plot)));
    m_chart->setReadOut(plot, texts);
}

// In this slot and those that follow, the number is the position of the plot in
// kTriggerTrendPlots; a wrong one would write the figures under another plot.
void TriggerTrends::selectedPointAVtUn_slot(int point)
{
    readOut(0, point);
}
void TriggerTrends::selectedPointBVtUn_slot(int point)
{
    readOut(1, point);
}
void TriggerTrends::selectedPointCVtUn_slot(int point)
{
    readOut(2, point);
}
void TriggerTrends::selectedPointNVtUn_slot(int point)
{
    readOut(3, point);
}
void TriggerTrends::selectedPointAItUn_slot(int point)
{
    readOut(4, point);
}
void TriggerTrends::selectedPointBItUn_slot(int point)
{
    readOut(5, point);
}
void TriggerTrends::selectedPointCItUn_slot(int point)
{
    readOut(6, point);
}
void TriggerTrends::selectedPointNItUn_slot(int point)
{
    readOut(7, point);
}
void TriggerTrends::selectedPointAVoltTHD_slot(int point)
{
    readOut(8, point);
}
void TriggerTrends::selectedPointBVoltTHD_slot(int point)
{
    readOut(9, point);
}
void TriggerTrends::selectedPointCVoltTHD_slot(int point)
{
    readOut(10, point);
}
void TriggerTrends::selectedPointNVoltTHD_slot(int point)
{
    readOut(11, point);
}
void TriggerTrends::selectedPointAAmpTHD_slot(int point)
{
    readOut(12, point);
}
void TriggerTrends::selectedPointBAmpTHD_slot(int point)
{
    readOut(13, point);
}
void TriggerTrends::selectedPointCAmpTHD_slot(int point)
{
    readOut(14, point);
}
void TriggerTrends::selectedPointNAmpTHD_slot(int point)
{
    readOut(15, point);
}
// Plots 16 to 18 are the system quantities, present in every family.
void TriggerTrends::selectedPointVneg_slot(int point)
{
    readOut(16, point);
}
void TriggerTrends::selectedPointVzero_slot(int point)
{
    readOut(17, point);
}
void TriggerTrends::selectedPointFreq_slot(int point)
{
    readOut(18, point);
}
