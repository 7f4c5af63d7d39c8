// The dips and swells views inside a real main window: the record's blocks
// and slotOf per wiring family, the list's columns and rows for the options,
// the export of all pages, every file and task context with its sibling
// requests, the record browser and the trend chart.
#include "framework/plot/canvaspicker.h"
#include "framework/vahdisplayoptionsdialog2.h"
#include "tests/views/dips/dipsfixture.h"
#include "ui_dipswellstable2.h"
#include "views/common/listtablemodel.h"
#include "views/common/trendchart.h"
#include "views/dips/dipswelldisplayoptionsdialog.h"
#include "views/dips/dipswellstable.h"
#include "views/dips/dipswellstable2.h"
#include "views/dips/dipswellstrends.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_text_label.h>

namespace {
QString v4(double v)
{
    // The fixture's steps of 0.0625 need exactly four decimals, so nothing is lost to rounding.
    return QString::number(v, 'f', 4);
}

// Boxes by name: "-name" unticks, "none" unticks every channel box.
void applyOptions(QDialog *d, const QStringList &ops)
{
    // Operations run in order, so "none" has to stand before the boxes to tick. Ticks last from
    // one call to the next on the same dialog.
    for (const QString &op : ops) {
        if (op == "none") {
            // Channel boxes are told by a name ending in "Rms"; the Max, Avg and Min boxes keep
            // their state.
            for (QCheckBox *b : d->findChildren<QCheckBox *>())
                if (b->objectName().endsWith("Rms"))
                    b->setChecked(false);
        } else if (op.startsWith('-')) {
            d->findChild<QCheckBox *>(op.mid(1))->setChecked(false);
        } else {
            d->findChild<QCheckBox *>(op)->setChecked(true);
        }
    }
    // Closing a dialog that is not visible does not reject it, so it is shown first.
    d->show();
    d->close(); // every closing reloads the view
}

QStringList headers(const QAbstractItemModel *m)
{
    QStringList h;
    for (int c = 0; c < m->columnCount(); ++c)
        h << m->headerData(c, Qt::Horizontal).toString();
    return h;
}

QStringList rowTexts(const QAbstractItemModel *m, int row)
{
    QStringList t;
    for (int c = 0; c < m->columnCount(); ++c)
        t << m->index(row, c).data().toString();
    return t;
}

// The list row of `phase` in `slot` of record `r`, all six values.
QStringList expectedRow(int r, int phaseCode, int slot)
{
    // The list's model gives the phase as its number; the exports write a letter instead.
    QStringList t = {fixtureTime(r).toString("yy-MM-dd hh:mm:ss.zzz"), QString::number(phaseCode)};
    // Columns run Max, Avg, Min, which is not the stored order. Record 0 in slot 0 therefore
    // starts 100.0000, 120.0000, 110.0000.
    for (bool current : {false, true})
        for (int block : {kStoredMax, kStoredAvg, kStoredMin})
            t << v4(dipsValue(r, block, current, slot));
    return t;
}

QStringList tabTexts(QWidget *window)
{
    QStringList t;
    auto *tabs = window->findChild<QTabWidget *>("tabWidget");
    // Without a tab widget the loop does not run and the list stays empty.
    for (int i = 0; tabs && i < tabs->count(); ++i)
        t << tabs->tabText(i);
    return t;
}

// Max, Min, Avg of a trend read-out table.
QStringList readOut(const TrendChart *chart, int plot)
{
    QTableWidget *t = chart->table(plot);
    // The read-out rows run Max, Min, Avg while a plot's curves run Max, Avg, Min, so one index
    // must not serve both. Row 0 holds the title.
    return {t->item(1, 1)->text(), t->item(2, 1)->text(), t->item(3, 1)->text()};
}
} // namespace

// Each test builds its own store and window, so no option, page or file carries over. Qt Test runs
// a slot once for each row that the slot of the same name with "_data" adds.
class TestDipSwellViews : public QObject
{
    Q_OBJECT
private slots:
    void listRowsReadTheFamilySlots_data();
    void listRowsReadTheFamilySlots();
    void listColumnsFollowTheOptions_data();
    void listColumnsFollowTheOptions();
    void listPagesAndSorts();
    void exportWritesEveryPhaseRow();
    void exportRollsOverBetweenRecords();
    void recordsOfEveryContext_data();
    void recordsOfEveryContext();
    void siblingRequestsOpenTheContextsViews_data();
    void siblingRequestsOpenTheContextsViews();
    void browserTables_data();
    void browserTables();
    void browserGroupsAndPaging();
    void trendCurvesAndReadOuts_data();
    void trendCurvesAndReadOuts();
    void trendOptionsAndUnits();
    void optionsDialog();
    void unusableSettingsShowNothing_data();
    void unusableSettingsShowNothing();
};

