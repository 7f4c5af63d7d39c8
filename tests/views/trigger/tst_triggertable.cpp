// The trigger list inside a real main window on fixture stores: the record
// blocks read from explicit offsets, headers and rows per wiring family and
// option set, paging, sorting, both exports read back with openpyxl, the
// picture piece, task files and files without usable data.
#include "framework/picreportelement.h"
#include "framework/settings.h"
#include "tests/views/trigger/triggerfixture.h"
#include "views/common/listtablemodel.h"
#include "views/trigger/triggerdisplayoptionsdialog.h"
#include "views/trigger/triggertable.h"
#include "views/trigger/triggertable2.h"
#include "views/trigger/triggertrends.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

namespace {
// The column groups written out here, apart from the view's tables: stem, first quantity,
// whether each phase row shows its own phase.
struct Group
{
    const char *stem;
    // A per-phase group takes four quantities in a row, A, B, C, N, from this index on; the other
    // groups take one.
    int first;
    bool perPhase;
};
// The order is that of the columns and must match `names` in groupChosen. Four groups of four
// quantities and three single ones cover all 19 quantities of a block.
const Group kGroups[7] = {{"电压突变量(%Un)", 0, true},     {"电流突变量(%In)", 4, true},
                          {"电压总谐波畸变量(%)", 8, true}, {"电流总谐波畸变量(%)", 12, true},
                          {"电压负序(%)", 16, false},       {"电压零序(%)", 17, false},
                          {"频率(Hz)", 18, false}};
// Indexed by the views' statistic order, the one triggerFixtureStat takes, not by the stored block
// order, where Min comes before Avg.
const char *const kStats[3] = {"Max", "Avg", "Min"};
const char *const kPhases[4] = {"A", "B", "C", "N"};

// A per-phase group is shown as soon as one of its four phase boxes is checked, and then for every
// row, not just for that phase.
bool groupChosen(const Group &g, const QSet<QString> &on)
{
    static const char *const names[7] = {"VtUn", "ItUn", "VoltTHD", "AmpTHD", "Vneg", "Vzero", "Freq"};
    // The index comes from the address, so `g` must refer to an element of kGroups itself. Looping
    // over copies (`for (Group g : kGroups)`) would break it.
    const int i = int(&g - kGroups);
    if (!g.perPhase)
        return on.contains(QString("checkBox") + names[i]);
    for (const char *p : kPhases)
        if (on.contains(QString("checkBox") + p + names[i]))
            return true;
    return false;
}

// Groups form the outer loop and statistics the inner one, so the Max, Avg and Min columns of a
// group stand side by side. With every box checked this gives 2 + 7 * 3 = 23 columns.
QStringList expectedHeader(const QSet<QString> &on)
{
    QStringList h = {"事件发生时间", "通道"};
    for (const Group &g : kGroups)
        if (groupChosen(g, on))
            for (const char *s : kStats)
                if (on.contains(QString("checkBox") + s))
                    h << QString(s) + "." + g.stem;
    return h;
}

// Fixture values are multiples of 0.0625, which four decimals show without rounding, so a text
// turned back into a number equals the stored value.
QString v4(double v)
{
    return QString::number(v, 'f', 4);
}

// Cells of one list row, in the order of expectedHeader. The channel is the phase number (3 for N)
// as the list's model gives it; the exports write a letter instead, so their tests check that
// column separately.
QStringList expectedRow(int record, int phase, const QSet<QString> &on)
{
    QStringList r = {fixtureTime(record).toString("yy-MM-dd hh:mm:ss.zzz"), QString::number(phase)};
    for (const Group &g : kGroups)
        if (groupChosen(g, on))
            for (int s = 0; s < 3; ++s)
                if (on.contains(QString("checkBox") + kStats[s]))
                    r << v4(triggerFixtureStat(record, s, g.perPhase ? g.first + phase : g.first));
    // A system quantity repeats its one value in each phase row. For phase C (2), the current
    // change group reads quantity 4 + 2 = 6, while the frequency stays at 18.
    return r;
}

// Applies the operations from left to right to a copy of the set. "none" drops all but the three
// statistic boxes, so it has to come first: after it, "checkBoxAVtUn", "-checkBoxAvg" and
// "-checkBoxMin" leave just the A voltage change box and Max.
QSet<QString> with(QSet<QString> b, const QStringList &ops)
{
    for (const QString &op : ops) {
        if (op == "none")
            b = {"checkBoxMax", "checkBoxAvg", "checkBoxMin"};
        else if (op.startsWith('-'))
            b.remove(op.mid(1));
        else
            b.insert(op);
    }
    return b;
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot with the suffix _data first to fill
// the rows for its namesake. Each test builds its own TriggerStore, so options, pages and prompts
// don't carry over to the next one.
class TestTriggerTable : public QObject
{
    Q_OBJECT
private slots:
    void openFromListBuildsBothViews();
    void recordBlocksFromExplicitOffsets();
    void headersAndRows_data();
    void headersAndRows();
    void paging_data();
    void paging();
    void valueColumnsSortByText();
    void pageExportReportsAndFollowsTheTable();
    void allPagesExportReadBack();
    void allPagesExportRowsOfTheFamily_data();
    void allPagesExportRowsOfTheFamily();
    void allPagesExportUsesOneOptionSnapshot();
    void exportsCancelledOrFailing();
    void pictureReportPiece();
    void settingsMissingShortOrCode10_data();
    void settingsMissingShortOrCode10();
    void taskMeasurementReadsPart10();
    void optionsDialogAsBuilt();
    void englishTexts();
    void bareForms();
};

void TestTriggerTable::openFromListBuildsBothViews()
{
    TriggerStore s;
    const FILE_INFO file = s.addFile(2, 600);
    s.window()->openingFile(file);
    auto *list = s.view<TriggerTable>();
    QVERIFY(list && s.view<TriggerTrends>());
    QCOMPARE(list->windowTitle(), SubWindow::windowTitleFor(file, 0));
    QVERIFY(list->windowTitle().contains("触发记录 | 数据列表 "));
    // One page holds 600 records, and this wiring code gives four phase rows for each of them.
    QCOMPARE(list->tableModel()->rowCount(), 2400);
    QCOMPARE(list->tableModel()->columnCount(), 23);
    QCOMPARE(modelHeaders(list->tableModel()), expectedHeader(allTriggerBoxes()));
    QCOMPARE(list->pageNumberLabel()->text(), QString("1"));
    QVERIFY(list->isExcelExportable() && !list->isDrawAllDataPossible());
    QStringList tabs;
    for (QMdiSubWindow *w : s.window()->findChild<QMdiArea *>()->subWindowList())
        tabs << w->widget()->metaObject()->className();
    QCOMPARE(tabs, QStringList({"TriggerTable", "TriggerTrends"}));
    // The trend chart of the same file.
    list->showTrends();
    // One chart came with opening the file; showTrends adds a second one instead of reusing it.
    QCOMPARE(s.window()->findChildren<TriggerTrends *>().size(), 2);
}

// 1.0 at byte 0, 2.0 at 76, 3.0 at 152: phase A voltage change of the Max,
// Min and Avg blocks; the reserved bytes show nothing.
void TestTriggerTable::recordBlocksFromExplicitOffsets()
{
    QByteArray records = triggerRecords(2);
    setTriggerValue(records, 0, 0, 0, 1.0f); // byte 0
    setTriggerValue(records, 0, 1, 0, 2.0f); // byte 76
    setTriggerValue(records, 0, 2, 0, 3.0f); // byte 152
    // The three blocks end at 3 * 76 = 228 and the time stamp starts at 236. The filler would read
    // as floats of about 3.4e38, so a view that took these bytes for values would show it at once.
    records.replace(228, 8, QByteArray(8, char(0x7f)));
    TriggerStore s;
    s.window()->openingFile(s.addFile(2, records));
    const StandardItemModelForVAHTable *m = s.view<TriggerTable>()->tableModel();
    const QStringList h = modelHeaders(m);
    const QStringList a = modelRowTexts(m, 0);
    QCOMPARE(a[h.indexOf("Max.电压突变量(%Un)")], QString("1.0000"));
    QCOMPARE(a[h.indexOf("Avg.电压突变量(%Un)")], QString("3.0000"));
    QCOMPARE(a[h.indexOf("Min.电压突变量(%Un)")], QString("2.0000"));
    // The patched values all belong to phase A, so row 1 (phase B of the same record) must still
    // hold the plain fixture values. With four rows per record, row 4 is phase A of record 1,
    // which also proves the 244 byte step.
    QCOMPARE(modelRowTexts(m, 1), expectedRow(0, 1, allTriggerBoxes()));
    QCOMPARE(modelRowTexts(m, 4), expectedRow(1, 0, allTriggerBoxes()));
}

// `phases` lists the rows expected for each record, which depend on both the wiring code and the
// boxes. The number in a row's name is not always the code passed: "4, every box" passes 1, and
// "2, only B voltage change, Max" passes 5.
void TestTriggerTable::headersAndRows_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QVector<int>>("phases");
    QTest::newRow("2, every box") << 2 << QStringList() << QVector<int>{0, 1, 2, 3};
    QTest::newRow("4, every box") << 1 << QStringList() << QVector<int>{0, 1, 2};
    QTest::newRow("8, every box") << 8 << QStringList() << QVector<int>{0};
    QTest::newRow("7, every box") << 7 << QStringList() << QVector<int>{0, 3};
    QTest::newRow("9, every box") << 9 << QStringList() << QVector<int>{0, 1, 3};
    // The N box brings in the voltage change columns although this wiring has no N row. The A, B
    // and C rows appear only because the frequency box counts for every phase.
    QTest::newRow("4, N voltage change and frequency")
        << 4 << QStringList({"none", "checkBoxNVtUn", "checkBoxFreq"}) << QVector<int>{0, 1, 2};
    // The wiring has only phase A, and nothing that counts for A is left on. The B boxes still
    // keep their columns, so the list has a full header over no rows.
    QTest::newRow("8, A and system boxes off, B on")
        << 8
        << QStringList({"-checkBoxAVtUn", "-checkBoxAItUn", "-checkBoxAVoltTHD", "-checkBoxAAmpTHD",
                        "-checkBoxVneg", "-checkBoxVzero", "-checkBoxFreq"})
        << QVector<int>{};
    // The negative sequence, zero sequence and frequency boxes are still on, and each of them is
    // enough to keep the N rows.
    QTest::newRow("2, N boxes off: N rows through the frequency")
        << 3 << QStringList({"-checkBoxNVtUn", "-checkBoxNItUn", "-checkBoxNVoltTHD", "-checkBoxNAmpTHD"})
        << QVector<int>{0, 1, 2, 3};
    QTest::newRow("2, only B voltage change, Max")
        << 5 << QStringList({"none", "checkBoxBVtUn", "-checkBoxAvg", "-checkBoxMin"}) << QVector<int>{1};
    // Without a statistic no value column is left, only time and channel, and the list then shows
    // no rows even though the phase boxes are on.
    QTest::newRow("no statistic") << 2 << QStringList({"-checkBoxMax", "-checkBoxAvg", "-checkBoxMin"})
                                  << QVector<int>{};
}

void TestTriggerTable::headersAndRows()
{
    QFETCH(int, code);
    QFETCH(QStringList, options);
    QFETCH(QVector<int>, phases);
    TriggerStore s;
    s.window()->openingFile(s.addFile(code, 5));
    auto *list = s.view<TriggerTable>();
    const QSet<QString> on = with(allTriggerBoxes(), options);
    // Closing the dialog is what reloads the list, so the model must be read after this call.
    applyAndClose(list->displayOptions(), on);
    const StandardItemModelForVAHTable *m = list->tableModel();
    QCOMPARE(modelHeaders(m), expectedHeader(on));
    QCOMPARE(m->rowCount(), 5 * phases.size());
    // The first and last of the five records are compared, which also checks that rows are grouped
    // by record and then by phase. When `phases` is empty the inner loop does nothing and the row
    // count above is the whole check.
    for (int rec : {0, 4})
        for (int p = 0; p < phases.size(); ++p)
            QCOMPARE(modelRowTexts(m, rec * phases.size() + p), expectedRow(rec, phases[p], on));
}

void TestTriggerTable::paging_data()
{
    addPagingRows();
}

void TestTriggerTable::paging()
{
    QFETCH(int, records);
    QFETCH(int, endPage);
    QFETCH(int, lastPage);
    QFETCH(int, lastRecords);
    TriggerStore s;
    // Wiring code 8 gives one row per record, so row counts below can be compared with record
    // counts directly.
    s.window()->openingFile(s.addFile(8, records));
    auto *list = s.view<TriggerTable>();
    // Paging up on the first page must leave the page at 0.
    list->pageUp();
    QCOMPARE(list->currentPage(), 0);
    for (int i = 0; i < 3; ++i)
        list->pageDown();
    // The page index and the page on display are checked against separate columns: three steps
    // down must give endPage, while the label, the row count and the first row must belong to
    // lastPage.
    QCOMPARE(list->currentPage(), endPage);
    QCOMPARE(list->pageNumberLabel()->text(), QString::number(lastPage + 1));
    QCOMPARE(list->tableModel()->rowCount(), lastRecords);
    // Pages are 600 records long, so the first row of page 2, for example, is record 1200.
    QCOMPARE(modelRowTexts(list->tableModel(), 0), expectedRow(lastPage * 600, 0, allTriggerBoxes()));
    list->pageUp();
    QCOMPARE(list->currentPage(), std::max(endPage - 1, 0));
    list->lastPage();
    QCOMPARE(list->currentPage(), lastPage);
}

void TestTriggerTable::valueColumnsSortByText()
{
    QByteArray records = triggerRecords(3);
    setTriggerValue(records, 0, 0, 18, 9.0f);
    setTriggerValue(records, 1, 0, 18, 10.0f);
    setTriggerValue(records, 2, 0, 18, 100.5f);
    TriggerStore s;
    s.window()->openingFile(s.addFile(8, records));
    auto *list = s.view<TriggerTable>();
    const int column = modelHeaders(list->tableModel()).indexOf("Max.频率(Hz)");
    // The slot takes only a column, so the descending order has to be on the header's indicator
    // before the call.
    list->findChild<QTableView *>("tableView")
        ->horizontalHeader()
        ->setSortIndicator(column, Qt::DescendingOrder);
    list->slot_sortByColumn(column);
    QStringList sorted;
    for (int r = 0; r < 3; ++r)
        sorted << list->tableModel()->index(r, column).data().toString();
    // Texts are compared character by character: "9" beats "1", and in "100.5000" against
    // "10.0000" the third character decides, where "0" ranks above ".".
    QCOMPARE(sorted, QStringList({"9.0000", "100.5000", "10.0000"})); // 10.0000 before 9.0000 rising
    QVERIFY(list->tableModel()->item(0, column)->flags() & Qt::ItemIsEditable);
}

void TestTriggerTable::pageExportReportsAndFollowsTheTable()
{
    TriggerStore s;
    s.window()->openingFile(s.addFile(2, 3));
    auto *list = s.view<TriggerTable>();
    // With only the A voltage change box and Max left, the list keeps one row for each of the
    // three records, and the page export has to follow the list in that.
    applyAndClose(list->displayOptions(),
                  with(allTriggerBoxes(), {"none", "checkBoxAVtUn", "-checkBoxAvg", "-checkBoxMin"}));
    QCOMPARE(list->tableModel()->rowCount(), 3);
    s.prompts.nextPath = s.tempPath("page");
    // A path without an extension gets ".xlsx" added, and the returned path is the one really
    // written.
    QCOMPARE(list->exportPageToExcel(nullptr, nullptr), s.tempPath("page.xlsx"));
    QCOMPARE(s.prompts.messages(), QStringList()); // the page export says nothing
    const QList<QStringList> rows = xlsxCells(s.tempPath("page.xlsx"));
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0], QStringList({"s:事件发生时间", "s:通道", "s:Max.电压突变量(%Un)"}));
    QCOMPARE(rows[2][1], QString("s:A"));
    // Row 0 is the header, so row 2 is record 1, whose value is 1 * 0.0625 + 1 = 1.0625.
    QCOMPARE(readBackNumber(rows[2][2]), triggerFixtureValue(1, 0, 0));
    // Page export cells carry a four decimal number format; the export of all pages writes General
    // instead.
    QVERIFY(rows[2][2].endsWith("@0.0000"));
}

