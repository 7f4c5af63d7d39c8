// The flicker list inside a real main window on fixture stores: the three
// lists of each source, paged together, their rows per wiring family and
// options, sorting, both exports read back with openpyxl, the picture piece.
#include "framework/picreportelement.h"
#include "framework/settings.h"
#include "tests/views/flicker/flickerfixture.h"
#include "views/common/listtablemodel.h"
#include "views/flicker/flickerdisplayoptionsdialog.h"
#include "views/flicker/flickertable.h"
#include "views/flicker/flickertrends.h"

#include "store/records.h"
#include "store/textfield.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTranslator>
#include <QtTest>
#include <memory>

namespace {
// Indexed by list 0..2. The same text heads the value column in the table and, behind "s:", in the
// exported workbooks.
const char *const kTitles[3] = {"1分钟闪变", "10分钟闪变", "2小时闪变"};
const int kMinutes[3] = {1, 10, 120};

// Repeats the time formula of flickerRecords, so an expected cell follows from the indexes alone:
// list 1, record 2 lies 60 * 10 * 2 = 1200 seconds after fixtureTime(0).
QString timeText(int list, int record)
{
    return fixtureTime(0).addSecs(60 * kMinutes[list] * record).toString("yy-MM-dd hh:mm:ss.zzz");
}

// The three cells of a table row. The channel is the phase number here, while the exports write
// the letters A, B and C. For list 1, record 1, phase 1 the value is 10 + 1 + 0.0625 + 0.5, shown
// as "11.5625".
QStringList row(int list, int record, int phase)
{
    return {timeText(list, record), QString::number(phase),
            QString::number(flickerFixtureValue(list, record, phase), 'f', 4)};
}

// The set is taken by value, so the caller's set keeps its names.
QSet<QString> without(QSet<QString> b, const QStringList &names)
{
    for (const QString &n : names)
        b.remove(n);
    return b;
}

QSet<QString> only(const QStringList &names)
{
    return QSet<QString>(names.begin(), names.end());
}
} // namespace

// Every test builds its own FlickerStore with its own window and files, so the tests don't depend
// on their order. A slot ending in _data supplies the rows for the test of the same name, which
// runs once per row.
class TestFlickerTable : public QObject
{
    Q_OBJECT
private slots:
    void openFromListBuildsBothViews();
    void recordsFromExplicitOffsets();
    void sources_data();
    void sources();
    void threeListsPageTogether();
    void pagingStopsAtTheLongestList();
    void pageDownAsksItsLists_data();
    void pageDownAsksItsLists();
    void lastPageOfItsPart_data();
    void lastPageOfItsPart();
    void rowsByFamilyAndOptions_data();
    void rowsByFamilyAndOptions();
    void sortByTheChannelTwice();
    void pageExportWritesTheThreeBlocks();
    void exportsProposeTheirNames_data();
    void exportsProposeTheirNames();
    void allPagesExportWalksTheThreeLists();
    void allPagesExportGatesAndFamilies_data();
    void allPagesExportGatesAndFamilies();
    void allPagesExportContinuesOnNewSheet();
    void exportsOfMissingParts_data();
    void exportsOfMissingParts();
    void allPagesExportOfAnUnreadablePart_data();
    void allPagesExportOfAnUnreadablePart();
    void exportsCancelledOrFailing();
    void pictureReportPiece();
    void optionsDialogAsBuilt();
    void englishTexts();
    void bareFormAndUnknownSource();
};

// Goes through the window as a user would: opening the file must create the list and the chart
// together. Asking the list for trends afterwards adds a second chart instead of reusing the
// first, hence the count of 2 at the end.
void TestFlickerTable::openFromListBuildsBothViews()
{
    FlickerStore s;
    const FILE_INFO file = s.addFile(2, 600, 60, 5);
    s.window()->openingFile(file);
    auto *list = s.view<FlickerTable>();
    QVERIFY(list && s.view<FlickerTrends>());
    QCOMPARE(list->windowTitle(), SubWindow::windowTitleFor(file, 0));
    QVERIFY(list->windowTitle().contains("闪变 | 数据列表 "));
    // Wiring code 2 shows three phases, so a full page of 600, 60 and 5 records gives 1800, 180
    // and 15 rows. Each of those counts covers the same 10 hours.
    const int rows[3] = {1800, 180, 15};
    for (int l = 0; l < 3; ++l) {
        QCOMPARE(list->tableModel(l)->rowCount(), rows[l]);
        QCOMPARE(modelHeaders(list->tableModel(l)), QStringList({"事件发生时间", "通道", kTitles[l]}));
        QCOMPARE(list->pageNumberLabel(l)->text(), QString("1"));
        // Rows run phase by phase within a record, so row 4 is record 4 / 3 = 1, phase 4 % 3 = 1.
        QCOMPARE(modelRowTexts(list->tableModel(l), 4), row(l, 1, 1));
    }
    QVERIFY(list->isExcelExportable() && !list->isDrawAllDataPossible());
    QStringList tabs;
    // Looks at the widgets inside the sub-windows by class name, which proves that both views sit
    // in the window's tab area and not merely somewhere among its children.
    for (QMdiSubWindow *w : s.window()->findChild<QMdiArea *>()->subWindowList())
        tabs << w->widget()->metaObject()->className();
    QVERIFY(tabs.contains("FlickerTable") && tabs.contains("FlickerTrends"));
    list->showTrends();
    QCOMPARE(s.window()->findChildren<FlickerTrends *>().size(), 2);
}

