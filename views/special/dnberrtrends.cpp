/*
 * Plots a meter-error measurement over time, 20 curves spread over seven plots. The wiring family
 * decides which curves get samples, and the display options decide which of those are visible. The
 * function returned by pageSampler turns pages of records into samples, and showSamples sends them
 * through the method for the wiring to buildCurves. A pick on one plot goes through its slot to
 * syncPickers, which moves the other six pickers.
 */
#include "views/special/dnberrtrends.h"

#include "framework/plot/canvaspicker.h"
#include "framework/plot/plotlook.h"
#include "ui_dnberrtrends.h"
#include "views/common/recordtime.h"
#include "views/common/wiringfamily.h"
#include "views/special/dnberrdisplayoptionsdialog.h"
#include "views/special/dnberrtable.h"

#include <array>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

namespace {
constexpr int kTaskPart = 12;
// The plot of each series (the series are the list's quantities, in order).
constexpr int kPlotOf[DnbErrTrends::kSeries] = {0, 0, 1, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6};
// Read with the table above: series 4 to 7 all go to plot 3, drawn yellow, green, red and white.
constexpr int kColourOf[DnbErrTrends::kSeries] = {Qt::red,   Qt::green,  Qt::white,  Qt::white,  Qt::yellow,
                                                  Qt::green, Qt::red,    Qt::white,  Qt::yellow, Qt::green,
                                                  Qt::red,   Qt::white,  Qt::yellow, Qt::green,  Qt::red,
                                                  Qt::white, Qt::yellow, Qt::green,  Qt::red,    Qt::white};
// The titles are only marked for translation here; the lookup happens at run time, in the tr()
// call of initPlots.
const char *const kTitles[DnbErrTrends::kPlots] = {
    QT_TRANSLATE_NOOP("DnbErrTrends", "电能误差"),    QT_TRANSLATE_NOOP("DnbErrTrends", "频率 Hz"),
    QT_TRANSLATE_NOOP("DnbErrTrends", "功率因数"),    QT_TRANSLATE_NOOP("DnbErrTrends", "电压 V"),
    QT_TRANSLATE_NOOP("DnbErrTrends", "电流 A"),      QT_TRANSLATE_NOOP("DnbErrTrends", "有功功率 W"),
    QT_TRANSLATE_NOOP("DnbErrTrends", "无功功率 Var")};
} // namespace

// Builds the form alone: plots, curves, pickers and the options dialog stay null, and the mouse
// modes do nothing because forEachTools skips tools without a picker.
DnbErrTrends::DnbErrTrends(QWidget *parent)
    : RecordTrendView(parent, tr("正在打开电能表误差数趋势图,请稍后......"), readMeterErrorRecords, 600),
      ui(new Ui::DnbErrTrends)
{
    ui->setupUi(this);
}

DnbErrTrends::DnbErrTrends(QWidget *parent, const FILE_INFO &file) : DnbErrTrends(parent, 0, file) {}

DnbErrTrends::DnbErrTrends(QWidget *parent, int part, const FILE_INFO &file)
    : RecordTrendView(parent, tr("正在打开电能表误差数趋势图,请稍后......"), readMeterErrorRecords, 600,
                      part == kTaskPart, part),
      ui(new Ui::DnbErrTrends)
{
    initView(parent, file);
}

DnbErrTrends::~DnbErrTrends()
{
    delete ui;
}

// The order matters: initPlots needs the widgets from setupUi, buildCurves reads the options
// dialog, and the pick connections need the pickers that initPlots creates.
void DnbErrTrends::initView(QWidget *parent, const FILE_INFO &file)
{
    ui->setupUi(this);
    optionsDialog = new DnbErrDisplayOptionsDialog(this);
    attachOptions(optionsDialog);
    openRecords(file, 0);
    initPlots();
    drawAllByPages(recordKindInfo(RecordKind::MeterError).readAllCap);
    loadPage();
    connectToMainWindow(parent);
    // Indexed by plot number: the slot at place i must be the one that passes i to syncPickers, or
    // the picked plot would be moved and another left behind.
    void (DnbErrTrends::*const pickSlots[kPlots])(int) = {
        &DnbErrTrends::selectedPointErr_slot, &DnbErrTrends::selectedPointHz_slot,
        &DnbErrTrends::selectedPointCos_slot, &DnbErrTrends::selectedPointU_slot,
        &DnbErrTrends::selectedPointI_slot,   &DnbErrTrends::selectedPointP_slot,
        &DnbErrTrends::selectedPointQ_slot};
    for (int i = 0; i < kPlots; ++i)
        connect(pickers[i], &CanvasPicker::selectedPoint_signals, this, pickSlots[i]);
}

void DnbErrTrends::initPlots()
{
    canDrawAllData = true;
    QwtPlot *const inOrder[kPlots] = {ui->qwtPlotErr, ui->qwtPlotHz, ui->qwtPlotCos, ui->qwtPlotU,
                                      ui->qwtPlotI,   ui->qwtPlotP,  ui->qwtPlotQ};
    for (int i = 0; i < kPlots; ++i) {
        plots[i] = inOrder[i];
        initTrendPlot(plots[i], QwtText(tr(kTitles[i])));
    }
    for (int i = 0; i < kPlots; ++i)
        pickers[i] = new CanvasPicker(plots[i]);
    // The curves exist from here on, still without samples; buildCurves later fills and hides them
    // but never creates any.
    for (int s = 0; s < kSeries; ++s)
        createCurve(plots[kPlotOf[s]], curves[s], kColourOf[s]);
}