void TestTriggerTable::allPagesExportReadBack()
{
    TriggerStore s;
    s.window()->openingFile(s.addFile(2, 1201));
    auto *list = s.view<TriggerTable>();
    list->pageDown();
    s.prompts.nextPath = s.tempPath("all.XLSX");
    // The extension test respects case: ".XLSX" is not taken as ".xlsx", so a second extension is
    // added.
    QCOMPARE(list->exportAllToExcel(nullptr), s.tempPath("all.XLSX.xlsx"));
    QCOMPARE(s.prompts.texts().last(), QString("保存成功"));
    // The view keeps its page and records.
    QCOMPARE(list->currentPage(), 1);
    // The file has pages of 600, 600 and 1 records. Exporting from page 1 must run through all of
    // them without replacing the records the view holds.
    QCOMPARE(list->pageRecords().size(), 600);
    const QList<QStringList> rows = xlsxCells(s.tempPath("all.XLSX.xlsx"));
    // A header and 1201 * 4 phase rows.
    QCOMPARE(rows.size(), 1 + 4804);
    QCOMPARE(rows[0].size(), 23);
    const QStringList header = expectedHeader(allTriggerBoxes());
    for (int c = 0; c < 23; ++c)
        QCOMPARE(rows[0][c], "s:" + header[c]);
    const QStringList last = rows.last(); // record 1200, phase N
    QCOMPARE(last[0], "s:" + fixtureTime(1200).toString("yy-MM-dd hh:mm:ss.zzz"));
    QCOMPARE(last[1], QString("s:N"));
    // Record 1200 adds (1200 % 160) * 0.0625 = 5, Min is stored block 1, and phase N of the
    // current THD is quantity 12 + 3 = 15, so the cell holds 1500 + 10 + 5 + 1 = 1516.
    QCOMPARE(readBackNumber(last[header.indexOf("Min.电流总谐波畸变量(%)")]),
             triggerFixtureStat(1200, 2, 15));
    QCOMPARE(readBackNumber(last[header.indexOf("Avg.频率(Hz)")]), triggerFixtureStat(1200, 1, 18));
    QVERIFY(last[2].endsWith("@General"));
}

