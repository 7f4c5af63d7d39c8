/*
 * Plots average voltage and current against record time, and fills the Max and Min tables for a
 * picked point. Drawing runs in two stages: the function from pageSampler reduces pages of records
 * to times and averages, and showSamples puts those on the chart as the options dialog says. The
 * samples hold averages only, so writeReadOut fetches the picked record itself. The chart and the
 * dialog must exist before the first loadPage.
 */
#include "views/wave/wavetrends.h"

#include "views/common/itemdelegates.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/common/trendchart.h"
#include "views/wave/wavetables.h"

#include <QTableWidget>
#include <array>
#include <qwt_plot_curve.h>

namespace {
const QString kAbsent = QStringLiteral("------");

// Two 99-pixel columns take 198 of the 202 pixels of width and three 29-pixel rows 87 of the 92 of
// height, which leaves 4 and 5 pixels for the frame.
TrendChartStyle waveTrendStyle()
{
    TrendChartStyle style;
    // The other read-out tables' 29-pixel rows and 99-pixel columns: three
    // rows and two columns fit inside the frame of every style, where the
    // header's defaults (30 and 100) fill it exactly only in a 1-pixel frame.
    style.tableSize = QSize(202, 92);
    style.plotMaxHeight = 0;
    style.widgetMinHeight = 796;
    style.arrows = true;
    return style;
}
} // namespace

WaveTrends::WaveTrends(QWidget *parent, const FILE_INFO &file) : WaveTrends(parent, false, file) {}

// A task keeps the records of its waveform measurement in part 11.
WaveTrends::WaveTrends(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : RecordTrendView(parent, tr("正在打开波形趋势图,请稍后......"), readWaveRecords, kRecordsPerPage,
                      fromTask, waveRecordsPart(fromTask))
{
    initView(parent, file);
}

WaveTrends::WaveTrends(QWidget *parent)
    : RecordTrendView(parent, tr("正在打开波形趋势图,请稍后......"), readWaveRecords, kRecordsPerPage)
{
    setupForm();
}

WaveTrends::~WaveTrends() = default;

void WaveTrends::setupForm()
{
    if (objectName().isEmpty())
        setObjectName("WaveTrends");
    resize(745, 550);
    buildChart(waveChartRows(tr("电压 (V)"), tr("电流 (A)"), true), "WaveTrends", waveTrendStyle());
    // Every record drawn keeps only its values: a read-out reads its record again.
    drawAllByPages(recordKindInfo(RecordKind::Wave).readAllCap);
    setWindowTitle(tr("波形趋势图"));
}

void WaveTrends::initView(QWidget *parent, const FILE_INFO &file)
{
    // The form comes first because it builds the chart that the delegate is set on. The dialog
    // must be there before loadPage, since showSamples dereferences it.
    setupForm();
    optionsDialog = new WaveDisplayOptionsDialog(this);
    attachOptions(optionsDialog);
    tableDelegate = new ItemDelegateForTrendTable(this);
    m_chart->setDelegate(tableDelegate);
    openRecords(file, 1);
    m_chart->setVoltageUnit(isUnityVoltageRatio());
    loadPage();
    connectToMainWindow(parent);
}

void WaveTrends::showTableView()
{
    requestSibling(0);
}

void WaveTrends::showPhaseVoltage()
{
    requestSibling(2);
}

void WaveTrends::slot_displayOptionChange()
{
    // showSamples asks the dialog for its options each time it runs, so nothing needs to be handed
    // over here.
    loadPage();
}

void WaveTrends::selectedPointU_slot(int point)
{
    readOut(kWaveVoltagePlot, point);
}

void WaveTrends::selectedPointI_slot(int point)
{
    readOut(kWaveCurrentPlot, point);
}

void WaveTrends::buildCurves()
{
    // The entries run 2, 4, 8, 7, 9, matching the indexes 0 to 4 that the methods below pass on; 8
    // stands before 7.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (WaveTrends::*)(), 5>{
                             &WaveTrends::buildCurvesWiring2, &WaveTrends::buildCurvesWiring4,
                             &WaveTrends::buildCurvesWiring8, &WaveTrends::buildCurvesWiring7,
                             &WaveTrends::buildCurvesWiring9});
}

void WaveTrends::buildCurvesWiring2()
{
    buildCurves(0);
}
void WaveTrends::buildCurvesWiring4()
{
    buildCurves(1);
}
void WaveTrends::buildCurvesWiring8()
{
    buildCurves(2);
}
void WaveTrends::buildCurvesWiring7()
{
    buildCurves(3);
}
void WaveTrends::buildCurvesWiring9()
{
    buildCurves(4);
}

