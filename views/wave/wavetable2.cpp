/*
 * Shows one waveform record at a time, chosen with a slider, as maximum, average and minimum
 * tables plus angles and a phasor diagram. initView() prepares tables, delegates, options dialog
 * and slider before it loads the page. showRecord() sets the time text and the visible tables,
 * then hands the record to the method of its wiring family, and showRecordOf() writes the cells. A
 * statistic number from 0 to 2 picks the table, the label, the option box and the block of the
 * record alike, so these must keep one order.
 */
#include "views/wave/wavetable2.h"

#include "framework/plot/phasordiagram.h"
#include "framework/plot/recordslider.h"
#include "framework/vahdisplayoptionsdialog2.h"
#include "ui_wavetable2.h"
#include "views/common/listtablemodel.h"
#include "views/common/phasetabledelegates.h"
#include "views/common/recordtime.h"
#include "views/common/unitlabels.h"
#include "views/wave/waveangles.h"
#include "views/wave/wavetables.h"

#include <QHeaderView>
#include <array>

namespace {
// Stands in the value cells of a phase the family lacks; waveAngleText() uses the same text for
// missing angles.
const QString kAbsent = QStringLiteral("------");
} // namespace

WaveTable2::WaveTable2(QWidget *parent, const FILE_INFO &file) : WaveTable2(parent, false, file) {}

// A task keeps the records of its waveform measurement in part 11.
WaveTable2::WaveTable2(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : RecordBrowserView(parent, tr("正在打开波形数据列表2,请稍后......"), readWaveRecords, kRecordsPerPage,
                        fromTask, waveRecordsPart(fromTask)),
      ui(new Ui::WaveTable2)
{
    initView(parent, file);
}

WaveTable2::WaveTable2(QWidget *parent)
    : RecordBrowserView(parent, tr("正在打开波形数据列表2,请稍后......"), readWaveRecords, kRecordsPerPage),
      ui(new Ui::WaveTable2)
{
    // The form's widgets exist after this, but the diagram, delegates and options dialog stay
    // null.
    ui->setupUi(this);
}

void WaveTable2::initView(QWidget *parent, const FILE_INFO &file)
{
    ui->setupUi(this);
    phasor = makeWavePhasorDiagram();
    phasor->setMinimumSize(300, 300);
    ui->gridLayout_4->addWidget(phasor, 0, 1);

    // Wider value columns, a narrower phase column: 88 and 163 pixels.
    for (int column = 1; column <= 4; ++column)
        for (int stat = 0; stat < 3; ++stat)
            statTable(stat)->setColumnWidth(column, statTable(stat)->columnWidth(column) + 15);
    // The new width is taken from the current one, so running this a second time would narrow the
    // column again.
    for (int stat = 0; stat < 3; ++stat)
        statTable(stat)->setColumnWidth(0, statTable(stat)->columnWidth(0) - 60);

    // The tables keep their fixed size: rows low enough for all five, no scroll bars.
    for (QTableWidget *t : {ui->tableWidgetMax, ui->tableWidgetAvg, ui->tableWidgetMin, ui->tableWidget_4}) {
        // The lower bound is dropped first, so that a larger minimum from the style cannot stand
        // in the way of 29 pixels. Five such rows take 145 pixels.
        t->verticalHeader()->setMinimumSectionSize(1);
        t->verticalHeader()->setDefaultSectionSize(29);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // One delegate serves all three tables. A view does not own its delegate, so the parent given
    // here is what frees it.
    valueDelegate = new ItemDelegateForPhaseTable2(this);
    for (int stat = 0; stat < 3; ++stat)
        statTable(stat)->setItemDelegate(valueDelegate);
    angleDelegate = new ItemDelegateForPhaseTable(this);
    // Row 0 spans both columns as a heading; the angle cells fill rows 1 to 3 beneath it.
    ui->tableWidget_4->setSpan(0, 0, 1, 2);
    ui->tableWidget_4->setItemDelegate(angleDelegate);

    // Needed before the first record is shown, since showRecord() asks it which tables are
    // visible.
    optionsDialog = new VAHDisplayOptionsDialog2(this);
    attachOptions(optionsDialog);

    openRecords(file, 2);
    for (int stat = 0; stat < 3; ++stat)
        setRatioUnitCells(statTable(stat), isUnityVoltageRatio());
    setSlider(ui->Slider);
    setSliderRange(ui->Slider, 0);
    loadPage();
    connectToMainWindow(parent);
}

WaveTable2::~WaveTable2()
{
    delete ui;
}

// `stat` must be 0 (maximum), 1 (average) or 2 (minimum); it is not checked.
QTableWidget *WaveTable2::statTable(int stat) const
{
    QTableWidget *const tables[3] = {ui->tableWidgetMax, ui->tableWidgetAvg, ui->tableWidgetMin};
    return tables[stat];
}

void WaveTable2::showTableView()
{
    requestSibling(0);
}

void WaveTable2::showTrends()
{
    // WaveTable::showTrends() asks for the same number, so the two must stay in step.
    requestSibling(1);
}

void WaveTable2::slot_valueChanged(double value)
{
    pickRecord(value);
}

// The options change which tables are visible, not which record is shown, so the slider's present
// value is picked again and no page is loaded.
void WaveTable2::slot_displayOptionChange()
{
    slot_valueChanged(ui->Slider->value());
}

void WaveTable2::showRecord(int index)
{
    // An index outside the page leaves the display as it is; index 0 on an empty page ends here
    // too.
    if (index < 0 || index >= records.size())
        return;
    const WaveRecord record = records.at(index);
    ui->TextLabelDateTime->setPlainText(recordTimeText(record.time, true));

    const bool shown[3] = {optionsDialog->isMaxChecked(), optionsDialog->isAvgChecked(),
                           optionsDialog->isMinChecked()};
    QLabel *const labels[3] = {ui->labelMax, ui->labelAvg, ui->labelMin};
    for (int s = 0; s < 3; ++s) {
        labels[s]->setVisible(shown[s]);
        statTable(s)->setVisible(shown[s]);
    }
    // Hidden tables are written too: showing them later needs no new read.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (WaveTable2::*)(const WaveRecord &), 5>{
                             &WaveTable2::showRecordWiring2, &WaveTable2::showRecordWiring4,
                             &WaveTable2::showRecordWiring8, &WaveTable2::showRecordWiring7,
                             &WaveTable2::showRecordWiring9},
                         record);
}

