#include "views/vah/vahtableview.h"

#include "framework/picreportelement.h"
#include "framework/settings.h"
#include "framework/statusmessage.h"
#include "ui_vahtableview.h"
#include "views/common/itemdelegates.h"
#include "views/common/listtablemodel.h"
#include "views/common/pagedread.h"
#include "views/common/recordtime.h"
#include "views/common/viewconnect.h"
#include "views/common/wiringfamily.h"
#include "views/vah/vahdisplayoptionsdialog.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <cmath>

VAHTableView::VAHTableView(QWidget *parent, const FILE_INFO &file) : QWidget(parent), ui(new Ui::VAHTableView)
{
    showStatusMessage(parent, tr("正在打开电参量数据列表,请稍后......"), 500);
    initView(parent, file);
}

VAHTableView::VAHTableView(QWidget *parent, bool fromTask, const FILE_INFO &file)
    : QWidget(parent), ui(new Ui::VAHTableView)
{
    showStatusMessage(parent, tr("正在打开电参量数据列表,请稍后......"), 500);
    setFromTask(fromTask);
    if (fromTask)
        partNumber = 0; // part 0 of a task holds its voltage, current and frequency records
    initView(parent, file);
}

VAHTableView::VAHTableView(QWidget *parent) : QWidget(parent), ui(new Ui::VAHTableView)
{
    ui->setupUi(this);
    model = new StandardItemModelForVAHTable;
    delegate = new ItemDelegateForVAHTable;
    model->setHorizontalHeaderLabels(
        {tr("事件发生时间"), tr("通道"), "Max.Vrms", "Avg.Vrms", "Min.Vrms", "Max.V pk", "Avg.V pk",
         "Min.V pk",         "Max.V CF", "Avg.V CF", "Min.V CF", "Hz",       "Max.Arms", "Avg.Arms",
         "Min.Arms",         "Max.A pk", "Avg.A pk", "Min.A pk", "Max.A CF", "Avg.A CF", "Min.A CF"});
    const QDateTime start(QDate(2014, 1, 3), QTime(12, 0, 0));
    for (int i = 0; i < 300; ++i) {
        QList<QStandardItem *> row;
        row << makeTextItem(start.addSecs(2 * (i + 1)).toString("yy-MM-dd hh:mm:ss.zzz"))
            << makePhaseItem(i % 3);
        for (int c = 0; c < 19; ++c)
            row << makeNumberItem(0.0);
        model->appendRow(row);
    }
    ui->tableView->setModel(model);
    ui->tableView->setItemDelegate(delegate);
    connect(ui->tableView->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &VAHTableView::slot_sortByColumn);
}

void VAHTableView::initView(QWidget *parent, const FILE_INFO &file)
{
    ui->setupUi(this);
    pageLabel = new QLabel(QString());
    ui->tableView->setCornerWidget(pageLabel);
    canExportExcel = true;
    fullPageBytes = kRecordsPerPage * sizeof(VahRecord);
    optionsDialog = new VAHDisplayOptionsDialog(this);
    optionsDialog->setModal(true);
    delegate = new ItemDelegateForVAHTable;
    model = new StandardItemModelForVAHTable;
    this->file = file;
    setStorePath(parentPath());
    readSettings(storePath(), file, 0);
    loadPage();

    connect(ui->tableView->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &VAHTableView::slot_sortByColumn);
    connectViewToMainWindow(this, parent);
    connect(optionsDialog, &QDialog::rejected, this, &VAHTableView::slot_displayOptionChange);
}

VAHTableView::~VAHTableView()
{
    delete pageLabel; // owned by the table view as its corner widget; deleting detaches it
    delete optionsDialog;
    emit emit_closeingSubwindow_signals(tabIndex());
    delete ui;
    delete model;
    delete delegate;
}

void VAHTableView::closeView()
{
    close();
}

void VAHTableView::save() {}

void VAHTableView::showDisplayOptions()
{
    if (optionsDialog)
        optionsDialog->show();
}

int VAHTableView::readPage(int p, QVector<VahRecord> &out, uint32_t &fileSize, uint32_t &pageSize)
{
    return readViewPage(readVahRecords, storePath(), file, out, p, partNumber, fileSize, pageSize);
}

bool VAHTableView::showPage(int p)
{
    if (!takeViewPage(readVahRecords, storePath(), file, p, partNumber, page, records, fileBytes, pageBytes))
        return false;
    showRecords();
    return true;
}

void VAHTableView::loadPage()
{
    showPage(page);
}

void VAHTableView::pageUp()
{
    if (page > 0)
        showPage(page - 1);
}

void VAHTableView::pageDown()
{
    if (records.size() >= kRecordsPerPage)
        showPage(page + 1);
}

VahListLayout VAHTableView::currentLayout() const
{
    return vahListLayout(optionsDialog->options(), familyLayoutOf(wiringCode()), isUnityVoltageRatio());
}