// `letters` holds the phases of the wiring. Unlike the list, this export isn't narrowed by the
// phase boxes: with only the A box on, code 2 still gives A, B, C and N rows, and code 8 with only
// the B box on gives its A row.
void TestTriggerTable::allPagesExportRowsOfTheFamily_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("letters");
    QTest::newRow("2, only A voltage change and Max")
        << 2 << QStringList({"none", "checkBoxAVtUn", "-checkBoxAvg", "-checkBoxMin"}) << "ABCN";
    QTest::newRow("8, only B voltage change") << 8 << QStringList({"none", "checkBoxBVtUn"}) << "A";
    QTest::newRow("4, N voltage change and frequency")
        << 0 << QStringList({"none", "checkBoxNVtUn", "checkBoxFreq"}) << "ABC";
    QTest::newRow("7") << 7 << QStringList() << "AN";
    QTest::newRow("9") << 9 << QStringList() << "ABN";
}

// Every phase of the family gets its row, each with its own phase's values.
void TestTriggerTable::allPagesExportRowsOfTheFamily()
{
    QFETCH(int, code);
    QFETCH(QStringList, options);
    QFETCH(QString, letters);
    TriggerStore s;
    s.window()->openingFile(s.addFile(code, 2));
    auto *list = s.view<TriggerTable>();
    const QSet<QString> on = with(allTriggerBoxes(), options);
    applyAndClose(list->displayOptions(), on);
    s.prompts.nextPath = s.tempPath("family.xlsx");
    QVERIFY(!list->exportAllToExcel(nullptr).isEmpty());
    const QList<QStringList> rows = xlsxCells(s.tempPath("family.xlsx"));
    QCOMPARE(rows.size(), 1 + 2 * letters.size());
    const QStringList header = expectedHeader(on);
    QCOMPARE(rows[0].size(), header.size());
    static const QString kLetters = "ABCN";
    for (int r = 1; r < rows.size(); ++r) {
        // Inverts the row order, records outside and phases inside. With letters "AN", row 4 gives
        // record 3 / 2 = 1 and letter 3 % 2 = 1, which is N and so phase 3, not 1.
        const int record = (r - 1) / letters.size();
        const int phase = kLetters.indexOf(letters[(r - 1) % letters.size()]);
        QCOMPARE(rows[r][1], QString("s:") + kLetters[phase]);
        const QStringList expected = expectedRow(record, phase, on);
        // Starts after the time and channel columns, as expectedRow has a phase number where the
        // file has a letter.
        for (int c = 2; c < header.size(); ++c)
            QCOMPARE(readBackNumber(rows[r][c]), expected[c].toDouble());
    }
}