void WaveTable2::showRecordWiring2(const WaveRecord &r)
{
    showRecordOf(0, r);
}
void WaveTable2::showRecordWiring4(const WaveRecord &r)
{
    showRecordOf(1, r);
}
void WaveTable2::showRecordWiring8(const WaveRecord &r)
{
    showRecordOf(2, r);
}
void WaveTable2::showRecordWiring7(const WaveRecord &r)
{
    showRecordOf(3, r);
}
void WaveTable2::showRecordWiring9(const WaveRecord &r)
{
    showRecordOf(4, r);
}

// Fills 16 cells in each of the three tables: four columns, each with three phase rows and the
// totals row. The angles are set once, as they do not depend on the statistic.
void WaveTable2::showRecordOf(int familyIndex, const WaveRecord &record)
{
    const WaveRecordReader reader(kWiringFamilies[familyIndex]);
    showWaveAngles(*this, ui->tableWidget_4, phasor, record, true);
    for (int stat = 0; stat < 3; ++stat) {
        QTableWidget *table = statTable(stat);
        for (const WaveBrowserColumn &c : kWaveBrowserPhaseColumns) {
            // The phase test comes before the read because waveFieldValue() looks up the phase's
            // channel pair, which exists just for phases of the family. Phase A goes to row 1, C
            // to row 3.
            for (int phase : {PhaseA, PhaseB, PhaseC}) {
                const QString text =
                    reader.hasPhase(phase)
                        ? valueText(double(waveFieldValue(reader, record, stat, c.field, c.perPhase, phase)))
                        : kAbsent;
                setColouredCell(table, 1 + phase, c.column, text);
            }
            // Works because the totals table is in column order and starts at column 1: column 3,
            // active power, finds entry 2, "ΣP=".
            const WaveBrowserColumn &total = kWaveBrowserTotalColumns[c.column - 1];
            setColouredCell(table, kBrowserTotalsRow, total.column,
                            QString::fromUtf8(total.prefix) +
                                valueText(double(reader.at(record, stat, total.field))));
        }
    }
}

bool WaveTable2::addToPicReport()
{
    // The picture is taken of the inner widget, not of the whole view as in WaveTable.
    return storePicture(ui->widget, windowTitle());
}