// Phases at bytes 0, 4 and 8; the flag word of Pst and Plt shows nothing.
void TestFlickerTable::recordsFromExplicitOffsets()
{
    // The 1-minute record is written by hand, not by flickerRecords, with three values that no
    // formula relates. A phase read from the wrong offset would therefore show up as a different
    // number.
    FlickerStore s;
    FixtureEntry e = s.store().addEntry(13, "2018-09-13 10:20:30");
    ByteWriter minute(28);
    minute.f32(0, 1.5f).f32(4, 2.25f).f32(8, 3.125f);
    writeRecordTime(minute, 20, fixtureTime(0));
    s.store().writeDataPart(e, 0, minute.bytes());
    // Sets bits in the flag word of both 10-minute records; the row compared below must still
    // equal the plain fixture value.
    s.store().writeDataPart(e, 1, flickerRecords(1, 2, 0x7F));
    s.store().writeSibling(e, "SET", setFile(2));
    s.window()->openingFile(toFileInfo(e));
    auto *list = s.view<FlickerTable>();
    QCOMPARE(modelRowTexts(list->tableModel(0), 0), QStringList({timeText(0, 0), "0", "1.5000"}));
    QCOMPARE(modelRowTexts(list->tableModel(0), 2), QStringList({timeText(0, 0), "2", "3.1250"}));
    // Two records give six rows; row 4 is record 1, phase 1.
    QCOMPARE(modelRowTexts(list->tableModel(1), 4), row(1, 1, 1));
    QCOMPARE(list->tableModel(2)->rowCount(), 0); // no 2-hour part
}

void TestFlickerTable::sources_data()
{
    // The source tells the view which three data parts hold its lists. The kind of the entry has
    // to match it, since the file is built with exactly the parts named here.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("source");
    QTest::addColumn<QVector<int>>("parts");
    QTest::newRow("own file, parts 0 1 2") << 13 << 0 << QVector<int>{0, 1, 2};
    QTest::newRow("power quality, parts 1 2 3") << 15 << 1 << QVector<int>{1, 2, 3};
    QTest::newRow("task, parts 12 13 14") << 1 << 2 << QVector<int>{12, 13, 14};
}

void TestFlickerTable::sources()
{
    // Builds the view directly with a source instead of opening the file through the window, then
    // checks that each list came from the part expected for that source.
    QFETCH(int, kind);
    QFETCH(int, source);
    QFETCH(QVector<int>, parts);
    FlickerStore s;
    const FILE_INFO file = s.addFlicker(kind, {parts[0], parts[1], parts[2]}, 9, {7, 3, 2});
    // A part the source does not name: junk that must not be read.
    FixtureEntry e = FixtureStore::parse(QByteArray(reinterpret_cast<const char *>(&file), sizeof file));
    // Source 1 starts at part 1, which leaves part 0 unused; neither 0, 1, 2 nor 12, 13, 14
    // contains part 3. The 2800 bytes would make 100 records of 28 bytes, so reading them would
    // upset the row counts below.
    s.store().writeDataPart(e, source == 1 ? 0 : 3, QByteArray(2800, char(0x11)));
    // Declared after the store, so the view is destroyed before the store and its window.
    FlickerTable list(s.window(), file, source);
    // Wiring code 9 shows phases A and B, two rows a record: 7, 3 and 2 records give 14, 6 and 4
    // rows. Row 13 is then record 6, phase 1.
    QCOMPARE(list.tableModel(0)->rowCount(), 14);
    QCOMPARE(list.tableModel(1)->rowCount(), 6);
    QCOMPARE(list.tableModel(2)->rowCount(), 4);
    QCOMPARE(modelRowTexts(list.tableModel(0), 13), row(0, 6, 1));
    QCOMPARE(modelRowTexts(list.tableModel(2), 3), row(2, 1, 1));
    for (int l = 0; l < 3; ++l)
        QCOMPARE(list.part(l), parts[l]);
    if (source == 1) {
        QVERIFY(list.windowTitle().contains("电能质量 | 闪变 | 数据列表 "));
        QCOMPARE(list.viewCodeOf(), 7);
    }
    // The 1-minute table shows once its list has records (hidden first for a ".QLT").
    QVERIFY(!list.table(0)->isHidden());
    // The trend chart of the same lists.
    if (source == 1)
        return;
    // The sub-window count is taken first, so that the chart opened by showTrends can be
    // recognised as one more window and, in creation order, the last one.
    QMdiArea *area = s.window()->findChild<QMdiArea *>();
    const int before = area->subWindowList().size();
    list.showTrends();
    QCOMPARE(area->subWindowList().size(), before + 1);
    auto *trends = qobject_cast<FlickerTrends *>(area->subWindowList().last()->widget());
    QVERIFY(trends);
    QCOMPARE(trends->source(), source);
    // Counts records, not table rows: 7, where the table above has 14 rows.
    QCOMPARE(trends->lists().size(0), 7);
}

void TestFlickerTable::threeListsPageTogether()
{
    // A page holds 600, 60 and 5 records of the three lists, which is 10 hours of each. Wiring
    // code 8 shows one row a record, so the row counts here are record counts: 1000, 100 and 8
    // split into 600 + 400, 60 + 40 and 5 + 3.
    FlickerStore s;
    s.window()->openingFile(s.addFile(8, 1000, 100, 8));
    auto *list = s.view<FlickerTable>();
    QCOMPARE(list->tableModel(0)->rowCount(), 600);
    QCOMPARE(list->tableModel(1)->rowCount(), 60);
    QCOMPARE(list->tableModel(2)->rowCount(), 5);
    list->pageDown();
    QCOMPARE(list->currentPage(), 1);
    QCOMPARE(list->tableModel(0)->rowCount(), 400);
    QCOMPARE(list->tableModel(1)->rowCount(), 40);
    QCOMPARE(list->tableModel(2)->rowCount(), 3);
    // Page 1 starts at record 60 of the 10-minute list and at record 5 of the 2-hour list, so row
    // 2 of the latter is record 7. The phase is 0 because code 8 shows a single channel.
    QCOMPARE(modelRowTexts(list->tableModel(1), 0), row(1, 60, 0));
    QCOMPARE(modelRowTexts(list->tableModel(2), 2), row(2, 7, 0));
    // Pages count from 0 inside the view and from 1 on the label.
    QCOMPARE(list->pageNumberLabel(2)->text(), QString("2"));
    list->pageDown(); // no list filled page 1
    QCOMPARE(list->currentPage(), 1);
    list->pageUp();
    QCOMPARE(list->currentPage(), 0);
    // True means that the page changed, here from 0 to 1.
    QVERIFY(list->lastPage());
    QCOMPARE(list->currentPage(), 1);
}