void DnbErrTrends::showRecords()
{
    sampleCurves();
    createTools();
}

void DnbErrTrends::showAllDrawn()
{
    showSamples();
    createTools();
}

void DnbErrTrends::createTools()
{
    for (int i = 0; i < kPlots; ++i)
        createPlotTools(plots[i], tools[i]);
}

// The samples of every quantity the wiring family has.
DnbErrTrends::PageSampler DnbErrTrends::pageSampler()
{
    // An unknown wiring code gives a negative index and thus no sampler, which also keeps the
    // index out of kWiringFamilies.
    const int familyIndex = familyIndexOf(wiringCode());
    if (familyIndex < 0)
        return nullptr;
    const int code = kWiringFamilies[familyIndex].family;
    // The lambda captures just the family code, by value, so it reads no member of the view when
    // it runs.
    return [code](const QVector<MeterErrorRecord> &page, TrendSamples &into) {
        for (const MeterErrorRecord &r : page)
            into.addTime(recordTimeX(r.time));
        // Each quantity the family has gets one value per record, in the order of the times, so
        // point i of a curve belongs to time i. A quantity it lacks leaves its curve empty. Values
        // are appended, so what earlier pages added stays.
        for (int s = 0; s < kSeries; ++s) {
            const MeterErrorQuantity &q = kMeterErrorQuantities[s];
            if (!meterErrorQuantityIn(q, code))
                continue;
            QVector<double> &v = into.curve(s);
            for (const MeterErrorRecord &r : page)
                v.append(meterErrorValue(r, q.column.offset));
        }
    };
}

void DnbErrTrends::showSamples()
{
    // A method's place in the array is the index it passes to buildCurves; the order is 2, 4, 8,
    // 7, 9, not numeric.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (DnbErrTrends::*)(), 5>{
                             &DnbErrTrends::buildCurvesWiring2, &DnbErrTrends::buildCurvesWiring4,
                             &DnbErrTrends::buildCurvesWiring8, &DnbErrTrends::buildCurvesWiring7,
                             &DnbErrTrends::buildCurvesWiring9});
}

void DnbErrTrends::buildCurvesWiring2()
{
    buildCurves(0);
}
void DnbErrTrends::buildCurvesWiring4()
{
    buildCurves(1);
}
void DnbErrTrends::buildCurvesWiring8()
{
    buildCurves(2);
}
void DnbErrTrends::buildCurvesWiring7()
{
    buildCurves(3);
}
void DnbErrTrends::buildCurvesWiring9()
{
    buildCurves(4);
}

// Applies the samples and the options to the curves of one family, given by its index in
// kWiringFamilies.
void DnbErrTrends::buildCurves(int familyIndex)
{
    const int code = kWiringFamilies[familyIndex].family;
    bool filled[kSeries], checked[kSeries];
    bool plotShown[kPlots] = {};
    for (int s = 0; s < kSeries; ++s) {
        const MeterErrorQuantity &q = kMeterErrorQuantities[s];
        filled[s] = meterErrorQuantityIn(q, code);
        checked[s] = (optionsDialog->*q.checked)();
        // One visible curve is enough to show its plot: if only series 5 is both filled and
        // checked, plot 3 appears with that single curve.
        plotShown[kPlotOf[s]] = plotShown[kPlotOf[s]] || (filled[s] && checked[s]);
    }
    for (int i = 0; i < kPlots; ++i)
        plots[i]->setVisible(plotShown[i]);
    for (int s = 0; s < kSeries; ++s) {
        // An unchecked curve still gets its samples and is merely hidden. One the family lacks is
        // not touched, so hiding it keeps older samples off the plot.
        if (filled[s])
            setCurveSamples(curves[s], samples.times, samples.curveAt(s));
        curves[s]->setVisible(filled[s] && checked[s]);
    }
    // Hidden plots get the same time axis too.
    for (QwtPlot *p : plots)
        setTimeAxisDivision(p, samples.times);
}

// A pick of point 12 on plot 3 selects point 12 on plots 0 to 2 and 4 to 6. The flag makes nested
// calls return at once, so a picker that signals its new selection cannot start another round.
void DnbErrTrends::syncPickers(int from, int point)
{
    if (syncing)
        return;
    syncing = true;
    for (int i = 0; i < kPlots; ++i) {
        if (i != from)
            pickers[i]->setSelectedPoint(point);
    }
    syncing = false;
}

void DnbErrTrends::setMouseArrowMode()
{
    forEachTools([](PlotTools &t) { usePicker(t); });
}
void DnbErrTrends::setHandPointMode()
{
    forEachTools([](PlotTools &t) { usePanner(t); });
}
void DnbErrTrends::setZoomMode()
{
    // Zooming in and out share the magnifier and differ only in this flag, as the two area modes
    // below do with the zoomer.
    forEachTools([](PlotTools &t) { useMagnifier(t, true); });
}
void DnbErrTrends::setNarrowMode()
{
    forEachTools([](PlotTools &t) { useMagnifier(t, false); });
}
void DnbErrTrends::setLocalZoomMode()
{
    forEachTools([](PlotTools &t) { useZoomer(t, true); });
}
void DnbErrTrends::setRegionalNarrowMode()
{
    forEachTools([](PlotTools &t) { useZoomer(t, false); });
}

bool DnbErrTrends::addToPicReport()
{
    return storePicture(ui->widget, windowTitle());
}
