/*
 * Browses meter-error records one at a time, with value tables, a phasor diagram and two waveform
 * plots. A slider value goes through slot_valueChanged to pickRecord, and showRecord then sends
 * the record by wiring code to one of five thin handlers, which call showRecordOf with their
 * family index. That method fills the tables and the diagram and dispatches once more, to
 * plotWaveformOf. Both work from the family's layout, which decides the phases that are shown. The
 * records, curves and diagram are set up in initView and must exist before the first record is
 * shown.
 */
#include "views/special/dnberrtable2.h"

#include "framework/plot/canvaspicker.h"
#include "framework/plot/phasordiagram.h"
#include "framework/plot/plotlook.h"
#include "framework/plot/recordslider.h"
#include "ui_dnberrtable2.h"
#include "views/common/itemdelegates.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/common/wiringfamily.h"
#include "views/special/dnberrdisplayoptionsdialog.h"

#include <array>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

namespace {
constexpr int kTaskPart = 12;
// Stands in the cells of phases the wiring family lacks, so that they are not taken for a measured
// zero.
const QString kAbsent = QStringLiteral("------");
// Per phase A, B, C, N: the RMS fields, and the waveform channel (Ua, Ia,
// Ub, Ib, Uc, Ic, Un, In in the record).
constexpr int kURms[4] = {me::kUaRms, me::kUbRms, me::kUcRms, me::kUnRms};
constexpr int kIRms[4] = {me::kIaRms, me::kIbRms, me::kIcRms, me::kInRms};
constexpr int kUWave[4] = {0, 2, 4, 6};
// Phase p has its voltage in channel 2p and its current in channel 2p + 1: phase C, p = 2, uses
// channels 4 and 5.
constexpr int kIWave[4] = {1, 3, 5, 7};
// Powers of A, B, C and the total: the total stands where N stands.
constexpr int kP[4] = {me::kPa, me::kPb, me::kPc, me::kPtot};
// Index 3 means the total here but N in the RMS arrays, so showRecordOf tests the power cells by a
// rule of their own.
constexpr int kQ[4] = {me::kQa, me::kQb, me::kQc, me::kQtot};

QString v4(double v)
{
    return valueText(v);
}
} // namespace

DnbErrTable2::DnbErrTable2(QWidget *parent)
    : RecordBrowserView(parent, tr("正在打开电能表误差数据列表2,请稍后......"), readMeterErrorRecords, 600),
      ui(new Ui::DnbErrTable2)
{
    ui->setupUi(this);
}

DnbErrTable2::DnbErrTable2(QWidget *parent, const FILE_INFO &file) : DnbErrTable2(parent, 0, file) {}

DnbErrTable2::DnbErrTable2(QWidget *parent, int part, const FILE_INFO &file)
    : RecordBrowserView(parent, tr("正在打开电能表误差数据列表2,请稍后......"), readMeterErrorRecords, 600,
                        part == kTaskPart, part),
      ui(new Ui::DnbErrTable2)
{
    initView(parent, file);
}

DnbErrTable2::~DnbErrTable2()
{
    // The delegate is created without a parent and item views do not take ownership of it, so it
    // is freed here, once for the two tables that share it.
    delete delegate;
    delete ui;
}

void DnbErrTable2::initView(QWidget *parent, const FILE_INFO &file)
{
    ui->setupUi(this);
    optionsDialog = new DnbErrDisplayOptionsDialog(this);
    attachOptions(optionsDialog);
    delegate = new ItemDelegateForVAHTable2;
    ui->tableWidgetVA->setItemDelegate(delegate);
    ui->tableWidgetPQ->setItemDelegate(delegate);
    diagram = new PhasorDiagram(ui->widget_3);
    diagram->setMinimumSize(280, 280);
    // darker(150) divides the brightness by 1.5, which takes dark grey from 128 to about 85.
    diagram->setPalette(PhasorDiagram::dialPalette(QColor(Qt::darkGray).darker(150)));
    ui->gridLayout_7->addWidget(diagram, 0, 1);
    openRecords(file, 0);
    // The curves must exist before the first record is shown, because plotWaveformOf writes into
    // them without a check.
    initPlots();
    // Fills the list that showRecord indexes; the slider range below is taken from its size, so
    // this has to come first.
    readPage(0, records);
    connectToMainWindow(parent);
    setSlider(ui->Slider);
    setSliderRange(ui->Slider, records.size());
    // Shows the first record through the same path as a slider move.
    slot_valueChanged(0);
}