void TestTriggerTable::allPagesExportUsesOneOptionSnapshot()
{
    TriggerStore s;
    s.window()->openingFile(s.addFile(2, 4));
    auto *list = s.view<TriggerTable>();
    // Options changed but not applied: header and rows both follow them.
    const QSet<QString> on =
        with(allTriggerBoxes(), {"none", "checkBoxVzero", "-checkBoxMax", "-checkBoxMin"});
    // The boxes are set without closing the dialog, so the list isn't reloaded while the export
    // already reads the new state.
    for (QCheckBox *b : list->displayOptions()->findChildren<QCheckBox *>())
        b->setChecked(on.contains(b->objectName()));
    s.prompts.nextPath = s.tempPath("snap.xlsx");
    QVERIFY(!list->exportAllToExcel(nullptr).isEmpty());
    const QList<QStringList> rows = xlsxCells(s.tempPath("snap.xlsx"));
    QCOMPARE(rows.size(), 1 + 16);
    QCOMPARE(rows[0], QStringList({"s:事件发生时间", "s:通道", "s:Avg.电压零序(%)"}));
    QCOMPARE(rows[1].size(), 3);
    // Row 3 is phase C of record 0. Zero sequence is one value for all phases, and Avg is stored
    // block 2, so the cell holds 1700 + 20 + 0 + 1 = 1721.
    QCOMPARE(readBackNumber(rows[3][2]), triggerFixtureStat(0, 1, 17));
    QCOMPARE(list->tableModel()->columnCount(), 23); // the list itself is unchanged
}

