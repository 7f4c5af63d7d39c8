// The harmonic list inside a real main window on fixture stores: headers and
// page-0 rows for each wiring family and choice of options, percent, paging,
// sorting by text, cells edited in place, both exports read back with openpyxl,
// the picture-report piece, sibling requests and files without usable data.
#include "framework/picreportelement.h"
#include "framework/settings.h"
#include "tests/views/harmonics/harmonicsfixture.h"
#include "views/common/listtablemodel.h"
#include "views/common/trendchart.h"
#include "views/harmonics/harmodisplayoptionsdialog.h"
#include "views/harmonics/harmotable.h"
#include "views/harmonics/harmotable2.h"
#include "views/harmonics/harmotrends.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QSignalSpy>
#include <QTableView>
#include <QTranslator>
#include <QtTest>
#include <qwt_plot.h>

namespace {
// Four fixed decimals, the text form the list's cells have.
QString v4(double v)
{
    return QString::number(v, 'f', 4);
}

// The options a list row or header depends on. The defaults are those of a list just opened:
// voltage, all three statistics, orders 0 to 30, no percent, which makes 2 + 31 * 3 = 95 columns.
struct ListChoice
{
    int q = 0;
    QVector<int> stats{0, 1, 2};
    int h1 = 0, h2 = 30;
    bool percent = false;
};

// The header the list should show, built here independently of the view's tables.
QStringList expectedHeaders(const ListChoice &c, bool unity = true)
{
    static const char *const stats[3] = {"Max.", "Avg.", "Min."};
    static const char *const stems[3] = {"UH", "IH", "PH"};
    const QString units[3] = {unity ? "(V)" : "(KV)", "(A)", unity ? "(W)" : "(KW)"};
    QStringList h{"事件发生时间", "通道"};
    int order = c.h1;
    // The counter outlives the loop because its end value decides about the THD. For 0..30 it
    // stops at 31 and there is none. For 50..50 it stops at 51, so the THD follows although H2 is
    // 50. For 51..51 the loop does not run and the THD stands alone.
    for (; c.h1 <= c.h2 && order <= 50 && order <= c.h2; ++order)
        for (int s : c.stats)
            h << stats[s] + QString(stems[c.q]) + QString::number(order) + (c.percent ? "(%)" : units[c.q]);
    if (order > 50)
        for (int s : c.stats)
            h << stats[s] + QString(stems[c.q]).left(1) + "THD";
    return h;
}

// The row of record `record`, phase `phase`, from the fixture's values.
QStringList expectedRow(const ListChoice &c, int record, int phase)
{
    // The channel cell of the model holds the phase number; the letters A, B, C and N appear in
    // the exported files.
    QStringList r{fixtureTime(record).toString("yy-MM-dd hh:mm:ss.zzz"), QString::number(phase)};
    int order = c.h1;
    for (; c.h1 <= c.h2 && order <= 50 && order <= c.h2; ++order)
        for (int s : c.stats) {
            // Percent refers to order 1 of the same record, statistic, phase and quantity. For
            // record 0, average, phase A, voltage, order 3 that is 2.5625 * 100 / 200.0625, shown
            // as 1.2808.
            const double v = harmonicValue(record, s, phase, c.q, order);
            r << v4(c.percent ? v * 100 / harmonicValue(record, s, phase, c.q, 1) : v);
        }
    if (order > 50)
        for (int s : c.stats)
            r << v4(harmonicValue(record, s, phase, c.q, 51));
    return r;
}

} // namespace

class TestHarmoTable : public QObject
{
    Q_OBJECT
private slots:
    void openBuildsThreeViewsSharingPage0();
    void formAndTitles();
    void headersAndRows_data();
    void headersAndRows();
    void toolTips();
    void kilovoltUnits();
    void closingWithoutChangeLoadsThePage();
    void paging();
    void sortsByText();
    void cellsEditInPlace();
    void pageExportReadBack();
    void pageExportSaysWhatHappened();
    void allPagesExportReadBack();
    void allPagesExportStartsFromAnEmptyWorkbook();
    void allPagesExportKeepsARecordOnOneSheet();
    void headerOnlyExport_data();
    void headerOnlyExport();
    void pictureReportPiece();
    void siblingsAndTask();
    void noDataWithoutSettingsOrFamily_data();
    void noDataWithoutSettingsOrFamily();
    void pictureWithoutSettingsHasAnEmptyWiringName();
    void englishTexts();
};

