/*
 * Turns pages of power and energy records into table rows and export rows. The constructors that
 * take a file run initView, which makes the dialog, delegate and model before it opens the file
 * and loads a page. On screen, header and rows share the member shownLayout; the workbook export
 * works from a local layout of its own, so it leaves the shown one untouched. The methods named
 * after wiring families lead to common bodies, and the layout carries the differences between
 * families.
 */
#include "views/power/powerenergytable.h"

#include "ui_powerenergytable.h"
#include "views/common/listcellvalue.h"
#include "views/common/listpage.h"
#include "views/common/listtablemodel.h"
#include "views/common/narrowedtext.h"
#include "views/common/recordtime.h"
#include "views/common/wiringfamily.h"
#include "views/power/itemdelegateforpetable.h"
#include "views/power/powerdisplayoptionsdialogs.h"

#include <QHeaderView>
#include <QTextStream>
#include <algorithm>
#include <array>

PowerEnergyTable::PowerEnergyTable(QWidget *parent, const FILE_INFO &file)
    : PowerEnergyTable(parent, false, file)
{
}

PowerEnergyTable::PowerEnergyTable(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : RecordListView(parent, tr("正在打开功率能量数据列表,请稍后......"), readPowerEnergyRecords,
                     kRecordsPerPage, fromTask, fromTask ? 4 : 0),
      ui(new Ui::PowerEnergyTable)
{
    initView(parent, file);
}

// Leaves model, delegate and optionsDialog null, which is why the exports test optionsDialog
// before they use it.
PowerEnergyTable::PowerEnergyTable(QWidget *parent)
    : RecordListView(parent, tr("正在打开功率能量数据列表,请稍后......"), readPowerEnergyRecords,
                     kRecordsPerPage),
      ui(new Ui::PowerEnergyTable)
{
    ui->setupUi(this);
}

// The order matters: currentLayout dereferences optionsDialog, and the header needs the model and
// the delegate, so all three are made before loadPage. openRecords comes before loadPage because
// the page is read from the opened file.
void PowerEnergyTable::initView(QWidget *parent, const FILE_INFO &file)
{
    ui->setupUi(this);
    ui->toolButton->hide(); // the text export has no road from the user
    optionsDialog = new PowerEnergyDisplayOptionsDialog(this);
    attachOptions(optionsDialog);
    delegate = new NarrowingDelegate<ItemDelegateForPETable>(0); // a whole time in 150 pixels
    model = new StandardItemModelForVAHTable;
    setListTable(ui->tableView, model);
    sharePageReads(); // the chart of the file reads the same first page
    openRecords(file);
    loadPage();
    connectToMainWindow(parent);
}

// The model and the delegate are created without this widget as parent, so they are deleted here;
// on the bare form both are null and delete does nothing. The options dialog is a child of this
// widget and goes with it.
PowerEnergyTable::~PowerEnergyTable()
{
    delete ui;
    delete model;
    delete delegate;
}

// The layout depends on the ticked boxes, the wiring family and the voltage ratio. A wiring code
// of no family gives a negative index, which is passed on as it is.
PowerListLayout PowerEnergyTable::currentLayout() const
{
    return powerListLayout(readPowerOptions(*optionsDialog), familyIndexOf(wiringCode()),
                           isUnityVoltageRatio());
}

int PowerEnergyTable::initHeaderLabels()
{
    // Kept as a member so that fillPage uses the very columns the header was made from.
    shownLayout = currentLayout();
    return showListHeader(shownLayout.columns, delegate);
}

void PowerEnergyTable::showRecords()
{
    // Time and phase make up the first two columns, so a count of 2 means no value is chosen. The
    // header is then shown without rows.
    if (initHeaderLabels() <= 2) {
        headerWidths();
        return;
    }
    // The five entries follow the family index: 0 and 1 are families 2 and 4, then come 8, 7 and
    // 9. A code of no family calls none of them, so the table stays without rows.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (PowerEnergyTable::*)(), 5>{
                             &PowerEnergyTable::fillPageWiring2, &PowerEnergyTable::fillPageWiring2,
                             &PowerEnergyTable::fillPageWiring8, &PowerEnergyTable::fillPageWiring7,
                             &PowerEnergyTable::fillPageWiring9});
    // The header's widths, a value column wider where its texts would be cut.
    widths.give(ui->tableView);
    showPageNumber();
}

void PowerEnergyTable::fillPageWiring2()
{
    fillPage();
}
void PowerEnergyTable::fillPageWiring8()
{
    fillPage();
}
void PowerEnergyTable::fillPageWiring7()
{
    fillPage();
}
void PowerEnergyTable::fillPageWiring9()
{
    fillPage();
}

void PowerEnergyTable::fillPage()
{
    const PowerListLayout &layout = shownLayout;
    const QString placeholder = powerPlaceholder();
    // Each record takes one row per shown phase: 600 records with four shown rows give 2400 rows.
    // With four rows per record, the second row of the third record is row 2 * 4 + 1 = 9.
    fillListRows(model, records.size() * layout.shownRows.size(), layout.columns.headers.size(),
                 [&](const auto &set) {
                     int row = 0;
                     for (const PowerEnergyRecord &r : records) {
                         const QString time = recordTimeText(r.time);
                         for (int phase : layout.shownRows) {
                             int column = 0;
                             set(row, column++, textCell(time));
                             set(row, column++, phaseCell(phase));
                             // The column advances only inside the callback, so a value that is
                             // absent must still fill its cell with the placeholder; otherwise the
                             // values after it would slip under the wrong headers.
                             powerRowValues(r, layout, phase, [&](bool present, double v) {
                                 set(row, column++, present ? numberCell(v) : textCell(placeholder));
                             });
                             ++row;
                         }
                     }
                 });
}