void TestDipSwellViews::listRowsReadTheFamilySlots_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("phases"); // phase code, slot pairs
    QTest::newRow("family 2") << 2 << QList<int>{0, 0, 1, 1, 2, 2, 3, 3};
    // Codes 0, 1, 4 and 6 have the same phases, so code 0 stands for family 4 here.
    QTest::newRow("family 4") << 0 << QList<int>{0, 0, 1, 1, 2, 2};
    QTest::newRow("family 8") << 8 << QList<int>{0, 0};
    // Slots are filled without gaps: with B and C absent, N (phase code 3) moves up to slot 1, and
    // its first Max voltage is 200.0000.
    QTest::newRow("family 7: N in slot 1") << 7 << QList<int>{0, 0, 3, 1};
    QTest::newRow("family 9: N in slot 2") << 9 << QList<int>{0, 0, 1, 1, 3, 2};
}

void TestDipSwellViews::listRowsReadTheFamilySlots()
{
    QFETCH(int, code);
    QFETCH(QList<int>, phases);
    DipsStore s;
    s.window()->openingFile(s.addFile(8, code, 3));
    auto *list = s.view<DipSwellsTable>();
    // Stops the test here when no list was opened; the lines below use the pointer.
    QVERIFY(list);
    const auto *m = list->tableModel();
    QCOMPARE(headers(m), (QStringList{"事件发生时间", "通道", "Max.Vrms(V)", "Avg.Vrms(V)", "Min.Vrms(V)",
                                      "Max.Arms(A)", "Avg.Arms(A)", "Min.Arms(A)"}));
    // The list holds pairs, so family 9 with its six numbers has three rows a record and nine in
    // all.
    const int perRecord = phases.size() / 2;
    QCOMPARE(m->rowCount(), 3 * perRecord);
    // Rows are grouped by record. In family 9, N of record 2 is row 2 * 3 + 2 = 8 and reads slot
    // 2.
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < perRecord; ++i)
            QCOMPARE(rowTexts(m, r * perRecord + i), expectedRow(r, phases[2 * i], phases[2 * i + 1]));
    // The label counts pages from 1, while currentPage counts from 0.
    QCOMPARE(list->pageNumberLabel()->text(), QString("1"));
}

void TestDipSwellViews::listColumnsFollowTheOptions_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QStringList>("row0");
    QTest::addColumn<int>("rowsPerRecord");
    const QString t0 = fixtureTime(0).toString("yy-MM-dd hh:mm:ss.zzz");
    // No current box is ticked, so the three current columns go, and the one ticked phase leaves
    // one row a record.
    QTest::newRow("family 7, N voltage only")
        << 7 << 1.0f << QStringList{"none", "checkBoxUnRms"}
        << QStringList{"事件发生时间", "通道", "Max.Vrms(V)", "Avg.Vrms(V)", "Min.Vrms(V)"}
        << QStringList{t0, "3", v4(dipsValue(0, kStoredMax, false, 1)),
                       v4(dipsValue(0, kStoredAvg, false, 1)), v4(dipsValue(0, kStoredMin, false, 1))}
        << 1;
    // Rows A and B, each with its own phase's voltage and current, the
    // unticked A current and B voltage too.
    QTest::newRow("family 4, A voltage and B current")
        << 0 << 1.0f << QStringList{"none", "checkBoxUaRms", "checkBoxIbRms"}
        << QStringList{"事件发生时间", "通道",        "Max.Vrms(V)", "Avg.Vrms(V)",
                       "Min.Vrms(V)",  "Max.Arms(A)", "Avg.Arms(A)", "Min.Arms(A)"}
        << expectedRow(0, 0, 0) << 2;
    // The ratio of 100 changes the voltage unit in the header but not the numbers: the first value
    // is still the stored 120.0000.
    QTest::newRow("kV, no Max") << 2 << 100.0f << QStringList{"-checkBoxMax"}
                                << QStringList{"事件发生时间", "通道",        "Avg.Vrms(KV)",
                                               "Min.Vrms(KV)", "Avg.Arms(A)", "Min.Arms(A)"}
                                << QStringList{t0,
                                               "0",
                                               v4(dipsValue(0, kStoredAvg, false, 0)),
                                               v4(dipsValue(0, kStoredMin, false, 0)),
                                               v4(dipsValue(0, kStoredAvg, true, 0)),
                                               v4(dipsValue(0, kStoredMin, true, 0))}
                                << 4;
    // All channels stay ticked, yet without a statistic there is nothing to show in a row, so the
    // rows go and two columns remain.
    QTest::newRow("no statistic") << 2 << 1.0f << QStringList{"-checkBoxMax", "-checkBoxAvg", "-checkBoxMin"}
                                  << QStringList{"事件发生时间", "通道"} << QStringList() << 0;
}

