// The power and energy list inside a real main window on fixture stores: the
// record's blocks and slots, headers and rows per wiring family and options,
// paging, sorting, the phase delegate, the page and all-pages exports read
// back with openpyxl, the text export byte for byte, the picture-report
// piece and the files that hold no usable data.
#include "framework/picreportelement.h"
#include "framework/settings.h"
#include "tests/views/power/powerfixture.h"
#include "views/common/listtablemodel.h"
#include "views/power/itemdelegateforpetable.h"
#include "views/power/powerdisplayoptionsdialogs.h"
#include "views/power/powerenergytable.h"
#include "views/power/powerenergytable2.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {
// The list's column groups written out here, apart from the view's tables: header
// units (ratio 1, other ratios), the slot each row shows (A, B, C, total;
// -1 the placeholder) and the quantity text of the tool tips.
struct Group
{
    // With every box ticked, the column of a group g (its index in kGroups) and a statistic s is 2
    // + 3 * g + s, after the time and the channel. Max.W (g 2, s 0) is column 8 and Min.VAh (g 13,
    // s 2) column 43.
    const char *unit;
    const char *unitK;
    // Slot numbers count from the start of a statistic's block, so one number serves Max, Avg and
    // Min. The index is the row kind used throughout these tests: 0 A, 1 B, 2 C, 3 total.
    int slotOf[4];
    const char *tip;
};
// The order is the view's column order, and the data rows below refer to groups by index (2 is
// active power, 10 the unbalance power). Moving an entry shifts the expected columns and the
// meaning of those indexes. The unbalance power has one slot for all four rows, so its value
// repeats down a record.
const Group kGroups[17] = {
    {"V rms", "KV rms", {0, 2, 4, -1}, "电压有效值"},
    {"A rms", "A rms", {1, 3, 5, -1}, "电流有效值"},
    {"W", "KW", {8, 9, 10, 11}, "有功功率"},
    {"Var", "KVar", {12, 13, 14, 15}, "无功功率"},
    {"VA", "KVA", {16, 17, 18, 19}, "视在功率"},
    {"PF", "PF", {28, 29, 30, 31}, "功率因数"},
    {"W fund", "KW fund", {20, 21, 22, 23}, "基波有功功率"},
    {"VA fund", "KVA fund", {24, 25, 26, 27}, "基波视在功率"},
    {"DPF", "DPF", {32, 33, 34, 35}, "位移功率因数"},
    {"VA har", "KVA har", {36, 37, 38, 39}, "谐波功率"},
    {"VA unb", "KVA unb", {40, 40, 40, 40}, "不平衡功率"},
    {"Wh", "KWh", {41, 42, 43, 44}, "有功电能"},
    {"Varh", "KVarh", {57, 58, 59, 60}, "无功电能"},
    {"VAh", "KVAh", {61, 62, 63, 64}, "视在电能"},
    {"Wh fund", "KWh fund", {45, 46, 47, 48}, "基波电能"},
    {"Wh forw", "KWh forw", {49, 50, 51, 52}, "正向有功电能"},
    {"Wh rev", "KWh rev", {53, 54, 55, 56}, "反向有功电能"},
};
const char *const kStatNames[3] = {"Max", "Avg", "Min"};
const QVector<int> kAllGroups = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const QVector<int> kAllStats = {0, 1, 2};
// The unbalance power has a box of its own that belongs to no phase, so ticking the boxes of one
// phase brings up these sixteen groups and not the seventeenth.
const QVector<int> kPhaseGroups = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16}; // all but Sunb

// The sixteen boxes of a phase column ('a', 'b', 'c') or the fourteen of the total ('t').
QStringList columnBoxes(char c)
{
    // The stems mix cases: the voltage of phase a is "UaRms", but its power factor box is "ADPF"
    // and its energy box "WhAValue". Both forms of the letter are therefore needed.
    const QString C = QString(QChar(c)).toUpper();
    // The total has no voltage or current box, which is why it has two boxes fewer than a phase.
    // The rows for those two groups hold the placeholder in the total row.
    if (c == 't')
        return {"Ptot",         "Qtot",          "Stot",         "Ptot1",      "Stot1",
                "PtotPF",       "TOTDPF",        "Stoth",        "WhTotValue", "WhFundTotValue",
                "WhTotInValue", "WhTotOutValue", "VarhTotValue", "VAhTotValue"};
    return {"U" + QString(QChar(c)) + "Rms",
            "I" + QString(QChar(c)) + "Rms",
            "P" + QString(QChar(c)),
            "Q" + QString(QChar(c)),
            "S" + QString(QChar(c)),
            "P" + QString(QChar(c)) + "1",
            "S" + QString(QChar(c)) + "1",
            "P" + QString(QChar(c)) + "PF",
            C + "DPF",
            "S" + QString(QChar(c)) + "h",
            "Wh" + C + "Value",
            "WhFund" + C + "Value",
            "Wh" + C + "InValue",
            "Wh" + C + "OutValue",
            "Varh" + C + "Value",
            "VAh" + C + "Value"};
}

// A number as openpyxl's reader prints it (Python's repr of the float).
QString pyNumber(double v)
{
    // The shortest text that reads back to the same double is what repr gives too, except that
    // repr marks a whole float with ".0". So 1234.5 stays as it is and 3 becomes "3.0".
    QString t = QString::number(v, 'g', QLocale::FloatingPointShortest);
    return t.contains('.') || t.contains('e') ? t : t + ".0";
}
// An exported data cell: text, or the number of the text.
QString cell(const QString &text, int column, const QString &numberFormat = "General")
{
    // The first two columns are the time and the channel, written as text, and so is the
    // placeholder. Anything else is expected as a number with its cell format: "1234.5000" in
    // column 2 becomes "n:1234.5@General".
    return column < 2 || text == "------" ? "s:" + text
                                          : "n:" + pyNumber(text.toDouble()) + "@" + numberFormat;
}
// The position in the list is taken as the sheet column, so the texts must be a whole row starting
// with the time and the channel.
QStringList cells(const QStringList &texts, const QString &numberFormat = "General")
{
    QStringList c;
    for (int i = 0; i < texts.size(); ++i)
        c << cell(texts[i], i, numberFormat);
    return c;
}

QString v4(double v)
{
    return QString::number(v, 'f', 4);
}
QString timeText(int record)
{
    return fixtureTime(record).toString("yy-MM-dd hh:mm:ss.zzz");
}

// Groups run outside and statistics inside, so groups {2} with statistics {0, 1} give "Max.W",
// "Avg.W" after the two fixed headers. With no statistic only the two fixed headers remain. A
// `unity` of false takes the units used for a voltage ratio other than 1.
QStringList expectedHeaders(const QVector<int> &groups, const QVector<int> &stats, bool unity = true)
{
    QStringList h = {"事件发生时间", "通道"};
    for (int g : groups)
        for (int s : stats)
            h << QString("%1.%2").arg(kStatNames[s], unity ? kGroups[g].unit : kGroups[g].unitK);
    return h;
}

// Row `column` (0 A, 1 B, 2 C, 3 total) of a record, with the phase cell `phase`.
QStringList expectedRow(int record, int column, const QVector<int> &groups, const QVector<int> &stats,
                        const QString &phase)
{
    QStringList r = {timeText(record), phase};
    for (int g : groups)
        for (int s : stats) {
            // The total row has no RMS voltage or current, so with all boxes ticked its first six
            // value cells are placeholders.
            const int slot = kGroups[g].slotOf[column];
            r << (slot < 0 ? QString("------") : v4(powerFixtureValue(record, s, slot)));
        }
    return r;
}
// The model keeps the channel as a digit, "0" to "3", and the delegate draws the mark for it.
// Tests on the model use this form, while tests on exported sheets pass the letter or "总" to the
// form above.
QStringList expectedRow(int record, int column, const QVector<int> &groups = kAllGroups,
                        const QVector<int> &stats = kAllStats)
{
    return expectedRow(record, column, groups, stats, QString::number(column));
}

