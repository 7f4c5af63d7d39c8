/*
 * Shows dips and swells as a paged list with one row per event and chosen phase, and writes the
 * same records to Excel. Setup creates the options dialog, delegate and model, opens the records
 * and loads a page. Showing a page first rebuilds the header and keeps its layout in shownLayout,
 * then dispatches on the wiring family to fillPage, which must use that same layout. The export
 * builds a layout of its own, so the one on screen stays untouched.
 */
#include "views/dips/dipswellstable.h"

#include "ui_dipswellstable.h"
#include "views/common/itemdelegates.h"
#include "views/common/listtablemodel.h"
#include "views/common/narrowedtext.h"
#include "views/common/recordtime.h"

#include <array>
#include <cmath>

namespace {
// The views of a file's own part, or of part 4 / 5 of a flicker or power-quality
// file, are no task's; parts 1, 6 and 9 are a task's.
bool isTaskPart(int part)
{
    return part > 0 && !isDipsInsidePart(part);
}
} // namespace

// Part 0 stands for a file's own dips, which also keeps the plain view codes 0, 1 and 2.
DipSwellsTable::DipSwellsTable(QWidget *parent, const FILE_INFO &file) : DipSwellsTable(parent, 0, file) {}

DipSwellsTable::DipSwellsTable(QWidget *parent, int part, const FILE_INFO &file)
    : RecordListView(parent, tr("正在打开骤升骤降数据列表,请稍后......"), readDipSwellRecords,
                     kRecordsPerPage, isTaskPart(part), part),
      ui(new Ui::DipSwellsTable)
{
    initView(parent, file);
}

// Sets up the form alone: model, delegate and options dialog stay null, so methods that need a
// record file must not run on such an object.
DipSwellsTable::DipSwellsTable(QWidget *parent)
    : RecordListView(parent, tr("正在打开骤升骤降数据列表,请稍后......"), readDipSwellRecords,
                     kRecordsPerPage),
      ui(new Ui::DipSwellsTable)
{
    ui->setupUi(this);
}

// The order matters: the dialog, delegate and model must exist before the page is loaded, because
// building the header and filling the rows dereference them, and the records must be opened first.
void DipSwellsTable::initView(QWidget *parent, const FILE_INFO &file)
{
    ui->setupUi(this);
    optionsDialog = new DipSwellDisplayOptionsDialog(this);
    attachOptions(optionsDialog);
    phaseDelegate = new NarrowingDelegate<ItemDelegateForVAHTable>(0); // a whole time in 150 pixels
    model = new StandardItemModelForVAHTable;
    setListTable(ui->tableView, model);
    openRecords(file, dipsViewCode(partNumber, 0));
    loadPage();
    connectToMainWindow(parent);
}

DipSwellsTable::~DipSwellsTable()
{
    delete ui;
    delete model;
    // A Qt view does not take ownership of its item delegate, so it is deleted here. After the
    // form-only constructor this pointer is null, which delete accepts.
    delete phaseDelegate;
}

// Reads the boxes afresh on every call, so two calls can differ. Code that needs a header and rows
// to agree must keep one result.
DipSwellListLayout DipSwellsTable::currentLayout() const
{
    return dipSwellListLayout(optionsDialog->options(), familyLayoutOf(wiringCode()), isUnityVoltageRatio());
}

// Refreshes shownLayout before anything is filled and returns the full column count, including the
// leading time and channel columns.
int DipSwellsTable::initHeaderLabels()
{
    shownLayout = currentLayout();
    setHeader(shownLayout.columns.headers, shownLayout.columns.tips);
    ui->tableView->setItemDelegate(phaseDelegate);
    ui->tableView->setColumnWidth(0, 150);
    ui->tableView->resizeColumnToContents(1);
    return shownLayout.columns.headers.size();
}

void DipSwellsTable::showRecords()
{
    // A count of 2 means that only time and channel are left, so there are no values to list and
    // neither rows nor page number are updated.
    if (initHeaderLabels() <= 2)
        return;
    // The array follows the order of kWiringFamilies, not numeric order: family 8 sits at index 2
    // and family 7 at index 3. Swapping entries would read values from the wrong slots. A code of
    // no family fills nothing, yet the page number is still shown.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (DipSwellsTable::*)(), 5>{
                             &DipSwellsTable::fillPageWiring2, &DipSwellsTable::fillPageWiring4,
                             &DipSwellsTable::fillPageWiring8, &DipSwellsTable::fillPageWiring7,
                             &DipSwellsTable::fillPageWiring9});
    showPageNumber();
}

void DipSwellsTable::fillPageWiring2()
{
    fillPage(0);
}
void DipSwellsTable::fillPageWiring4()
{
    fillPage(1);
}
void DipSwellsTable::fillPageWiring8()
{
    fillPage(2);
}
void DipSwellsTable::fillPageWiring7()
{
    fillPage(3);
}
void DipSwellsTable::fillPageWiring9()
{
    fillPage(4);
}