// A 10-minute list longer than the 1-minute one goes on paging; past the
// end of every list nothing changes.
void TestFlickerTable::pagingStopsAtTheLongestList()
{
    // The 600 records of the 1-minute list fill page 0 exactly and leave nothing for page 1, while
    // the 150 of the 10-minute list need three pages: 60, 60 and 30 records.
    FlickerStore s;
    s.window()->openingFile(s.addFile(2, 600, 150, 5));
    auto *list = s.view<FlickerTable>();
    list->pageDown();
    QCOMPARE(list->currentPage(), 1);
    QCOMPARE(list->tableModel(1)->rowCount(), 180); // 60 records, three phases
    QCOMPARE(list->tableModel(0)->rowCount(), 0);   // a header, no rows
    // The emptied table has to stay on screen: it is the display options that hide a table, not a
    // page without records.
    QVERIFY(!list->table(0)->isHidden());
    list->pageDown();
    QCOMPARE(list->currentPage(), 2);
    QCOMPARE(list->tableModel(1)->rowCount(), 90);
    // Page 2 holds 30 of 60 possible 10-minute records, so it is not full and there is nowhere to
    // go.
    list->pageDown(); // the longest list is done
    QCOMPARE(list->currentPage(), 2);
    QCOMPARE(list->pageNumberLabel(1)->text(), QString("3"));
    // The last page is the 1-minute part's: its only page is the first.
    list->firstPage();
    // False because the view is already on page 0, the last page for 600 records of the 1-minute
    // part, even though the 10-minute list reaches page 2.
    QVERIFY(!list->lastPage());
    QCOMPARE(list->currentPage(), 0);
}

namespace {
// The list or the trend chart of `file`, on its source.
std::unique_ptr<FlickerView> flickerView(const QString &view, MainWindow *window, const FILE_INFO &file,
                                         int source)
{
    // Any name other than "list" gives the chart. Both classes come back through their common
    // base, so one test can drive either.
    if (view == "list")
        return std::make_unique<FlickerTable>(window, file, source);
    return std::make_unique<FlickerTrends>(window, file, source);
}
} // namespace

// The list moves on when its 1-minute or 10-minute list filled the page,
// the trend chart when its 1-minute list did; the 2-hour list is not asked.
void TestFlickerTable::pageDownAsksItsLists_data()
{
    // Each row fills a single list to its page size (600, 60 or 5 records) and keeps the other two
    // below theirs, so the page reached shows which list was asked.
    QTest::addColumn<QString>("view");
    QTest::addColumn<QVector<int>>("counts"); // 1-minute, 10-minute, 2-hour records
    QTest::addColumn<int>("page");            // after one page down
    QTest::newRow("list, 1-minute full") << "list" << QVector<int>{600, 10, 1} << 1;
    QTest::newRow("list, 10-minute full") << "list" << QVector<int>{10, 60, 1} << 1;
    // Five records fill the 2-hour page, yet the view stays where it is.
    QTest::newRow("list, 2-hour full") << "list" << QVector<int>{10, 10, 5} << 0;
    QTest::newRow("chart, 1-minute full") << "chart" << QVector<int>{600, 10, 1} << 1;
    // Differs from the list view: with the same counts the list goes to page 1 and the chart stays
    // on page 0.
    QTest::newRow("chart, 10-minute full") << "chart" << QVector<int>{10, 60, 1} << 0;
    QTest::newRow("chart, 2-hour full") << "chart" << QVector<int>{10, 10, 5} << 0;
}

void TestFlickerTable::pageDownAsksItsLists()
{
    QFETCH(QString, view);
    QFETCH(QVector<int>, counts);
    QFETCH(int, page);
    FlickerStore s;
    const FILE_INFO file = s.addFile(2, counts[0], counts[1], counts[2]);
    const std::unique_ptr<FlickerView> v = flickerView(view, s.window(), file, 0);
    v->pageDown();
    QCOMPARE(v->currentPage(), page);
}

// Both views go to the last page of the 1-minute part, of the 10-minute
// part for a power-quality file, whatever the other lists hold.
void TestFlickerTable::lastPageOfItsPart_data()
{
    // The counts are chosen so that the lists would end on different pages, and the expected page
    // singles out the deciding part. "moved" is what lastPage returns: false when the view is on
    // that page already.
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVector<int>>("counts");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<int>("page");
    QTest::newRow("list, longer 10-minute part") << "list" << 13 << QVector<int>{600, 150, 5} << false << 0;
    // 700 records of 600 a page end on page 1. The 2-hour list alone would reach page 3 with its
    // 20 records of 5 a page.
    QTest::newRow("list, longer 2-hour part") << "list" << 13 << QVector<int>{700, 70, 20} << true << 1;
    QTest::newRow("chart, longer 10-minute part") << "chart" << 13 << QVector<int>{650, 130, 5} << true << 1;
    // 1300 1-minute records would end on page 2; the expected page 1 comes from the 70 10-minute
    // records.
    QTest::newRow("list, power quality") << "list" << 15 << QVector<int>{1300, 70, 2} << true << 1;
    QTest::newRow("chart, power quality") << "chart" << 15 << QVector<int>{1300, 70, 2} << true << 1;
    // Here the 1-minute list ends on page 0 and the 10-minute list on page 2: 130 records are 60 +
    // 60 + 10.
    QTest::newRow("chart, power quality, longer 10-minute part")
        << "chart" << 15 << QVector<int>{5, 130, 2} << true << 2;
}