// "none" clears every quantity box, "-stem" clears a box, "stem" ticks one.
void applyOptions(PowerOptionsDialog *d, const QStringList &ops)
{
    for (const QString &op : ops) {
        if (op == "none") {
            // The three statistic boxes are spared, so "none" followed by one stem still gives
            // three columns, Max, Avg and Min, unless the statistics are cleared by name.
            for (QCheckBox *b : d->findChildren<QCheckBox *>())
                if (!QStringList({"checkBoxMax", "checkBoxAvg", "checkBoxMin"}).contains(b->objectName()))
                    b->setChecked(false);
        } else if (op.startsWith('-')) {
            // The lookup is checked before the box is used, so a misspelt stem is reported by its
            // name.
            QVERIFY2(d->box(op.mid(1)), qPrintable(op));
            d->box(op.mid(1))->setChecked(false);
        } else {
            QVERIFY2(d->box(op), qPrintable(op));
            d->box(op)->setChecked(true);
        }
    }
}
void applyAndClose(PowerEnergyTable *list, const QStringList &ops)
{
    applyOptions(list->displayOptions(), ops);
    // A QDialog turns a close into a reject only while it is visible, so it is shown first to go
    // through the same closing as a user's.
    list->displayOptions()->show();
    list->displayOptions()->close(); // every closing reloads the page
}
// Turns stems into the "-stem" operations of applyOptions, so that a whole column of boxes can be
// cleared in one go.
QStringList unticked(const QStringList &stems)
{
    QStringList ops;
    for (const QString &s : stems)
        ops << "-" + s;
    return ops;
}
} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name without the ending, which then runs once per table row, so the two
// must be renamed together and their column names must match the QFETCH names.
class TestPowerEnergyTable : public QObject
{
    Q_OBJECT
private slots:
    void openFromListBuildsTheList();
    void headersAndRows_data();
    void headersAndRows();
    void blocksAndUnnamedSlots();
    void sameTableForEveryThreePhaseCode();
    void timeAndValueTexts();
    void voltageRatioChangesOnlyTheUnits();
    void toolTips();
    void paging();
    void headerClicksSortThenReloadRestoresFileOrder();
    void optionsDialog();
    void delegateDrawsPhaseMarks_data();
    void delegateDrawsPhaseMarks();
    void clickSelectsNothing();
    void pageExportNamesTheTotalRow();
    void allPagesExportOfFamily2();
    void allPagesExportRows_data();
    void allPagesExportRows();
    void allPagesExportWithTheDialogOpen();
    void allPagesExportWithNothingToWrite_data();
    void allPagesExportWithNothingToWrite();
    void allPagesExportSaveFails();
    void allPagesExportKeepsARecordOnOneSheet();
    void textExportByteForByte();
    void textExportIgnoresOptions();
    void textExportOfOtherFamilies_data();
    void textExportOfOtherFamilies();
    void textExportNamesAndReplaces();
    void pictureReportPiece();
    void englishTexts();
    void settingsMissingShortOrCode10_data();
    void settingsMissingShortOrCode10();
    void taskMeasurementReadsPart4();
    void bareForms();
};

void TestPowerEnergyTable::openFromListBuildsTheList()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(2, 10));
    auto *list = s.view<PowerEnergyTable>();
    QVERIFY(list);
    QCOMPARE(list->objectName(), QString("PowerEnergyTable"));
    QCOMPARE(list->windowTitle(), QString("功率能量数据列表"));
    // Wiring code 2 gives four rows a record, A, B, C and total, so 10 records make 40 rows.
    QCOMPARE(list->tableModel()->rowCount(), 40);
    QCOMPARE(list->pageNumberLabel()->text(), QString("1"));
    QVERIFY(list->isExcelExportable() && !list->isDrawAllDataPossible());
    // Opened from the file list, the view hides this button, while a bare form shows it (see
    // bareForms). isVisibleTo asks about the button's own state, so the window need not be on
    // screen.
    QVERIFY(!list->findChild<QToolButton *>("toolButton")->isVisibleTo(list));
    QTableView *table = list->findChild<QTableView *>("tableView");
    QCOMPARE(table->columnWidth(0), 150); // a wider time is drawn narrowed
    // No value text is cut.
    const QFontMetrics metrics(table->font());
    // There are 2 + 17 * 3 = 53 columns, and 52 is the last. Row 3 is the total row of the first
    // record, so column 2 measures the placeholder and columns 10 and 52 measure numbers.
    for (int c : {2, 10, 53 - 1})
        QVERIFY2(table->columnWidth(c) > metrics.horizontalAdvance(list->tableModel()->item(3, c)->text()),
                 qPrintable(QString::number(c)));
    QVERIFY(dynamic_cast<ItemDelegateForPETable *>(table->itemDelegate()));
    // The page number sits in the table's corner, above the row headers, inside a holder widget;
    // the holder is what the table knows as its corner widget.
    QCOMPARE(table->cornerWidget(), list->pageNumberLabel()->parentWidget());
}

