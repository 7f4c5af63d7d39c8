#include "views/flicker/flickertable.h"

#include "ui_flickertable.h"
#include "views/common/itemdelegates.h"
#include "views/common/listgrid.h"
#include "views/common/listpage.h"
#include "views/common/listrowheader.h"
#include "views/common/listtablemodel.h"
#include "views/common/narrowedtext.h"
#include "views/common/pagenumberlabel.h"
#include "views/common/recordrows.h"
#include "views/common/wiringfamily.h"
#include "views/flicker/flickerdisplayoptionsdialog.h"

#include <QHeaderView>
#include <array>

FlickerTable::FlickerTable(QWidget *parent)
    : FlickerView(parent, tr("正在打开闪变数据列表,请稍后......"), -1, 2), ui(new Ui::FlickerTable)
{
    setupForm();
}

FlickerTable::FlickerTable(QWidget *parent, const FILE_INFO &file, int source)
    : FlickerView(parent, tr("正在打开闪变数据列表,请稍后......"), source, 2), ui(new Ui::FlickerTable)
{
    initView(parent, file);
}

void FlickerTable::setupForm()
{
    ui->setupUi(this);
    for (int list = 0; list < 3; ++list) {
        pageLabels[list] = PageNumberLabel::inCorner(table(list)); // a number of any length stays readable
        ListRowHeader::install(table(list));
        ListGrid::install(table(list));
    }
}

void FlickerTable::initView(QWidget *parent, const FILE_INFO &file)
{
    setupForm();
    canExportExcel = true;
    // A power-quality file shows its 1-minute list once it holds records.
    if (source() == 1)
        ui->tableView1M->hide();
    optionsDialog = new FlickerDisplayOptionsDialog(this);
    attachOptions(optionsDialog, OptionsModality::Modeless);
    delegate = new NarrowingDelegate<ItemDelegateForVAHTable>(0); // a whole time in 150 pixels
    for (StandardItemModelForVAHTable *&m : models)
        m = new StandardItemModelForVAHTable;
    openFlicker(file, 0, 7);
    loadPage();
    connect(ui->tableView1M->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &FlickerTable::slot_sortByColumn1M);
    connect(ui->tableView10M->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &FlickerTable::slot_sortByColumn10M);
    connect(ui->tableView2H->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &FlickerTable::slot_sortByColumn2H);
    connectToMainWindow(parent);
}

FlickerTable::~FlickerTable()
{
    for (PageNumberLabel *l : pageLabels)
        if (l)
            delete l->parentWidget(); // the corner widgets; deleting detaches them
    delete ui;
    for (StandardItemModelForVAHTable *m : models)
        delete m;
    delete delegate;
}

QTableView *FlickerTable::table(int list) const
{
    QTableView *const tables[3] = {ui->tableView1M, ui->tableView10M, ui->tableView2H};
    return tables[list];
}

QStringList FlickerTable::headerOf(int list, const FlickerOptions &o) const
{
    QStringList h = {tr("事件发生时间"), tr("通道")};
    if (o.any(list))
        h << tr(kFlickerLists[list].title);
    return h;
}

int FlickerTable::initHeaderLabels()
{
    const FlickerOptions o = optionsDialog->options();
    int widest = 0;
    for (int list = 0; list < 3; ++list) {
        const QStringList h = headerOf(list, o);
        // The same header keeps the rows for the fill to refill in place.
        if (!hasListHeader(models[list], h)) {
            models[list]->clear();
            models[list]->setHorizontalHeaderLabels(h);
        }
        showListModel(table(list), models[list]);
        table(list)->setItemDelegate(delegate);
        widest = std::max(widest, int(h.size()));
    }
    return widest;
}

// giveHeaderWidths (listpage.h) on the three lists.
void FlickerTable::headerWidths()
{
    for (int list = 0; list < 3; ++list)
        giveHeaderWidths(table(list));
}

void FlickerTable::showLists()
{
    const ListPageState kept[3] = {ListPageState(table(0)), ListPageState(table(1)), ListPageState(table(2))};
    if (initHeaderLabels() <= 2) {
        headerWidths();
        return;
    }
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (FlickerTable::*)(), 5>{
                             &FlickerTable::fillPageWiring2, &FlickerTable::fillPageWiring4,
                             &FlickerTable::fillPageWiring8, &FlickerTable::fillPageWiring7,
                             &FlickerTable::fillPageWiring9});
    for (int list = 0; list < 3; ++list) {
        // The header's widths, a text they would cut shown whole.
        widths[list].give(table(list));
        pageLabels[list]->setPageText(QString::number(page + 1));
        kept[list].restore();
    }
}

// The families differ in the phases they show and in the gates of family 8.
void FlickerTable::fillPageWiring2()
{
    fillPage(0);
}
void FlickerTable::fillPageWiring4()
{
    fillPage(1);
}
void FlickerTable::fillPageWiring8()
{
    fillPage(2);
}
void FlickerTable::fillPageWiring7()
{
    fillPage(3);
}
void FlickerTable::fillPageWiring9()
{
    fillPage(4);
}