void TestDipSwellViews::listColumnsFollowTheOptions()
{
    QFETCH(int, code);
    QFETCH(float, ratio);
    QFETCH(QStringList, options);
    QFETCH(QStringList, header);
    QFETCH(QStringList, row0);
    QFETCH(int, rowsPerRecord);
    DipsStore s;
    s.window()->openingFile(s.addFile(8, code, 5, 0, ratio));
    auto *list = s.view<DipSwellsTable>();
    // Applied after the file is open, so this also checks that closing the dialog rebuilds the
    // columns and rows of a loaded list.
    applyOptions(list->displayOptions(), options);
    const auto *m = list->tableModel();
    QCOMPARE(headers(m), header);
    // Five records make 10 rows with two phases shown and 20 with four.
    QCOMPARE(m->rowCount(), 5 * rowsPerRecord);
    // An empty row0 marks the case without rows, where there is no row 0 to read.
    if (!row0.isEmpty())
        QCOMPARE(rowTexts(m, 0), row0);
    if (code == 0) // row B: phase B's voltage as well as its current
        QCOMPARE(rowTexts(m, 1), expectedRow(0, 1, 1));
}

void TestDipSwellViews::listPagesAndSorts()
{
    DipsStore s;
    // Code 8 has phase A alone, so 600 records are exactly 600 rows and one full page.
    s.window()->openingFile(s.addFile(8, 8, 600));
    auto *list = s.view<DipSwellsTable>();
    QCOMPARE(list->tableModel()->rowCount(), 600);
    list->pageDown(); // a full page moves on even when nothing follows
    QCOMPARE(list->currentPage(), 1);
    QCOMPARE(list->tableModel()->rowCount(), 600); // what was shown stays
    list->pageUp();
    QCOMPARE(list->currentPage(), 0);
    // The channel column sorts by the phase code; a second click reverses.
    DipsStore t;
    // Two records of four phases give the codes 0 to 3 twice, enough for the sort to show. The
    // store path now belongs to t, so nothing more is opened through s.
    t.window()->openingFile(t.addFile(8, 2, 2));
    auto *two = t.view<DipSwellsTable>();
    // Shown so that the header is laid out before it is clicked.
    two->show();
    QHeaderView *header = two->findChild<QTableView *>("tableView")->horizontalHeader();
    const auto clickChannel = [&] {
        // The position is asked anew at each click and lies 5 pixels inside column 1, the channel
        // column.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
        return two->tableModel()->index(0, 1).data().toString();
    };
    // The test does not assume which direction comes first: whichever end of 0 to 3 the first
    // click brings up, the second must bring up the other.
    const QString first = clickChannel();
    QCOMPARE(clickChannel(), first == "0" ? QString("3") : QString("0"));
    two->loadPage(); // a load shows file order again
    QCOMPARE(two->tableModel()->index(0, 1).data().toString(), QString("0"));
}