void TestHarmoTable::openBuildsThreeViewsSharingPage0()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(2, 700));
    auto *list = s.view<HarmoTable>();
    auto *bars = s.view<HarmoTable2>();
    auto *trend = s.view<HarmoTrends>();
    QVERIFY(list && bars && trend);
    QCOMPARE(s.window()->findChild<QMdiArea *>()->subWindowList().size(), 3);
    // A page holds 600 records, so 100 of the 700 are left for page 1.
    QCOMPARE(list->pageRecords().size(), 600);
    // One read of page 0: the three views hold the same records.
    QCOMPARE(bars->pageRecords().constData(), list->pageRecords().constData());
    QCOMPARE(trend->pageRecords().constData(), list->pageRecords().constData());
    // Once the event loop has run the share is gone: a new read is a new page.
    QCoreApplication::processEvents();
    list->loadPage();
    // The bars still hold the old buffer, so the new read cannot have landed at the same address
    // by chance.
    QVERIFY(list->pageRecords().constData() != bars->pageRecords().constData());
    QCOMPARE(list->pageRecords().size(), 600);
}

void TestHarmoTable::formAndTitles()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(2, 3));
    auto *list = s.view<HarmoTable>();
    QCOMPARE(list->objectName(), QString("HarmoTable"));
    QVERIFY(list->windowTitle().contains(" | 谐波 | 数据列表 "));
    QVERIFY(list->isExcelExportable() && !list->isDrawAllDataPossible());
    QCOMPARE(list->pageNumberLabel()->text(), QString("1"));
    QCOMPARE(list->tableModel()->columnCount(), 95);
    // Three records with one row each for A, B and C; the N box is off at first.
    QCOMPARE(list->tableModel()->rowCount(), 9);
    QCOMPARE(list->tableView()->columnWidth(0), 150); // a wider time is drawn narrowed
    // A list without a file keeps a general title. It is a child of the window but lives on the
    // stack; declared after the store, it is destroyed first and takes itself out of its parent.
    HarmoTable bare(s.window());
    QCOMPARE(bare.windowTitle(), QString("谐波数据列表"));
    QVERIFY(bare.findChild<QTableView *>("tableView"));
}