// The numbers passed are wiring codes while the labels speak of families: codes 5 and 2 are tested
// as family 2, code 6 as family 4. `groups` and `stats` give the expected columns and `rows` the
// expected row kinds of each record, in order.
void TestPowerEnergyTable::headersAndRows_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QVector<int>>("groups");
    QTest::addColumn<QVector<int>>("stats");
    QTest::addColumn<QVector<int>>("rows");

    const QStringList onlyAvg = {"-Max", "-Min"};
    const QStringList onlyMax = {"-Avg", "-Min"};
    QTest::newRow("family 2, every box")
        << 2 << QStringList() << kAllGroups << kAllStats << QVector<int>{0, 1, 2, 3};
    QTest::newRow("family 4, every box")
        << 6 << QStringList() << kAllGroups << kAllStats << QVector<int>{0, 1, 2, 3};
    // One box decides two things: its quantity brings up a column group and its phase brings up a
    // row. UbRms with Avg alone gives the one column "Avg.V rms" and the B row.
    QTest::newRow("only UbRms and Avg") << 3 << QStringList({"none", "UbRms"}) + onlyAvg << QVector<int>{0}
                                        << QVector<int>{1} << QVector<int>{1};
    QTest::newRow("only Ptot and Max") << 2 << QStringList({"none", "Ptot"}) + onlyMax << QVector<int>{2}
                                       << QVector<int>{0} << QVector<int>{3};
    QTest::newRow("only UaRms") << 0 << QStringList({"none", "UaRms"}) << QVector<int>{0} << kAllStats
                                << QVector<int>{0};
    // The unbalance power's box belongs to no row: its columns, no row.
    QTest::newRow("only Sunb: its columns, no row")
        << 2 << QStringList({"none", "Sunb"}) << QVector<int>{10} << kAllStats << QVector<int>{};
    QTest::newRow("family 8, only Sunb: its columns, no row")
        << 8 << QStringList({"none", "Sunb"}) << QVector<int>{10} << kAllStats << QVector<int>{};
    QTest::newRow("family 9, only Sunb: its columns, no row")
        << 9 << QStringList({"none", "Sunb"}) + onlyMax << QVector<int>{10} << QVector<int>{0}
        << QVector<int>{};
    // Clearing the total boxes removes the row but no column, since the phase boxes still hold the
    // groups.
    QTest::newRow("family 2, every total box cleared: no total row")
        << 2 << unticked(columnBoxes('t')) << kAllGroups << kAllStats << QVector<int>{0, 1, 2};
    // Sunb adds its three columns without asking for a row; the A row is there because of Pa and
    // then shows the unbalance power as well.
    QTest::newRow("family 4, only Pa and Sunb: the phase-A row")
        << 6 << QStringList({"none", "Pa", "Sunb"}) << QVector<int>{2, 10} << kAllStats << QVector<int>{0};
    QTest::newRow("family 9, every total box cleared: no total row")
        << 9 << unticked(columnBoxes('t')) << kAllGroups << kAllStats << QVector<int>{0, 1};
    // The only row of this family hangs on the phase-A boxes. The columns stay because the boxes
    // of the other phases and the total still name those quantities.
    QTest::newRow("family 8, every phase-A box cleared: no row")
        << 8 << unticked(columnBoxes('a')) << kAllGroups << kAllStats << QVector<int>{};
    QTest::newRow("family 7, every phase-A box cleared: no row")
        << 7 << unticked(columnBoxes('a')) << kAllGroups << kAllStats << QVector<int>{};
    QTest::newRow("family 8, every box") << 8 << QStringList() << kAllGroups << kAllStats << QVector<int>{0};
    QTest::newRow("family 7, every box") << 7 << QStringList() << kAllGroups << kAllStats << QVector<int>{0};
    // Family 9 shows A, B and total. The C boxes still exist in the dialog and can still hold a
    // column, as a later row shows.
    QTest::newRow("family 9, every box")
        << 9 << QStringList() << kAllGroups << kAllStats << QVector<int>{0, 1, 3};
    QTest::newRow("family 9, no phase-B box")
        << 9 << unticked(columnBoxes('b')) << kAllGroups << kAllStats << QVector<int>{0, 3};
    QTest::newRow("family 9, UaRms and UbRms cleared: the group stays through UcRms")
        << 9 << QStringList({"-UaRms", "-UbRms"}) << kAllGroups << kAllStats << QVector<int>{0, 1, 3};
    // A cell is shown when its column and its row are both wanted, even if the box named after
    // that very cell is cleared.
    QTest::newRow("family 8, every box but Pa: Pa shown through the other P boxes")
        << 8 << QStringList({"-Pa"}) << kAllGroups << kAllStats << QVector<int>{0};
    // The reverse case: Pb brings up the "Max.W" column, but no phase-A box is ticked, so the
    // family's single row is missing. The all-pages export treats the same boxes differently (see
    // allPagesExportRows_data).
    QTest::newRow("family 8, only Pb: a column, no row of the family")
        << 8 << QStringList({"none", "Pb"}) + onlyMax << QVector<int>{2} << QVector<int>{0} << QVector<int>{};
    QTest::newRow("family 2, only the C boxes")
        << 5 << QStringList({"none"}) + columnBoxes('c') << kPhaseGroups << kAllStats << QVector<int>{2};
    // With no statistic the list drops its rows even though all phase boxes are ticked; the
    // all-pages export keeps them.
    QTest::newRow("no statistic: time and channel only")
        << 2 << QStringList({"-Max", "-Avg", "-Min"}) << QVector<int>{} << QVector<int>{} << QVector<int>{};
}

void TestPowerEnergyTable::headersAndRows()
{
    QFETCH(int, code);
    QFETCH(QStringList, options);
    QFETCH(QVector<int>, groups);
    QFETCH(QVector<int>, stats);
    QFETCH(QVector<int>, rows);
    PowerStore s;
    // 600 records fill exactly one page, so record 599 is the last one the model holds and its
    // rows can be checked without paging.
    s.window()->openingFile(s.addFile(code, 600));
    auto *list = s.view<PowerEnergyTable>();
    applyAndClose(list, options);
    const StandardItemModelForVAHTable *m = list->tableModel();
    QCOMPARE(modelHeaders(m), expectedHeaders(groups, stats));
    QCOMPARE(m->rowCount(), 600 * rows.size());
    // The rows of one record stand together, so row i of a record is at record * rows.size() + i.
    // With rows A, B and total, the total row of record 599 is 599 * 3 + 2 = 1799. When no row is
    // expected, only the headers and the count are compared.
    for (int record : {0, 1, 599})
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(modelRowTexts(m, record * rows.size() + i), expectedRow(record, rows[i], groups, stats));
}

// Whatever the head, tail and unnamed slots hold, no cell shows them; every
// named slot of the three blocks is shown at its place.
void TestPowerEnergyTable::blocksAndUnnamedSlots()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(2, 3));
    const StandardItemModelForVAHTable *m = s.view<PowerEnergyTable>()->tableModel();
    // The fixture values differ from slot to slot and block to block, so finding a text anywhere
    // in the table is enough to know which slot it came from.
    QSet<QString> shown;
    for (int r = 0; r < m->rowCount(); ++r)
        for (const QString &t : modelRowTexts(m, r))
            shown.insert(t);
    QVERIFY(!shown.contains(v4(kPowerUnshown)));
    // One record is enough here. For the three unnamed slots the value is computed but never
    // stored in the record, so it must not turn up.
    for (int stat = 0; stat < 3; ++stat)
        for (int slot = 0; slot < 66; ++slot)
            QCOMPARE(shown.contains(v4(powerFixtureValue(2, stat, slot))),
                     slot != 6 && slot != 7 && slot != 65);
    // UaRms at bytes 4, 268 and 532; Sunb of Max at 164; VAhTotValue of Min at 788.
    QCOMPARE(m->item(0, 2)->text(), v4(powerFixtureValue(0, 0, (4 - 4) / 4)));
    QCOMPARE(m->item(0, 3)->text(), v4(powerFixtureValue(0, 1, (268 - 268) / 4)));
    QCOMPARE(m->item(0, 4)->text(), v4(powerFixtureValue(0, 2, (532 - 532) / 4)));
    // (164 - 4) / 4 is slot 40. Row 1 is phase B, which shows the unbalance power like the other
    // rows.
    QCOMPARE(m->item(1, 2 + 3 * 10)->text(), v4(powerFixtureValue(0, 0, (164 - 4) / 4)));
    // (788 - 532) / 4 is slot 64, in the total row; 2 + 3 * 13 + 2 is column 43, the Min of the
    // apparent energy.
    QCOMPARE(m->item(3, 2 + 3 * 13 + 2)->text(), v4(powerFixtureValue(0, 2, (788 - 532) / 4)));
}

void TestPowerEnergyTable::sameTableForEveryThreePhaseCode()
{
    QList<QStringList> first;
    // Codes 0 to 6 must give identical rows, 5 records of four rows each. The table of code 0 is
    // the yardstick for the others, and a new store per code keeps one file's view from being
    // found in place of another's.
    for (int code = 0; code <= 6; ++code) {
        PowerStore s;
        s.window()->openingFile(s.addFile(code, 5));
        const StandardItemModelForVAHTable *m = s.view<PowerEnergyTable>()->tableModel();
        QList<QStringList> rows;
        for (int r = 0; r < m->rowCount(); ++r)
            rows << modelRowTexts(m, r);
        QCOMPARE(rows.size(), 20);
        if (code == 0)
            first = rows;
        QCOMPARE(rows, first);
    }
}