void TestDipSwellViews::exportWritesEveryPhaseRow()
{
    DipsStore s;
    // One record more than a page, so the all-pages export has to read past what the list has
    // loaded.
    s.window()->openingFile(s.addFile(8, 0, 601));
    auto *list = s.view<DipSwellsTable>();
    applyOptions(list->displayOptions(), {"none", "checkBoxUaRms", "checkBoxIaRms"});
    QCOMPARE(list->tableModel()->rowCount(), 600); // A rows only
    s.prompts.nextPath = s.tempPath("all.xlsx");
    QCOMPARE(list->exportAllToExcel(nullptr), s.prompts.nextPath);
    QVERIFY(s.prompts.saw("保存成功"));
    const QStringList rows = readXlsx(s.prompts.nextPath);
    // The options leave only phase A on screen, but this export writes all three phases of the
    // family: 1804 rows with the header.
    QCOMPARE(rows.size(), 1 + 601 * 3);
    QCOMPARE(rows[0], QString("s:事件发生时间|s:通道|s:Max.Vrms(V)|s:Avg.Vrms(V)|s:Min.Vrms(V)|s:Max.Arms(A)|"
                              "s:Avg.Arms(A)|s:Min.Arms(A)"));
    const QString last = rows.last();
    // Record 600 in slot 2 has a Max voltage of 300 + 120 * 0.0625 = 307.5, since 600 % 160 is
    // 120. Only the start of the row is compared, which leaves the number format and the later
    // columns open.
    QVERIFY2(last.startsWith("s:" + fixtureTime(600).toString("yy-MM-dd hh:mm:ss.zzz") +
                             "|s:C|n:" + QString::number(dipsValue(600, kStoredMax, false, 2), 'f', 1)),
             qPrintable(last));
    // The export went through both pages, yet the list must still be on the first with its 600
    // records.
    QCOMPARE(list->currentPage(), 0); // the view is as it was
    QCOMPARE(list->pageRecords().size(), 600);

    // The page export writes the rows on screen.
    s.prompts.nextPath = s.tempPath("page.xlsx");
    QVERIFY(!list->exportPageToExcel(nullptr, nullptr).isEmpty());
    const QStringList page = readXlsx(s.prompts.nextPath);
    // The page export follows the options: one A row for each of the 600 records, plus the header.
    QCOMPARE(page.size(), 1 + 600);
    // Index 2 is the second data row. It would be phase B of the first record if the unticked
    // phases were written.
    QVERIFY2(page[2].contains("|s:A|"), qPrintable(page[2]));
}

// The three phase rows of a record stay on one sheet.
void TestDipSwellViews::exportRollsOverBetweenRecords()
{
    DipsStore s;
    s.window()->openingFile(s.addFile(8, 0, 10));
    auto *list = s.view<DipSwellsTable>();
    list->setExportRowsPerSheet(8); // the header and 7 rows: two records and a row
    s.prompts.nextPath = s.tempPath("sheets.xlsx");
    QCOMPARE(list->exportAllToExcel(nullptr), s.prompts.nextPath);
    // Only two whole records, six rows, fit in the seven left by the header, so ten records need
    // five sheets.
    QCOMPARE(xlsxSheetCount(s.prompts.nextPath), 5);
    for (int sheet = 0; sheet < 5; ++sheet) {
        // Each sheet repeats the header, which is dropped before the rows are counted.
        const QStringList rows = readXlsx(s.prompts.nextPath, sheet).mid(1);
        QCOMPARE(rows.size(), 6);
        // The phases start again at A on each sheet, which shows that no record was split.
        for (int i = 0; i < rows.size(); ++i)
            QVERIFY2(rows[i].contains(QString("|s:") + "ABC"[i % 3] + "|"), qPrintable(rows[i]));
    }
}

void TestDipSwellViews::recordsOfEveryContext_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("part");
    QTest::addColumn<bool>("task");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("titlePart");
    // The three tabs in the order they open: the list, the trend chart and the record browser.
    const auto tabs = [](const QString &what) {
        return QStringList{what + " | 数据列表", what + " | 趋势图", what + " | 数据列表2"};
    };
    QTest::newRow(".DSW") << 8 << 0 << false << tabs("骤升骤降") << "数据列表 ";
    QTest::newRow(".IRS") << 14 << 0 << false << tabs("浪涌") << "数据列表 ";
    QTest::newRow(".TRA") << 16 << 0 << false << tabs("瞬变") << "数据列表 ";
    // In these two kinds of file the records sit in a part above 0, and the title is expected to
    // name the group before the list.
    QTest::newRow(".FLK part 4") << 13 << 4 << false << tabs("骤升骤降") << "骤升骤降 | 数据列表 ";
    QTest::newRow(".QLT part 5") << 15 << 5 << false << tabs("骤升骤降") << "骤升骤降 | 数据列表 ";
    // A task keeps the same records in part 1, 6 or 9, and the tab texts match those of the plain
    // file of that kind.
    QTest::newRow("task dips, part 1") << 8 << 1 << true << tabs("骤升骤降") << "数据列表 ";
    QTest::newRow("task inrush, part 6") << 14 << 6 << true << tabs("浪涌") << "数据列表 ";
    QTest::newRow("task transients, part 9") << 16 << 9 << true << tabs("瞬变") << "数据列表 ";
}