// Each row gives the steps applied to the dialog and, separately, the choice expected from them.
// The order of the steps counts because the two order combos drag each other: "h1=51" alone also
// moves H2 to 51, so that row expects 51..51. The row phases are those that the family has and
// whose box is checked.
void TestHarmoTable::headersAndRows_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("q");
    QTest::addColumn<QVector<int>>("stats");
    QTest::addColumn<int>("h1");
    QTest::addColumn<int>("h2");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<QVector<int>>("rowPhases");
    const QVector<int> all{0, 1, 2};
    QTest::newRow("2 defaults") << 2 << QStringList() << 0 << all << 0 << 30 << false
                                << QVector<int>{0, 1, 2};
    QTest::newRow("2 with N") << 2 << QStringList{"N"} << 0 << all << 0 << 30 << false
                              << QVector<int>{0, 1, 2, 3};
    // N is checked but family 4 has no slot for it, so no row may appear.
    QTest::newRow("4 N adds nothing")
        << 4 << QStringList{"N"} << 0 << all << 0 << 30 << false << QVector<int>{0, 1, 2};
    QTest::newRow("8") << 8 << QStringList{"N"} << 0 << all << 0 << 30 << false << QVector<int>{0};
    QTest::newRow("7") << 7 << QStringList{"N"} << 0 << all << 0 << 30 << false << QVector<int>{0, 3};
    QTest::newRow("9") << 9 << QStringList{"N"} << 0 << all << 0 << 30 << false << QVector<int>{0, 1, 3};
    QTest::newRow("current 50..50 and THD")
        << 2 << QStringList{"I", "h1=50", "h2=50"} << 1 << all << 50 << 50 << false << QVector<int>{0, 1, 2};
    QTest::newRow("power THD only") << 7 << QStringList{"P", "h1=51", "N"} << 2 << all << 51 << 51 << false
                                    << QVector<int>{0, 3};
    QTest::newRow("percent 3..7 avg, DC too")
        << 2 << QStringList{"h2=7", "h1=3", "percent", "-Max", "-Min"} << 0 << QVector<int>{1} << 3 << 7
        << true << QVector<int>{0, 1, 2};
    // Family 9 has A, B and N; with the N box left off, two rows per record remain.
    QTest::newRow("percent of DC to 1") << 9 << QStringList{"I", "h2=1", "percent", "-Avg"} << 1
                                        << QVector<int>{0, 2} << 0 << 1 << true << QVector<int>{0, 1};
    QTest::newRow("percent keeps THD stored") << 2 << QStringList{"h1=50", "h2=51", "percent", "-A", "-B"}
                                              << 0 << all << 50 << 51 << true << QVector<int>{2};
    // Without a phase there are no rows, yet the header stays complete.
    QTest::newRow("no channel") << 2 << QStringList{"-A", "-B", "-C"} << 0 << all << 0 << 30 << false
                                << QVector<int>{};
}

void TestHarmoTable::headersAndRows()
{
    QFETCH(int, code);
    QFETCH(QStringList, steps);
    QFETCH(int, q);
    QFETCH(QVector<int>, stats);
    QFETCH(int, h1);
    QFETCH(int, h2);
    QFETCH(bool, percent);
    QFETCH(QVector<int>, rowPhases);
    HarmonicStore s;
    // Five records go one past the cycle of the fixture's values: record 4 repeats the values of
    // record 0 and differs in its time.
    s.window()->openingFile(s.addFile(code, 5));
    auto *list = s.view<HarmoTable>();
    applySpectrumOptions(list->displayOptions(), steps);
    const ListChoice c{q, stats, h1, h2, percent};
    const QStandardItemModel *m = list->tableModel();
    QCOMPARE(modelHeaders(m), expectedHeaders(c));
    QCOMPARE(m->rowCount(), 5 * rowPhases.size());
    // The rows run record by record and, within a record, phase by phase in slot order. For family
    // 7 with N, record 2 phase N is row 2 * 2 + 1 = 5.
    for (int record = 0; record < 5; ++record)
        for (int k = 0; k < rowPhases.size(); ++k)
            QCOMPARE(modelRowTexts(m, record * rowPhases.size() + k), expectedRow(c, record, rowPhases[k]));
}

void TestHarmoTable::toolTips()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(2, 2));
    auto *list = s.view<HarmoTable>();
    const QStringList tips = modelHeaders(list->tableModel(), Qt::ToolTipRole);
    QCOMPARE(tips.mid(0, 3), QStringList({"事件发生时间", "通道", "电压谐波0次.最大值(V)"}));
    // Two fixed columns, then three statistics for each of the orders 0, 1 and 2, then the third
    // statistic of order 3: column 13.
    QCOMPARE(tips[2 + 3 * 3 + 2], QString("电压谐波3次.最小值(V)"));
    applySpectrumOptions(list->displayOptions(), {"P", "h1=51", "-Avg"});
    QCOMPARE(modelHeaders(list->tableModel(), Qt::ToolTipRole).mid(2),
             QStringList({"功率THD.最大值", "功率THD.最小值"}));
    QCOMPARE(modelHeaders(list->tableModel()).mid(2), QStringList({"Max.PTHD", "Min.PTHD"}));
}