void TestPowerEnergyTable::timeAndValueTexts()
{
    QByteArray bytes = powerRecords(2);
    ByteWriter stamp(8);
    // The first six bytes hold two decimal digits each, written as hex: 0x18 is the year 18 and
    // 0x30 is 30 seconds. The milliseconds are a plain binary number, 0x7B being 123.
    stamp.u8(0, 0x18).u8(1, 0x09).u8(2, 0x13).u8(3, 0x10).u8(4, 0x20).u8(5, 0x30).u16(6, 0x7B);
    // Bytes 800 to 807 are the last eight of record 0, so the stamp of record 1 keeps its fixture
    // value.
    bytes.replace(800, 8, stamp.bytes());
    setPowerValue(bytes, 0, 0, 11, 1234.5f); // Ptot, Max
    setPowerValue(bytes, 0, 1, 8, -0.5f);    // Pa, Avg
    setPowerValue(bytes, 0, 2, 8, 230.25f);  // Pa, Min
    // 0.1 has no exact float, so this checks that the fourth decimal is rounded and no stray
    // digits show.
    setPowerValue(bytes, 0, 0, 28, 0.1f);    // PaPF, Max
    PowerStore s;
    s.window()->openingFile(s.addFile(9, bytes));
    const StandardItemModelForVAHTable *m = s.view<PowerEnergyTable>()->tableModel();
    QCOMPARE(m->item(0, 0)->text(), QString("18-09-13 10:20:30.123"));
    // Family 9 has no C row, so the total row of the first record is row 2, not row 3.
    QCOMPARE(m->item(2, 2 + 3 * 2)->text(), QString("1234.5000")); // total row, Max.W
    QCOMPARE(m->item(0, 2 + 3 * 2 + 1)->text(), QString("-0.5000"));
    QCOMPARE(m->item(0, 2 + 3 * 2 + 2)->text(), QString("230.2500"));
    QCOMPARE(m->item(0, 2 + 3 * 5)->text(), QString("0.1000"));
}

void TestPowerEnergyTable::voltageRatioChangesOnlyTheUnits()
{
    // Headers and rows of the same records under a voltage ratio.
    const auto table = [](float ratio) {
        // Each ratio gets a store of its own, and the texts leave the lambda by value, so they can
        // be compared after that store is gone.
        PowerStore s;
        s.window()->openingFile(s.addFile(2, 4, ratio));
        const StandardItemModelForVAHTable *m = s.view<PowerEnergyTable>()->tableModel();
        QList<QStringList> t = {modelHeaders(m)};
        for (int r = 0; r < m->rowCount(); ++r)
            t << modelRowTexts(m, r);
        return t;
    };
    const QList<QStringList> unity = table(1.0f), ratio100 = table(100.0f);
    // The header line comes first, then 4 records of four rows.
    QCOMPARE(unity.size(), 1 + 16);
    QCOMPARE(unity[0], expectedHeaders(kAllGroups, kAllStats));
    QCOMPARE(ratio100[0], expectedHeaders(kAllGroups, kAllStats, false));
    // For floats Qt's fuzzy comparison allows a relative difference of about 1 in 100000, and this
    // ratio is off by 1 in 1000000, so it takes the plain units.
    QCOMPARE(table(1.000001f), unity); // 1 under the fuzzy comparison
    // The current keeps "A rms" under a ratio, while voltage, powers and energies take the K
    // units. Power factors stay as they are too.
    QCOMPARE(ratio100[0].mid(2, 6),
             QStringList({"Max.KV rms", "Avg.KV rms", "Min.KV rms", "Max.A rms", "Avg.A rms", "Min.A rms"}));
    QVERIFY(ratio100[0].contains("Max.PF") && ratio100[0].contains("Max.DPF") &&
            ratio100[0].contains("Max.KWh"));
    // The values are the stored ones under both ratios; a change that scales them as well would
    // show here.
    QCOMPARE(ratio100.mid(1), unity.mid(1));
}

void TestPowerEnergyTable::toolTips()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(2, 1));
    const StandardItemModelForVAHTable *m = s.view<PowerEnergyTable>()->tableModel();
    QCOMPARE(m->horizontalHeaderItem(0)->toolTip(), QString("事件发生时间"));
    QCOMPARE(m->horizontalHeaderItem(1)->toolTip(), QString("通道"));
    // The tip joins the quantity and the statistic with a point in the order opposite to the
    // header: "Max.W" has the tip "有功功率.最大值".
    for (int g = 0; g < 17; ++g)
        for (int st = 0; st < 3; ++st)
            QCOMPARE(m->horizontalHeaderItem(2 + 3 * g + st)->toolTip(),
                     QString(kGroups[g].tip) + "." + QStringList({"最大值", "平均值", "最小值"})[st]);
    QCOMPARE(m->data(m->index(0, 0), Qt::ToolTipRole).toString(), QString("电压电流频率数据列表"));
}

void TestPowerEnergyTable::paging()
{
    PowerStore s;
    // Family 8 gives one row a record, so 1200 records are exactly two full pages of 600. A full
    // last page does not tell that it is the last, which is why a third, empty page can be
    // reached.
    s.window()->openingFile(s.addFile(8, 1200));
    auto *list = s.view<PowerEnergyTable>();
    list->pageUp(); // on page 0: nothing
    QCOMPARE(list->currentPage(), 0);
    list->pageDown();
    QCOMPARE(list->pageNumberLabel()->text(), QString("2"));
    // Row 0 of the second page is record 600, the first after the 600 of page 0.
    QCOMPARE(modelRowTexts(list->tableModel(), 0), expectedRow(600, 0));
    list->pageDown(); // an empty third page: taken, the second still shown
    QCOMPARE(list->currentPage(), 2);
    QCOMPARE(list->pageNumberLabel()->text(), QString("2"));
    QCOMPARE(list->tableModel()->rowCount(), 600);
    list->pageDown(); // nothing after an empty page
    QCOMPARE(list->currentPage(), 2);
    list->pageUp();
    QCOMPARE(list->currentPage(), 1);
    QCOMPARE(modelRowTexts(list->tableModel(), 0), expectedRow(600, 0));
    list->pageUp();
    QCOMPARE(list->currentPage(), 0);
    QCOMPARE(modelRowTexts(list->tableModel(), 599), expectedRow(599, 0));
    // Going to the last page lands on page 1, the last that holds records, and not on the empty
    // page that paging down can reach.
    QVERIFY(list->lastPage());
    QCOMPARE(list->currentPage(), 1);
}

void TestPowerEnergyTable::headerClicksSortThenReloadRestoresFileOrder()
{
    QByteArray bytes = powerRecords(4);
    // These four numbers order differently as texts and as numbers, so the test can tell which
    // comparison the sort uses.
    const float maxPa[4] = {10.25f, 9.5f, -3.0f, 100.0f};
    for (int i = 0; i < 4; ++i)
        setPowerValue(bytes, i, 0, 8, maxPa[i]);
    PowerStore s;
    s.window()->openingFile(s.addFile(8, bytes));
    auto *list = s.view<PowerEnergyTable>();
    QHeaderView *header = list->findChild<QTableView *>("tableView")->horizontalHeader();
    list->show();
    const auto click = [&](int column) {
        // The click goes to the header's viewport, which is where a header view takes its mouse
        // events, five pixels inside the section.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    const auto column = [&](int c) {
        QStringList t;
        for (int r = 0; r < 4; ++r)
            t << list->tableModel()->item(r, c)->text();
        return t;
    };
    click(8); // "Max.W": by the texts, not the numbers
    // By character "-" comes before the digits, and "10.2500" before "100.0000" because the point
    // sorts before "0"; "9.5000" is last. By number 9.5 would come second.
    QCOMPARE(column(8), QStringList({"-3.0000", "10.2500", "100.0000", "9.5000"}));
    click(8);
    QCOMPARE(column(8), QStringList({"9.5000", "100.0000", "10.2500", "-3.0000"}));
    list->displayOptions()->show();
    list->displayOptions()->close();
    // The reload fills the page again in file order and does not apply the sort a second time.
    QCOMPARE(column(8), QStringList({"10.2500", "9.5000", "-3.0000", "100.0000"}));
}