void FlickerTable::fillPage(int familyIndex)
{
    const FlickerOptions o = optionsDialog->options();
    const FlickerFamily &family = kFlickerFamilies[familyIndex];
    for (int list = 0; list < 3; ++list) {
        // A list without records leaves its table as it was, empty.
        if (m_lists.size(list) == 0) {
            models[list]->removeRows(0, models[list]->rowCount());
            continue;
        }
        const bool open = o.gate(list, familyIndex);
        table(list)->setVisible(open);
        if (!open) {
            models[list]->removeRows(0, models[list]->rowCount());
            continue;
        }
        QVector<int> phases;
        for (int i = 0; i < family.count; ++i)
            if (o.box[list][family.phases[i]])
                phases.append(family.phases[i]);
        const auto value = [&](const auto &r, int, int phase, const auto &put) {
            put(numberCell(double(flickerValue(r, phase))));
        };
        const int columns = headerOf(list, o).size();
        if (list == 0)
            fillRecordRows(models[0], m_lists.minute, phases, columns, value);
        else if (list == 1)
            fillRecordRows(models[1], m_lists.pst, phases, columns, value);
        else
            fillRecordRows(models[2], m_lists.plt, phases, columns, value);
    }
}

void FlickerTable::sortTable(int list, int column)
{
    table(list)->sortByColumn(column, table(list)->horizontalHeader()->sortIndicatorOrder());
}

void FlickerTable::slot_sortByColumn1M(int column)
{
    sortTable(0, column);
}
void FlickerTable::slot_sortByColumn10M(int column)
{
    sortTable(1, column);
}
void FlickerTable::slot_sortByColumn2H(int column)
{
    sortTable(2, column);
}

void FlickerTable::slot_displayOptionChange()
{
    loadPage();
}

void FlickerTable::showTrends()
{
    requestSibling(1);
}

bool FlickerTable::addToPicReport()
{
    return storePicture(this, windowTitle());
}

// One empty row after the 1-minute block, two after the 10-minute block.
QString FlickerTable::exportPageToExcel(QWidget *, QStandardItemModel *)
{
    if (!optionsDialog)
        return QString(); // the bare form exports nothing
    return exportShownPage({models[0], models[1], models[2]}, {1, 2}, tr("闪变"));
}

// The 1-minute list page by page under its header, then the 10-minute list
// under its header, then the 2-hour list; one snapshot of the options.
QString FlickerTable::exportAllToExcel(QWidget *)
{
    if (!optionsDialog)
        return QString();
    const FlickerOptions o = optionsDialog->options();
    QStringList headers[3];
    int pages = 0;
    const uint64_t sizes[3] = {fileBytes, fileBytes2, fileBytes3};
    for (int list = 0; list < 3; ++list) {
        // A list that never built its header (no page held records) writes none.
        if (models[list]->columnCount() > 0)
            headers[list] = headerOf(list, o);
        pages += std::max(0, lastPageIndex(sizes[list], uint64_t(kFlickerLists[list].perPage) *
                                                            uint64_t(kFlickerLists[list].recordSize)) +
                                 1);
    }
    const std::array<void (FlickerTable::*)(const QVector<FlickerRecord1M> &, const FlickerOptions &), 5>
        writers1M{&FlickerTable::writeExcelRows1MWiring2, &FlickerTable::writeExcelRows1MWiring4,
                  &FlickerTable::writeExcelRows1MWiring8, &FlickerTable::writeExcelRows1MWiring7,
                  &FlickerTable::writeExcelRows1MWiring9};
    const std::array<void (FlickerTable::*)(const QVector<FlickerRecordPst> &, const FlickerOptions &), 5>
        writers10M{&FlickerTable::writeExcelRows10MWiring2, &FlickerTable::writeExcelRows10MWiring4,
                   &FlickerTable::writeExcelRows10MWiring8, &FlickerTable::writeExcelRows10MWiring7,
                   &FlickerTable::writeExcelRows10MWiring9};
    const std::array<void (FlickerTable::*)(const QVector<FlickerRecordPlt> &, const FlickerOptions &), 5>
        writers2H{&FlickerTable::writeExcelRows2HWiring2, &FlickerTable::writeExcelRows2HWiring4,
                  &FlickerTable::writeExcelRows2HWiring8, &FlickerTable::writeExcelRows2HWiring7,
                  &FlickerTable::writeExcelRows2HWiring9};
    // Without a family, or with every list's gate closed, the pages are read
    // and no row is written.
    const int familyIndex = familyIndexOf(wiringCode());
    const bool writes =
        familyIndex >= 0 && (o.gate(0, familyIndex) || o.gate(1, familyIndex) || o.gate(2, familyIndex));
    int list = 0, listPage = 0, absent = 0;
    FlickerPage read;
    // Each call (on the export's worker thread) writes one page of the
    // current list, after the header of the next list once the current one
    // has ended; 0 once all have ended. A list without its data part is its
    // header alone; a part that is there but cannot be read, or a file with
    // none of the three parts left, fails the export.
    return exportAllPages(this, headers[0], pages, [&](int) {
        while (list < 3) {
            uint64_t listBytes = 1;
            int n = readListPage(list, listPage, read, listBytes);
            if (n < 0 && listPage == 0 && partAbsent(list)) {
                n = 0;
                ++absent;
            }
            if (n < 0) {
                exportFailedPart = part(list);
                return n;
            }
            if (n > 0) {
                ++listPage;
                if (writes && list == 0)
                    dispatchWiringFamily(wiringCode(), this, writers1M, read.minute, o);
                else if (writes && list == 1)
                    dispatchWiringFamily(wiringCode(), this, writers10M, read.pst, o);
                else if (writes)
                    dispatchWiringFamily(wiringCode(), this, writers2H, read.plt, o);
                return read.size(list);
            }
            if (++list < 3) {
                QVector<ExcelValue> header;
                for (const QString &h : headers[list])
                    header << ExcelValue(h);
                if (!header.isEmpty())
                    writeExcelRow(header);
                listPage = 0;
            }
        }
        if (absent == 3) {
            // No part left: the first that was there when the view opened
            // names the file gone, else the file never held one.
            exportFailedPart = part(0);
            for (int l = 2; l >= 0; --l)
                if (partReadableWhenOpened(part(l)))
                    exportFailedPart = part(l);
            return -1;
        }
        return 0;
    });
}

