/*
 * Shows voltage, current and frequency records page by page, with one row per record and chosen
 * phase, and exports such rows to Excel. showRecords() first rebuilds the header and keeps its
 * layout in shownLayout, then dispatches on the wiring code to the fill of one family, which reads
 * that layout. The export computes a layout of its own and does not use the one on screen. Both
 * paths take their values from vahRowValues(), so columns come in the same order in each.
 */
#include "views/vah/vahtableview.h"

#include "framework/settings.h"
#include "ui_vahtableview.h"
#include "views/common/itemdelegates.h"
#include "views/common/listpage.h"
#include "views/common/listtablemodel.h"
#include "views/common/narrowedtext.h"
#include "views/common/recordtime.h"
#include "views/common/wiringfamily.h"
#include "views/vah/vahdisplayoptionsdialog.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <cmath>

VAHTableView::VAHTableView(QWidget *parent, const FILE_INFO &file) : VAHTableView(parent, false, file) {}

// Data part 0 of a task holds its voltage, current and frequency records.
VAHTableView::VAHTableView(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : RecordListView(parent, tr("正在打开电参量数据列表,请稍后......"), readVahRecords, kRecordsPerPage,
                     fromTask, 0),
      ui(new Ui::VAHTableView)
{
    initView(parent, file);
}

// Builds a sample table without opening a file or creating an options dialog; the export checks
// for that dialog and returns an empty string without it.
VAHTableView::VAHTableView(QWidget *parent)
    : RecordListView(parent, QString(), readVahRecords, kRecordsPerPage), ui(new Ui::VAHTableView)
{
    ui->setupUi(this);
    model = new StandardItemModelForVAHTable;
    delegate = new ItemDelegateForVAHTable;
    model->setHorizontalHeaderLabels(
        {tr("事件发生时间"), tr("通道"), "Max.Vrms", "Avg.Vrms", "Min.Vrms", "Max.V pk", "Avg.V pk",
         "Min.V pk",         "Max.V CF", "Avg.V CF", "Min.V CF", "Hz",       "Max.Arms", "Avg.Arms",
         "Min.Arms",         "Max.A pk", "Avg.A pk", "Min.A pk", "Max.A CF", "Avg.A CF", "Min.A CF"});
    const QDateTime start(QDate(2014, 1, 3), QTime(12, 0, 0));
    // Times step by two seconds from 12:00:02 to 12:10:00 while the phases cycle through A, B and
    // C.
    for (int i = 0; i < 300; ++i) {
        QList<QStandardItem *> row;
        row << makeTextItem(start.addSecs(2 * (i + 1)).toString("yy-MM-dd hh:mm:ss.zzz"))
            << makePhaseItem(i % 3);
        // The 19 zeros follow the time and channel cells, matching the 21 header labels.
        for (int c = 0; c < 19; ++c)
            row << makeNumberItem(0.0);
        model->appendRow(row);
    }
    ui->tableView->setModel(model);
    ui->tableView->setItemDelegate(delegate);
    connect(ui->tableView->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &VAHTableView::slot_sortByColumn);
}

// The dialog, delegate and model must exist and the file must be open before loadPage(), because
// showing a page reads the options, passes on the delegate and fills the model.
void VAHTableView::initView(QWidget *parent, const FILE_INFO &file)
{
    ui->setupUi(this);
    optionsDialog = new VAHDisplayOptionsDialog(this);
    attachOptions(optionsDialog);
    delegate = new NarrowingDelegate<ItemDelegateForVAHTable>(0); // a whole time in 150 pixels
    model = new StandardItemModelForVAHTable;
    setListTable(ui->tableView, model);
    openRecords(file);
    loadPage();
    connectToMainWindow(parent);
}

// A Qt view does not take ownership of the model or delegate set on it, so both are deleted here.
VAHTableView::~VAHTableView()
{
    delete ui;
    delete model;
    delete delegate;
}

// Reads the options, wiring code and voltage ratio anew on each call. A wiring code without a
// family still gives a header, but no row phases.
VahListLayout VAHTableView::currentLayout() const
{
    return vahListLayout(optionsDialog->options(), familyLayoutOf(wiringCode()), isUnityVoltageRatio());
}

int VAHTableView::initHeaderLabels()
{
    // Must be stored before any fill, since fillPage() takes its columns and phases from here and
    // does not ask the dialog again.
    shownLayout = currentLayout();
    const int columns = showListHeader(shownLayout.columns, delegate);
    headerWidths();
    return columns;
}

void VAHTableView::showRecords()
{
    // Time and channel make up two columns, so a count of 2 or less leaves no values to show; the
    // header has been rebuilt by then, but the fill and page number are skipped.
    if (initHeaderLabels() <= 2)
        return;
    // The position in the array selects the family, so the order 2, 4, 8, 7, 9 must stay as it is.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (VAHTableView::*)(), 5>{
                             &VAHTableView::fillPageWiring2, &VAHTableView::fillPageWiring4,
                             &VAHTableView::fillPageWiring8, &VAHTableView::fillPageWiring7,
                             &VAHTableView::fillPageWiring9});
    fitColumnToTexts(ui->tableView, 1);
    showPageNumber();
}

// The five fills take no argument so that they fit the dispatch array. The number they pass is an
// index into kWiringFamilies, not a wiring code.
void VAHTableView::fillPageWiring2()
{
    fillPage(0);
}
void VAHTableView::fillPageWiring4()
{
    fillPage(1);
}
void VAHTableView::fillPageWiring8()
{
    fillPage(2);
}
void VAHTableView::fillPageWiring7()
{
    fillPage(3);
}
void VAHTableView::fillPageWiring9()
{
    fillPage(4);
}