int VAHTableView::initHeaderLabels()
{
    shownLayout = currentLayout();
    model->clear();
    model->setHorizontalHeaderLabels(shownLayout.columns.headers);
    setHeaderLabels(model, shownLayout.columns.tips);
    ui->tableView->setModel(model);
    ui->tableView->setItemDelegate(delegate);
    ui->tableView->setColumnWidth(0, 150);
    ui->tableView->resizeColumnToContents(1);
    return shownLayout.columns.headers.size();
}

void VAHTableView::showRecords()
{
    if (initHeaderLabels() <= 2)
        return;
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (VAHTableView::*)(), 5>{
                             &VAHTableView::fillPageWiring2, &VAHTableView::fillPageWiring4,
                             &VAHTableView::fillPageWiring8, &VAHTableView::fillPageWiring7,
                             &VAHTableView::fillPageWiring9});
    ui->tableView->resizeColumnToContents(1);
    pageLabel->setText(QString::number(page + 1));
}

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

void VAHTableView::fillPage(int familyIndex)
{
    const VahRecordReader reader(kWiringFamilies[familyIndex]);
    const VahListLayout &layout = shownLayout;
    const int columns = layout.columns.headers.size();
    model->setRowCount(records.size() * layout.rowPhases.size());
    model->setColumnCount(columns);
    int row = 0;
    for (const VahRecord &r : records) {
        const QString time = recordTimeText(r.time);
        for (int phase : layout.rowPhases) {
            int column = 0;
            model->setItem(row, column++, makeTextItem(time));
            model->setItem(row, column++, makePhaseItem(phase));
            auto put = [&](double v) { model->setItem(row, column++, makeNumberItem(v)); };
            vahRowValues(r, reader, layout, phase, put);
            ++row;
        }
    }
}

void VAHTableView::slot_sortByColumn(int column)
{
    ui->tableView->sortByColumn(column, ui->tableView->horizontalHeader()->sortIndicatorOrder());
}

void VAHTableView::slot_displayOptionChange()
{
    loadPage();
}

bool VAHTableView::addToPicReport()
{
    SubWindow::addToPicReport();
    auto *element = new PicReportElement;
    element->pixmap = ui->tableView->grab();
    element->texts << tr("VAH 数据列表") << tr("接线方式: ") + wiringModeName(wiringCode());
    saveReportElement(element);
    delete element;
    return false;
}

void VAHTableView::showTrends()
{
    emit emit_viewFile_signals(file, 1, fromTask);
}

QString VAHTableView::exportPageToExcel(QWidget *, QStandardItemModel *)
{
    return SubWindow::exportPageToExcel(this, model);
}

QString VAHTableView::exportAllToExcel(QWidget *)
{
    if (!optionsDialog)
        return QString(); // the sample table exports nothing
    // One snapshot of the options gives the header and every row.
    const VahListLayout layout = currentLayout();
    const int last = lastPageIndex(fileBytes, fullPageBytes);
    // The export reads with its own records and counters; the view's page
    // state is not touched.
    QVector<VahRecord> pageRecords;
    uint32_t exportFileBytes = fileBytes, exportPageBytes = pageBytes;
    // Without a family (no settings, wiring code 10) or without a phase
    // that gets rows there is nothing to write: the export says so.
    const bool writesRows = familyLayoutOf(wiringCode()) && !layout.rowPhases.isEmpty();
    return exportAllPages(this, layout.columns.headers, last + 1, [&](int p) {
        if (!writesRows)
            return 0;
        const int n = readPage(p, pageRecords, exportFileBytes, exportPageBytes);
        if (n > 0)
            dispatchWiringFamily(
                wiringCode(), this,
                std::array<void (VAHTableView::*)(const QVector<VahRecord> &, const VahListLayout &), 5>{
                    &VAHTableView::writeExcelRowsWiring2, &VAHTableView::writeExcelRowsWiring4,
                    &VAHTableView::writeExcelRowsWiring8, &VAHTableView::writeExcelRowsWiring7,
                    &VAHTableView::writeExcelRowsWiring9},
                pageRecords, layout);
        return n;
    });
}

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
    static const QString kLetters[4] = {"A", "B", "C", "N"};
    const VahRecordReader reader(kWiringFamilies[familyIndex]);
    QVector<ExcelValue> row;
    row.reserve(2 + layout.columns.values.size());
    for (const VahRecord &r : recs) {
        const QString time = recordTimeText(r.time);
        for (int phase : layout.rowPhases) {
            row.clear();
            row.append(ExcelValue(time));
            row.append(ExcelValue(kLetters[phase]));
            // Four decimals, as a float: the value the list text stands for.
            auto put = [&](double v) { row.append(ExcelValue(double(float(std::round(v * 1e4) / 1e4)))); };
            vahRowValues(r, reader, layout, phase, put);
            writeExcelRow(row);
        }
    }
}
