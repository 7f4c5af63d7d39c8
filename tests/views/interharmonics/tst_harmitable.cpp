// The interharmonic list inside a real main window on fixture stores:
// headers and page-0 rows for each wiring family and choice of options,
// paging, sorting by text, the page export and what it says, the
// all-pages export read back with openpyxl, the picture-report piece, and a
// list that asks for no other view.
#include "framework/picreportelement.h"
#include "framework/settings.h"
#include "tests/views/interharmonics/interharmonicsfixture.h"
#include "views/common/listtablemodel.h"
#include "views/interharmonics/harmidisplayoptionsdialog.h"
#include "views/interharmonics/harmitable.h"
#include "views/interharmonics/harmitable2.h"
#include "views/interharmonics/harmitrends.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QSignalSpy>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

namespace {
QString v4(double v)
{
    // Fixed notation keeps trailing zeros, so 0.5 becomes "0.5000", as the cells show it.
    return QString::number(v, 'f', 4);
}

// The quantity, statistics and order range a test expects to see. The defaults match a newly
// opened list: voltage, all three statistics, orders 0 to 30. Phases are not part of it, because
// they choose rows and not columns.
struct ListChoice
{
    int q = 0;
    QVector<int> stats{0, 1, 2};
    int h1 = 0, h2 = 30;
};

// Columns run order by order with the statistics inside each order, the same nesting as
// expectedRow(), so header and cell indexes agree. With statistic 1 and orders 7 to 7 the third
// header is "Avg.UiH7(V)". The unity flag changes the voltage unit only; current stays in amperes.
QStringList expectedHeaders(const ListChoice &c, bool unity = true)
{
    static const char *const stats[3] = {"Max.", "Avg.", "Min."};
    const QString stem = c.q == 0 ? "UiH" : "IiH";
    const QString unit = c.q == 1 ? "(A)" : unity ? "(V)" : "(KV)";
    QStringList h{"事件发生时间", "通道"};
    for (int k = c.h1; k <= c.h2; ++k)
        for (int s : c.stats)
            h << stats[s] + stem + QString::number(k) + unit;
    return h;
}

QStringList expectedRow(const ListChoice &c, int record, int phase)
{
    // The channel cell of the model holds the phase number, "3" for N; the letters appear in the
    // exports.
    QStringList r{fixtureTime(record).toString("yy-MM-dd hh:mm:ss.zzz"), QString::number(phase)};
    for (int k = c.h1; k <= c.h2; ++k)
        for (int s : c.stats)
            r << v4(interValue(record, s, phase, c.q, k));
    return r;
}

} // namespace

// Each test opens its own store and window, so no test depends on what another left behind. Qt
// Test pairs a slot with the one of the same name ending in _data and runs it once per row added
// there.
class TestHarmITable : public QObject
{
    Q_OBJECT
private slots:
    void openBuildsThreeViews();
    void headersAndRows_data();
    void headersAndRows();
    void toolTipsAndUnits();
    void pagingAndSorting();
    void pageExportSaysWhatHappened();
    void allPagesExportReadBack();
    void headerOnlyExport_data();
    void headerOnlyExport();
    void pictureTaskAndNoSiblings();
    void englishTexts();
};