void TestDipSwellViews::recordsOfEveryContext()
{
    QFETCH(int, kind);
    QFETCH(int, part);
    QFETCH(bool, task);
    QFETCH(QStringList, tabs);
    QFETCH(QString, titlePart);
    DipsStore s;
    // A task entry is itself of kind 1, so the kind of measurement to open is passed beside it.
    if (task)
        s.window()->openingTaskMeasureFile(kind, s.addTask(2, 7, part));
    else
        s.window()->openingFile(s.addFile(kind, 2, 7, part));
    auto *list = s.view<DipSwellsTable>();
    auto *trends = s.view<DipSwellsTrends>();
    auto *browser = s.view<DipSwellsTable2>();
    QVERIFY(list && trends && browser);
    // All three views must know where they came from, as it decides how the sibling views are
    // opened later.
    for (SubWindow *v : std::initializer_list<SubWindow *>{list, trends, browser}) {
        QCOMPARE(v->isFromTask(), task);
    }
    QCOMPARE(list->partNumber, part);
    // The list has a row for each phase, 28 here, while the trend chart and the browser count the
    // 7 records.
    QCOMPARE(list->tableModel()->rowCount(), 7 * 4);
    QCOMPARE(trends->pageRecords().size(), 7);
    QCOMPARE(browser->pageRecords().size(), 7);
    QVERIFY2(list->windowTitle().contains(titlePart), qPrintable(list->windowTitle()));
    // Only the last three tabs are compared, so tabs standing before them do not matter.
    QCOMPARE(tabTexts(s.window()).mid(tabTexts(s.window()).size() - 3), tabs);
    // The time column is 150 pixels wide (a time wider than that is drawn
    // narrowed, tst_everyview).
    const auto *table = list->findChild<QTableView *>("tableView");
    QVERIFY(table);
    QCOMPARE(table->columnWidth(0), 150);
}

void TestDipSwellViews::siblingRequestsOpenTheContextsViews_data()
{
    // The same contexts serve both tests; the title column is left unread in the second.
    recordsOfEveryContext_data();
}

void TestDipSwellViews::siblingRequestsOpenTheContextsViews()
{
    QFETCH(int, kind);
    QFETCH(int, part);
    QFETCH(bool, task);
    QFETCH(QStringList, tabs);
    DipsStore s;
    if (task)
        s.window()->openingTaskMeasureFile(kind, s.addTask(2, 7, part));
    else
        s.window()->openingFile(s.addFile(kind, 2, 7, part));
    // The argument only carries a type: the pointer is null and is never followed.
    const auto count = [&](auto *none) {
        return s.window()->findChildren<std::remove_pointer_t<decltype(none)> *>().size();
    };
    DipSwellsTrends *const noTrends = nullptr;
    DipSwellsTable *const noList = nullptr;
    DipSwellsTable2 *const noBrowser = nullptr;

    // The list and the browser ask for the trend chart of the same records.
    s.view<DipSwellsTable>()->showTrends();
    // Each request opens a further view instead of raising the one already there, so the count
    // goes from 1 to 2 and then 3.
    QCOMPARE(count(noTrends), 2);
    s.view<DipSwellsTable2>()->showTrends();
    QCOMPARE(count(noTrends), 3);
    // view() gives the last one found, which is the chart just opened and not the first.
    auto *opened = s.view<DipSwellsTrends>();
    QCOMPARE(opened->partNumber, part);
    QCOMPARE(opened->isFromTask(), task);
    QCOMPARE(opened->pageRecords().size(), 7);
    // The new chart stands in the last tab and bears the text of the trend tab of its context.
    QCOMPARE(tabTexts(s.window()).last(), tabs[1]);

    // The trend chart asks for the list and the browser.
    opened->showTableView();
    // A single request brings both siblings, so the list and the browser each go from one to two.
    QCOMPARE(count(noList), 2);
    QCOMPARE(count(noBrowser), 2);
    // These are the newly opened views again; they must have loaded the same part with all 7
    // records.
    QCOMPARE(s.view<DipSwellsTable>()->partNumber, part);
    QCOMPARE(s.view<DipSwellsTable>()->tableModel()->rowCount(), 7 * 4);
    QCOMPARE(s.view<DipSwellsTable2>()->pageRecords().size(), 7);
}