void TestTriggerTable::exportsCancelledOrFailing()
{
    TriggerStore s;
    s.window()->openingFile(s.addFile(2, 4));
    checkExportsCancelledOrFailing(s, s.view<TriggerTable>());
}

void TestTriggerTable::pictureReportPiece()
{
    TriggerStore s;
    s.window()->openingFile(s.addFile(7, 2));
    auto *list = s.view<TriggerTable>();
    // Read before the piece is added, because the new piece is stored under the count as it was
    // until then.
    const int n = SubWindow::reportElementCount();
    list->addToPicReport();
    PicReportElement piece;
    QVERIFY(loadReportPiece(QString("reportElement%1").arg(n), piece));
    QCOMPARE(piece.texts, QStringList({list->windowTitle(), "接线方式: " + wiringModeName(7)}));
    // The picture has the size of the table widget, not of the whole window.
    QCOMPARE(piece.pixmap.size(), list->findChild<QTableView *>("tableView")->size());
    QFile::remove(QString("report_temp/reportElement%1.dat").arg(n));
}

void TestTriggerTable::settingsMissingShortOrCode10_data()
{
    addUnusableSettingsRows();
}

void TestTriggerTable::settingsMissingShortOrCode10()
{
    QFETCH(int, code);
    QFETCH(int, setBytes);
    TriggerStore s;
    s.window()->openingFile(s.addFile(code, 10, setBytes));
    auto *list = s.view<TriggerTable>();
    // The file does hold ten records, but without usable settings there is no wiring to lay out
    // phase rows, so the list stays empty under a full header.
    QCOMPARE(list->tableModel()->rowCount(), 0);
    QCOMPARE(modelHeaders(list->tableModel()), expectedHeader(allTriggerBoxes()));
    QCOMPARE(list->pageNumberLabel()->text(), QString("1"));
    s.prompts.nextPath = s.tempPath("none.xlsx");
    QCOMPARE(list->exportAllToExcel(nullptr), s.prompts.nextPath); // the header alone
    QCOMPARE(readXlsx(s.prompts.nextPath).size(), 1);
    QCOMPARE(s.prompts.texts().last(), QString("保存成功"));
    // An empty file: no model rows, no page number, no message.
    TriggerStore empty;
    empty.window()->openingFile(empty.addFile(2, 0));
    QCOMPARE(empty.view<TriggerTable>()->tableModel()->rowCount(), 0);
    // Differs from the case above: with no records at all the page label is blank, while records
    // without usable settings still show page 1.
    QCOMPARE(empty.view<TriggerTable>()->pageNumberLabel()->text(), QString());
    QCOMPARE(empty.prompts.messages(), QStringList());
}