void TestPowerEnergyTable::optionsDialog()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(2, 2));
    auto *list = s.view<PowerEnergyTable>();
    PowerEnergyDisplayOptionsDialog *d = list->displayOptions();
    QCOMPARE(d->objectName(), QString("PowerEnergyDisplayOptionsDialog"));
    QCOMPARE(d->windowTitle(), QString("显示选择"));
    QVERIFY(d->isModal() && !d->isVisible());
    // Sixteen boxes for each of three phases, fourteen for the total, one for the unbalance power
    // and three statistics: 48 + 14 + 1 + 3 = 66.
    QCOMPARE(d->findChildren<QCheckBox *>().size(), 66);
    for (QCheckBox *b : d->findChildren<QCheckBox *>())
        QVERIFY2(b->isChecked(), qPrintable(b->objectName()));
    QVERIFY(d->isUaRmsChecked() && d->isVAhTotValueChecked() && d->isSunbChecked() && d->isMinChecked());
    QVERIFY(d->anyPhaseAOptionChecked() && d->anyPhaseBOptionChecked() && d->anyPhaseCOptionChecked() &&
            d->anyPhaseTotalOptionChecked());
    QCOMPARE(d->box("UaRms")->text(), QString("A 电压有效值"));
    QCOMPARE(d->box("WhTotOutValue")->text(), QString("总 反向有功电能"));
    QCOMPARE(d->box("Sunb")->text(), QString("不平衡功率"));
    QVERIFY(d->box("UbRms")->styleSheet().contains("rgba(0, 255, 0, 255)"));
    QVERIFY(d->box("Ptot")->styleSheet().isEmpty() && d->box("Sunb")->styleSheet().isEmpty());

    applyOptions(d, unticked(columnBoxes('a')));
    // Sunb stays ticked and does not count as a phase-A option, so it cannot keep the A row alive.
    QVERIFY(!d->anyPhaseAOptionChecked() && d->isSunbChecked());
    // One cleared box of the fourteen does not end the total; the row goes only when the last of
    // them is cleared.
    d->box("Ptot")->setChecked(false);
    QVERIFY(d->anyPhaseTotalOptionChecked());
    applyOptions(d, unticked(columnBoxes('t')));
    QVERIFY(!d->anyPhaseTotalOptionChecked());
    QVERIFY(!d->isPtotChecked() && !d->isWhAValueChecked() && d->isWhBValueChecked());

    // Every way of closing reloads the page: the button, the close button, Escape.
    const auto reloadedBy = [&](const std::function<void()> &closeIt) {
        list->tableModel()->item(0, 0)->setText("stale");
        d->show();
        closeIt();
        return !d->isVisible() && list->tableModel()->item(0, 0)->text() != "stale";
    };
    QVERIFY(
        reloadedBy([&] { QTest::mouseClick(d->findChild<QPushButton *>("pushButton"), Qt::LeftButton); }));
    QVERIFY(reloadedBy([&] { d->close(); }));
    QVERIFY(reloadedBy([&] { QTest::keyClick(d, Qt::Key_Escape); }));
    // Rows B and C are left: with every total box cleared, no total row.
    QCOMPARE(list->tableModel()->rowCount(), 2 * 2);
}

void TestPowerEnergyTable::delegateDrawsPhaseMarks_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("text");
    // The wide character of the total starts three pixels further left than the letters.
    QTest::addColumn<int>("textX");
    QTest::newRow("A") << "0" << QColor(Qt::yellow) << "A" << 18;
    QTest::newRow("B") << "1" << QColor(Qt::green) << "B" << 18;
    QTest::newRow("C") << "2" << QColor(Qt::red) << "C" << 18;
    QTest::newRow("total") << "3" << QColor(Qt::black) << "总" << 15;
    // What cannot be read as 1, 2 or 3 is drawn as phase A; an empty or non-numeric text converts
    // to 0 in Qt.
    QTest::newRow("empty: as A") << "" << QColor(Qt::yellow) << "A" << 18;
    QTest::newRow("no number: as A") << "x" << QColor(Qt::yellow) << "A" << 18;
    QTest::newRow("other number: as A") << "7" << QColor(Qt::yellow) << "A" << 18;
}

// Column 1 is an 8 x 8 square at the cell's corner and the text `textX`
// pixels in, nothing else; other columns paint as usual.
void TestPowerEnergyTable::delegateDrawsPhaseMarks()
{
    QFETCH(QString, code);
    QFETCH(QColor, colour);
    QFETCH(QString, text);
    QFETCH(int, textX);
    QStandardItemModel model(1, 3);
    model.setItem(0, 1, new QStandardItem(code));
    ItemDelegateForPETable delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(10, 5, 60, 30);
    option.state |= QStyle::State_Selected; // no highlight is drawn either
    QImage drawn(80, 40, QImage::Format_RGB32), expected(80, 40, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    expected.fill(Qt::white);
    {
        // Each painter lives in its own block so that it has ended before the images are compared.
        QPainter p(&drawn);
        delegate.paint(&p, option, model.index(0, 1));
    }
    {
        QPainter p(&expected);
        p.fillRect(QRect(10, 5, 8, 8), colour);
        // drawText with a point takes the left end of the baseline, so the text sits on y 23, 18
        // pixels below the top of the cell.
        p.drawText(QPoint(10 + textX, 5 + 18), text);
    }
    QCOMPARE(drawn, expected);
    // The square covers x 10 to 17 and y 5 to 12. This pixel is its last one and the next along
    // the diagonal is already background, which fixes the size from both sides.
    QCOMPARE(drawn.pixelColor(17, 12), colour);
    QCOMPARE(drawn.pixelColor(18, 13), QColor(Qt::white));
}

void TestPowerEnergyTable::clickSelectsNothing()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(2, 3));
    auto *list = s.view<PowerEnergyTable>();
    s.window()->show();
    // The list has to be on screen and large enough for row 2, column 3 to be visible, or the
    // click would not fall on that cell.
    list->parentWidget()->showMaximized();
    QTableView *table = list->findChild<QTableView *>("tableView");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(list->tableModel()->index(2, 3)).center());
    QVERIFY(!table->selectionModel()->hasSelection());
    // The same click through a plain delegate selects: the click did arrive.
    QItemDelegate plain;
    table->setItemDelegate(&plain);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(list->tableModel()->index(2, 3)).center());
    QVERIFY(table->selectionModel()->isSelected(list->tableModel()->index(2, 3)));
    // The view does not own its delegate, and this one lives on the stack and ends before the
    // store does. It is taken out so that the table is not left pointing at it.
    table->setItemDelegate(nullptr);
}

// The page export writes the rows as shown, the total row named "总" as on
// screen (not "N"), the placeholder as text and the values with four decimals.
void TestPowerEnergyTable::pageExportNamesTheTotalRow()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(4, 2));
    auto *list = s.view<PowerEnergyTable>();
    s.prompts.nextPath = s.tempPath("page");
    // A name without the ending gets ".xlsx" added, and the export returns the path it really
    // wrote.
    QCOMPARE(list->exportPageToExcel(nullptr, nullptr), s.tempPath("page.xlsx"));
    const QStringList rows = readXlsx(s.tempPath("page.xlsx"));
    QCOMPARE(rows.size(), 1 + 8);
    QCOMPARE(rows[0], "s:" + expectedHeaders(kAllGroups, kAllStats).join("|s:"));
    QStringList phases;
    for (int r = 1; r <= 4; ++r)
        phases << rows[r].split('|')[1];
    QCOMPARE(phases, QStringList({"s:A", "s:B", "s:C", "s:总"}));
    const QStringList total = rows[4].split('|');
    QCOMPARE(total[0], "s:" + timeText(0));
    QCOMPARE(total[2], QString("s:------"));
    // The page export gives its number cells the format "0.0000". The all-pages export leaves them
    // at "General", which is the default of cells.
    QCOMPARE(rows[4].split('|'), cells(expectedRow(0, 3, kAllGroups, kAllStats, "总"), "0.0000"));
}