// A voltage ratio of 100 turns V and W into KV and KW in the header, while the current stays in A.
// Only the units change: the first cell still shows 1.0000.
void TestHarmoTable::kilovoltUnits()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(2, 2, 100.0f));
    auto *list = s.view<HarmoTable>();
    QCOMPARE(modelHeaders(list->tableModel()), expectedHeaders(ListChoice(), false));
    QCOMPARE(list->tableModel()->item(0, 2)->text(), v4(harmonicValue(0, 0, 0, 0, 0))); // not scaled
    applySpectrumOptions(list->displayOptions(), {"P", "h2=2"});
    QCOMPARE(modelHeaders(list->tableModel())[2], QString("Max.PH0(KW)"));
    applySpectrumOptions(list->displayOptions(), {"I"});
    QCOMPARE(modelHeaders(list->tableModel())[2], QString("Max.IH0(A)"));
}

// Every close of the options dialog loads the page again, changed or not:
// the rows return to file order.
void TestHarmoTable::closingWithoutChangeLoadsThePage()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(2, 4));
    auto *list = s.view<HarmoTable>();
    // The slot is handed only the column, so the direction is set on the header first.
    list->tableView()->horizontalHeader()->setSortIndicator(2, Qt::DescendingOrder);
    list->slot_sortByColumn(2);
    // Descending by the maximum of order 0, record 3 comes first: its phase C has 1.59375, the
    // largest of the twelve values.
    QVERIFY(list->tableModel()->item(0, 0)->text() != fixtureTime(0).toString("yy-MM-dd hh:mm:ss.zzz"));
    list->displayOptions()->reject();
    // With three rows per record, row 0 belongs to record 0 and row 4 to record 1, which shows
    // that the file order is back beyond the first row.
    for (int row : {0, 4})
        QCOMPARE(list->tableModel()->item(row, 0)->text(),
                 fixtureTime(row / 3).toString("yy-MM-dd hh:mm:ss.zzz"));
    QCOMPARE(list->tableModel()->item(0, 2)->text(), v4(harmonicValue(0, 0, 0, 0, 0)));
    applySpectrumOptions(list->displayOptions(), {"-Max"});
    // Two statistics for each of the 31 orders remain: 64 columns.
    QCOMPARE(list->tableModel()->columnCount(), 2 + 31 * 2);
}

// Family 8 has one phase, so rows and records agree in number. 1200 records fill two pages
// exactly, and a full page does not reveal that it is the last.
void TestHarmoTable::paging()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(8, 1200));
    auto *list = s.view<HarmoTable>();
    list->pageDown();
    QCOMPARE(list->currentPage(), 1);
    QCOMPARE(list->pageNumberLabel()->text(), QString("2"));
    QCOMPARE(list->tableModel()->item(0, 0)->text(), fixtureTime(600).toString("yy-MM-dd hh:mm:ss.zzz"));
    // Page 2 holds nothing: the list moves onto it and shows page 1 still;
    // a page down does nothing more, a page up reloads page 1.
    list->pageDown();
    QCOMPARE(list->currentPage(), 2);
    QCOMPARE(list->pageRecords().size(), 0);
    QCOMPARE(list->pageNumberLabel()->text(), QString("2"));
    QCOMPARE(list->tableModel()->rowCount(), 600);
    list->pageDown();
    QCOMPARE(list->currentPage(), 2);
    list->pageUp();
    QCOMPARE(list->currentPage(), 1);
    QCOMPARE(list->pageRecords().size(), 600);
    list->pageUp();
    QCOMPARE(list->currentPage(), 0);
    // Goes to the last page that has records, page 1, and not to the empty page 2.
    QVERIFY(list->lastPage());
    QCOMPARE(list->currentPage(), 1);

    HarmonicStore t;
    // One record short of a page: the page is known to be the last, so page down stays on it,
    // unlike after a full one.
    t.window()->openingFile(t.addFile(2, 599));
    auto *small = t.view<HarmoTable>();
    small->pageDown();
    QCOMPARE(small->currentPage(), 0);
}