void TestFlickerTable::lastPageOfItsPart()
{
    QFETCH(QString, view);
    QFETCH(int, kind);
    QFETCH(QVector<int>, counts);
    QFETCH(bool, moved);
    QFETCH(int, page);
    FlickerStore s;
    // The source number is also the number of the first part in these two cases: parts 0, 1, 2 for
    // source 0 and 1, 2, 3 for source 1.
    const int source = kind == 15 ? 1 : 0;
    const int parts[3] = {source, source + 1, source + 2};
    const FILE_INFO file =
        s.addFlicker(kind, {parts[0], parts[1], parts[2]}, 2, {counts[0], counts[1], counts[2]});
    const std::unique_ptr<FlickerView> v = flickerView(view, s.window(), file, source);
    QCOMPARE(v->lastPage(), moved);
    QCOMPARE(v->currentPage(), page);
}

void TestFlickerTable::rowsByFamilyAndOptions_data()
{
    // "off" lists boxes to clear from the full set, with "*" clearing all nine, and "on" lists
    // boxes to tick afterwards. The phases columns give the channels expected per record, in row
    // order.
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("off");
    QTest::addColumn<QStringList>("on");
    QTest::addColumn<QVector<int>>("visible"); // 1 shown, 0 hidden, per list
    QTest::addColumn<QVector<int>>("phases1M");
    QTest::addColumn<QVector<int>>("phases10M");
    QTest::addColumn<QVector<int>>("phases2H");
    const QVector<int> abc = {0, 1, 2}, none = {};
    QTest::newRow("2, every box") << 2 << QStringList() << QStringList() << QVector<int>{1, 1, 1} << abc
                                  << abc << abc;
    QTest::newRow("9: A and B") << 9 << QStringList() << QStringList() << QVector<int>{1, 1, 1}
                                << QVector<int>{0, 1} << QVector<int>{0, 1} << QVector<int>{0, 1};
    QTest::newRow("7: A") << 7 << QStringList() << QStringList() << QVector<int>{1, 1, 1} << QVector<int>{0}
                          << QVector<int>{0} << QVector<int>{0};
    QTest::newRow("4, 1-minute boxes off")
        << 4 << QStringList({"checkBoxAFlicker1M", "checkBoxBFlicker1M", "checkBoxCFlicker1M"})
        << QStringList() << QVector<int>{0, 1, 1} << none << abc << abc;
    QTest::newRow("2, A 10-minute and B 2-hour only")
        << 3 << QStringList({"*"}) << QStringList({"checkBoxAFlicker10M", "checkBoxBFlicker2H"})
        << QVector<int>{0, 1, 1} << none << QVector<int>{0} << QVector<int>{1};
    // Whether a table shows and which rows it has are separate questions. With code 8 the 1-minute
    // table goes away when B alone is ticked, whereas the 2-hour table of the next row stays,
    // without rows.
    QTest::newRow("8, B 1-minute only: the 1-minute table hides")
        << 8 << QStringList({"*"}) << QStringList({"checkBoxBFlicker1M"}) << QVector<int>{0, 0, 0} << none
        << none << none;
    QTest::newRow("8, B 2-hour only: the 2-hour table shows, empty")
        << 8 << QStringList({"*"}) << QStringList({"checkBoxBFlicker2H"}) << QVector<int>{0, 0, 1} << none
        << none << none;
    // Code 7 has phase A only, so ticking B yields no rows, but the 1-minute table remains
    // visible.
    QTest::newRow("7, B 1-minute only: shown, no rows")
        << 7 << QStringList({"*"}) << QStringList({"checkBoxBFlicker1M"}) << QVector<int>{1, 0, 0} << none
        << none << none;
}

void TestFlickerTable::rowsByFamilyAndOptions()
{
    // Opens the file with every box ticked, applies the row's boxes through the dialog, then
    // compares each visible table cell by cell with the fixture formula.
    QFETCH(int, code);
    QFETCH(QStringList, off);
    QFETCH(QStringList, on);
    QFETCH(QVector<int>, visible);
    QFETCH(QVector<int>, phases1M);
    QFETCH(QVector<int>, phases10M);
    QFETCH(QVector<int>, phases2H);
    FlickerStore s;
    s.window()->openingFile(s.addFile(code, 4, 3, 2));
    auto *list = s.view<FlickerTable>();
    // Clearing comes before ticking, so a name found in both lists would end up ticked.
    const QSet<QString> boxes =
        off == QStringList({"*"}) ? only(on) : without(allFlickerBoxes(), off) + only(on);
    applyAndClose(list->displayOptions(), boxes);
    const QVector<int> phases[3] = {phases1M, phases10M, phases2H};
    const int counts[3] = {4, 3, 2};
    for (int l = 0; l < 3; ++l) {
        QCOMPARE(!list->table(l)->isHidden(), visible[l] == 1);
        const StandardItemModelForVAHTable *m = list->tableModel(l);
        // A hidden table is not looked into; its expected phases in the data rows are for the
        // reader.
        if (visible[l] == 0)
            continue;
        QCOMPARE(m->rowCount(), counts[l] * phases[l].size());
        // Record and phase are worked out from the row: with phases A and B, row 5 is record 5 / 2
        // = 2, phase B (5 % 2 = 1). An empty phase list can't cause a division by zero, because
        // the comparison above has then already established that there are no rows.
        for (int r = 0; r < m->rowCount(); ++r)
            QCOMPARE(modelRowTexts(m, r), row(l, r / phases[l].size(), phases[l][r % phases[l].size()]));
    }
    // Nothing ticked: two header columns everywhere, no rows.
    applyAndClose(list->displayOptions(), {});
    // With no box ticked, the value column goes as well, in all three models, so the headers
    // shrink from three to two.
    for (int l = 0; l < 3; ++l) {
        QCOMPARE(modelHeaders(list->tableModel(l)), QStringList({"事件发生时间", "通道"}));
        QCOMPARE(list->tableModel(l)->rowCount(), 0);
    }
}