// The family must be the one shownLayout was built for: a phase it lacks has no valid slot, and
// the reader would compute a wrong offset.
void VAHTableView::fillPage(int familyIndex)
{
    // The reader fixes the block stride. For three phases it is 4 + 24 x 3 = 76, so the average U
    // pk of B in slot 1 lies at 76 + 4 + 24 + 8 = 112.
    const VahRecordReader reader(kWiringFamilies[familyIndex]);
    const VahListLayout &layout = shownLayout;
    const int columns = layout.columns.headers.size();
    // 100 records with A, B and N chosen give 300 rows, three in a row per record. Without row
    // phases the count is 0 and the header stands alone.
    fillListRows(model, records.size() * layout.rowPhases.size(), columns, [&](const auto &set) {
        int row = 0;
        for (const VahRecord &r : records) {
            const QString time = recordTimeText(r.time);
            for (int phase : layout.rowPhases) {
                int column = 0;
                set(row, column++, textCell(time));
                set(row, column++, phaseCell(phase));
                // Carries on at column 2, after time and channel. Cells are placed purely by call
                // order, which is the order of the value columns.
                auto put = [&](double v) { set(row, column++, numberCell(v)); };
                vahRowValues(r, reader, layout, phase, put);
                ++row;
            }
        }
    });
}

void VAHTableView::slot_sortByColumn(int column)
{
    sortByColumn(column);
}

// A new choice can add or remove rows as well as columns, so the page is loaded again instead of
// hiding columns.
void VAHTableView::slot_displayOptionChange()
{
    loadPage();
}

bool VAHTableView::addToPicReport()
{
    return storePicture(ui->tableView, tr("VAH 数据列表"));
}

void VAHTableView::showTrends()
{
    requestSibling(1);
}

QString VAHTableView::exportAllToExcel(QWidget *)
{
    if (!optionsDialog)
        return QString(); // the sample table exports nothing
    // One snapshot of the options gives the header and every row.
    const VahListLayout layout = currentLayout();
    // Without a family (no settings, wiring code 10) or without a phase
    // that gets rows the pages are read and the header is saved alone.
    const int wiring = wiringCode();
    // Rows need a family, which gives the record stride, and at least one phase. The wiring code
    // is held in a local so that this test and the dispatch of every page agree.
    const bool writesRows = familyLayoutOf(wiring) && !layout.rowPhases.isEmpty();
    return exportRecordPages(layout.columns.headers, writesRows, [&](const QVector<VahRecord> &pageRecords) {
        dispatchWiringFamily(
            wiring, this,
            std::array<void (VAHTableView::*)(const QVector<VahRecord> &, const VahListLayout &), 5>{
                &VAHTableView::writeExcelRowsWiring2, &VAHTableView::writeExcelRowsWiring4,
                &VAHTableView::writeExcelRowsWiring8, &VAHTableView::writeExcelRowsWiring7,
                &VAHTableView::writeExcelRowsWiring9},
            pageRecords, layout);
    });
}

// These use the same family indexes as the page fills, but receive records and layout as
// arguments, so the page on screen plays no part.
void VAHTableView::writeExcelRowsWiring2(const QVector<VahRecord> &r, const VahListLayout &l)
{
    writeExcelRows(0, r, l);
}
void VAHTableView::writeExcelRowsWiring4(const QVector<VahRecord> &r, const VahListLayout &l)
{
    writeExcelRows(1, r, l);
}
void VAHTableView::writeExcelRowsWiring8(const QVector<VahRecord> &r, const VahListLayout &l)
{
    writeExcelRows(2, r, l);
}
void VAHTableView::writeExcelRowsWiring7(const QVector<VahRecord> &r, const VahListLayout &l)
{
    writeExcelRows(3, r, l);
}
void VAHTableView::writeExcelRowsWiring9(const QVector<VahRecord> &r, const VahListLayout &l)
{
    writeExcelRows(4, r, l);
}

void VAHTableView::writeExcelRows(int familyIndex, const QVector<VahRecord> &recs,
                                  const VahListLayout &layout)
{
    // Indexed by phase number, not by slot: family 7 stores N in slot 1, yet its letter is at
    // index 3.
    static const QString kLetters[4] = {"A", "B", "C", "N"};
    const VahRecordReader reader(kWiringFamilies[familyIndex]);
    QVector<ExcelValue> row;
    row.reserve(2 + layout.columns.values.size());
    for (const VahRecord &r : recs) {
        const QString time = recordTimeText(r.time);
        // Has to come before the record's first row, because it announces how many rows are about
        // to follow.
        keepExcelRowsTogether(layout.rowPhases.size()); // a record's rows share a sheet
        for (int phase : layout.rowPhases) {
            // The buffer is shared by all rows, so without this the previous phase's cells would
            // stay in front.
            row.clear();
            row.append(ExcelValue(time));
            row.append(ExcelValue(kLetters[phase]));
            // Four decimals, as a float: the value the list text stands for.
            auto put = [&](double v) { row.append(ExcelValue(double(float(std::round(v * 1e4) / 1e4)))); };
            // A reading of 230.12346 leaves put as 230.1235, narrowed to the nearest float and
            // widened again; halves round away from zero.
            vahRowValues(r, reader, layout, phase, put);
            writeExcelRow(row);
        }
    }
}