void FlickerTable::writeExcelRows1MWiring2(const QVector<FlickerRecord1M> &r, const FlickerOptions &o)
{
    writeExcelRows(r, 0, 0, o);
}
void FlickerTable::writeExcelRows1MWiring4(const QVector<FlickerRecord1M> &r, const FlickerOptions &o)
{
    writeExcelRows(r, 0, 1, o);
}
void FlickerTable::writeExcelRows1MWiring8(const QVector<FlickerRecord1M> &r, const FlickerOptions &o)
{
    writeExcelRows(r, 0, 2, o);
}
void FlickerTable::writeExcelRows1MWiring7(const QVector<FlickerRecord1M> &r, const FlickerOptions &o)
{
    writeExcelRows(r, 0, 3, o);
}
void FlickerTable::writeExcelRows1MWiring9(const QVector<FlickerRecord1M> &r, const FlickerOptions &o)
{
    writeExcelRows(r, 0, 4, o);
}
void FlickerTable::writeExcelRows10MWiring2(const QVector<FlickerRecordPst> &r, const FlickerOptions &o)
{
    writeExcelRows(r, 1, 0, o);
}
void FlickerTable::writeExcelRows10MWiring4(const QVector<FlickerRecordPst> &r, const FlickerOptions &o)
{
    writeExcelRows(r, 1, 1, o);
}
void FlickerTable::writeExcelRows10MWiring8(const QVector<FlickerRecordPst> &r, const FlickerOptions &o)
{
    writeExcelRows(r, 1, 2, o);
}
void FlickerTable::writeExcelRows10MWiring7(const QVector<FlickerRecordPst> &r, const FlickerOptions &o)
{
    writeExcelRows(r, 1, 3, o);
}
void FlickerTable::writeExcelRows10MWiring9(const QVector<FlickerRecordPst> &r, const FlickerOptions &o)
{
    writeExcelRows(r, 1, 4, o);
}
void FlickerTable::writeExcelRows2HWiring2(const QVector<FlickerRecordPlt> &r, const FlickerOptions &o)
{
    writeExcelRows(r, 2, 0, o);
}
void FlickerTable::writeExcelRows2HWiring4(const QVector<FlickerRecordPlt> &r, const FlickerOptions &o)
{
    writeExcelRows(r, 2, 1, o);
}
void FlickerTable::writeExcelRows2HWiring8(const QVector<FlickerRecordPlt> &r, const FlickerOptions &o)
{
    writeExcelRows(r, 2, 2, o);
}
void FlickerTable::writeExcelRows2HWiring7(const QVector<FlickerRecordPlt> &r, const FlickerOptions &o)
{
    writeExcelRows(r, 2, 3, o);
}
void FlickerTable::writeExcelRows2HWiring9(const QVector<FlickerRecordPlt> &r, const FlickerOptions &o)
{
    writeExcelRows(r, 2, 4, o);
}

// Once its list's gate is open a writer writes every phase of the family.
template <class R>
void FlickerTable::writeExcelRows(const QVector<R> &records, int list, int familyIndex,
                                  const FlickerOptions &o)
{
    if (!o.gate(list, familyIndex))
        return;
    const FlickerFamily &family = kFlickerFamilies[familyIndex];
    writeRecordRows(*this, records, QVector<int>(family.phases, family.phases + family.count),
                    [](const R &r, int phase, QVector<ExcelValue> &row) {
                        row.append(ExcelValue(listNumber(double(flickerValue(r, phase)))));
                    });
}