void TestHarmoTable::sortsByText()
{
    QByteArray bytes = harmonicRecords(8, 3);
    // Numbers with different digit counts in front of the point, so that text order and number
    // order disagree.
    setHarmonicValue(bytes, 8, 0, 0, 0, 0, 0, 10.0f);
    setHarmonicValue(bytes, 8, 1, 0, 0, 0, 0, 9.5f);
    setHarmonicValue(bytes, 8, 2, 0, 0, 0, 0, 100.0f);
    HarmonicStore s;
    s.window()->openingFile(s.addFile(8, bytes));
    auto *list = s.view<HarmoTable>();
    list->tableView()->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
    list->slot_sortByColumn(2);
    QStringList shown;
    for (int r = 0; r < 3; ++r)
        shown << list->tableModel()->item(r, 2)->text();
    // The texts compare character by character: "10.0000" is below "100.0000" because "." sorts
    // before "0", and "9.5000" comes last because of its first digit.
    QCOMPARE(shown, QStringList({"10.0000", "100.0000", "9.5000"})); // the texts' order
    // A load restores the record order.
    applySpectrumOptions(list->displayOptions(), {"-Min"});
    QCOMPARE(list->tableModel()->item(0, 2)->text(), QString("10.0000"));
}

// Plain text items under the table's default edit triggers: the delegate
// lets a double click on column 0 or 4 open the editor.
void TestHarmoTable::cellsEditInPlace()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(2, 2));
    auto *list = s.view<HarmoTable>();
    for (int c : {0, 1, 2, 50})
        QVERIFY(list->tableModel()->item(1, c)->flags() & Qt::ItemIsEditable);
    // A new table view supplies the default triggers, so the list must not have changed them.
    QCOMPARE(list->tableView()->editTriggers(), QTableView().editTriggers());
}

void TestHarmoTable::pageExportReadBack()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(7, 3));
    auto *list = s.view<HarmoTable>();
    applySpectrumOptions(list->displayOptions(), {"N", "h2=2"});
    // The path the save dialog will answer with. It has no suffix, and the export adds ".xlsx".
    s.prompts.nextPath = s.tempPath("page");
    const QString path = list->exportPageToExcel(nullptr, nullptr);
    QCOMPARE(path, s.tempPath("page.xlsx"));
    QCOMPARE(s.prompts.messages().last(), QString("提示: 保存成功"));
    const QStringList rows = readXlsx(path);
    // The header and two rows, A and N, for each of the three records.
    QCOMPARE(rows.size(), 1 + 6);
    // readXlsx gives one string per row with "|" between the cells; "s:" marks a text cell, and
    // "@" precedes a number's format.
    QCOMPARE(rows[0].split('|').mid(0, 3), QStringList({"s:事件发生时间", "s:通道", "s:Max.UH0(V)"}));
    const QStringList r = rows[2].split('|'); // record 0, phase N
    QCOMPARE(r.size(), 2 + 9);
    QCOMPARE(r[0], "s:" + fixtureTime(0).toString("yy-MM-dd hh:mm:ss.zzz"));
    QCOMPARE(r[1], QString("s:N"));
    QVERIFY(r[2].endsWith("@0.0000"));
    // The page export is expected to store the number the cell shows: rounded to four decimals as
    // text, then taken as a float. The all-pages export is compared with the unrounded value
    // instead.
    QCOMPARE(readBackNumber(r[2]), double(float(v4(harmonicValue(0, 0, 3, 0, 0)).toDouble())));
}

