/*
 * Shows one dip or swell event at a time in three tables for maximum, average and minimum. Setup
 * reads the first page of records, sizes the slider to it and selects the first position. Showing
 * a record sets its time, arranges the chosen tables and dispatches on the wiring family to
 * showRecordOf, which fills the cells. An option change runs the slider's path again with its
 * current value.
 */
#include "views/dips/dipswellstable2.h"

#include "framework/plot/recordslider.h"
#include "framework/vahdisplayoptionsdialog2.h"
#include "ui_dipswellstable2.h"
#include "views/common/itemdelegates.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/dips/dipswellcolumns.h"

#include <QHeaderView>
#include <array>

namespace {
const QString kAbsent = QStringLiteral("------");
} // namespace

DipSwellsTable2::DipSwellsTable2(QWidget *parent, const FILE_INFO &file) : DipSwellsTable2(parent, 0, file) {}

// The task flag is true for parts such as 1, 6 and 9, and false for 0, 4 and 5.
DipSwellsTable2::DipSwellsTable2(QWidget *parent, int part, const FILE_INFO &file)
    : RecordBrowserView(parent, tr("正在打开骤升骤降数据列表2,请稍后......"), readDipSwellRecords,
                        kRecordsPerPage, part > 0 && !isDipsInsidePart(part), part),
      ui(new Ui::DipSwellsTable2)
{
    initView(parent, file);
}

// Only the form is set up; the options dialog and delegate stay null, so no record may be shown on
// such an object.
DipSwellsTable2::DipSwellsTable2(QWidget *parent)
    : RecordBrowserView(parent, tr("正在打开骤升骤降数据列表2,请稍后......"), readDipSwellRecords,
                        kRecordsPerPage),
      ui(new Ui::DipSwellsTable2)
{
    ui->setupUi(this);
}

void DipSwellsTable2::initView(QWidget *parent, const FILE_INFO &file)
{
    ui->setupUi(this);
    optionsDialog = new VAHDisplayOptionsDialog2(this);
    attachOptions(optionsDialog);
    // One delegate serves all three tables. It is created with this view as parent, so the
    // destructor need not delete it.
    valueDelegate = new ItemDelegateForVAHTable2(this);
    for (int s = 0; s < 3; ++s) {
        QTableWidget *t = statTable(s);
        t->setItemDelegate(valueDelegate);
        // The three rows and five columns share the table, so every cell shows without scrolling.
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        t->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    openRecords(file, dipsViewCode(partNumber, 2));
    // Only page 0 is read, and the slider range is taken from the number of records it gave, so
    // the range must be set after this step.
    readPage(0, records);
    connectToMainWindow(parent);
    setSlider(ui->Slider);
    setSliderRange(ui->Slider, records.size());
    // Selects the first position explicitly instead of relying on the slider to report a change.
    slot_valueChanged(0);
    // Replaces the voltage caption when the ratio is not unity. Once is enough, because
    // showRecordOf writes from column 1 on and leaves column 0 alone.
    if (!isUnityVoltageRatio()) {
        for (int s = 0; s < 3; ++s)
            setColouredCell(statTable(s), 1, 0, QStringLiteral("V rms(KV)"));
    }
}

DipSwellsTable2::~DipSwellsTable2()
{
    delete ui;
}

void DipSwellsTable2::showTrends()
{
    requestSibling(dipsViewCode(partNumber, 1));
}

void DipSwellsTable2::slot_valueChanged(double value)
{
    pickRecord(value);
}

// Passing the slider's present value keeps the same event selected while the choice of tables
// changes.
void DipSwellsTable2::slot_displayOptionChange()
{
    slot_valueChanged(ui->Slider->value());
}

// Takes a DipStat value from 0 to 2. The order is that of the display, whereas the stored blocks
// put the minimum before the average.
QTableWidget *DipSwellsTable2::statTable(int stat) const
{
    QTableWidget *const tables[3] = {ui->tableWidgetMax, ui->tableWidgetAvg, ui->tableWidgetMin};
    return tables[stat];
}

// The index must lie within the loaded records. The time is updated even when no statistic is
// chosen.
void DipSwellsTable2::showRecord(int index)
{
    const DipSwellRecord record = records.at(index);
    ui->TextLabelDateTime->setPlainText(recordTimeText(record.time, true));

    // These flags, the labels and the tables are parallel arrays in Max, Avg, Min order.
    const bool shown[3] = {optionsDialog->isMaxChecked(), optionsDialog->isAvgChecked(),
                           optionsDialog->isMinChecked()};
    QWidget *const labels[3] = {ui->labelMax, ui->labelAvg, ui->labelMin};
    QWidget *const tables[3] = {statTable(0), statTable(1), statTable(2)};
    static const int kHeights[3] = {119, 235, 351};
    if (showStatGroups(labels, tables, shown, ui->widget, kHeights) == 0)
        return;
    // Entries must stay in kWiringFamilies order, since each function passes on its fixed index. A
    // code of no family writes no cell.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (DipSwellsTable2::*)(const DipSwellRecord &), 5>{
                             &DipSwellsTable2::showRecordWiring2, &DipSwellsTable2::showRecordWiring4,
                             &DipSwellsTable2::showRecordWiring8, &DipSwellsTable2::showRecordWiring7,
                             &DipSwellsTable2::showRecordWiring9},
                         record);
}

void DipSwellsTable2::showRecordWiring2(const DipSwellRecord &r)
{
    showRecordOf(0, r);
}
void DipSwellsTable2::showRecordWiring4(const DipSwellRecord &r)
{
    showRecordOf(1, r);
}
void DipSwellsTable2::showRecordWiring8(const DipSwellRecord &r)
{
    showRecordOf(2, r);
}
void DipSwellsTable2::showRecordWiring7(const DipSwellRecord &r)
{
    showRecordOf(3, r);
}
void DipSwellsTable2::showRecordWiring9(const DipSwellRecord &r)
{
    showRecordOf(4, r);
}

// Columns 1 to 4 are fixed to phases A, B, C and N; row 1 is voltage and row 2 current. In family
// 7, column 4 shows stored slot 1, while columns 2 and 3 get dashes. Hidden tables are filled too.
void DipSwellsTable2::showRecordOf(int familyIndex, const DipSwellRecord &record)
{
    const WiringFamilyLayout &family = kWiringFamilies[familyIndex];
    for (int stat = 0; stat < 3; ++stat) {
        for (int row = 1; row <= 2; ++row) {
            for (int phase = 0; phase < 4; ++phase) {
                const QString text =
                    familyHasPhase(family, phase)
                        ? valueText(double(dipSwellValue(record, stat, row == 2, family.slot[phase])))
                        : kAbsent;
                setColouredCell(statTable(stat), row, 1 + phase, text);
            }
        }
    }
}

bool DipSwellsTable2::addToPicReport()
{
    // Takes the same container that showRecord passes to showStatGroups, so the picture covers the
    // tables together.
    return storePicture(ui->widget, windowTitle());
}