void TestPowerEnergyTable::allPagesExportOfFamily2()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(2, 650));
    auto *list = s.view<PowerEnergyTable>();
    // The export starts from the second page, with 50 of the 650 records, to show that it covers
    // all pages and then leaves the list where it was.
    list->pageDown();
    s.prompts.nextPath = s.tempPath("all.XLSX");
    // The check for the ending minds the case, so ".XLSX" is taken as part of the name and ".xlsx"
    // is added.
    QCOMPARE(list->exportAllToExcel(nullptr), s.tempPath("all.XLSX.xlsx"));
    QCOMPARE(s.prompts.texts().last(), QString("保存成功"));
    // The view keeps its page and records.
    QCOMPARE(list->currentPage(), 1);
    QCOMPARE(list->pageRecords().size(), 50);
    QCOMPARE(list->pageNumberLabel()->text(), QString("2"));

    const QStringList rows = readXlsx(s.tempPath("all.XLSX.xlsx"));
    QCOMPARE(rows.size(), 1 + 650 * 4);
    QCOMPARE(rows[0], "s:" + expectedHeaders(kAllGroups, kAllStats).join("|s:"));
    const QString phases[4] = {"A", "B", "C", "总"};
    // The first record of each page and the very last one. Record 600 starts at sheet row 1 + 4 *
    // 600 = 2401, after the header.
    for (int record : {0, 600, 649})
        for (int c = 0; c < 4; ++c)
            QCOMPARE(rows[1 + 4 * record + c].split('|'),
                     cells(expectedRow(record, c, kAllGroups, kAllStats, phases[c])));
}

// Here the boxes choose the columns only. The rows follow the wiring family alone, unlike the list
// on screen, where a row also needs a ticked box of its phase. `phases` holds the channel text for
// each expected row.
void TestPowerEnergyTable::allPagesExportRows_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QVector<int>>("groups");
    QTest::addColumn<QVector<int>>("stats");
    QTest::addColumn<QVector<int>>("rows");
    QTest::addColumn<QStringList>("phases");
    const QStringList onlyMax = {"-Avg", "-Min"};
    QTest::newRow("family 9, Max only: rows A, B and total")
        << 9 << onlyMax << kAllGroups << QVector<int>{0} << QVector<int>{0, 1, 3}
        << QStringList({"A", "B", "总"});
    QTest::newRow("family 8, Pa and Avg")
        << 8 << QStringList({"none", "Pa", "-Max", "-Min"}) << QVector<int>{2} << QVector<int>{1}
        << QVector<int>{0} << QStringList({"A"});
    QTest::newRow("family 7, Pa and Avg")
        << 7 << QStringList({"none", "Pa", "-Max", "-Min"}) << QVector<int>{2} << QVector<int>{1}
        << QVector<int>{0} << QStringList({"A"});
    // The list shows no row for these boxes (see headersAndRows_data), but the export writes the A
    // row with the value of Pa.
    QTest::newRow("family 8, only Pb: Pa under Max.W")
        << 8 << QStringList({"none", "Pb"}) + onlyMax << QVector<int>{2} << QVector<int>{0} << QVector<int>{0}
        << QStringList({"A"});
    QTest::newRow("family 2, only Pa: every row")
        << 2 << QStringList({"none", "Pa"}) << QVector<int>{2} << kAllStats << QVector<int>{0, 1, 2, 3}
        << QStringList({"A", "B", "C", "总"});
    QTest::newRow("family 9, only phase-A boxes: every row")
        << 9 << QStringList({"none"}) + columnBoxes('a') << kPhaseGroups << kAllStats << QVector<int>{0, 1, 3}
        << QStringList({"A", "B", "总"});
    QTest::newRow("family 2, only Sunb: the same value in every row")
        << 2 << QStringList({"none", "Sunb"}) << QVector<int>{10} << kAllStats << QVector<int>{0, 1, 2, 3}
        << QStringList({"A", "B", "C", "总"});
    // The rows are written with their two fixed cells, where the list on screen has none.
    QTest::newRow("no statistic: time and phase")
        << 8 << QStringList({"-Max", "-Avg", "-Min"}) << QVector<int>{} << QVector<int>{} << QVector<int>{0}
        << QStringList({"A"});
}

void TestPowerEnergyTable::allPagesExportRows()
{
    QFETCH(int, code);
    QFETCH(QStringList, options);
    QFETCH(QVector<int>, groups);
    QFETCH(QVector<int>, stats);
    QFETCH(QVector<int>, rows);
    QFETCH(QStringList, phases);
    PowerStore s;
    s.window()->openingFile(s.addFile(code, 7));
    auto *list = s.view<PowerEnergyTable>();
    // The dialog is not closed, so the page on screen still has every column. The export has to
    // read the boxes itself to pass.
    applyOptions(list->displayOptions(), options);
    s.prompts.nextPath = s.tempPath("rows.xlsx");
    QVERIFY(!list->exportAllToExcel(nullptr).isEmpty());
    const QStringList sheet = readXlsx(s.tempPath("rows.xlsx"));
    QCOMPARE(sheet.size(), 1 + 7 * rows.size());
    QCOMPARE(sheet[0], "s:" + expectedHeaders(groups, stats).join("|s:"));
    for (int record = 0; record < 7; ++record)
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(sheet[1 + record * rows.size() + i].split('|'),
                     cells(expectedRow(record, rows[i], groups, stats, phases[i])));
}

// The options dialog is modal yet shown without blocking: an export while it
// is open runs to its end, with the boxes as they are then.
void TestPowerEnergyTable::allPagesExportWithTheDialogOpen()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(2, 4));
    auto *list = s.view<PowerEnergyTable>();
    list->showDisplayOptions();
    QVERIFY(list->displayOptions()->isVisible());
    applyOptions(list->displayOptions(), {"none", "UcRms", "-Max", "-Min"});
    QVERIFY(list->displayOptions()->isVisible());
    s.prompts.nextPath = s.tempPath("open.xlsx");
    QVERIFY(!list->exportAllToExcel(nullptr).isEmpty());
    const QStringList rows = readXlsx(s.tempPath("open.xlsx"));
    // The header and 4 records of four rows, though UcRms is the only quantity box left ticked.
    QCOMPARE(rows.size(), 1 + 16);
    QCOMPARE(rows[0], QString("s:事件发生时间|s:通道|s:Avg.V rms"));
    // Sheet row 3 is the C row of the first record, and slot 4 of the Avg block is its voltage.
    // The row after it is the total, which has no voltage.
    QCOMPARE(rows[3].split('|'), cells({timeText(0), "C", v4(powerFixtureValue(0, 1, 4))}));
    QCOMPARE(rows[4].split('|')[2], QString("s:------"));
    QCOMPARE(modelHeaders(list->tableModel()),
             expectedHeaders(kAllGroups, kAllStats)); // the page is untouched
    list->displayOptions()->close();
    // Only now does the page follow the boxes that the export already used.
    QCOMPARE(modelHeaders(list->tableModel()), QStringList({"事件发生时间", "通道", "Avg.V rms"}));
}

void TestPowerEnergyTable::allPagesExportWithNothingToWrite_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("rows"); // the header, built by a page that held records
    // With no record no page was ever built, so there is not even a header to write. Code 10 has
    // records but no rows, and its header is there.
    QTest::newRow("empty data part") << 2 << 0 << 0;
    QTest::newRow("wiring code 10") << 10 << 5 << 1;
}

