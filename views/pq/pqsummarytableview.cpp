/*
 * Fills a table model with one page of records and writes the same columns to Excel. The display
 * options and the voltage ratio give a PqListLayout, and pqRowValues walks a record by that
 * layout, reporting each column as a number or as absent. Screen and export share this walk, so
 * their columns agree. The page keeps its layout in shownLayout, while an export of all records
 * takes its own. The wiring code of the file selects which family's layout a row is read with.
 */
#include "views/pq/pqsummarytableview.h"

#include "views/common/listcellvalue.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/pq/pqlistform.h"
#include "views/pq/pqsummarytabledisplayoptionsdialog.h"

namespace {
const QString kAbsent = QStringLiteral("------");
} // namespace

PQSummaryTableView::PQSummaryTableView(QWidget *parent, const FILE_INFO &file, int source)
    : RecordListView(parent, tr("正在打开电能质量概览数据列表,请稍后......"), readPQSummaryRecords,
                     kRecordsPerPage),
      m_source(source)
{
    view = addListForm(this, "PQSummaryTableView", QSize(780, 595));
    setWindowTitle(tr("Form"));

    // The dialog and the model must exist before loadPage below: showRecords reads the options for
    // the header and puts the rows into the model.
    optionsDialog = new PQSummaryTableDisplayOptionsDialog(this);
    attachOptions(optionsDialog);
    model = new StandardItemModelForVAHTable;
    setListTable(view, model);
    exportPhaseColumn = false; // column 1 holds values
    // A task keeps its power-quality summaries in part 8.
    partNumber = source == 2 ? 8 : 0;
    openRecords(file, 0);
    loadPage();
    connectToMainWindow(parent);
}

PQSummaryTableView::~PQSummaryTableView()
{
    // The model was created without a parent. This body runs before QObject deletes the child
    // widgets.
    delete model;
}

PqListLayout PQSummaryTableView::currentLayout() const
{
    return pqListLayout(optionsDialog->options(), isUnityVoltageRatio());
}

int PQSummaryTableView::initHeaderLabels()
{
    // The layout is stored so that fillPage writes exactly the columns of this header, even if a
    // box changes later.
    shownLayout = currentLayout();
    setHeader(shownLayout.headers, {});
    view->setColumnWidth(0, 150);
    view->resizeColumnToContents(1);
    return shownLayout.headers.size();
}

void PQSummaryTableView::showRecords()
{
    // A row needs the time and at least two values.
    if (initHeaderLabels() <= 2)
        return;
    // Entry i of the array ends in fillPage(i), which is why 8 stands before 7. A changed order
    // would read records with another family's layout.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (PQSummaryTableView::*)(), 5>{
                             &PQSummaryTableView::fillPageWiring2, &PQSummaryTableView::fillPageWiring4,
                             &PQSummaryTableView::fillPageWiring8, &PQSummaryTableView::fillPageWiring7,
                             &PQSummaryTableView::fillPageWiring9});
    showPageNumber();
}

void PQSummaryTableView::fillPage(int familyIndex)
{
    // The index is not checked here; the five wrappers in the header pass 0 to 4.
    const WiringFamilyLayout &family = kWiringFamilies[familyIndex];
    fillListRows(model, records.size(), shownLayout.headers.size(), [&](const auto &set) {
        for (int row = 0; row < records.size(); ++row) {
            // Both callbacks below advance this one counter, so an absent value still takes up its
            // column. A value, an absence and a value after the time land in columns 1, 2 and 3.
            int column = 0;
            set(row, column++, textCell(recordTimeText(records[row].time)));
            pqRowValues(
                records[row], family, shownLayout, [&](double v) { set(row, column++, numberCell(v)); },
                [&] { set(row, column++, textCell(kAbsent)); });
        }
    });
}

QString PQSummaryTableView::exportPageToExcel(QWidget *, QStandardItemModel *)
{
    // Both parameters are ignored: the export takes the view's own model.
    return exportShownPage({model}, {}, QString(), PageExportNotes::Outcome);
}

QString PQSummaryTableView::exportAllToExcel(QWidget *)
{
    // One snapshot of the options gives the header and every row; every
    // record is written (a new sheet past a sheet's last row).
    const PqListLayout layout = currentLayout();
    // A wiring code without a family layout has no way to be read into rows; the flag tells the
    // export so.
    const bool writesRows = familyLayoutOf(wiringCode()) != nullptr;
    return exportRecordPages(layout.headers, writesRows, [&](const QVector<PQSummaryRecord> &pageRecords) {
        dispatchWiringFamily(
            wiringCode(), this,
            std::array<void (PQSummaryTableView::*)(const QVector<PQSummaryRecord> &, const PqListLayout &),
                       5>{
                &PQSummaryTableView::writeExcelRowsWiring2, &PQSummaryTableView::writeExcelRowsWiring4,
                &PQSummaryTableView::writeExcelRowsWiring8, &PQSummaryTableView::writeExcelRowsWiring7,
                &PQSummaryTableView::writeExcelRowsWiring9},
            pageRecords, layout);
    });
}

void PQSummaryTableView::writeExcelRows(int familyIndex, const QVector<PQSummaryRecord> &recs,
                                        const PqListLayout &layout)
{
    // Uses the layout passed in, not shownLayout, because the options may have changed since the
    // page was drawn.
    const WiringFamilyLayout &family = kWiringFamilies[familyIndex];
    QVector<ExcelValue> row;
    // One buffer serves all records of the page, with room for a full row from the start.
    row.reserve(layout.headers.size());
    for (const PQSummaryRecord &r : recs) {
        row.clear();
        row.append(ExcelValue(recordTimeText(r.time)));
        // The first quantity, in column 2, as its text.
        pqRowValues(
            r, family, layout,
            [&](double v) {
                // A size of 1 means that only the time is in the row, so this is the second cell.
                // If the first quantity is absent, its dashes make the size 2 and no number in
                // that row gets a text.
                row.append(row.size() == 1 ? ExcelValue(listCellValue(v), valueText(v))
                                           : ExcelValue(listCellValue(v)));
            },
            [&] { row.append(ExcelValue(kAbsent)); });
        writeExcelRow(row);
    }
}

bool PQSummaryTableView::addToPicReport()
{
    return storePicture(view, windowTitle());
}