void DnbErrTable2::initPlots()
{
    initPlot(ui->qwtPlotUWave, QwtText("V wave"), false);
    initPlot(ui->qwtPlotIWave, QwtText("A wave"), false);
    pickers[0] = new CanvasPicker(ui->qwtPlotUWave);
    pickers[1] = new CanvasPicker(ui->qwtPlotIWave);
    const int colours[4] = {Qt::yellow, Qt::green, Qt::red, Qt::white};
    // Curves 0 to 3 are the voltages of A, B, C and N, and 4 to 7 their currents in the same
    // colours. Curve 6 goes to the current plot with colour 2, red, for phase C; plotWaveformOf
    // relies on this numbering.
    for (int i = 0; i < 8; ++i)
        createCurve(i < 4 ? ui->qwtPlotUWave : ui->qwtPlotIWave, curves[i], colours[i % 4]);
}

void DnbErrTable2::slot_valueChanged(double value)
{
    pickRecord(value);
}

// Sends the slider's present value through the normal path again, so the position in the file is
// kept.
void DnbErrTable2::slot_displayOptionChange()
{
    slot_valueChanged(ui->Slider->value());
}

// The index must lie within records, since at() does not accept one outside the list.
void DnbErrTable2::showRecord(int index)
{
    const MeterErrorRecord record = records.at(index);
    ui->TextLabelDateTime->setPlainText(recordTimeText(record.time, true));
    // The handlers stand in the order of kWiringFamilies, 2, 4, 8, 7, 9, which is not numeric.
    // Each passes on its place in that order, so the one for wiring 8 passes 2 and the one for
    // wiring 7 passes 3; swapping two entries would show the wrong phases.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (DnbErrTable2::*)(MeterErrorRecord), 5>{
                             &DnbErrTable2::showRecordWiring2, &DnbErrTable2::showRecordWiring4,
                             &DnbErrTable2::showRecordWiring8, &DnbErrTable2::showRecordWiring7,
                             &DnbErrTable2::showRecordWiring9},
                         record);
}

void DnbErrTable2::showRecordWiring2(MeterErrorRecord r)
{
    showRecordOf(0, r);
}
void DnbErrTable2::showRecordWiring4(MeterErrorRecord r)
{
    showRecordOf(1, r);
}
void DnbErrTable2::showRecordWiring8(MeterErrorRecord r)
{
    showRecordOf(2, r);
}
void DnbErrTable2::showRecordWiring7(MeterErrorRecord r)
{
    showRecordOf(3, r);
}
void DnbErrTable2::showRecordWiring9(MeterErrorRecord r)
{
    showRecordOf(4, r);
}