void TestTriggerTable::taskMeasurementReadsPart10()
{
    TriggerStore s;
    const FILE_INFO task = s.addTask(4, 7);
    // Puts other records in part 0 of the same entry, before it is opened. Reading that part by
    // mistake would give 3 * 3 = 9 rows starting with fixture record 100 instead of 7 * 3 = 21
    // starting with record 0.
    s.store().writeDataPart(
        FixtureStore::parse(QByteArray(reinterpret_cast<const char *>(&task), sizeof task)), 0,
        triggerRecords(3, 100));
    s.window()->openingTaskMeasureFile(17, task);
    auto *list = s.view<TriggerTable>();
    QVERIFY(list && list->isFromTask());
    QCOMPARE(list->tableModel()->rowCount(), 21);
    QCOMPARE(modelRowTexts(list->tableModel(), 0), expectedRow(0, 0, allTriggerBoxes()));
    QCOMPARE(s.view<TriggerTrends>()->pageRecords().size(), 7);
}

void TestTriggerTable::optionsDialogAsBuilt()
{
    TriggerStore s;
    s.window()->openingFile(s.addFile(2, 1));
    TriggerDisplayOptionsDialog *d = s.view<TriggerTable>()->displayOptions();
    QCOMPARE(d->windowTitle(), QString("显示选择"));
    const QList<QCheckBox *> boxes = d->findChildren<QCheckBox *>();
    QCOMPARE(boxes.size(), 22);
    for (QCheckBox *b : boxes)
        QVERIFY2(b->isChecked(), qPrintable(b->objectName()));
    QVERIFY(d->anyPhaseNOptionChecked());
    for (const char *n : {"checkBoxNVtUn", "checkBoxNItUn", "checkBoxNVoltTHD", "checkBoxNAmpTHD"})
        d->findChild<QCheckBox *>(n)->setChecked(false);
    // The system boxes count for each phase, so a phase is reported as off only once they are
    // cleared as well.
    QVERIFY(d->anyPhaseNOptionChecked()); // through the system boxes
    for (const char *n : {"checkBoxVneg", "checkBoxVzero", "checkBoxFreq"})
        d->findChild<QCheckBox *>(n)->setChecked(false);
    QVERIFY(!d->anyPhaseNOptionChecked() && d->anyPhaseAOptionChecked());
    for (const char *n : {"checkBoxMax", "checkBoxAvg", "checkBoxMin"})
        d->findChild<QCheckBox *>(n)->setChecked(false);
    // The statistic boxes have no say in the phase queries: phase A still counts as chosen with
    // Max, Avg and Min all off.
    QVERIFY(d->anyPhaseAOptionChecked() && !d->isMaxChecked());
    QCOMPARE(d->findChild<QCheckBox *>("checkBoxCAmpTHD")->text(), QString("C 电流总谐波畸变量(%)"));
    QVERIFY(d->isCAmpTHDChecked() && !d->isVzeroChecked());
    // Shown first so that the layout gives the boxes their real widths; a box narrower than its
    // size hint would cut off its text.
    d->show();
    for (QCheckBox *b : boxes)
        QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
    QTest::mouseClick(d->findChild<QPushButton *>("pushButton"), Qt::LeftButton);
    QVERIFY(!d->isVisible());
    // The button closes the dialog and so applies the state left above. No statistic is checked,
    // which leaves only the time and channel columns.
    QCOMPARE(s.view<TriggerTable>()->tableModel()->columnCount(), 2);
}

