/*
 * Shows one record at a time in three tables, for the maximum, the average and the minimum.
 * initView builds the options dialog and the tables, opens the file, reads page 0 and then hands
 * the slider its range. From there a slider move and an option change take the same path:
 * slot_valueChanged, pickRecord of the base class, then showRecord, which goes through the method
 * of the wiring family to showRecordOf. The statistic index 0, 1, 2 means Max, Avg, Min throughout
 * and must agree between statTable, the option flags and the record reader.
 */
#include "views/vah/vahtableview2.h"

#include "framework/plot/recordslider.h"
#include "framework/settings.h"
#include "framework/vahdisplayoptionsdialog2.h"
#include "ui_vahtableview2.h"
#include "views/common/itemdelegates.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/common/unitlabels.h"

#include <QHeaderView>
#include <array>

namespace {
// Table rows of the quantities, and the record field each shows.
struct BrowserRow
{
    int row;
    int field;
};
// Row 4 between the two groups is the frequency, written separately; rows 0 and 5 are not written
// by this code.
constexpr BrowserRow kBrowserRows[] = {{1, URms}, {2, UPk}, {3, UCF}, {6, IRms}, {7, IPk}, {8, ICF}};
constexpr int kFreqRow = 4;
const QString kAbsent = QStringLiteral("------");
} // namespace

VAHTableView2::VAHTableView2(QWidget *parent, const FILE_INFO &file) : VAHTableView2(parent, false, file) {}

VAHTableView2::VAHTableView2(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : RecordBrowserView(parent, tr("正在打开电参量数据列表2,请稍后......"), readVahRecords, kRecordsPerPage,
                        fromTask, 0),
      ui(new Ui::VAHTableView2)
{
    initView(parent, file);
}

VAHTableView2::VAHTableView2(QWidget *parent)
    : RecordBrowserView(parent, tr("正在打开电参量数据列表2,请稍后......"), readVahRecords, kRecordsPerPage),
      ui(new Ui::VAHTableView2)
{
    // Only the form is set up: optionsDialog and delegate stay null and no record is read.
    ui->setupUi(this);
}

void VAHTableView2::initView(QWidget *parent, const FILE_INFO &file)
{
    ui->setupUi(this);
    optionsDialog = new VAHDisplayOptionsDialog2(this);
    attachOptions(optionsDialog);
    delegate = new ItemDelegateForVAHTable2(this);
    for (QTableWidget *t : {ui->tableWidgetMax, ui->tableWidgetAvg, ui->tableWidgetMin}) {
        t->setItemDelegate(delegate);
        // The frequency belongs to the whole record, not to a phase, so its cell in column 1
        // covers the four phase columns 1 to 4.
        t->setSpan(kFreqRow, 1, 1, 4);
        // Five columns and nine rows of the default sizes are larger than the
        // table: they share its width and height, so the N column and the
        // last row are not cut off behind a scroll bar.
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        t->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    }
    openRecords(file, 2);
    for (QTableWidget *t : {ui->tableWidgetMax, ui->tableWidgetAvg, ui->tableWidgetMin})
        setRatioUnitCells(t, isUnityVoltageRatio()); // "V rms", "V pk" in kV behind a PT
    // The page must be read before the slider gets its range, which is the number of records in
    // it.
    readPage(0, records);

    connectToMainWindow(parent);
    setSlider(ui->Slider);
    setSliderRange(ui->Slider, records.size());
    // Shows the first record at once, without waiting for the slider to be moved.
    slot_valueChanged(0);
}

VAHTableView2::~VAHTableView2()
{
    // The form is a plain object without a Qt parent; the dialog and the delegate were given this
    // view as parent and go with it.
    delete ui;
}

void VAHTableView2::showTrends()
{
    requestSibling(1);
}

void VAHTableView2::slot_valueChanged(double value)
{
    pickRecord(value);
}

void VAHTableView2::slot_displayOptionChange()
{
    // Picks the current slider position again, so the same record is redrawn under the new
    // options.
    slot_valueChanged(ui->Slider->value());
}

QTableWidget *VAHTableView2::statTable(int stat) const
{
    QTableWidget *const tables[3] = {ui->tableWidgetMax, ui->tableWidgetAvg, ui->tableWidgetMin};
    return tables[stat];
}

void VAHTableView2::showRecord(int index)
{
    // The index counts within the loaded page and must lie in 0 to records.size() - 1.
    const VahRecord record = records.at(index);
    ui->TextLabelDateTime->setPlainText(recordTimeText(record.time, true));

    const bool shown[3] = {optionsDialog->isMaxChecked(), optionsDialog->isAvgChecked(),
                           optionsDialog->isMinChecked()};
    QWidget *const labels[3] = {ui->labelMax, ui->labelAvg, ui->labelMin};
    QWidget *const tables[3] = {statTable(0), statTable(1), statTable(2)};
    static const int kHeights[3] = {299, 595, 891};
    // With no statistic to show the tables are not refilled, though the time label already belongs
    // to the new record.
    if (showStatGroups(labels, tables, shown, ui->widget, kHeights) == 0)
        return;
    // The methods stand in the order of the family indexes 0 to 4, which is 2, 4, 8, 7, 9 and not
    // ascending: the method for 8 passes index 2, the one for 7 index 3.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (VAHTableView2::*)(const VahRecord &), 5>{
                             &VAHTableView2::showRecordWiring2, &VAHTableView2::showRecordWiring4,
                             &VAHTableView2::showRecordWiring8, &VAHTableView2::showRecordWiring7,
                             &VAHTableView2::showRecordWiring9},
                         record);
}

void VAHTableView2::showRecordWiring2(const VahRecord &r)
{
    showRecordOf(0, r);
}
void VAHTableView2::showRecordWiring4(const VahRecord &r)
{
    showRecordOf(1, r);
}
void VAHTableView2::showRecordWiring8(const VahRecord &r)
{
    showRecordOf(2, r);
}
void VAHTableView2::showRecordWiring7(const VahRecord &r)
{
    showRecordOf(3, r);
}
void VAHTableView2::showRecordWiring9(const VahRecord &r)
{
    showRecordOf(4, r);
}

// Writes all three tables, hidden ones included. Column 0 is left alone and phase p goes to column
// 1 + p: IRms of phase 1 lands in row 6, column 2. A phase the family lacks gets dashes and is
// never asked of the reader, since the record holds no value for it.
void VAHTableView2::showRecordOf(int familyIndex, const VahRecord &record)
{
    const WiringFamilyLayout &family = kWiringFamilies[familyIndex];
    const VahRecordReader reader(family);
    for (int stat = 0; stat < 3; ++stat) {
        QTableWidget *table = statTable(stat);
        for (const BrowserRow &row : kBrowserRows) {
            for (int phase = 0; phase < 4; ++phase) {
                const QString text = familyHasPhase(family, phase)
                                         ? valueText(reader.value(record, stat, phase, row.field))
                                         : kAbsent;
                setColouredCell(table, row.row, 1 + phase, text);
            }
        }
        // Column 1 is the first cell of the span; the phase argument is only a placeholder for a
        // value without a phase of its own.
        setColouredCell(table, kFreqRow, 1, valueText(reader.value(record, stat, PhaseA, Freq)));
    }
}

bool VAHTableView2::addToPicReport()
{
    return storePicture(ui->widget, windowTitle());
}
