/*
 * Shows frequency records page by page in a table of three columns and writes them to Excel. The
 * constructor builds the form and model, joins them, then opens the file and loads a page;
 * showRecords fills the rows from the member records. The export gets its pages through a callback
 * and shares the header texts with the table, so a changed column must be changed in headerTexts,
 * showRecords and the export's row alike.
 */
#include "views/pq/freqtable.h"

#include "views/common/listcellvalue.h"
#include "views/common/listpage.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/pq/pqlistform.h"
#include "views/pq/pqrecords.h"

#include <QHeaderView>

FreqTable::FreqTable(QWidget *parent, int part, const FILE_INFO &file)
    : RecordListView(parent, tr("正在打开电能质量频率数据列表,请稍后......"), readFrequencyRecords,
                     kRecordsPerPage, part == kTaskPart, part)
{
    partNumber = part;
    view = addListForm(this, "FreqTable", QSize(800, 600));
    setWindowTitle(tr("Form"));
    model = new StandardItemModelForVAHTable;
    setListTable(view, model);
    exportPhaseColumn = false; // column 1 holds values
    // showRecords writes through model and view, so both are set before a page is loaded.
    openRecords(file, 0);
    loadPage();
    connectToMainWindow(parent);
}

FreqTable::~FreqTable()
{
    // The model was created without a parent, so the destructor releases it.
    delete model;
}

QStringList FreqTable::headerTexts()
{
    return {tr("事件发生时间"), tr("频率(Hz)"), tr("频率偏差(Hz)")};
}

int FreqTable::initHeaderLabels()
{
    const QStringList headers = headerTexts();
    setHeader(headers, headers);
    return headers.size();
}

// Every wiring code shows its frequency records.
void FreqTable::showRecords()
{
    // Has to come before the fill: it clears the model, and columnCount() on the next line is 3
    // only once the labels are set.
    initHeaderLabels();
    fillListRows(model, records.size(), model->columnCount(), [&](const auto &set) {
        for (int row = 0; row < records.size(); ++row) {
            const FrequencyRecord &r = records[row];
            set(row, 0, textCell(recordTimeText(r.time)));
            set(row, 1, numberCell(double(pq::floatAt(r, pq::kFrequency))));
            set(row, 2, numberCell(double(pq::floatAt(r, pq::kFrequencyDeviation))));
        }
    });
    // The header's widths, the frequencies shown whole (its header alone is
    // narrower than "50.0000").
    widths.give(view);
    showPageNumber();
}

QString FreqTable::exportAllToExcel(QWidget *)
{
    // The rows must come from pageRecords; the member records belongs to the page on screen.
    return exportRecordPages(headerTexts(), true, [&](const QVector<FrequencyRecord> &pageRecords) {
        for (const FrequencyRecord &r : pageRecords) {
            // The frequency in column 2 as its text, the deviation as a number.
            const double frequency = double(pq::floatAt(r, pq::kFrequency));
            writeExcelRow(QVector<ExcelValue>{
                ExcelValue(recordTimeText(r.time)),
                ExcelValue(listCellValue(frequency), valueText(frequency)),
                ExcelValue(listCellValue(double(pq::floatAt(r, pq::kFrequencyDeviation))))});
        }
    });
}

bool FreqTable::addToPicReport()
{
    return storePicture(view, windowTitle());
}