void TestFlickerTable::sortByTheChannelTwice()
{
    // Sorts by real mouse clicks on the header instead of calling the model, so the header's own
    // wiring is tested too. The 10-minute list has two records of three phases: six rows, each
    // channel number twice.
    FlickerStore s;
    s.window()->openingFile(s.addFile(2, 3, 2, 1));
    auto *list = s.view<FlickerTable>();
    QHeaderView *header = list->table(1)->horizontalHeader();
    // Reads the channel column top to bottom, each time afresh from the model, so it can be called
    // after every click.
    const auto codes = [&] {
        QStringList c;
        for (int r = 0; r < 6; ++r)
            c << list->tableModel(1)->index(r, 1).data().toString();
        return c;
    };
    // The click position is taken from the header's geometry, which is settled only once the
    // window is shown, the view is maximized and the pending events are processed.
    s.window()->show();
    list->parentWidget()->showMaximized();
    list->table(1)->setColumnWidth(0, 40); // the channel column in sight
    QApplication::processEvents();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    QCOMPARE(codes(), QStringList({"0", "0", "1", "1", "2", "2"}));
    // A second click at the same place reverses the order.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    QCOMPARE(codes(), QStringList({"2", "2", "1", "1", "0", "0"}));
    list->loadPage(); // file order again
    // After the reload, row 1 is record 0, phase 1 again; sorted descending it would have been
    // phase 2.
    QCOMPARE(modelRowTexts(list->tableModel(1), 1), row(1, 0, 1));
}

void TestFlickerTable::pageExportWritesTheThreeBlocks()
{
    // A full page of three phases: blocks of 1800, 180 and 15 rows. The first header is at index 0
    // and its data ends at 1800; the second header is at 1802 and its data ends at 1982; the third
    // is at 1985 and its data ends at 2000, which makes 2001 rows.
    FlickerStore s;
    s.window()->openingFile(s.addFile(2, 600, 60, 5));
    auto *list = s.view<FlickerTable>();
    // The path has no suffix; the export has to add ".xlsx" and return the completed path.
    s.prompts.nextPath = s.tempPath("page");
    QCOMPARE(list->exportPageToExcel(nullptr, nullptr), s.tempPath("page.xlsx"));
    QCOMPARE(s.prompts.messages(), QStringList()); // the page export says nothing
    const QList<QStringList> rows = xlsxCells(s.tempPath("page.xlsx"));
    // In the cells read back, "s:" marks a text, and a number carries its cell format after "@".
    QCOMPARE(rows[0], QStringList({"s:事件发生时间", "s:通道", "s:1分钟闪变"}));
    QCOMPARE(rows[1802], QStringList({"s:事件发生时间", "s:通道", "s:10分钟闪变"})); // row 1803
    QCOMPARE(rows[1801].join(QString()), QString()); // one empty row after the first block
    QCOMPARE(rows[1983].join(QString()) + rows[1984].join(QString()), QString()); // two after the second
    QCOMPARE(rows[1803][1], QString("s:A"));
    // Record 0, phase 0 of list 1: 10 + 0 + 0 + 0.5 = 10.5.
    QCOMPARE(readBackNumber(rows[1803][2]), flickerFixtureValue(1, 0, 0));
    QVERIFY(rows[1803][2].endsWith("@0.0000"));
    QCOMPARE(rows[1985], QStringList({"s:事件发生时间", "s:通道", "s:2小时闪变"})); // row 1986
    QCOMPARE(rows.size(), 2001);
    QCOMPARE(rows.last()[1], QString("s:C"));
}

void TestFlickerTable::exportsProposeTheirNames_data()
{
    // The kind decides the name proposed for all pages, so each kind comes with its source and the
    // parts belonging to it.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("source");
    QTest::addColumn<QVector<int>>("parts");
    QTest::addColumn<QString>("allPagesName");
    QTest::newRow("flicker file") << 13 << 0 << QVector<int>{0, 1, 2} << "闪变";
    QTest::newRow("power quality") << 15 << 1 << QVector<int>{1, 2, 3} << "电能质量";
    QTest::newRow("task") << 1 << 2 << QVector<int>{12, 13, 14} << "data";
}

// The page export proposes "闪变" whatever the file; the all-pages export
// the name of the file's kind.
void TestFlickerTable::exportsProposeTheirNames()
{
    QFETCH(int, kind);
    QFETCH(int, source);
    QFETCH(QVector<int>, parts);
    QFETCH(QString, allPagesName);
    FlickerStore s;
    FlickerTable list(s.window(), s.addFlicker(kind, {parts[0], parts[1], parts[2]}, 2, {3, 2, 1}), source);
    s.prompts.nextPath = QString(); // cancelled: only the proposed names are looked at
    list.exportPageToExcel(nullptr, nullptr);
    list.exportAllToExcel(nullptr);
    // Keeps the save prompts alone, in the order asked: the page export's name first, the
    // all-pages name second. Other messages would not disturb the comparison.
    QStringList proposed;
    for (const UiPromptRequest &r : s.prompts.asked)
        if (r.kind == UiPromptRequest::SaveFile)
            proposed << r.text;
    QCOMPARE(proposed, QStringList({"闪变", allPagesName}));
}