void TestHarmITable::openBuildsThreeViews()
{
    InterharmonicStore s;
    // More records than the 600 of one page, so the row count below shows that the page is cut.
    s.window()->openingFile(s.addFile(2, 700));
    auto *list = s.view<HarmITable>();
    QVERIFY(list && s.view<HarmITable2>() && s.view<HarmiTrends>());
    QCOMPARE(s.window()->findChild<QMdiArea *>()->subWindowList().size(), 3);
    QCOMPARE(list->objectName(), QString("HarmITable"));
    QVERIFY(list->windowTitle().contains(" | 间谐波 | 数据列表 "));
    QVERIFY(list->isExcelExportable() && !list->isDrawAllDataPossible());
    // Time and channel plus 31 orders of three statistics: 2 + 31 * 3 = 95.
    QCOMPARE(list->tableModel()->columnCount(), 95);
    // 600 records with rows for A, B and C; the box of N starts cleared.
    QCOMPARE(list->tableModel()->rowCount(), 1800);
    QCOMPARE(list->pageNumberLabel()->text(), QString("1"));
    QCOMPARE(list->tableView()->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(list->tableView()->editTriggers(), QAbstractItemView::NoEditTriggers); // no editing
    // Page 0 read once for the three views.
    QCOMPARE(s.view<HarmITable2>()->pageRecords().constData(), list->pageRecords().constData());
    // Equal data pointers mean the views share one buffer; equal contents in separate copies would
    // not pass.
    QCOMPARE(s.view<HarmiTrends>()->pageRecords().constData(), list->pageRecords().constData());
    HarmITable bare(s.window());
    QCOMPARE(bare.windowTitle(), QString("间谐波数据列表"));
}

void TestHarmITable::headersAndRows_data()
{
    QTest::addColumn<int>("code");
    // Steps are applied in order to the list's dialog; the columns after them state the resulting
    // choice. The row phases list the sections expected for each record, in display order.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("q");
    QTest::addColumn<QVector<int>>("stats");
    QTest::addColumn<int>("h1");
    QTest::addColumn<int>("h2");
    QTest::addColumn<QVector<int>>("rowPhases");
    const QVector<int> all{0, 1, 2};
    QTest::newRow("2 defaults") << 2 << QStringList() << 0 << all << 0 << 30 << QVector<int>{0, 1, 2};
    QTest::newRow("2 with N") << 2 << QStringList{"N"} << 0 << all << 0 << 30 << QVector<int>{0, 1, 2, 3};
    // Family 4 has no N section, so ticking the box must leave the three rows as they were.
    QTest::newRow("4 N adds nothing")
        << 4 << QStringList{"N"} << 0 << all << 0 << 30 << QVector<int>{0, 1, 2};
    QTest::newRow("8") << 8 << QStringList{"N"} << 0 << all << 0 << 30 << QVector<int>{0};
    QTest::newRow("7") << 7 << QStringList{"N"} << 0 << all << 0 << 30 << QVector<int>{0, 3};
    // Sections are packed, so the third one holds phase 3 here. Taking the section index for the
    // phase would label it 2 and fail.
    QTest::newRow("9 third section is N")
        << 9 << QStringList{"N"} << 0 << all << 0 << 30 << QVector<int>{0, 1, 3};
    // H2 starts at 30, so choosing H1 = 40 first pulls it up to 40; the next step then widens the
    // range to 50.
    QTest::newRow("current 40..50") << 2 << QStringList{"I", "h1=40", "h2=50"} << 1 << all << 40 << 50
                                    << QVector<int>{0, 1, 2};
    QTest::newRow("7..7 avg only") << 9 << QStringList{"h2=7", "h1=7", "-Max", "-Min", "-A"} << 0
                                   << QVector<int>{1} << 7 << 7 << QVector<int>{1};
    // Without a statistic no rows are expected, and only the two fixed headers remain.
    QTest::newRow("no statistic") << 2 << QStringList{"-Max", "-Avg", "-Min"} << 0 << QVector<int>{} << 0
                                  << 30 << QVector<int>{};
}

void TestHarmITable::headersAndRows()
{
    QFETCH(int, code);
    QFETCH(QStringList, steps);
    QFETCH(int, q);
    QFETCH(QVector<int>, stats);
    QFETCH(int, h1);
    QFETCH(int, h2);
    QFETCH(QVector<int>, rowPhases);
    InterharmonicStore s;
    // Four records cover each value of the record % 4 term in the fixture's formulas.
    s.window()->openingFile(s.addFile(code, 4));
    auto *list = s.view<HarmITable>();
    applySpectrumOptions(list->displayOptions(), steps);
    const ListChoice c{q, stats, h1, h2};
    const QStandardItemModel *m = list->tableModel();
    QCOMPARE(modelHeaders(m), stats.isEmpty() ? QStringList({"事件发生时间", "通道"}) : expectedHeaders(c));
    QCOMPARE(m->rowCount(), 4 * rowPhases.size());
    // Rows are grouped by record: with phases {0, 1, 3}, record 2 and phase 3 sit at row 2 * 3 + 2
    // = 8. An empty phase list skips the inner loop, leaving the header and row count checks.
    for (int record = 0; record < 4; ++record)
        for (int k = 0; k < rowPhases.size(); ++k)
            QCOMPARE(modelRowTexts(m, record * rowPhases.size() + k), expectedRow(c, record, rowPhases[k]));
}

void TestHarmITable::toolTipsAndUnits()
{
    InterharmonicStore s;
    // A voltage ratio of 35 turns the voltage headers to KV, while the cell below must still show
    // the stored 0.5000.
    s.window()->openingFile(s.addFile(2, 2, 35.0f));
    auto *list = s.view<HarmITable>();
    QCOMPARE(modelHeaders(list->tableModel()), expectedHeaders(ListChoice(), false));
    // Two fixed columns and five orders of three statistics come first, so index 17 is the maximum
    // of order 5.
    QCOMPARE(modelHeaders(list->tableModel(), Qt::ToolTipRole)[2 + 5 * 3], QString("电压间谐波5次.最大值"));
    QCOMPARE(list->tableModel()->item(0, 2)->text(), v4(interValue(0, 0, 0, 0, 0))); // not scaled
    applySpectrumOptions(list->displayOptions(), {"I", "h2=5", "h1=5"});
    QCOMPARE(modelHeaders(list->tableModel()).mid(2),
             QStringList({"Max.IiH5(A)", "Avg.IiH5(A)", "Min.IiH5(A)"}));
    // With a single order left, index 4 is its third statistic, the minimum.
    QCOMPARE(modelHeaders(list->tableModel(), Qt::ToolTipRole)[4], QString("电流间谐波5次.最小值"));
}

void TestHarmITable::pagingAndSorting()
{
    // Family 8 has one phase, so a record is one row and 1200 records fill exactly two pages.
    QByteArray bytes = interharmonicRecords(8, 1200);
    // 10, 9.5 and 100 sort differently as text and as numbers. Descending text gives "9.5000",
    // "100.0000", "10.0000", since "0" ranks above "." in the third place; numeric order would put
    // 100 first.
    setInterValue(bytes, 8, 0, 0, 0, 0, 0, 10.0f);
    setInterValue(bytes, 8, 1, 0, 0, 0, 0, 9.5f);
    setInterValue(bytes, 8, 2, 0, 0, 0, 0, 100.0f);
    InterharmonicStore s;
    s.window()->openingFile(s.addFile(8, bytes));
    auto *list = s.view<HarmITable>();
    // The slot takes only a column, so the direction is set on the header beforehand.
    list->tableView()->horizontalHeader()->setSortIndicator(2, Qt::DescendingOrder);
    list->slot_sortByColumn(2);
    // By the texts of the cells.
    QCOMPARE(list->tableModel()->item(0, 2)->text(), QString("9.5000"));
    QCOMPARE(list->tableModel()->item(1, 2)->text(), QString("100.0000"));
    list->pageDown();
    QCOMPARE(list->currentPage(), 1);
    QCOMPARE(list->pageNumberLabel()->text(), QString("2"));
    list->pageDown(); // page 2 is empty: taken, page 1 still shown
    QCOMPARE(list->currentPage(), 2);
    QCOMPARE(list->pageNumberLabel()->text(), QString("2"));
    QCOMPARE(list->tableModel()->rowCount(), 600);
    list->pageUp();
    QCOMPARE(list->currentPage(), 1);
    list->pageUp();
    // Row 2 holds record 2 again, so returning to page 0 does not keep the earlier sort.
    QCOMPARE(list->tableModel()->item(2, 2)->text(), QString("100.0000")); // file order again
}

void TestHarmITable::pageExportSaysWhatHappened()
{
    InterharmonicStore s;
    s.window()->openingFile(s.addFile(7, 2));
    auto *list = s.view<HarmITable>();
    // Family 7 has sections for A and N; with N ticked, two records give four rows, and orders 0
    // and 1 give six value columns.
    applySpectrumOptions(list->displayOptions(), {"N", "h2=1"});
    s.prompts.nextPath = s.tempPath("page");
    const QString path = list->exportPageToExcel(nullptr, nullptr);
    // The chosen path had no extension; the export adds it and returns the full name.
    QCOMPARE(path, s.tempPath("page.xlsx"));
    QCOMPARE(s.prompts.messages(), QStringList()); // the page export says nothing
    const QStringList rows = readXlsx(path);
    QCOMPARE(rows.size(), 1 + 4);
    QCOMPARE(rows[0], QString("s:事件发生时间|s:通道|s:Max.UiH0(V)|s:Avg.UiH0(V)|s:Min.UiH0(V)|s:Max.UiH1(V)|"
                              "s:Avg.UiH1(V)|s:Min.UiH1(V)"));
    const QStringList n = rows[4].split('|'); // record 1, N
    QCOMPARE(n[1], QString("s:N"));
    QVERIFY(n[5].endsWith("@0.0000"));
    // Column 5 is the maximum of order 1: 220 + 30 + 0.015625 = 250.015625, exported as 250.0156.
    QCOMPARE(readBackNumber(n[5]), v4(interValue(1, 0, 3, 0, 1)).toDouble()); // the four-decimal text
    // A cancelled dialog says nothing; a failed save says so.
    s.prompts.asked.clear();
    s.prompts.nextPath.clear();
    QCOMPARE(list->exportPageToExcel(nullptr, nullptr), QString());
    QCOMPARE(s.prompts.messages(), QStringList());
    s.prompts.nextPath = s.tempPath("missing/folder/page.xlsx");
    QCOMPARE(list->exportPageToExcel(nullptr, nullptr), QString());
    QCOMPARE(s.prompts.messages(), QStringList({"提示: 保存失败"}));
}

void TestHarmITable::allPagesExportReadBack()
{
    InterharmonicStore s;
    // One record more than a page, so page 1 holds a single record and the export has to read
    // beyond the page on show.
    s.window()->openingFile(s.addFile(2, 601));
    auto *list = s.view<HarmITable>();
    // H1 = 50 pulls H2 along from 30, leaving a single order. On screen only phase A remains.
    applySpectrumOptions(list->displayOptions(), {"-B", "-C", "I", "h1=50", "-Avg"});
    list->pageDown();
    s.prompts.nextPath = s.tempPath("all.xlsx");
    QCOMPARE(list->exportAllToExcel(nullptr), s.tempPath("all.xlsx"));
    QCOMPARE(s.prompts.messages().last(), QString("提示: 保存成功"));
    QCOMPARE(list->currentPage(), 1); // the view keeps its page
    QCOMPARE(list->tableModel()->rowCount(), 1);
    const QStringList rows = readXlsx(s.tempPath("all.xlsx"));
    // Every section of the family, whatever the boxes.
    QCOMPARE(rows.size(), 1 + 601 * 4);
    QCOMPARE(rows[0], QString("s:事件发生时间|s:通道|s:Max.IiH50(A)|s:Min.IiH50(A)"));
    // Row 0 is the header, so row 3 is phase C of record 0.
    const QStringList c = rows[3].split('|');
    QCOMPARE(c[1], QString("s:C"));
    QVERIFY(c[2].endsWith("@General"));
    // Unlike the page export, the cell carries the stored float unrounded: 0.5 + 12.5 + 0.25 +
    // 0.0625 = 13.3125.
    QCOMPARE(readBackNumber(c[2]), double(float(interValue(0, 0, 2, 1, 50))));
    const QStringList last = rows.last().split('|');
    QCOMPARE(last[0], "s:" + fixtureTime(600).toString("yy-MM-dd hh:mm:ss.zzz"));
    // The last row is N of record 600, and column 3 is the minimum because the average is off:
    // 13.5.
    QCOMPARE(readBackNumber(last[3]), double(float(interValue(600, 2, 3, 1, 50))));
}

void TestHarmITable::headerOnlyExport_data()
{
    addNothingToExportRows();
}

void TestHarmITable::headerOnlyExport()
{
    QFETCH(int, code);
    QFETCH(int, records);
    InterharmonicStore s;
    s.window()->openingFile(s.addFile(code, records));
    QFETCH(int, headerRows);
    // The helper returns a description of what went wrong, so an empty string is the pass.
    QCOMPARE(s.headerOnlyExportProblem(s.view<HarmITable>(), false, headerRows), QString());
}

void TestHarmITable::pictureTaskAndNoSiblings()
{
    InterharmonicStore s;
    // The records lie in part 3 of a task entry, and the part number check below confirms the list
    // reads from there.
    s.window()->openingTaskMeasureFile(10, s.addTask(9, 3));
    auto *list = s.view<HarmITable>();
    QVERIFY(list && list->isFromTask());
    QCOMPARE(list->partNumber, 3);
    QCOMPARE(list->tableModel()->rowCount(), 3 * 2); // A and B; N's box is off
    // Counted before adding, so the piece fetched below is the one this list contributes.
    const int n = SubWindow::reportElementCount();
    list->addToPicReport();
    PicReportElement piece;
    QVERIFY(takeReportPiece(n, &piece));
    QCOMPARE(piece.texts, QStringList({list->windowTitle(), "接线方式: " + wiringModeName(9)}));
    QCOMPARE(piece.pixmap.size(), list->tableView()->size());
    // The trend action does nothing here.
    QSignalSpy asked(list, &HarmITable::emit_viewFile_signals);
    list->showTrends();
    QCOMPARE(asked.size(), 0);
}

void TestHarmITable::englishTexts()
{
    InterharmonicStore s;
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("://english.qm")));
    // Installed before the file is opened, because the views and their dialogs take their texts
    // while being built.
    QCoreApplication::installTranslator(&english);
    s.window()->openingFile(s.addFile(2, 2));
    auto *list = s.view<HarmITable>();
    QVERIFY(list->windowTitle().contains(" | Interharmonics | Data List "));
    QCOMPARE(modelHeaders(list->tableModel(), Qt::ToolTipRole).mid(1, 2),
             QStringList({"Channel", "Voltage Interharmonics0.Max"}));
    QCOMPARE(list->displayOptions()->windowTitle(), QString("Display Option"));
    QCOMPARE(list->displayOptions()->findChild<QCheckBox *>("checkBoxI")->text(), QString("Current"));
    QCoreApplication::removeTranslator(&english);
}

// Supplies main() with a QApplication, which the widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestHarmITable)
#include "tst_harmitable.moc"