// The index is not used: pageSampler and showSamples look the family up from the wiring code
// themselves, so all five entries draw the same way.
void WaveTrends::buildCurves(int)
{
    sampleCurves();
}

WaveTrends::PageSampler WaveTrends::pageSampler()
{
    // The family is looked up once and its pointer captured, so every page given to this function
    // is read with the same layout. Without a family neither times nor values are added.
    const WiringFamilyLayout *family = familyLayoutOf(wiringCode());
    return [family](const QVector<WaveRecord> &page, TrendSamples &into) {
        if (family)
            appendSamples(*family, page, into);
    };
}

void WaveTrends::appendSamples(const WiringFamilyLayout &family, const QVector<WaveRecord> &recs,
                               TrendSamples &into)
{
    const WaveRecordReader reader(family);
    for (const WaveRecord &r : recs)
        into.addTime(recordTimeX(r.time));
    // Each channel the family has gains one value per record, so index k means the same record in
    // its curve and in the times. Channels it lacks get nothing. Values are appended, which lets
    // successive pages build one long curve.
    for (int slot = 0; slot < WaveChannelCount; ++slot) {
        const WaveChannelSlot &c = kWaveChannelSlots[slot];
        if (!reader.hasPhase(c.phase))
            continue;
        QVector<double> &v = into.curve(slot);
        for (const WaveRecord &r : recs)
            v.append(double(c.current ? reader.i(r, WaveAvg, c.phase) : reader.u(r, WaveAvg, c.phase)));
    }
}

void WaveTrends::showSamples()
{
    if (const WiringFamilyLayout *family = familyLayoutOf(wiringCode()))
        showSamples(*family);
}

void WaveTrends::showSamples(const WiringFamilyLayout &family)
{
    const WaveChannelOptions o = waveChannelOptions(*optionsDialog);
    // A side is shown when a box of one of its channels in the family is
    // checked, with the tables of all its channels of the family.
    for (int plot : {kWaveVoltagePlot, kWaveCurrentPlot}) {
        // A checked box of a channel the family lacks does not count. If only the second current
        // channel is checked, the current plot shows with the tables of all the family's current
        // channels, and the voltage plot is hidden.
        bool any = false;
        for (int c = 0; c < 4; ++c)
            any = any || (familyHasPhase(family, c) && o.channel[waveSlotOf(plot, c)]);
        m_chart->setPlotVisible(plot, any);
        for (int c = 0; c < 4; ++c)
            m_chart->setReadOutVisible(plot, c, any && familyHasPhase(family, c));
    }
    for (int plot : {kWaveVoltagePlot, kWaveCurrentPlot}) {
        for (int c = 0; c < 4; ++c) {
            const int slot = waveSlotOf(plot, c);
            if (familyHasPhase(family, c))
                m_chart->setCurve(plot, c, samples.times, samples.curveAt(slot), o.channel[slot]);
            else
                m_chart->curve(plot, c)->setVisible(false);
        }
    }
    // Without samples there is no time range to divide, and both axes stay as they are.
    if (!samples.times.isEmpty()) {
        m_chart->divideTimeAxis(kWaveVoltagePlot, samples.times);
        m_chart->divideTimeAxis(kWaveCurrentPlot, samples.times);
    }
}

void WaveTrends::writeReadOut(int plot, int point)
{
    const WiringFamilyLayout *family = familyLayoutOf(wiringCode());
    // A record is only looked up when there is a family, so passing the check below also means
    // that family can be dereferenced. If either is missing, the tables keep their text.
    const WaveRecord *r = family ? recordAt(point) : nullptr;
    if (!r)
        return;
    const WaveRecordReader reader(*family);
    for (int c = 0; c < 4; ++c) {
        const WaveChannelSlot &slot = kWaveChannelSlots[waveSlotOf(plot, c)];
        QStringList values;
        // Max goes in before Min, and this order is the order of the values in the table. A
        // channel the family lacks gets two dash texts, so each table receives two values.
        for (int stat : {WaveMax, WaveMin}) {
            if (!reader.hasPhase(slot.phase))
                values << kAbsent;
            else
                values << valueText(
                    double(slot.current ? reader.i(*r, stat, slot.phase) : reader.u(*r, stat, slot.phase)));
        }
        m_chart->setReadOut(plot, c, values);
    }
}

bool WaveTrends::addToPicReport()
{
    return storePicture(m_chart->container(), windowTitle());
}