void PowerEnergyTable::slot_sortByColumn(int column)
{
    sortByColumn(column);
}

// Also reached through optionsChanged. Other boxes can mean other columns and rows, so the page is
// loaded again instead of being patched.
void PowerEnergyTable::slot_displayOptionChange()
{
    loadPage();
}

// Qt connects this slot by its name when the form is set up, so renaming the button or the slot
// breaks the link without a compile error.
void PowerEnergyTable::on_toolButton_clicked()
{
    exportAllToText(this);
}

bool PowerEnergyTable::addToPicReport()
{
    return storePicture(ui->tableView, tr("功率能量数据列表"));
}

// Sibling 1 is the trend chart; the chart's showTableView asks for sibling 0 to come back.
void PowerEnergyTable::showTrends()
{
    requestSibling(1);
}

QString PowerEnergyTable::exportedPhaseName(const QString &code) const
{
    bool number = false;
    // The flag is needed because toInt also gives 0 for a text that is no number. "3" becomes the
    // total's name, while "4" or "A" comes back unchanged.
    const int column = code.toInt(&number);
    return number && column >= 0 && column <= 3 ? powerRowName(column) : code;
}

QString PowerEnergyTable::exportAllToExcel(QWidget *)
{
    if (!optionsDialog)
        return QString(); // the bare form exports nothing
    // One snapshot of the options gives the header and every row; every row
    // of the family is written, whatever the per-phase boxes say.
    const PowerListLayout layout = currentLayout();
    const bool writesRows = !layout.familyRows.isEmpty();
    // Read once, so that every page goes to the same family's writer.
    const int wiring = wiringCode();
    // The callback refers to the local layout and wiring code, so it must not be kept beyond this
    // call.
    return exportRecordPages(layout.columns.headers, writesRows, [&](const QVector<PowerEnergyRecord> &page) {
        dispatchWiringFamily(
            wiring, this,
            std::array<
                void (PowerEnergyTable::*)(const QVector<PowerEnergyRecord> &, const PowerListLayout &), 5>{
                &PowerEnergyTable::writeExcelRowsWiring2, &PowerEnergyTable::writeExcelRowsWiring2,
                &PowerEnergyTable::writeExcelRowsWiring8, &PowerEnergyTable::writeExcelRowsWiring7,
                &PowerEnergyTable::writeExcelRowsWiring9},
            page, layout);
    });
}

void PowerEnergyTable::writeExcelRowsWiring2(const QVector<PowerEnergyRecord> &r, const PowerListLayout &l)
{
    writeExcelRows(r, l);
}
void PowerEnergyTable::writeExcelRowsWiring8(const QVector<PowerEnergyRecord> &r, const PowerListLayout &l)
{
    writeExcelRows(r, l);
}
void PowerEnergyTable::writeExcelRowsWiring7(const QVector<PowerEnergyRecord> &r, const PowerListLayout &l)
{
    writeExcelRows(r, l);
}
void PowerEnergyTable::writeExcelRowsWiring9(const QVector<PowerEnergyRecord> &r, const PowerListLayout &l)
{
    writeExcelRows(r, l);
}

void PowerEnergyTable::writeExcelRows(const QVector<PowerEnergyRecord> &recs, const PowerListLayout &layout)
{
    const ExcelValue placeholder(powerPlaceholder());
    QVector<ExcelValue> row;
    row.reserve(2 + layout.columns.values.size());
    for (const PowerEnergyRecord &r : recs) {
        const QString time = recordTimeText(r.time);
        // Called before the record's first row is written, with the number of rows that will
        // follow.
        keepExcelRowsTogether(layout.familyRows.size()); // a record's rows share a sheet
        for (int phase : layout.familyRows) {
            row.clear();
            row.append(ExcelValue(time));
            // rowNames is indexed by the phase code itself, not by the position within familyRows.
            row.append(ExcelValue(layout.rowNames[phase]));
            powerRowValues(r, layout, phase, [&](bool present, double v) {
                row.append(present ? ExcelValue(listCellValue(v)) : placeholder);
            });
            writeExcelRow(row);
        }
    }
}

QString PowerEnergyTable::exportAllToText(QWidget *)
{
    if (!optionsDialog)
        return QString();
    // The lines hold phases A, B and C: only families 2 and 4 have them all.
    const int family = familyIndexOf(wiringCode());
    // These are family indexes, not wiring numbers: 0 and 1 stand for families 2 and 4.
    return exportRecordPagesToText(family == 0 || family == 1,
                                   [this](const QVector<PowerEnergyRecord> &page, QTextStream &out) {
                                       writeTextRowsWiring2(page, out);
                                   });
}

// Writes one line per record, not one per phase as the workbook export does, and does not consult
// the display options.
void PowerEnergyTable::writeTextRowsWiring2(const QVector<PowerEnergyRecord> &recs, QTextStream &out)
{
    for (const PowerEnergyRecord &r : recs)
        out << powerTextLine(r) << '\n';
}