void TestPowerEnergyTable::allPagesExportWithNothingToWrite()
{
    QFETCH(int, code);
    QFETCH(int, records);
    QFETCH(int, rows);
    PowerStore s;
    s.window()->openingFile(s.addFile(code, records));
    auto *list = s.view<PowerEnergyTable>();
    // The header alone is saved, or an empty sheet where no page built it.
    s.prompts.nextPath = s.tempPath("none.xlsx");
    QCOMPARE(list->exportAllToExcel(nullptr), s.prompts.nextPath);
    QCOMPARE(readXlsx(s.prompts.nextPath).size(), rows);
    QCOMPARE(s.prompts.texts().last(), QString("保存成功"));
    // A cancelled dialog says "保存失败".
    s.prompts.asked.clear();
    s.prompts.nextPath.clear();
    QCOMPARE(list->exportAllToExcel(nullptr), QString());
    QCOMPARE(s.prompts.messages(), QStringList{"提示: 保存失败"});
}

void TestPowerEnergyTable::allPagesExportSaveFails()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(2, 3));
    auto *list = s.view<PowerEnergyTable>();
    // The folder does not exist, so the file cannot be created. Both exports must then return an
    // empty path and leave the list's 3 * 4 rows alone.
    s.prompts.nextPath = s.tempPath("no/such/folder/x.xlsx");
    QCOMPARE(list->exportAllToExcel(nullptr), QString());
    QCOMPARE(s.prompts.texts().last(), QString("保存失败"));
    QCOMPARE(list->exportAllToText(nullptr), QString());
    QCOMPARE(s.prompts.texts().last(), QString("保存失败"));
    QCOMPARE(list->tableModel()->rowCount(), 12);
}

// Past a sheet's last row the export goes on on a new sheet under the
// header again, the rows of one record together.
void TestPowerEnergyTable::allPagesExportKeepsARecordOnOneSheet()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(9, 30));
    auto *list = s.view<PowerEnergyTable>();
    // Three rows a record divide neither 50 nor the 49 left under a header, so a plain cut at the
    // limit would split a record across two sheets.
    list->setExportRowsPerSheet(50);
    s.prompts.nextPath = s.tempPath("sheets.xlsx");
    QVERIFY(!list->exportAllToExcel(nullptr).isEmpty());
    const int sheets = xlsxSheetCount(s.tempPath("sheets.xlsx"));
    QVERIFY(sheets >= 2);
    int rows = 0;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        const QStringList sheetRows = readXlsx(s.tempPath("sheets.xlsx"), sheet);
        QCOMPARE(sheetRows.first(), "s:" + expectedHeaders(kAllGroups, kAllStats).join("|s:"));
        // Below the header each sheet holds whole records, and its first row is phase A. The exact
        // number of rows per sheet is left open; only the sum of 90 is fixed.
        QCOMPARE((sheetRows.size() - 1) % 3, 0);
        QCOMPARE(sheetRows[1].split('|')[1], QString("s:A"));
        rows += sheetRows.size() - 1;
    }
    QCOMPARE(rows, 90);
}