void TestHarmoTable::pageExportSaysWhatHappened()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(2, 2));
    auto *list = s.view<HarmoTable>();
    // A cancelled dialog says "保存失败".
    s.prompts.nextPath.clear();
    QCOMPARE(list->exportPageToExcel(nullptr, nullptr), QString());
    QCOMPARE(s.prompts.messages(), QStringList({"提示: 保存失败"}));
    // A folder that cannot take the file: the save fails and says so.
    s.prompts.asked.clear();
    s.prompts.nextPath = s.tempPath("no/such/folder/page.xlsx");
    QCOMPARE(list->exportPageToExcel(nullptr, nullptr), QString());
    QCOMPARE(s.prompts.messages(), QStringList({"提示: 保存失败"}));
    // No rows: the header alone is saved.
    s.prompts.asked.clear();
    applySpectrumOptions(list->displayOptions(), {"-A", "-B", "-C"});
    s.prompts.nextPath = s.tempPath("header.xlsx");
    QCOMPARE(list->exportPageToExcel(nullptr, nullptr), s.prompts.nextPath);
    QCOMPARE(s.prompts.messages(), QStringList({"提示: 保存成功"}));
    QCOMPARE(readXlsx(s.prompts.nextPath).size(), 1);
}

void TestHarmoTable::allPagesExportReadBack()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(2, 601));
    auto *list = s.view<HarmoTable>();
    // H1 goes first and pulls H2 from 30 up to 50; the next step widens the range to 51. The other
    // way round would give the same range, but only H1 is then moved by itself.
    applySpectrumOptions(list->displayOptions(), {"-N", "-C", "h1=50", "h2=51", "-Avg"});
    list->pageDown();
    QCOMPARE(list->currentPage(), 1);
    s.prompts.nextPath = s.tempPath("all.XLSX");
    const QString path = list->exportAllToExcel(nullptr);
    // The suffix is compared with its case, so ".XLSX" does not count and ".xlsx" is added behind
    // it.
    QCOMPARE(path, s.tempPath("all.XLSX.xlsx"));
    QCOMPARE(s.prompts.messages().last(), QString("提示: 保存成功"));
    // The view keeps its page and records.
    QCOMPARE(list->currentPage(), 1);
    // Record 600 is alone on page 1, with two rows for A and B.
    QCOMPARE(list->pageRecords().size(), 1);
    QCOMPARE(list->tableModel()->rowCount(), 2);

    const QStringList rows = readXlsx(path);
    // Every phase of the family, whatever the boxes: rows 2 .. 2405.
    QCOMPARE(rows.size(), 1 + 601 * 4);
    QCOMPARE(rows[0], QString("s:事件发生时间|s:通道|s:Max.UH50(V)|s:Min.UH50(V)|s:Max.UTHD|s:Min.UTHD"));
    const QStringList first = rows[1].split('|');
    QCOMPARE(first[1], QString("s:A"));
    // Row 0 is the header, so the four phases of record 0 take rows 1 to 4 and N is the last of
    // them, although its box is off.
    QCOMPARE(rows[4].split('|')[1], QString("s:N"));
    const QStringList last = rows.last().split('|');
    QCOMPARE(last[0], "s:" + fixtureTime(600).toString("yy-MM-dd hh:mm:ss.zzz"));
    QCOMPARE(last[1], QString("s:N"));
    // Numbers here have the general format and the stored float's full value, not four decimals.
    QVERIFY(last[2].endsWith("@General"));
    QCOMPARE(readBackNumber(last[2]), double(float(harmonicValue(600, 0, 3, 0, 50))));
    // Cell 5 is the minimum of the THD, after time, channel, the two cells of order 50 and the
    // THD's maximum.
    QCOMPARE(readBackNumber(last[5]), double(float(harmonicValue(600, 2, 3, 0, 51))));
}

// Exports twice to the same path, first 95 columns and then 8. Cells left over from the first
// export would make the later rows longer than 8.
void TestHarmoTable::allPagesExportStartsFromAnEmptyWorkbook()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(2, 4));
    auto *list = s.view<HarmoTable>();
    s.prompts.nextPath = s.tempPath("twice.xlsx");
    QVERIFY(!list->exportAllToExcel(nullptr).isEmpty());
    QCOMPARE(readXlsx(s.tempPath("twice.xlsx")).first().split('|').size(), 95);
    // Options chosen, not yet applied: the export takes them for header and rows alike.
    HarmoDisplayOptionsDialog *d = list->displayOptions();
    // Changes the combo without closing the dialog, so the list does not load its page again.
    d->findChild<QComboBox *>("comboBoxH2")->setCurrentIndex(1);
    QVERIFY(!list->exportAllToExcel(nullptr).isEmpty());
    const QStringList rows = readXlsx(s.tempPath("twice.xlsx"));
    // Four records with all four phases of family 2.
    QCOMPARE(rows.size(), 1 + 16);
    for (const QString &row : rows)
        QCOMPARE(row.split('|').size(), 2 + 2 * 3);
    QCOMPARE(list->tableModel()->columnCount(), 95); // the shown page is untouched
}