void TestFlickerTable::allPagesExportWalksTheThreeLists()
{
    // The export starts from page 1 on purpose: it has to read the lists from their first record,
    // whatever page is shown, and leave that page in place.
    FlickerStore s;
    s.window()->openingFile(s.addFile(9, 1000, 100, 8));
    auto *list = s.view<FlickerTable>();
    list->pageDown();
    s.prompts.nextPath = s.tempPath("all");
    QCOMPARE(list->exportAllToExcel(nullptr), s.tempPath("all.xlsx"));
    QCOMPARE(s.prompts.texts().last(), QString("保存成功"));
    // The view's paging is as it was.
    QCOMPARE(list->currentPage(), 1);
    // Page 1 still holds the remaining 400 of 1000 1-minute records, so the export did not leave
    // its own last block in the view's lists.
    QCOMPARE(list->lists().size(0), 400);
    list->pageUp();
    QCOMPARE(list->currentPage(), 0);
    const QList<QStringList> rows = xlsxCells(s.tempPath("all.xlsx"));
    // Family 9: rows A and B of every record.
    QCOMPARE(rows.size(), 3 + 2 * (1000 + 100 + 8));
    // Unlike the page export, no empty rows part the blocks. Header 0 is followed by 2000 rows, so
    // the second header is at 2001; 200 more rows put the third at 2202, and the 16 rows after it
    // end at 2218.
    QCOMPARE(rows[0], QStringList({"s:事件发生时间", "s:通道", "s:1分钟闪变"}));
    // Index 2000 is the last 1-minute row: record 999, phase B.
    QCOMPARE(rows[2000].mid(0, 2), QStringList({"s:" + timeText(0, 999), "s:B"}));
    QCOMPARE(rows[2001], QStringList({"s:事件发生时间", "s:通道", "s:10分钟闪变"}));
    QCOMPARE(rows[2002][1], QString("s:A"));
    // Index 2003 is the second 10-minute row: record 0, phase B, so 10 + 1 + 0.5 = 11.5.
    QCOMPARE(readBackNumber(rows[2003][2]), flickerFixtureValue(1, 0, 1));
    // The all-pages export leaves numbers in the general format, where the page export fixes four
    // decimals.
    QVERIFY(rows[2003][2].endsWith("@General"));
    QCOMPARE(rows[2202], QStringList({"s:事件发生时间", "s:通道", "s:2小时闪变"}));
    // The last row is record 7, phase B of the 2-hour list: 20 + 1 + 0.4375 + 0.5 = 21.9375.
    QCOMPARE(readBackNumber(rows.last()[2]), flickerFixtureValue(2, 7, 1));
}

void TestFlickerTable::allPagesExportGatesAndFamilies_data()
{
    // In this export the boxes decide whether a list is written, not which of its phases: with
    // code 2 and B alone ticked, the 4 records still give 3 * 4 = 12 rows. The expected counts
    // leave out the header rows.
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("on");
    QTest::addColumn<QVector<int>>("rowsPerList");
    QTest::newRow("2, only B 1-minute: every phase of the 1-minute list")
        << 2 << QStringList({"checkBoxBFlicker1M"}) << QVector<int>{3 * 4, 0, 0};
    QTest::newRow("8, only B 1-minute: no 1-minute rows")
        << 8 << QStringList({"checkBoxBFlicker1M"}) << QVector<int>{0, 0, 0};
    QTest::newRow("8, only C 2-hour: the 2-hour list")
        << 8 << QStringList({"checkBoxCFlicker2H"}) << QVector<int>{0, 0, 2};
    // Code 10 gives no rows even for a ticked list, yet the workbook is still written with its
    // three headers.
    QTest::newRow("10: headers only") << 10 << QStringList({"checkBoxAFlicker1M"}) << QVector<int>{0, 0, 0};
}

void TestFlickerTable::allPagesExportGatesAndFamilies()
{
    QFETCH(int, code);
    QFETCH(QStringList, on);
    QFETCH(QVector<int>, rowsPerList);
    FlickerStore s;
    s.window()->openingFile(s.addFile(code, 4, 3, 2));
    auto *list = s.view<FlickerTable>();
    applyAndClose(list->displayOptions(), only(on));
    s.prompts.nextPath = s.tempPath("gates.xlsx");
    const QString path = list->exportAllToExcel(nullptr);
    const int total = rowsPerList[0] + rowsPerList[1] + rowsPerList[2];
    // Without rows the three headers alone.
    QCOMPARE(path, s.prompts.nextPath);
    QCOMPARE(s.prompts.texts().last(), QString("保存成功"));
    const QList<QStringList> rows = xlsxCells(path);
    QCOMPARE(rows.size(), 3 + total);
    // The second header follows the first header and its rows directly: with 12 rows it is at
    // index 13, with none at index 1.
    QCOMPARE(rows[1 + rowsPerList[0]][0], QString("s:事件发生时间"));
    // The 10-minute header without its value column.
    QCOMPARE(rows[1 + rowsPerList[0]].mid(0, 2), QStringList({"s:事件发生时间", "s:通道"}));
    // No row of the data ticks a 10-minute box, which is why this header stops after the channel.
    // Joining the rest accepts both missing and empty cells.
    QCOMPARE(rows[1 + rowsPerList[0]].mid(2).join(QString()), QString());
}

void TestFlickerTable::allPagesExportContinuesOnNewSheet()
{
    // Code 8 gives one row a record, so three headers and 700 + 70 + 7 records make 780 rows, more
    // than the limit of 500 set below and fewer than two full sheets.
    FlickerStore s;
    s.window()->openingFile(s.addFile(8, 700, 70, 7));
    auto *list = s.view<FlickerTable>();
    list->setExportRowsPerSheet(500);
    s.prompts.nextPath = s.tempPath("sheets.xlsx");
    QVERIFY(!list->exportAllToExcel(nullptr).isEmpty());
    QCOMPARE(xlsxSheetCount(s.tempPath("sheets.xlsx")), 2);
    int rows = 0;
    for (int sheet = 0; sheet < 2; ++sheet)
        rows += readXlsx(s.tempPath("sheets.xlsx"), sheet).size();
    // 780 rows and the repeated first row make 781 over both sheets.
    QCOMPARE(rows, 1 + 3 + 700 + 70 + 7); // the first row again on the second sheet
    // Compares the beginning alone, so the message may go on after it, unlike the exact text
    // expected for a single sheet.
    QVERIFY(s.prompts.texts().last().startsWith("保存成功"));
}