// Every record of every page, one line each: the time, then the RMS voltages
// and currents by statistic and phase, each after four spaces.
void TestPowerEnergyTable::textExportByteForByte()
{
    PowerStore s;
    // 1250 records are pages of 600, 600 and 50. The export starts from the second page, so one
    // that began at the current page would lose lines.
    s.window()->openingFile(s.addFile(2, 1250));
    auto *list = s.view<PowerEnergyTable>();
    list->pageDown();
    s.prompts.nextPath = s.tempPath("report");
    QCOMPARE(list->exportAllToText(nullptr), s.tempPath("report.txt"));
    QCOMPARE(s.prompts.texts().last(), QString("保存成功"));
    QFile f(s.tempPath("report.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray expected;
    // Voltage and current alternate in the record (A voltage, A current, B voltage and so on),
    // while a line of the file has the nine voltages first and the nine currents after them.
    const int voltages[3] = {0, 2, 4}, currents[3] = {1, 3, 5};
    for (int r = 0; r < 1250; ++r) {
        expected += timeText(r).toLatin1();
        for (const int *quantity : {voltages, currents})
            for (int stat = 0; stat < 3; ++stat)
                for (int p = 0; p < 3; ++p)
                    expected += "    " + v4(powerFixtureValue(r, stat, quantity[p])).toLatin1();
        expected += '\n';
    }
    QCOMPARE(f.readAll(), expected);
    QCOMPARE(list->currentPage(), 1); // the list keeps its page
    QCOMPARE(list->pageRecords().size(), 600);
}

void TestPowerEnergyTable::textExportIgnoresOptions()
{
    QByteArray bytes = powerRecords(3);
    // The first and the last of the 18 values on a line: the voltage of A in Max and the current
    // of C in Min. They mark both ends of the order.
    setPowerValue(bytes, 1, 0, 0, 230.25f); // UaRms, Max
    setPowerValue(bytes, 1, 2, 5, -0.5f);   // IcRms, Min
    PowerStore s;
    s.window()->openingFile(s.addFile(4, bytes));
    auto *list = s.view<PowerEnergyTable>();
    // With no quantity box and only Min ticked the lines must still carry all 18 values.
    applyOptions(list->displayOptions(), {"none", "-Max", "-Avg"});
    s.prompts.nextPath = s.tempPath("rms.txt");
    QVERIFY(!list->exportAllToText(nullptr).isEmpty());
    QFile f(s.tempPath("rms.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.size(), 4); // three lines and the end
    QVERIFY(lines.last().isEmpty());
    for (int r = 0; r < 3; ++r) {
        const QStringList fields = QString(lines[r]).split("    ");
        QCOMPARE(fields.size(), 19);
        QCOMPARE(fields[0], timeText(r));
        // Counting the spaces makes sure the values are not padded: 1 + 18 * 4 = 73 whatever the
        // length of the numbers.
        QCOMPARE(lines[r].count(' '), 1 + 18 * 4); // one in the time, four before each value
    }
    const QStringList second = QString(lines[1]).split("    ");
    QCOMPARE(second[0], timeText(1));
    QCOMPARE(second[1], QString("230.2500"));
    QCOMPARE(second[18], QString("-0.5000"));
}

void TestPowerEnergyTable::textExportOfOtherFamilies_data()
{
    // Families 7, 8 and 9 do have rows in the list and the Excel export; the text export has lines
    // only for the three-phase codes.
    QTest::addColumn<int>("code");
    QTest::newRow("8") << 8;
    QTest::newRow("7") << 7;
    QTest::newRow("9") << 9;
    QTest::newRow("10") << 10;
}

// They get no lines: the file is written empty and "保存成功" said.
void TestPowerEnergyTable::textExportOfOtherFamilies()
{
    QFETCH(int, code);
    PowerStore s;
    s.window()->openingFile(s.addFile(code, 5));
    auto *list = s.view<PowerEnergyTable>();
    s.prompts.nextPath = s.tempPath("other.txt");
    QCOMPARE(list->exportAllToText(nullptr), s.prompts.nextPath);
    QCOMPARE(QFileInfo(s.prompts.nextPath).size(), 0);
    QCOMPARE(s.prompts.texts().last(), QString("保存成功"));
}

void TestPowerEnergyTable::textExportNamesAndReplaces()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(6, 2));
    auto *list = s.view<PowerEnergyTable>();
    QFile old(s.tempPath("REPORT.TXT.txt"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The old file is longer than the two new lines and made of a letter they do not contain, so a
    // part that was not cut off would be found.
    old.write(QByteArray(5000, 'x'));
    old.close();
    s.prompts.nextPath = s.tempPath("REPORT.TXT");
    // The hidden button's slot is the export's only caller.
    QVERIFY(QMetaObject::invokeMethod(list, "on_toolButton_clicked"));
    QFile f(s.tempPath("REPORT.TXT.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QCOMPARE(text.count('\n'), 2);
    QVERIFY(text.startsWith(timeText(0).toLatin1() + "    "));
    QVERIFY(!text.contains('x'));
    // A cancelled dialog writes nothing and says "保存失败".
    s.prompts.asked.clear();
    s.prompts.nextPath.clear();
    QCOMPARE(list->exportAllToText(nullptr), QString());
    QCOMPARE(s.prompts.messages(), QStringList{"提示: 保存失败"});
}

void TestPowerEnergyTable::pictureReportPiece()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(3, 2));
    auto *list = s.view<PowerEnergyTable>();
    // The count before adding is also the number of the new piece's file, so it must be taken
    // first.
    const int n = SubWindow::reportElementCount();
    // The call returns false here although the piece is added, as the next comparison shows.
    QVERIFY(!list->addToPicReport());
    QCOMPARE(SubWindow::reportElementCount(), n + 1);
    PicReportElement piece;
    QVERIFY(loadReportPiece(QString("reportElement%1").arg(n), piece));
    QCOMPARE(piece.texts, QStringList({"功率能量数据列表", "接线方式: " + wiringModeName(3)}));
    QCOMPARE(piece.pixmap.size(), list->findChild<QTableView *>("tableView")->size());
    // The piece is a file under the working directory, so it is removed to leave nothing for later
    // runs.
    QFile::remove(QString("report_temp/reportElement%1.dat").arg(n));
}

void TestPowerEnergyTable::englishTexts()
{
    PowerStore s; // the main window loads the program's resources
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("://english.qm")));
    QCoreApplication::installTranslator(&english);
    // The guard also runs when a failed comparison leaves the test early, so later tests get their
    // Chinese texts. It is declared after the translator and so runs before the translator ends.
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
    // Opened after the translator is installed, because the titles, headers and box texts are
    // looked up when the view is built.
    s.window()->openingFile(s.addFile(2, 2));
    auto *list = s.view<PowerEnergyTable>();
    QCOMPARE(list->windowTitle(), QString("Power & Energy Data List"));
    // Only the first two headers are translated. The statistic names and units are the same in
    // both languages, but the tool tips of those columns are not.
    QStringList english53 = expectedHeaders(kAllGroups, kAllStats);
    english53[0] = "Date and Time";
    english53[1] = "Channel";
    QCOMPARE(modelHeaders(list->tableModel()), english53);
    QCOMPARE(list->tableModel()->horizontalHeaderItem(2 + 3 * 5)->toolTip(), QString("COSΦ.Max"));
    QCOMPARE(list->tableModel()->horizontalHeaderItem(2 + 3 * 15 + 1)->toolTip(),
             QString("Positive active energy.Avg"));
    PowerEnergyDisplayOptionsDialog *d = list->displayOptions();
    QCOMPARE(d->windowTitle(), QString("Display Option"));
    QCOMPARE(d->box("UaRms")->text(), QString("A VRms"));
    QCOMPARE(d->box("WhTotOutValue")->text(), QString("Tot Wh rew"));
    QCOMPARE(d->box("Sunb")->text(), QString("VA Unbalance"));
    QCOMPARE(d->findChild<QPushButton *>("pushButton")->text(), QString("OK"));
    // The delegate's "总" has no English; the exports name the total row "Total".
    QCOMPARE(QCoreApplication::translate("QItemDelegate", "总"), QString("总"));
    s.prompts.nextPath = s.tempPath("english.xlsx");
    QVERIFY(!list->exportAllToExcel(nullptr).isEmpty());
    const QStringList rows = readXlsx(s.tempPath("english.xlsx"));
    QCOMPARE(rows[0].split('|').mid(0, 3), QStringList({"s:Date and Time", "s:Channel", "s:Max.V rms"}));
    QCOMPARE(rows[4].split('|')[1], QString("s:Total"));
    QCOMPARE(rows[3].split('|')[1], QString("s:C"));
}

void TestPowerEnergyTable::settingsMissingShortOrCode10_data()
{
    addUnusableSettingsRows();
}

// The header and no rows, the title intact.
void TestPowerEnergyTable::settingsMissingShortOrCode10()
{
    QFETCH(int, code);
    QFETCH(int, setBytes);
    PowerStore s;
    // There are ten records in the file, so an empty list comes from the settings or the code and
    // not from missing data. The header is built all the same.
    s.window()->openingFile(s.addFile(code, 10, 1.0f, setBytes));
    auto *list = s.view<PowerEnergyTable>();
    QCOMPARE(list->windowTitle(), QString("功率能量数据列表"));
    QCOMPARE(list->tableModel()->rowCount(), 0);
    QCOMPARE(modelHeaders(list->tableModel()), expectedHeaders(kAllGroups, kAllStats));
    QCOMPARE(list->pageNumberLabel()->text(), QString("1"));
}

void TestPowerEnergyTable::taskMeasurementReadsPart4()
{
    PowerStore s;
    // 7 records of wiring code 9 give 21 rows, and row 2 is the total of the first record.
    s.window()->openingTaskMeasureFile(11, s.addTask(9, 7));
    auto *list = s.view<PowerEnergyTable>();
    QVERIFY(list && list->isFromTask());
    QCOMPARE(list->tableModel()->rowCount(), 21);
    QCOMPARE(modelRowTexts(list->tableModel(), 2), expectedRow(0, 3));

    PowerStore other;
    // The same records in part 0 instead: the task view must not pick them up there.
    other.window()->openingTaskMeasureFile(11, other.addTask(9, 7, 0));
    QCOMPARE(other.view<PowerEnergyTable>()->tableModel()->rowCount(), 0);
}

void TestPowerEnergyTable::bareForms()
{
    PowerStore s;
    // Built with a parent window but no file, the form has only its own widgets: no options
    // dialog, no model and no page label.
    PowerEnergyTable bare(s.window());
    QCOMPARE(bare.objectName(), QString("PowerEnergyTable"));
    QCOMPARE(bare.size(), QSize(604, 431));
    QCOMPARE(bare.windowTitle(), QString("功率能量数据列表"));
    QVERIFY(bare.findChild<QToolButton *>("toolButton")->isVisibleTo(&bare));
    QCOMPARE(bare.findChild<QToolButton *>("toolButton")->text(), QString("将电压电流数据导出到txt文件"));
    QVERIFY(!bare.displayOptions() && !bare.tableModel() && !bare.pageNumberLabel());
    // With nothing loaded these calls must do nothing, and the exports return an empty path before
    // any file dialog or message, which the empty prompt list confirms.
    bare.loadPage();
    bare.pageDown();
    bare.showDisplayOptions();
    QCOMPARE(bare.exportAllToExcel(nullptr), QString());
    QCOMPARE(bare.exportAllToText(nullptr), QString());
    QCOMPARE(bare.exportPageToExcel(nullptr, nullptr), QString());
    QVERIFY(s.prompts.asked.isEmpty());

    PowerEnergyTable2 second;
    QCOMPARE(second.objectName(), QString("PowerEnergyTable2"));
    QCOMPARE(second.size(), QSize(695, 518));
    QCOMPARE(second.windowTitle(), QString("功率能量数据列表2"));
    QVERIFY(second.children().size() <= 1);
}

QTEST_MAIN(TestPowerEnergyTable)
#include "tst_powerenergytable.moc"