// Writes values from row 1 down, and in the voltage, current and power tables from column 1,
// leaving row 0 and their column 0 alone. Each cell is written for every record, with a value or
// with dashes, so nothing from the previous record remains.
void DnbErrTable2::showRecordOf(int familyIndex, const MeterErrorRecord &r)
{
    const WiringFamilyLayout &family = kWiringFamilies[familyIndex];
    const int errHzCos[4] = {me::kErr1, me::kErr2, me::kFreq, me::kCos};
    for (int c = 0; c < 4; ++c)
        setColouredCell(ui->tableWidgetErrHzCos, 1, c, v4(meterErrorValue(r, errHzCos[c])));
    for (int p = 0; p < 4; ++p) {
        // A family of three phases without N shows dashes for the N voltage and current, yet still
        // a number in the same column of the power table.
        const bool has = familyHasPhase(family, p);
        setColouredCell(ui->tableWidgetVA, 1, 1 + p, has ? v4(meterErrorValue(r, kURms[p])) : kAbsent);
        setColouredCell(ui->tableWidgetVA, 2, 1 + p, has ? v4(meterErrorValue(r, kIRms[p])) : kAbsent);
        // The total (in N's place) is there in every family with more than one phase.
        const bool power = p < 3 ? has : family.phaseCount > 1;
        setColouredCell(ui->tableWidgetPQ, 1, 1 + p, power ? v4(meterErrorValue(r, kP[p])) : kAbsent);
        setColouredCell(ui->tableWidgetPQ, 2, 1 + p, power ? v4(meterErrorValue(r, kQ[p])) : kAbsent);
    }
    // The record is read only when the phase exists. The prefix is decoded as UTF-8 because it
    // holds the letter Φ.
    const auto angle = [&](const char *prefix, bool has, int offset) {
        return has ? angleText(QString::fromUtf8(prefix), double(floatAt(r, offset))) : kAbsent;
    };
    const bool b = familyHasPhase(family, PhaseB), c = familyHasPhase(family, PhaseC);
    // The A voltage is the reference direction: its angle is fixed text, not a field of the
    // record, and setPhasors below gets no angle for it either.
    setColouredCell(ui->tableWidget, 1, 0, QString::fromUtf8("ΦUa=0.0°"));
    setColouredCell(ui->tableWidget, 2, 0, angle("ΦUb=", b, me::kAngleUb));
    setColouredCell(ui->tableWidget, 3, 0, angle("ΦUc=", c, me::kAngleUc));
    setColouredCell(ui->tableWidget, 1, 1, angle("ΦIa=", true, me::kAngleIa));
    setColouredCell(ui->tableWidget, 2, 1, angle("ΦIb=", b, me::kAngleIb));
    setColouredCell(ui->tableWidget, 3, 1, angle("ΦIc=", c, me::kAngleIc));
    // The arguments run currents A, B, C, then voltages B and C. They are all floats, so a swapped
    // pair would compile and only turn the arrows. Without a valid time no angles are passed on.
    if (r.time.isValid())
        diagram->setPhasors(wiringCode(), floatAt(r, me::kAngleIa), floatAt(r, me::kAngleIb),
                            floatAt(r, me::kAngleIc), floatAt(r, me::kAngleUb), floatAt(r, me::kAngleUc),
                            floatAt(r, me::kSpareAngle1), floatAt(r, me::kSpareAngle2));
    else
        diagram->setUntimedPhasors(wiringCode());
    // Uses the same wiring code as showRecord, so the plots get the same family index as the
    // tables.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (DnbErrTable2::*)(MeterErrorRecord), 5>{
                             &DnbErrTable2::plotWaveformWiring2, &DnbErrTable2::plotWaveformWiring4,
                             &DnbErrTable2::plotWaveformWiring8, &DnbErrTable2::plotWaveformWiring7,
                             &DnbErrTable2::plotWaveformWiring9},
                         r);
}

void DnbErrTable2::plotWaveformWiring2(MeterErrorRecord r)
{
    plotWaveformOf(0, r);
}
void DnbErrTable2::plotWaveformWiring4(MeterErrorRecord r)
{
    plotWaveformOf(1, r);
}
void DnbErrTable2::plotWaveformWiring8(MeterErrorRecord r)
{
    plotWaveformOf(2, r);
}
void DnbErrTable2::plotWaveformWiring7(MeterErrorRecord r)
{
    plotWaveformOf(3, r);
}
void DnbErrTable2::plotWaveformWiring9(MeterErrorRecord r)
{
    plotWaveformOf(4, r);
}

void DnbErrTable2::plotWaveformOf(int familyIndex, const MeterErrorRecord &r)
{
    const WiringFamilyLayout &family = kWiringFamilies[familyIndex];
    // A record without a valid time is drawn as nothing.
    const int samples = r.time.isValid() ? me::kWaveSamples : 0;
    // Sample i is placed at t0 + i, one axis unit apart: with t0 = 1000, sample 3 lies at 1003.
    // For an invalid time there are no samples and t0 goes unused.
    const double t0 = recordTimeX(r.time);
    QVector<double> times(samples);
    for (int i = 0; i < samples; ++i)
        times[i] = t0 + i;
    for (int p = 0; p < 4; ++p) {
        if (!familyHasPhase(family, p))
            continue; // the curves of channels outside the family stay as they are
        // Voltage first, then current. For phase C, channel 4 goes to curve 2 and channel 5 to
        // curve 4 + 2 = 6.
        for (bool current : {false, true}) {
            QVector<double> y(samples);
            for (int i = 0; i < samples; ++i)
                y[i] = meterErrorSample(r, current ? kIWave[p] : kUWave[p], i);
            // The curve keeps its own hold on the data, so the local vectors may go out of scope.
            // Empty vectors clear what the previous record drew.
            curves[(current ? 4 : 0) + p]->setSamples(times, y);
        }
    }
    // Both plots take the same time vector, which keeps their axes alike; it is empty for a record
    // without a valid time.
    setTimeAxisDivision(ui->qwtPlotUWave, times);
    setTimeAxisDivision(ui->qwtPlotIWave, times);
    createPlotTools(ui->qwtPlotUWave, tools[0], false);
    createPlotTools(ui->qwtPlotIWave, tools[1], false);
}

// Passes the container widget, not a single table as the list view does.
bool DnbErrTable2::addToPicReport()
{
    return storePicture(ui->widget, windowTitle());
}