void TestFlickerTable::exportsOfMissingParts_data()
{
    // -1 and 0 are separate cases: the first writes no data part at all, the second an empty one.
    // Both must lead to the same workbook.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("source");
    QTest::addColumn<QVector<int>>("parts");
    QTest::addColumn<QVector<int>>("counts"); // below 0: no such data part
    const QVector<int> flk{0, 1, 2};
    QTest::newRow("all present") << 13 << 0 << flk << QVector<int>{4, 3, 2};
    QTest::newRow("no 1-minute part") << 13 << 0 << flk << QVector<int>{-1, 3, 2};
    QTest::newRow("no 10-minute part") << 13 << 0 << flk << QVector<int>{4, -1, 2};
    QTest::newRow("no 2-hour part") << 13 << 0 << flk << QVector<int>{4, 3, -1};
    QTest::newRow("no 10-minute and 2-hour parts") << 13 << 0 << flk << QVector<int>{4, -1, -1};
    QTest::newRow("empty 1-minute part") << 13 << 0 << flk << QVector<int>{0, 3, 2};
    QTest::newRow("empty 10-minute part") << 13 << 0 << flk << QVector<int>{4, 0, 2};
    QTest::newRow("empty 2-hour part") << 13 << 0 << flk << QVector<int>{4, 3, 0};
    QTest::newRow("power quality, no 2-hour part")
        << 15 << 1 << QVector<int>{1, 2, 3} << QVector<int>{4, 3, -1};
    QTest::newRow("task, no 10-minute part") << 1 << 2 << QVector<int>{12, 13, 14} << QVector<int>{4, -1, 2};
}

// A list whose data part is absent or empty is its header row alone, in
// both workbooks; the others are written in full and the export succeeds.
void TestFlickerTable::exportsOfMissingParts()
{
    // Exports the same view twice, all pages and then the page shown, and checks that a list
    // without records shifts the later blocks without losing its own header.
    QFETCH(int, kind);
    QFETCH(int, source);
    QFETCH(QVector<int>, parts);
    QFETCH(QVector<int>, counts);
    FlickerStore s;
    FlickerTable list(
        s.window(), s.addFlicker(kind, {parts[0], parts[1], parts[2]}, 2, {counts[0], counts[1], counts[2]}),
        source);
    int rowsOf[3];
    // max turns the -1 of an absent part into 0 rows.
    for (int l = 0; l < 3; ++l)
        rowsOf[l] = 3 * std::max(counts[l], 0); // family 2: rows A, B and C of every record
    // Checks the header at index `header` and the rows of list l below it. value() returns an
    // empty entry past the end, so a short workbook fails a comparison instead of stopping the
    // program. A failed QCOMPARE leaves the lambda, not the test, so the blocks after it are still
    // checked.
    const auto checkBlock = [&](const QList<QStringList> &rows, int header, int l) {
        QCOMPARE(rows.value(header), QStringList({"s:事件发生时间", "s:通道", QString("s:") + kTitles[l]}));
        for (int r = 0; r < rowsOf[l]; ++r) {
            const QStringList cells = rows.value(header + 1 + r);
            QCOMPARE(cells.mid(0, 2), QStringList({"s:" + timeText(l, r / 3), QString("s:") + "ABC"[r % 3]}));
            QCOMPARE(readBackNumber(cells.value(2)), flickerFixtureValue(l, r / 3, r % 3));
        }
    };

    s.prompts.nextPath = s.tempPath("all");
    QCOMPARE(list.exportAllToExcel(nullptr), s.tempPath("all.xlsx"));
    QCOMPARE(s.prompts.texts().last(), QString("保存成功"));
    const QList<QStringList> all = xlsxCells(s.tempPath("all.xlsx"));
    // With 4, 3 and 2 records the blocks have 12, 9 and 6 rows: headers at 0, 13 and 23, 30 rows
    // in all.
    QCOMPARE(all.size(), 3 + rowsOf[0] + rowsOf[1] + rowsOf[2]);
    checkBlock(all, 0, 0);
    checkBlock(all, 1 + rowsOf[0], 1);
    checkBlock(all, 2 + rowsOf[0] + rowsOf[1], 2);

    s.prompts.nextPath = s.tempPath("page");
    // Drops the success message of the first export, so the check for no messages below covers the
    // page export alone.
    s.prompts.asked.clear();
    QCOMPARE(list.exportPageToExcel(nullptr, nullptr), s.tempPath("page.xlsx"));
    QCOMPARE(s.prompts.messages(), QStringList());
    const QList<QStringList> page = xlsxCells(s.tempPath("page.xlsx"));
    // The same 4, 3 and 2 records with the empty rows between: headers at 0, 14 and 26, 33 rows in
    // all.
    QCOMPARE(page.size(), 3 + rowsOf[0] + rowsOf[1] + rowsOf[2] + 3); // one empty row, then two
    checkBlock(page, 0, 0);
    checkBlock(page, 2 + rowsOf[0], 1);
    checkBlock(page, 5 + rowsOf[0] + rowsOf[1], 2);
}

void TestFlickerTable::allPagesExportOfAnUnreadablePart_data()
{
    // An empty list stands for the case where all three files are removed and no folder takes
    // their place; the message then names the first part.
    QTest::addColumn<QVector<int>>("unreadable"); // lists whose part becomes a folder
    QTest::addColumn<int>("named");               // the part the message names
    QTest::newRow("1-minute part") << QVector<int>{0} << 0;
    QTest::newRow("10-minute part") << QVector<int>{1} << 1;
    QTest::newRow("2-hour part") << QVector<int>{2} << 2;
    QTest::newRow("every part gone") << QVector<int>{} << 0;
}