void TestTriggerTable::englishTexts()
{
    TriggerStore s;
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("://english.qm")));
    // Installed before the file is opened, since the view and its dialog take their texts while
    // they are built. It acts on the whole application, so it is removed at the end; bareForms
    // expects the Chinese titles again.
    QCoreApplication::installTranslator(&english);
    s.window()->openingFile(s.addFile(2, 3));
    auto *list = s.view<TriggerTable>();
    const QStringList h = modelHeaders(list->tableModel());
    QCOMPARE(h.mid(0, 3), QStringList({"Date and Time", "Channel", "Max.ΔV/Δt(%Un)"}));
    QVERIFY(h.contains("Min.Volt Zero (%)") && h.contains("Avg.Frequency (Hz)"));
    QCOMPARE(list->displayOptions()->findChild<QCheckBox *>("checkBoxBAmpTHD")->text(),
             QString("B Current THD (%)"));
    QCOMPARE(list->displayOptions()->windowTitle(), QString("Display Option"));
    QCoreApplication::removeTranslator(&english);
}

void TestTriggerTable::bareForms()
{
    TriggerStore s;
    // Built directly rather than by opening a file, the list has no options dialog, and exporting
    // must cope with that by returning an empty path.
    TriggerTable bare(s.window());
    QCOMPARE(bare.objectName(), QString("TriggerTable"));
    QCOMPARE(bare.windowTitle(), QString("触发录波数据列表"));
    QVERIFY(!bare.displayOptions());
    QCOMPARE(bare.exportAllToExcel(nullptr), QString());
    TriggerTable2 second;
    QCOMPARE(second.objectName(), QString("TriggerTable2"));
    QCOMPARE(second.size(), QSize(668, 519));
    QCOMPARE(second.windowTitle(), QString("触发录波数据列表2"));
}

QTEST_MAIN(TestTriggerTable)
#include "tst_triggertable.moc"