void TestDipSwellViews::browserTables_data()
{
    QTest::addColumn<int>("code");
    // Indexed by phase rather than by slot, the other way round from the pairs of the list test.
    QTest::addColumn<QList<int>>("slotOf"); // slot of A, B, C, N; -1 absent
    QTest::newRow("family 2") << 2 << QList<int>{0, 1, 2, 3};
    QTest::newRow("family 4") << 0 << QList<int>{0, 1, 2, -1};
    QTest::newRow("family 8") << 8 << QList<int>{0, -1, -1, -1};
    QTest::newRow("family 7") << 7 << QList<int>{0, -1, -1, 1};
    QTest::newRow("family 9") << 9 << QList<int>{0, 1, -1, 2};
}

void TestDipSwellViews::browserTables()
{
    QFETCH(int, code);
    QFETCH(QList<int>, slotOf);
    DipsStore s;
    s.window()->openingFile(s.addFile(8, code, 5));
    auto *b = s.view<DipSwellsTable2>();
    b->slot_valueChanged(3.7); // truncated to record 3
    QCOMPARE(b->form()->TextLabelDateTime->plainText(), fixtureTime(3).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    QTableWidget *const tables[3] = {b->form()->tableWidgetMax, b->form()->tableWidgetAvg,
                                     b->form()->tableWidgetMin};
    const int blocks[3] = {kStoredMax, kStoredAvg, kStoredMin};
    for (int t = 0; t < 3; ++t) {
        // The heading of N stays in column 4 for every family, even where its cells hold dashes.
        QCOMPARE(tables[t]->item(0, 4)->text(), QString("N"));
        // Row 0 holds the phase names, row 1 the voltages and row 2 the currents; column 0 is left
        // to the labels.
        for (int row = 1; row <= 2; ++row)
            for (int phase = 0; phase < 4; ++phase) {
                // In family 7 the Max voltage of N for record 3 comes from slot 1: 200 + 3 *
                // 0.0625 = 200.1875. An absent phase shows dashes, not a zero.
                const QString expected = slotOf[phase] < 0
                                             ? QString("------")
                                             : v4(dipsValue(3, blocks[t], row == 2, slotOf[phase]));
                QCOMPARE(tables[t]->item(row, 1 + phase)->text(), expected);
            }
    }
}

void TestDipSwellViews::browserGroupsAndPaging()
{
    DipsStore s;
    // Exactly one full page, so that the page down below has an empty page to land on.
    s.window()->openingFile(s.addFile(8, 2, 600, 0, 100.0f));
    auto *b = s.view<DipSwellsTable2>();
    Ui::DipSwellsTable2 *f = b->form();
    QCOMPARE(f->tableWidgetAvg->item(1, 0)->text(), QString("V rms(KV)"));
    QCOMPARE(f->tableWidgetMax->item(1, 1)->text(), v4(dipsValue(0, kStoredMax, false, 0))); // unscaled
    QCOMPARE(f->widget->maximumHeight(), 351);
    applyOptions(b->displayOptions(), {"-checkBoxMin"});
    QVERIFY(f->tableWidgetMin->isHidden() && f->labelMin->isHidden());
    // Each hidden table takes 116 pixels off the maximum height: 351, 235, 119.
    QCOMPARE(f->widget->maximumHeight(), 235);
    // Min is still unticked from the call before, so Max alone is left.
    applyOptions(b->displayOptions(), {"-checkBoxAvg"});
    QCOMPARE(f->widget->maximumHeight(), 119);
    applyOptions(b->displayOptions(), {"-checkBoxMax"});
    QCOMPARE(f->widget->maximumHeight(), 119); // nothing shown: the height stays
    // A full page moves on to an empty page: the record shown stays.
    b->slot_valueChanged(5);
    b->pageDown();
    QCOMPARE(b->currentPage(), 1);
    // No records are loaded, yet the form still shows record 5.
    QCOMPARE(b->pageRecords().size(), 0);
    QCOMPARE(f->TextLabelDateTime->plainText(), fixtureTime(5).toString("yyyy-MM-dd hh:mm:ss.zzz"));
}

void TestDipSwellViews::trendCurvesAndReadOuts_data()
{
    QTest::addColumn<int>("code");
    // Family 8 has no row here; family 7 already covers absent phases.
    QTest::addColumn<QList<int>>("slotOf"); // slot of A, B, C, N; -1 absent
    QTest::newRow("family 2") << 2 << QList<int>{0, 1, 2, 3};
    QTest::newRow("family 4") << 0 << QList<int>{0, 1, 2, -1};
    QTest::newRow("family 7") << 7 << QList<int>{0, -1, -1, 1};
    QTest::newRow("family 9") << 9 << QList<int>{0, 1, -1, 2};
}

void TestDipSwellViews::trendCurvesAndReadOuts()
{
    QFETCH(int, code);
    QFETCH(QList<int>, slotOf);
    DipsStore s;
    s.window()->openingFile(s.addFile(8, code, 20));
    auto *t = s.view<DipSwellsTrends>();
    TrendChart *chart = t->chart();
    // Plots 0 to 3 are the voltages of A, B, C and N and plots 4 to 7 their currents, so plot 6 is
    // the current of C.
    QCOMPARE(chart->plotCount(), 8);
    QCOMPARE(chart->plot(6)->objectName(), QString("qwtPlotIcRms"));
    QCOMPARE(chart->table(3)->item(0, 0)->text(), QString("N Vrms(V)"));
    const int blocks[3] = {kStoredMax, kStoredAvg, kStoredMin};
    for (int plot = 0; plot < 8; ++plot) {
        const int slot = slotOf[plot % 4];
        const bool current = plot >= 4;
        // The plots of an absent phase are hidden, not removed, so plot numbers mean the same in
        // every family.
        QCOMPARE(chart->plot(plot)->isHidden(), slot < 0);
        QCOMPARE(chart->table(plot)->isHidden(), slot < 0);
        if (slot < 0)
            continue;
        // Curves run Max, Avg, Min, matching the order of `blocks`.
        for (int stat = 0; stat < 3; ++stat) {
            QwtPlotCurve *c = chart->curve(plot, stat);
            QCOMPARE(int(c->dataSize()), 20);
            // The stored floats hold these values exactly, so the widened sample can be compared
            // with the double directly.
            QCOMPARE(c->sample(7).y(), dipsValue(7, blocks[stat], current, slot));
            QCOMPARE(c->sample(7).x(), double(fixtureTime(7).toMSecsSinceEpoch()));
        }
    }
    // A pick on the first plot moves every shown read-out to that record.
    chart->picker(0)->setSelectedPoint(11);
    for (int plot = 0; plot < 8; ++plot) {
        const int slot = slotOf[plot % 4];
        if (slot < 0)
            continue;
        const bool current = plot >= 4;
        // In family 9, plot 5 is the current of B: its Max for record 11 is 1200 + 11 * 0.0625 =
        // 1200.6875.
        QCOMPARE(readOut(chart, plot), (QStringList{v4(dipsValue(11, kStoredMax, current, slot)),
                                                    v4(dipsValue(11, kStoredMin, current, slot)),
                                                    v4(dipsValue(11, kStoredAvg, current, slot))}));
    }
}

void TestDipSwellViews::trendOptionsAndUnits()
{
    DipsStore s;
    s.window()->openingFile(s.addFile(8, 2, 30, 0, 100.0f));
    auto *t = s.view<DipSwellsTrends>();
    TrendChart *chart = t->chart();
    // The ratio changes the unit of the voltages alone; the current plots keep amperes.
    QCOMPARE(chart->plot(0)->axisTitle(QwtPlot::yLeft).text(), QString("A Vrms(KV)"));
    QCOMPARE(chart->plot(4)->axisTitle(QwtPlot::yLeft).text(), QString("A Arms(A)"));
    QCOMPARE(chart->table(0)->item(0, 0)->text(), QString("A Vrms(KV)"));
    // A channel box hides a whole plot with its read-out, a statistic box one curve in the plots
    // that remain.
    applyOptions(t->displayOptions(), {"-checkBoxUbRms", "-checkBoxAvg"});
    QVERIFY(chart->plot(1)->isHidden() && chart->table(1)->isHidden());
    QVERIFY(!chart->plot(0)->isHidden());
    QVERIFY(!chart->curve(0, kCurveAvg)->isVisible() && chart->curve(0, kCurveMax)->isVisible());
    // No statistic: the plots stay as they were.
    applyOptions(t->displayOptions(), {"-checkBoxMax", "-checkBoxMin"});
    // Avg was unticked by the earlier call, so no statistic is left now, and the Max curve stays
    // visible as before.
    QVERIFY(chart->curve(0, kCurveMax)->isVisible());
    // Draw all data: every record of the file, the page kept.
    DipsStore big;
    // Two full pages of 600 and a last one of 100, so a single page could not supply the 1300
    // samples.
    big.window()->openingFile(big.addFile(8, 2, 1300));
    auto *all = big.view<DipSwellsTrends>();
    all->drawAllData();
    QCOMPARE(int(all->chart()->curve(0, 0)->dataSize()), 1300);
    // Drawing the whole file must not move the page.
    QCOMPARE(all->currentPage(), 0);
    QVERIFY(big.prompts.saw("已经将所有数据绘制到趋势图中"));
}

void TestDipSwellViews::optionsDialog()
{
    DipSwellDisplayOptionsDialog d;
    QCOMPARE(d.windowTitle(), QString("显示选择"));
    QVERIFY(d.isModal());
    const QList<QCheckBox *> boxes = d.findChildren<QCheckBox *>();
    // Eight channel boxes, voltage and current of four phases, and the three statistics.
    QCOMPARE(boxes.size(), 11);
    for (QCheckBox *b : boxes)
        QVERIFY2(b->isChecked(), qPrintable(b->objectName()));
    QCOMPARE(d.findChild<QCheckBox *>("checkBoxIcRms")->text(), QString("C 电流有效值"));
    d.findChild<QCheckBox *>("checkBoxUnRms")->setChecked(false);
    // Voltage and current of N are separate boxes. Index 3 of the voltage options is N, and it
    // must agree with isUnRmsChecked.
    QVERIFY(!d.isUnRmsChecked() && d.isInRmsChecked() && !d.options().voltage[3]);
    // The fixed size fits every text.
    d.show();
    // Equal limits make the size fixed, so a text wider than its box could not be cured by
    // resizing.
    QCOMPARE(d.minimumSize(), d.maximumSize());
    for (QCheckBox *b : boxes)
        QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(b->objectName()));
}