// A part that is there but cannot be read fails the export, naming it;
// so does a file whose three parts are all gone. Nothing is written.
void TestFlickerTable::allPagesExportOfAnUnreadablePart()
{
    // The view is opened while the files are still there, then they are taken away under it, so
    // the failure can only come up in the export itself.
    QFETCH(QVector<int>, unreadable);
    QFETCH(int, named);
    FlickerStore s;
    const FILE_INFO entry = s.addFile(2, 4, 3, 2);
    s.window()->openingFile(entry);
    auto *list = s.view<FlickerTable>();
    // The file has to be removed before a folder of the same name can be made. The folder makes
    // the path exist while there is no file to read, which sets this case apart from an absent
    // part; that one exports as a bare header.
    for (int l = 0; l < 3; ++l) {
        const QString part = dataPartPath(s.folder(), entry, uint32_t(l));
        if (unreadable.isEmpty() || unreadable.contains(l))
            QVERIFY(QFile::remove(part));
        if (unreadable.contains(l))
            QVERIFY(QDir().mkdir(part));
    }
    // Clears what was asked while opening, so the comparison below expects exactly one message.
    s.prompts.asked.clear();
    s.prompts.nextPath = s.tempPath("all.xlsx");
    QCOMPARE(list->exportAllToExcel(nullptr), QString());
    // The message carries the entry's decoded name and the full path of the part concerned, with
    // the platform's separators.
    QCOMPARE(
        s.prompts.messages(),
        QStringList{QString("提示: 文件\"%1\"已无法读取(%2),它可能已被删除或移走。")
                        .arg(decodeGbkField(entry.name, sizeof(entry.name)),
                             QDir::toNativeSeparators(dataPartPath(s.folder(), entry, uint32_t(named))))});
    QVERIFY(!QFile::exists(s.prompts.nextPath));
}

void TestFlickerTable::exportsCancelledOrFailing()
{
    // The small file gives the shared check a view with records in all three lists, so there is
    // something to export.
    FlickerStore s;
    s.window()->openingFile(s.addFile(2, 4, 3, 2));
    checkExportsCancelledOrFailing(s, s.view<FlickerTable>());
}

void TestFlickerTable::pictureReportPiece()
{
    FlickerStore s;
    s.window()->openingFile(s.addFile(7, 2, 2, 2));
    auto *list = s.view<FlickerTable>();
    // Read before the piece is added: the count so far is the number in the new piece's file name.
    const int n = SubWindow::reportElementCount();
    list->addToPicReport();
    PicReportElement piece;
    QVERIFY(loadReportPiece(QString("reportElement%1").arg(n), piece));
    QCOMPARE(piece.texts, QStringList({list->windowTitle(), "接线方式: " + wiringModeName(7)}));
    // The picture has the size of the whole view, not of a single table.
    QCOMPARE(piece.pixmap.size(), list->size());
    // The piece is written relative to the working directory, outside the store, so the test
    // removes it itself.
    QFile::remove(QString("report_temp/reportElement%1.dat").arg(n));
}

void TestFlickerTable::optionsDialogAsBuilt()
{
    // One record per list keeps the final check simple: three rows become two once phase C is
    // cleared.
    FlickerStore s;
    s.window()->openingFile(s.addFile(2, 1, 1, 1));
    FlickerDisplayOptionsDialog *d = s.view<FlickerTable>()->displayOptions();
    QCOMPARE(d->windowTitle(), QString("显示选择"));
    const QList<QCheckBox *> boxes = d->findChildren<QCheckBox *>();
    QCOMPARE(boxes.size(), 9);
    for (QCheckBox *b : boxes)
        QVERIFY(b->isChecked());
    QCOMPARE(d->findChild<QCheckBox *>("checkBoxBFlicker10M")->text(), QString("B 10分钟闪变"));
    // Clearing one box must change its own getter and leave the others alone; A of the 1-minute
    // list stands in for those.
    d->findChild<QCheckBox *>("checkBoxCFlicker2H")->setChecked(false);
    QVERIFY(!d->isCFlicker2HChecked() && d->isAFlicker1MChecked());
    // Shown first, so that the layout has given the boxes their real widths; a box narrower than
    // its size hint would cut off its text.
    d->show();
    for (QCheckBox *b : boxes)
        QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
    // Closes through the dialog's button, whereas applyAndClose calls close(); the view has to
    // reload this way too.
    QTest::mouseClick(d->findChild<QPushButton *>("pushButton"), Qt::LeftButton);
    QVERIFY(!d->isVisible());
    QCOMPARE(s.view<FlickerTable>()->tableModel(2)->rowCount(), 2); // reloaded without phase C
}

void TestFlickerTable::englishTexts()
{
    // The translator is installed before the file is opened, so the headers and boxes are created
    // with English texts. It is removed at the end because it applies to the whole application and
    // later tests expect the Chinese texts; if a check fails first, its destructor removes it.
    FlickerStore s;
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("://english.qm")));
    QCoreApplication::installTranslator(&english);
    s.window()->openingFile(s.addFile(2, 3, 2, 1));
    auto *list = s.view<FlickerTable>();
    QCOMPARE(modelHeaders(list->tableModel(1)), QStringList({"Date and Time", "Channel", "10Mins Flicker"}));
    QCOMPARE(list->displayOptions()->findChild<QCheckBox *>("checkBoxAFlicker2H")->text(),
             QString("A 2Hours Flicker"));
    QCoreApplication::removeTranslator(&english);
}

void TestFlickerTable::bareFormAndUnknownSource()
{
    // The first view gets no file at all, the second a real file with a source outside 0..2. Both
    // must end up with the plain title and no data.
    FlickerStore s;
    FlickerTable bare(s.window());
    QCOMPARE(bare.objectName(), QString("FlickerTable"));
    QCOMPARE(bare.windowTitle(), QString("闪变数据列表"));
    QVERIFY(bare.pageNumberLabel(0) && bare.pageNumberLabel(0)->text().isEmpty());
    // With no file to export, the result is an empty path.
    QCOMPARE(bare.exportAllToExcel(nullptr), QString());
    // A source that names no parts stores no file and reads nothing.
    FlickerTable unknown(s.window(), s.addFile(2, 5, 5, 5), 3);
    QCOMPARE(unknown.windowTitle(), QString("闪变数据列表"));
    QVERIFY(unknown.lists().isEmpty());
    // No part was assigned to any list, so the three numbers add up to 0; source 0 would have
    // given 0 + 1 + 2 = 3.
    QCOMPARE(unknown.part(0) + unknown.part(1) + unknown.part(2), 0);
}

// Supplies main with an application object and runs the slots. The .moc include after it is needed
// because the class with Q_OBJECT is declared in a .cpp and not in a header.
QTEST_MAIN(TestFlickerTable)
#include "tst_flickertable.moc"