void TestHarmoTable::allPagesExportKeepsARecordOnOneSheet()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(9, 10));
    auto *list = s.view<HarmoTable>();
    // Seven rows would fit under the header, but the seventh would split a record, so six are
    // used. Ten records thus need five sheets.
    list->setExportRowsPerSheet(8); // the header and 7 rows: two records of three rows
    s.prompts.nextPath = s.tempPath("records.xlsx");
    QVERIFY(!list->exportAllToExcel(nullptr).isEmpty());
    QCOMPARE(xlsxSheetCount(s.tempPath("records.xlsx")), 5);
    for (int sheet = 0; sheet < 5; ++sheet) {
        const QStringList rows = readXlsx(s.tempPath("records.xlsx"), sheet).mid(1);
        QCOMPARE(rows.size(), 6);
        for (int i = 0; i < 6; ++i) {
            const QStringList cells = rows[i].split('|');
            // Sheet and row give the record: on sheet 3, row 4 belongs to record 2 * 3 + 4 / 3 =
            // 7, and 4 % 3 = 1 makes it phase B.
            QCOMPARE(cells[0], "s:" + fixtureTime(2 * sheet + i / 3).toString("yy-MM-dd hh:mm:ss.zzz"));
            QCOMPARE(cells[1], QString("s:") + "ABN"[i % 3]);
        }
    }
}

void TestHarmoTable::headerOnlyExport_data()
{
    addNothingToExportRows();
}

// The shared rows name families and record counts that leave nothing to export, and the number of
// header rows the file should have. The store helper runs the export and returns an empty string
// when all is as expected, or else a description of the problem.
void TestHarmoTable::headerOnlyExport()
{
    QFETCH(int, code);
    QFETCH(int, records);
    HarmonicStore s;
    s.window()->openingFile(s.addFile(code, records));
    auto *list = s.view<HarmoTable>();
    QFETCH(int, headerRows);
    QCOMPARE(s.headerOnlyExportProblem(list, true, headerRows), QString());
    // A cancelled dialog says "保存失败".
    s.prompts.asked.clear();
    s.prompts.nextPath.clear();
    QCOMPARE(list->exportAllToExcel(nullptr), QString());
    QCOMPARE(s.prompts.messages(), QStringList({"提示: 保存失败"}));
}

void TestHarmoTable::pictureReportPiece()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(3, 2));
    auto *list = s.view<HarmoTable>();
    // The report's pieces are counted in a static member, not per view, so the test compares with
    // the count before and takes the piece at that index.
    const int n = SubWindow::reportElementCount();
    list->addToPicReport();
    QCOMPARE(SubWindow::reportElementCount(), n + 1);
    PicReportElement piece;
    QVERIFY(takeReportPiece(n, &piece));
    QCOMPARE(piece.texts, QStringList({list->windowTitle(), "接线方式: " + wiringModeName(3)}));
    // The picture covers the table view alone, not the whole list window with its page number.
    QCOMPARE(piece.pixmap.size(), list->tableView()->size());
}