// The index selects the family whose slot table locates each value. Phase N is read from slot 3 in
// family 2, slot 1 in family 7 and slot 2 in family 9.
void DipSwellsTable::fillPage(int familyIndex)
{
    const WiringFamilyLayout &family = kWiringFamilies[familyIndex];
    const DipSwellListLayout &layout = shownLayout;
    // The row count given here must match what the lambda writes: 600 records with three chosen
    // phases make 1800 rows. The row number therefore runs on across records.
    fillListRows(
        model, records.size() * layout.rowPhases.size(), layout.columns.headers.size(), [&](const auto &set) {
            int row = 0;
            for (const DipSwellRecord &r : records) {
                const QString time = recordTimeText(r.time);
                for (int phase : layout.rowPhases) {
                    int column = 0;
                    set(row, column++, textCell(time));
                    set(row, column++, phaseCell(phase));
                    // Every column holds the row's own phase, its boxes ticked or not.
                    for (int i = 0; i < layout.columns.values.size(); ++i)
                        set(row, column++,
                            numberCell(double(dipSwellValue(r, layout.columns.values[i].stat,
                                                            layout.current[i], family.slot[phase]))));
                    ++row;
                }
            }
        });
}

void DipSwellsTable::slot_sortByColumn(int column)
{
    sortByColumn(column);
}

// Ticks can change the number of columns as well as rows, so the page is loaded again instead of
// being repainted.
void DipSwellsTable::slot_displayOptionChange()
{
    loadPage();
}

bool DipSwellsTable::addToPicReport()
{
    return storePicture(ui->tableView, windowTitle());
}

void DipSwellsTable::showTrends()
{
    // Asks for view 1 of the same data: code 1 normally, code 10 inside part 4 or 5.
    requestSibling(dipsViewCode(partNumber, 1));
}

QString DipSwellsTable::exportAllToExcel(QWidget *)
{
    if (!optionsDialog)
        return QString(); // the form alone has no file
    // Every phase of the family is written, whatever the phase boxes say; the
    // columns are those of the options at the start of the export.
    DipSwellListLayout layout = currentLayout();
    // May be null for a code of no family; the loop below then adds no phase and writesRows
    // becomes false, leaving only the headers to be passed on.
    const WiringFamilyLayout *family = familyLayoutOf(wiringCode());
    layout.rowPhases.clear();
    for (int i = 0; family && i < family->phaseCount; ++i)
        layout.rowPhases.append(family->phases[i]);
    const bool writesRows = family && layout.columns.headers.size() > 2;
    // One layout serves every page, so ticking boxes during the export cannot make later rows
    // disagree with the headers.
    return exportRecordPages(layout.columns.headers, writesRows, [&](const QVector<DipSwellRecord> &page) {
        dispatchWiringFamily(
            wiringCode(), this,
            std::array<void (DipSwellsTable::*)(const QVector<DipSwellRecord> &, const DipSwellListLayout &),
                       5>{&DipSwellsTable::writeExcelRowsWiring2, &DipSwellsTable::writeExcelRowsWiring4,
                          &DipSwellsTable::writeExcelRowsWiring8, &DipSwellsTable::writeExcelRowsWiring7,
                          &DipSwellsTable::writeExcelRowsWiring9},
            page, layout);
    });
}

void DipSwellsTable::writeExcelRowsWiring2(const QVector<DipSwellRecord> &r, const DipSwellListLayout &l)
{
    writeExcelRows(0, r, l);
}
void DipSwellsTable::writeExcelRowsWiring4(const QVector<DipSwellRecord> &r, const DipSwellListLayout &l)
{
    writeExcelRows(1, r, l);
}
void DipSwellsTable::writeExcelRowsWiring8(const QVector<DipSwellRecord> &r, const DipSwellListLayout &l)
{
    writeExcelRows(2, r, l);
}
void DipSwellsTable::writeExcelRowsWiring7(const QVector<DipSwellRecord> &r, const DipSwellListLayout &l)
{
    writeExcelRows(3, r, l);
}
void DipSwellsTable::writeExcelRowsWiring9(const QVector<DipSwellRecord> &r, const DipSwellListLayout &l)
{
    writeExcelRows(4, r, l);
}

// Writes one row per record and phase, with cells in header order: time, phase letter, then the
// value columns. The family index must be that of the records' wiring code, or the slots would not
// fit the phases.
void DipSwellsTable::writeExcelRows(int familyIndex, const QVector<DipSwellRecord> &recs,
                                    const DipSwellListLayout &layout)
{
    static const QString kLetters[4] = {"A", "B", "C", "N"};
    const WiringFamilyLayout &family = kWiringFamilies[familyIndex];
    QVector<ExcelValue> row;
    row.reserve(2 + layout.columns.values.size());
    for (const DipSwellRecord &r : recs) {
        const QString time = recordTimeText(r.time);
        // Must come before the record's first row, since it announces how many rows follow.
        keepExcelRowsTogether(layout.rowPhases.size()); // a record's rows share a sheet
        for (int phase : layout.rowPhases) {
            row.clear();
            row.append(ExcelValue(time));
            row.append(ExcelValue(kLetters[phase]));
            for (int i = 0; i < layout.columns.values.size(); ++i) {
                // Scaling by 10000 keeps four decimals: 1.23456 becomes 12345.6, rounds to 12346
                // and is stored as about 1.2346.
                const double v =
                    dipSwellValue(r, layout.columns.values[i].stat, layout.current[i], family.slot[phase]);
                // Four decimals, as a float: the value the list text stands for.
                row.append(ExcelValue(double(float(std::round(v * 1e4) / 1e4))));
            }
            writeExcelRow(row);
        }
    }
}