void TestDipSwellViews::unusableSettingsShowNothing_data()
{
    addUnusableSettingsRows();
}

void TestDipSwellViews::unusableSettingsShowNothing()
{
    QFETCH(int, code);
    QFETCH(int, setBytes);
    DipsStore s;
    // addEntry is called directly because addFile would write a full ".SET". Cut to 0 bytes the
    // array is empty, and no ".SET" is written.
    s.window()->openingFile(s.addEntry(8, dipsRecords(4), setFile(code).left(setBytes)));
    auto *list = s.view<DipSwellsTable>();
    QVERIFY(list);
    // The four records are in the file, but without a wiring family there is nothing to tell which
    // slots are phases.
    QCOMPARE(list->tableModel()->rowCount(), 0);
    QVERIFY(!list->windowTitle().isEmpty());
    // The browser is expected to show zeros here, not the dashes of an absent phase.
    QCOMPARE(s.view<DipSwellsTable2>()->form()->tableWidgetMax->item(1, 1)->text(), QString("0.0000"));
    // No family: the header alone is saved.
    s.prompts.nextPath = s.tempPath("none.xlsx");
    QCOMPARE(list->exportAllToExcel(nullptr), s.prompts.nextPath);
    QCOMPARE(readXlsx(s.prompts.nextPath).size(), 1);
    QCOMPARE(s.prompts.messages().last(), QString("提示: 保存成功"));
}

// Supplies main with the application object that widgets need. The moc include below it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDipSwellViews)
#include "tst_dipswellviews.moc"