void TestHarmoTable::siblingsAndTask()
{
    HarmonicStore s;
    const FILE_INFO task = s.addTask(4, 3);
    s.window()->openingTaskMeasureFile(9, task);
    auto *list = s.view<HarmoTable>();
    QVERIFY(list && list->isFromTask());
    // Three records with the phases A, B and C of family 4.
    QCOMPARE(list->tableModel()->rowCount(), 9);
    QCOMPARE(list->partNumber, 2);
    // The trend action asks for view 1 of the same file, as a task's.
    QSignalSpy asked(list, &HarmoTable::emit_viewFile_signals);
    list->showTrends();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0][1].toInt(), 1);
    QCOMPARE(asked[0][2].toBool(), true);

    // A file's list asks for the bar graph and the trend chart.
    HarmonicStore f;
    f.window()->openingFile(f.addFile(2, 3));
    // Opening a file builds one view of each kind, so this one count serves for the trend charts
    // and for the bar graphs below.
    const int before = f.window()->findChildren<HarmoTrends *>().size();
    f.view<HarmoTable>()->showTrends();
    QCOMPARE(f.window()->findChildren<HarmoTrends *>().size(), before + 1);
    QCOMPARE(f.window()->findChildren<HarmoTable2 *>().size(), before + 1);
    QVERIFY(!f.view<HarmoTrends>()->isFromTask());
}

void TestHarmoTable::noDataWithoutSettingsOrFamily_data()
{
    addUnusableSettingsRows();
}

// Settings that cannot be used leave the list without a wiring family and so without rows. The
// view must still open with its title and the full default header.
void TestHarmoTable::noDataWithoutSettingsOrFamily()
{
    QFETCH(int, code);
    QFETCH(int, setBytes);
    HarmonicStore s;
    // The arguments are the family, three records, a ratio of 1 and the settings size of the data
    // row.
    s.window()->openingFile(s.addFile(code, 3, 1.0f, setBytes));
    auto *list = s.view<HarmoTable>();
    QVERIFY(list->windowTitle().contains("谐波 | "));
    QCOMPARE(list->tableModel()->rowCount(), 0);
    QCOMPARE(list->tableModel()->columnCount(), 95); // the header is built
}

void TestHarmoTable::pictureWithoutSettingsHasAnEmptyWiringName()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(2, 2, 1.0f, 0));
    auto *list = s.view<HarmoTable>();
    // With empty settings there is no wiring code to read, and -1 says so; the report text below
    // then ends after its label.
    QCOMPARE(list->wiringCode(), -1);
    const int n = SubWindow::reportElementCount();
    list->addToPicReport();
    PicReportElement piece;
    QVERIFY(takeReportPiece(n, &piece));
    QCOMPARE(piece.texts, QStringList({list->windowTitle(), "接线方式: "}));
}

void TestHarmoTable::englishTexts()
{
    HarmonicStore s; // the main window loads the program's resources
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("://english.qm")));
    // Installed after the window, which makes the catalogue available, and before the file is
    // opened, so that the views are built with English texts.
    QCoreApplication::installTranslator(&english);
    s.window()->openingFile(s.addFile(2, 2));
    auto *list = s.view<HarmoTable>();
    QVERIFY(list->windowTitle().contains(" | Harmonics | Data List "));
    QCOMPARE(modelHeaders(list->tableModel()).mid(0, 3),
             QStringList({"Date and Time", "Channel", "Max.UH0(V)"}));
    QCOMPARE(modelHeaders(list->tableModel(), Qt::ToolTipRole)[2], QString("Volt Harmonic0.Max(V)"));
    HarmoDisplayOptionsDialog *d = list->displayOptions();
    QCOMPARE(d->windowTitle(), QString("Display Option"));
    QCOMPARE(d->findChild<QCheckBox *>("checkBoxP")->text(), QString("Power"));
    QCOMPARE(d->findChild<QCheckBox *>("checkBox")->text(), QString("percentage"));
    // The bar and trend views opened with the same file are checked as well, through a plot title
    // in one and an axis title in the other.
    QCOMPARE(s.view<HarmoTable2>()->barPlots().plot(0)->title().text(), QString("Max.Volt(V)"));
    QCOMPARE(s.view<HarmoTrends>()->chart()->plot(5)->axisTitle(QwtPlot::yLeft).text(),
             QString("Min.Current(A)"));
    QCoreApplication::removeTranslator(&english);
}

QTEST_MAIN(TestHarmoTable)
#include "tst_harmotable.moc"
