/*
 * Shows trigger records as a paged table and writes them to a workbook. An option snapshot and the
 * wiring family become one layout, and header and value cells are both taken from it, so a column
 * and its title agree. The screen keeps its layout in shownLayout, while the export of all pages
 * builds one of its own. The wiring code selects one of five member functions, which end in
 * fillPage() or writeExcelRows().
 */
#include "views/trigger/triggertable.h"

#include "ui_triggertable.h"
#include "views/common/itemdelegates.h"
#include "views/common/listpage.h"
#include "views/common/listtablemodel.h"
#include "views/common/narrowedtext.h"
#include "views/common/recordrows.h"
#include "views/trigger/triggerdisplayoptionsdialog.h"

#include <array>

// Leaves model, delegate and optionsDialog null; the two exports test for this and return an empty
// string.
TriggerTable::TriggerTable(QWidget *parent)
    : RecordListView(parent, tr("正在打开触发记录数据列表,请稍后......"), readTriggerRecords,
                     kRecordsPerPage),
      ui(new Ui::TriggerTable)
{
    ui->setupUi(this);
}

TriggerTable::TriggerTable(QWidget *parent, const FILE_INFO &file) : TriggerTable(parent, false, file) {}

// A task keeps its triggered recordings in data part 10.
TriggerTable::TriggerTable(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : RecordListView(parent, tr("正在打开触发记录数据列表,请稍后......"), readTriggerRecords, kRecordsPerPage,
                     fromTask, fromTask ? kTaskPart : 0),
      ui(new Ui::TriggerTable)
{
    initView(parent, file);
}

// The dialog, delegate and model are created before loadPage(), because building the header reads
// the options and installs the delegate.
void TriggerTable::initView(QWidget *parent, const FILE_INFO &file)
{
    ui->setupUi(this);
    optionsDialog = new TriggerDisplayOptionsDialog(this);
    attachOptions(optionsDialog, OptionsModality::Modeless);
    delegate = new NarrowingDelegate<ItemDelegateForVAHTable>(0); // a whole time in 150 pixels
    model = new StandardItemModelForVAHTable;
    setListTable(ui->tableView, model);
    openRecords(file, 0);
    loadPage();
    connectToMainWindow(parent);
}

// A view does not own its item delegate and the model was created without a parent, so both are
// deleted here. The options dialog is a child of this widget and goes with it.
TriggerTable::~TriggerTable()
{
    delete ui;
    delete model;
    delete delegate;
}

// Needs optionsDialog, so it is for views opened with a file. A wiring code without a family gives
// a layout with headers but no row phases.
TriggerListLayout TriggerTable::currentLayout() const
{
    return triggerListLayout(optionsDialog->options(), familyLayoutOf(wiringCode()));
}

// Replaces shownLayout, which fillPage() reads, so it has to run before the rows are filled. One
// chosen column group with Max and Min ticked gives 2 + 2 = 4 columns.
int TriggerTable::initHeaderLabels()
{
    shownLayout = currentLayout();
    setHeader(shownLayout.headers, {});
    ui->tableView->setItemDelegate(delegate);
    return shownLayout.headers.size();
}

void TriggerTable::showRecords()
{
    // With two columns only time and channel are left, so no rows are filled and the page number
    // is not refreshed.
    if (initHeaderLabels() <= 2) {
        headerWidths();
        return;
    }
    // The entries stand in the order 2, 4, 8, 7, 9, not ascending. The export below uses the same
    // order, and swapping two entries would pair a family with another one's function.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (TriggerTable::*)(), 5>{
                             &TriggerTable::fillPageWiring2, &TriggerTable::fillPageWiring4,
                             &TriggerTable::fillPageWiring8, &TriggerTable::fillPageWiring7,
                             &TriggerTable::fillPageWiring9});
    // The header's widths, a value column wider where its texts would be cut.
    widths.give(ui->tableView);
    showPageNumber();
}

// The families differ only in the phases that get rows (the layout's).
void TriggerTable::fillPageWiring2()
{
    fillPage();
}
void TriggerTable::fillPageWiring4()
{
    fillPage();
}
void TriggerTable::fillPageWiring8()
{
    fillPage();
}
void TriggerTable::fillPageWiring7()
{
    fillPage();
}
void TriggerTable::fillPageWiring9()
{
    fillPage();
}

// Each record gives one row per entry of rowPhases: 600 records with phases A, B and C make 1800
// rows. The callback puts only the value cells, in the order of the headers.
void TriggerTable::fillPage()
{
    const TriggerListLayout &layout = shownLayout;
    fillRecordRows(model, records, layout.rowPhases, layout.headers.size(),
                   [&](const TriggerRecord &r, int, int phase, const auto &put) {
                       // In group 1 the row of phase C (2) reads quantity 4 + 2 = 6; a system
                       // group ignores the phase and repeats its value in each row of the record.
                       for (const TriggerCell &cell : layout.cells)
                           put(numberCell(double(triggerCellValue(r, cell, phase))));
                   });
}

void TriggerTable::slot_sortByColumn(int column)
{
    sortByColumn(column);
}

// Reloads the page instead of hiding columns, since a tick can change both the columns and the
// phases that get rows.
void TriggerTable::slot_displayOptionChange()
{
    loadPage();
}

void TriggerTable::showTrends()
{
    // 1 is the number the trend chart passes to openRecords(); this list passes 0.
    requestSibling(1);
}

bool TriggerTable::addToPicReport()
{
    return storePicture(ui->tableView, windowTitle());
}

QString TriggerTable::exportPageToExcel(QWidget *, QStandardItemModel *)
{
    // Both arguments are ignored: the view's own model is exported, so the result follows the page
    // on screen.
    return model ? exportShownPage({model}) : QString();
}

QString TriggerTable::exportAllToExcel(QWidget *)
{
    if (!optionsDialog)
        return QString(); // the bare form exports nothing
    // One snapshot of the options gives the header and every row.
    const TriggerListLayout layout = currentLayout();
    // The callback holds the layout by reference, so it may run only while this function is
    // active.
    return exportRecordPages(
        layout.headers, familyLayoutOf(wiringCode()) != nullptr, [&](const QVector<TriggerRecord> &page) {
            dispatchWiringFamily(
                wiringCode(), this,
                std::array<void (TriggerTable::*)(const QVector<TriggerRecord> &, const TriggerListLayout &),
                           5>{&TriggerTable::writeExcelRowsWiring2, &TriggerTable::writeExcelRowsWiring4,
                              &TriggerTable::writeExcelRowsWiring8, &TriggerTable::writeExcelRowsWiring7,
                              &TriggerTable::writeExcelRowsWiring9},
                page, layout);
        });
}

void TriggerTable::writeExcelRowsWiring2(const QVector<TriggerRecord> &r, const TriggerListLayout &l)
{
    writeExcelRows(r, l);
}
void TriggerTable::writeExcelRowsWiring4(const QVector<TriggerRecord> &r, const TriggerListLayout &l)
{
    writeExcelRows(r, l);
}
void TriggerTable::writeExcelRowsWiring8(const QVector<TriggerRecord> &r, const TriggerListLayout &l)
{
    writeExcelRows(r, l);
}
void TriggerTable::writeExcelRowsWiring7(const QVector<TriggerRecord> &r, const TriggerListLayout &l)
{
    writeExcelRows(r, l);
}
void TriggerTable::writeExcelRowsWiring9(const QVector<TriggerRecord> &r, const TriggerListLayout &l)
{
    writeExcelRows(r, l);
}

// Every phase of the family gets its row, whatever the phase tests say.
void TriggerTable::writeExcelRows(const QVector<TriggerRecord> &recs, const TriggerListLayout &layout)
{
    // Only the rows ignore the phase tests; the columns still follow the options. With just A's
    // voltage change and Max ticked, a family of A, B and C writes three rows a record where the
    // list shows one.
    writeRecordRows(*this, recs, layout.familyPhases,
                    [&](const TriggerRecord &r, int phase, QVector<ExcelValue> &row) {
                        for (const TriggerCell &cell : layout.cells)
                            row.append(ExcelValue(listNumber(double(triggerCellValue(r, cell, phase)))));
                    });
}
