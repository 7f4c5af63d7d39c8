// The unbalance list inside a real main window on fixture stores: the record
// blocks read from explicit offsets, headers and rows per wiring family and
// options, the hidden index column, the phasor legend and needles of a
// picked row, paging, the exports read back with openpyxl, the picture
// piece, task files and files that hold no usable data.
#include "framework/picreportelement.h"
#include "framework/plot/phasordiagram.h"
#include "framework/settings.h"
#include "tests/views/unbalance/unbalancefixture.h"
#include "views/common/listtablemodel.h"
#include "views/unbalance/unbalancedisplayoptionsdialog.h"
#include "views/unbalance/unbalancetable.h"
#include "views/unbalance/unbalancetrends.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

namespace {
// The list's column groups written out here, apart from the view's tables: header stem, the
// option boxes that gate them, and the quantity of rows A, B, C and N (-1:
// "------"). Angle groups have three fixed columns of Avg quantities
// (-2: the fixed "0.0").
struct Group
{
    // The boxes are joined by "and": the column U正序(V) needs both checkBoxUMag and checkBoxPos, so
    // Pos alone or the magnitude alone shows nothing.
    QStringList boxes;
    // Angle groups ignore the Max, Avg and Min boxes and take one decimal, not four.
    bool angles;
    QStringList stems; // one per column for angle groups, else the M/A/M stem
    // The index is the phase for statistic groups but the column for angle groups, so an angle
    // group has three entries and shows the same values in each phase row of a record.
    QVector<int> q;
};

// The order is the order of the columns and must stay so, since headers and rows are both built by
// walking this list. 20 statistic groups of 3 columns, 2 angle groups of 3 and the 3 fixed columns
// make 69; without the angles it is 63. A quantity written four times, such as 0 for Hz, belongs
// to the whole system and repeats in each phase row.
const QVector<Group> kGroups = {
    {{"checkBoxU"}, false, {"U(V)"}, {1, 3, 5, 7}},
    {{"checkBoxI"}, false, {"I(A)"}, {2, 4, 6, 8}},
    {{"checkBoxP"}, false, {"P(W)"}, {34, 35, 36, -1}},
    {{"checkBoxQ"}, false, {"Q(Var)"}, {38, 39, 40, -1}},
    {{"checkBoxUAng"}, true, {"ΦUa(°)", "ΦUb(°)", "ΦUc(°)"}, {-2, 30, 31}},
    {{"checkBoxIAng"}, true, {"ΦIa", "ΦIb", "ΦIc"}, {27, 28, 29}},
    {{"checkBoxCos"}, false, {"COSΦ"}, {42, 42, 42, 42}},
    {{"checkBoxHz"}, false, {"Hz"}, {0, 0, 0, 0}},
    {{"checkBoxPTot"}, false, {"ΣP(W)"}, {37, 37, 37, 37}},
    {{"checkBoxQTot"}, false, {"ΣQ(Var)"}, {41, 41, 41, 41}},
    {{"checkBoxUFund"}, false, {"U基波(V)"}, {19, 20, 21, 22}},
    {{"checkBoxIFund"}, false, {"I基波(A)"}, {23, 24, 25, 26}},
    {{"checkBoxUMag", "checkBoxPos"}, false, {"U正序(V)"}, {9, 9, 9, 9}},
    {{"checkBoxUMag", "checkBoxNeg"}, false, {"U负序(V)"}, {10, 10, 10, 10}},
    {{"checkBoxUMag", "checkBoxZero"}, false, {"U零序(V)"}, {11, 11, 11, 11}},
    {{"checkBoxUnbaln", "checkBoxNeg"}, false, {"εU负序(%)"}, {12, 12, 12, 12}},
    {{"checkBoxUnbaln", "checkBoxZero"}, false, {"εU零序(%)"}, {13, 13, 13, 13}},
    {{"checkBoxIMag", "checkBoxPos"}, false, {"I正序(A)"}, {14, 14, 14, 14}},
    {{"checkBoxIMag", "checkBoxNeg"}, false, {"I负序(A)"}, {15, 15, 15, 15}},
    {{"checkBoxIMag", "checkBoxZero"}, false, {"I零序(A)"}, {16, 16, 16, 16}},
    {{"checkBoxInbaln", "checkBoxNeg"}, false, {"εI负序(%)"}, {17, 17, 17, 17}},
    {{"checkBoxInbaln", "checkBoxZero"}, false, {"εI零序(%)"}, {18, 18, 18, 18}},
};
// The place in this array is also the statistic's index in a fixture record: 0 Max, 1 Avg, 2 Min.
// Without its dot, a prefix is the end of the option box's name, so "Avg." leads to checkBoxAvg.
const char *const kStatPrefix[3] = {"Max.", "Avg.", "Min."};

// "all", "none" (no quantity box; Max, Avg, Min and the phases stay),
// "-name" unchecks, "name" checks; applied to the start state.
QSet<QString> boxesOf(const QStringList &ops)
{
    // The operations run from left to right. "all" and "none" replace the whole set, so they have
    // to come first: {"none", "checkBoxU", "-checkBoxMax"} leaves U with Avg and Min, while a
    // "none" at the end would drop checkBoxU again. A list with neither word changes the dialog's
    // start state.
    QSet<QString> b = startUnbalanceBoxes();
    for (const QString &op : ops) {
        if (op == "all")
            b = allUnbalanceBoxes();
        else if (op == "none")
            b = {"checkBoxMax",    "checkBoxAvg",    "checkBoxMin",   "checkBoxPhaseA",
                 "checkBoxPhaseB", "checkBoxPhaseC", "checkBoxPhaseN"};
        else if (op.startsWith('-'))
            b.remove(op.mid(1));
        else
            b.insert(op);
    }
    return b;
}

// The dialog gets its boxes from the same boxesOf() call that the expected headers and rows use,
// so both sides of a comparison come from one option list.
void applyOptions(UnbalanceDisplayOptionsDialog *d, const QStringList &ops)
{
    applyAndClose(d, boxesOf(ops));
}

// Pass angles = false for a wiring code without a family, where the angle columns are missing even
// with their boxes ticked.
QStringList expectedHeader(const QSet<QString> &on, bool angles = true)
{
    QStringList h = {"事件发生时间", "通道", "index"};
    for (const Group &g : kGroups) {
        bool gate = true;
        for (const QString &b : g.boxes)
            gate = gate && on.contains(b);
        if (!gate || (g.angles && !angles))
            continue;
        if (g.angles) {
            h << g.stems;
            continue;
        }
        // Inside a group the statistics come as Max, Avg, Min, each only if its box is ticked.
        // With all three off, the group adds no column although its own box is on.
        for (int s = 0; s < 3; ++s)
            if (on.contains(QString("checkBox") + QString(kStatPrefix[s]).chopped(1)))
                h << kStatPrefix[s] + g.stems[0];
    }
    return h;
}

QString number(double v, int decimals)
{
    // The value goes through float first because the records store 4-byte floats. Rounding the
    // wider double directly could give another last digit than the list, which starts from the
    // stored float.
    return QString::number(double(float(v)), 'f', decimals);
}

// The row texts of record `record`, phase `phase` (the index cell empty).
QStringList expectedRow(int record, int phase, const QSet<QString> &on)
{
    // The list's channel cell has the phase number as its text, 0 to 3; the letters A, B, C and N
    // are what the export tests expect in the workbook.
    QStringList r = {fixtureTime(record).toString("yy-MM-dd hh:mm:ss.zzz"), QString::number(phase),
                     QString()};
    for (const Group &g : kGroups) {
        bool gate = true;
        for (const QString &b : g.boxes)
            gate = gate && on.contains(b);
        if (!gate)
            continue;
        if (g.angles) {
            // The voltage angle of phase A is the reference for the others and is the fixed text
            // "0.0", not a stored value. The other angles are taken from the Avg block, statistic
            // 1.
            for (int q : g.q)
                r << (q == -2 ? QString("0.0") : number(unbalanceFixtureValue(record, 1, q), 1));
            continue;
        }
        for (int s = 0; s < 3; ++s) {
            if (!on.contains(QString("checkBox") + QString(kStatPrefix[s]).chopped(1)))
                continue;
            // Powers P and Q have no quantity for phase N: phase 3 finds -1 in {34, 35, 36, -1}
            // and the cell shows dashes. For system quantities all four entries are the same, so
            // the phase makes no difference.
            const int q = g.q[phase];
            r << (q < 0 ? QString("------") : number(unbalanceFixtureValue(record, s, q), 4));
        }
    }
    return r;
}

QStringList legendTexts(UnbalanceTable *list)
{
    // The legend's row 0 is a title over both columns. Below it, column 0 holds the voltage angles
    // and column 1 the current angles, so the six texts come out as Ua, Ub, Uc, Ia, Ib, Ic.
    QTableWidget *t = list->angleLegend();
    return {t->item(1, 0)->text(), t->item(2, 0)->text(), t->item(3, 0)->text(),
            t->item(1, 1)->text(), t->item(2, 1)->text(), t->item(3, 1)->text()};
}

QStringList expectedLegend(int record)
{
    // The lambda keeps a copy of the record number and formats an Avg angle with one decimal, so a
    // stored 120.26 reads 120.3°.
    const auto deg = [record](int q) { return number(unbalanceFixtureValue(record, 1, q), 1) + "°"; };
    return {"ΦUa=0.0°",       "ΦUb=" + deg(30), "ΦUc=" + deg(31),
            "ΦIa=" + deg(27), "ΦIb=" + deg(28), "ΦIc=" + deg(29)};
}

// Collects the diagram's angles in its own index order, to be compared as a whole with
// expectedPhasors().
QVector<float> phasorAngles(const PhasorDiagram *d)
{
    QVector<float> a;
    for (int i = 0; i < PhasorDiagram::AngleCount; ++i)
        a << d->phasorAngle(i);
    return a;
}

// Avg quantities 27..33 of a fixture record: Ia, Ib, Ic, Ub, Uc and the two kept unshown.
QVector<float> expectedPhasors(int record)
{
    // The order is that of the diagram's angles: index 0 is quantity 27 (Ia) and index 3 is
    // quantity 30 (Ub). It differs from the legend's order, which starts with the voltages.
    QVector<float> a;
    for (int q = 27; q <= 33; ++q)
        a << float(unbalanceFixtureValue(record, 1, q));
    return a;
}

// A number as openpyxl's reading shows it (Python's repr of the float).
QString pyRepr(double v)
{
    // The shortest text that still reads back as the same double, which is also how Python prints
    // a float. Python keeps ".0" on whole numbers and Qt does not, so 120 becomes "120.0"; a text
    // with an exponent is left alone.
    QString s = QString::number(v, 'g', QLocale::FloatingPointShortest);
    if (!s.contains('.') && !s.contains('e'))
        s += ".0";
    return s;
}

// One sheet's rows split into cells.
} // namespace

// Each test opens its own UnbalanceStore, so the file, window, prompts and temporary paths of one
// do not reach the next. The tests compare the list with texts computed here from the fixture
// values, not with the view's own tables.
class TestUnbalanceTable : public QObject
{
    Q_OBJECT
private slots:
    void openFromListBuildsBothViews();
    void recordBlocksFromExplicitOffsets();
    void partialRecordIsDropped();
    void headerColumns_data();
    void headerColumns();
    void rowsOfEachFamily_data();
    void rowsOfEachFamily();
    void indexColumnHoldsThePositionUnshown();
    void valueColumnsSortByText();
    void pickedRowShowsItsAngles();
    void pickedRowAfterSorting();
    void pickedRowWithoutFamily();
    void paging_data();
    void paging();
    void pageExportWritesTheIndexColumn();
    void allPagesExportReadBack();
    void allPagesExportFollowsThePhaseBoxes_data();
    void allPagesExportFollowsThePhaseBoxes();
    void allPagesExportUsesOneOptionSnapshot();
    void exportsCancelledOrFailing();
    void allPagesExportContinuesOnNewSheet();
    void pictureReportPiece();
    void settingsMissingShortOrCode10_data();
    void settingsMissingShortOrCode10();
    void taskMeasurementReadsPart5();
    void siblingRequests();
    void optionsDialogAsBuilt();
    void englishTexts();
    void bareForm();
};

void TestUnbalanceTable::openFromListBuildsBothViews()
{
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(2, 10));
    auto *list = s.view<UnbalanceTable>();
    QVERIFY(list && s.view<UnbalanceTrends>());
    QCOMPARE(list->windowTitle(), QString("不平衡 | 数据列表"));
    // Wiring code 2 has four phases, so 10 records make 40 rows. The 63 columns below are the full
    // 69 less the 6 angle columns, which are off at the start.
    QCOMPARE(list->tableModel()->rowCount(), 40);
    QCOMPARE(modelHeaders(list->tableModel()), expectedHeader(startUnbalanceBoxes()));
    QCOMPARE(list->tableModel()->columnCount(), 63);
    QCOMPARE(list->pageNumberLabel()->text(), QString("1"));
    QVERIFY(list->isExcelExportable());
    QVERIFY(!list->isDrawAllDataPossible());
    QStringList tabs;
    // The sub-windows come in order of creation, so this also fixes that the list is opened before
    // the trend chart.
    for (QMdiSubWindow *w : s.window()->findChild<QMdiArea *>()->subWindowList())
        tabs << w->widget()->metaObject()->className();
    QCOMPARE(tabs, QStringList({"UnbalanceTable", "UnbalanceTrends"}));
    // From the start the legend shows the first record.
    QCOMPARE(legendTexts(list), expectedLegend(0));
}

// Values at their fixed offsets: Max frequency at 0, the Avg Ub
// angle at 292; the Max and Min angles, quantities 32 and 33 and the
// reserved bytes are never shown.
void TestUnbalanceTable::recordBlocksFromExplicitOffsets()
{
    QByteArray records = unbalanceRecords(2);
    ByteWriter first(532);
    // A value lies at 172 * statistic + 4 * quantity. The four offsets are Max of quantity 0 at 0,
    // Avg of quantity 0 at 172, Avg of quantity 30 at 172 + 120 = 292 and Avg of quantity 31 at
    // 296. They are written as plain numbers so that the test does not lean on the fixture's own
    // layout.
    first.f32(0, 50.0f).f32(292, 120.0f).f32(172, 49.98f).f32(296, 119.96f);
    // Just these four floats are copied over, so the rest of record 0 keeps its fixture values.
    for (int off : {0, 292, 172, 296})
        std::memcpy(records.data() + off, first.bytes().constData() + off, 4);
    UnbalanceStore plain;
    plain.window()->openingFile(plain.addFile(2, records));
    auto *list = plain.view<UnbalanceTable>();
    applyOptions(list->displayOptions(), {"all"});
    const QStringList header = modelHeaders(list->tableModel());
    const QStringList row = modelRowTexts(list->tableModel(), 2); // record 0, phase C
    QCOMPARE(row[header.indexOf("Max.Hz")], QString("50.0000"));
    QCOMPARE(row[header.indexOf("Avg.Hz")], QString("49.9800"));
    QCOMPARE(row[header.indexOf("ΦUb(°)")], QString("120.0"));
    QCOMPARE(row[header.indexOf("ΦUc(°)")], QString("120.0")); // 119.96
    const QStringList before = modelRowTexts(list->tableModel(), 0);

    // Bytes the list never reads.
    for (int off : {120, 124, 464, 468, 128, 132, 300, 304, 472, 476, 516, 520})
        records.replace(off, 4, QByteArray(4, char(0x7f)));
    // Of the bytes overwritten above, 120 and 124 are the Max of quantities 30 and 31, 464 and 468
    // their Min, and 128, 132, 300, 304, 472 and 476 belong to quantities 32 and 33. 516 and 520
    // lie behind the three blocks of 172 bytes. Four bytes of 0x7f read as a huge float, so a cell
    // that used one of them would differ plainly from the row kept in "before".
    UnbalanceStore changed;
    changed.window()->openingFile(changed.addFile(2, records));
    auto *other = changed.view<UnbalanceTable>();
    applyOptions(other->displayOptions(), {"all"});
    QCOMPARE(modelRowTexts(other->tableModel(), 0), before);
}

void TestUnbalanceTable::partialRecordIsDropped()
{
    UnbalanceStore s;
    // The 100 extra bytes are less than a record of 532 and must not become a third one. Code 8
    // gives one row per record, so rows and records can be compared with the same number.
    s.window()->openingFile(s.addFile(8, unbalanceRecords(2) + QByteArray(100, 'x')));
    auto *list = s.view<UnbalanceTable>();
    QCOMPARE(list->pageRecords().size(), 2);
    QCOMPARE(list->tableModel()->rowCount(), 2);
}

void TestUnbalanceTable::headerColumns_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("angles");
    // 3 fixed columns, 20 groups of 3 statistics and 6 angle columns: 69.
    QTest::newRow("every box, family 2") << 2 << QStringList({"all"}) << 69 << true;
    QTest::newRow("as the dialog starts") << 4 << QStringList() << 63 << true;
    // Three fixed columns and Avg.U(V) alone make 4.
    QTest::newRow("U and Avg only") << 2 << QStringList({"none", "checkBoxU", "-checkBoxMax", "-checkBoxMin"})
                                    << 4 << true;
    // The magnitudes are ticked but none of Pos, Neg and Zero is, so no group has all its boxes
    // and the three fixed columns remain.
    QTest::newRow("U unbalance without Pos, Neg, Zero")
        << 2 << QStringList({"none", "checkBoxUMag", "-checkBoxPos", "-checkBoxNeg", "-checkBoxZero"}) << 3
        << true;
    // Dropping both magnitude boxes takes away 6 groups of 3 columns, 18 in all. The unbalance
    // percentages stay, since they hang on their own boxes.
    QTest::newRow("Pos without the magnitudes")
        << 2 << QStringList({"-checkBoxUMag", "-checkBoxIMag"}) << 63 - 18 << true;
    // The angle columns do not depend on the statistics: 3 fixed and 3 voltage angles make 6,
    // while all other groups vanish.
    QTest::newRow("no statistic, U angles")
        << 9 << QStringList({"-checkBoxMax", "-checkBoxAvg", "-checkBoxMin", "checkBoxUAng"}) << 6 << true;
    // Code 10 belongs to no wiring family, so the angle columns are left out although both boxes
    // are ticked; the others still follow the options.
    QTest::newRow("code 10: no angle columns")
        << 10 << QStringList({"checkBoxUAng", "checkBoxIAng"}) << 63 << false;
    QTest::newRow("nothing but the fixed columns") << 7 << QStringList({"none"}) << 3 << true;
}

void TestUnbalanceTable::headerColumns()
{
    QFETCH(int, code);
    QFETCH(QStringList, options);
    QFETCH(int, columns);
    QFETCH(bool, angles);
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(code, 3));
    auto *list = s.view<UnbalanceTable>();
    applyOptions(list->displayOptions(), options);
    const StandardItemModelForVAHTable *m = list->tableModel();
    QCOMPARE(modelHeaders(m), expectedHeader(boxesOf(options), angles));
    QCOMPARE(m->columnCount(), columns);
    // Rows come only with a value column and a wiring family.
    QCOMPARE(m->rowCount() > 0, columns > 3 && code != 10);
}

// The phases are those that must have a row in each record, in order: the phases of the family
// that are also ticked. A box for a phase the family lacks adds nothing, so "phase B alone" gives
// no rows for codes 8 and 7.
void TestUnbalanceTable::rowsOfEachFamily_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QVector<int>>("phases");
    const QStringList all = {"all"};
    QTest::newRow("2, every box") << 2 << all << QVector<int>{0, 1, 2, 3};
    // The row name is the family, reached here through wiring code 0.
    QTest::newRow("4, every box") << 0 << all << QVector<int>{0, 1, 2};
    QTest::newRow("8, every box") << 8 << all << QVector<int>{0};
    QTest::newRow("7, every box") << 7 << all << QVector<int>{0, 3};
    QTest::newRow("9, every box") << 9 << all << QVector<int>{0, 1, 3};
    const QStringList onlyB = {"all", "-checkBoxPhaseA", "-checkBoxPhaseC", "-checkBoxPhaseN"};
    QTest::newRow("2, phase B alone") << 3 << onlyB << QVector<int>{1};
    QTest::newRow("8, phase B alone") << 8 << onlyB << QVector<int>{};
    QTest::newRow("7, phase B alone") << 7 << onlyB << QVector<int>{};
    QTest::newRow("9, phase C alone")
        << 9 << QStringList({"-checkBoxPhaseA", "-checkBoxPhaseB", "-checkBoxPhaseN"}) << QVector<int>{};
    QTest::newRow("5, Max and Avg, N powers")
        << 5 << QStringList({"none", "checkBoxP", "checkBoxQ", "checkBoxUAng", "-checkBoxMin"})
        << QVector<int>{0, 1, 2, 3};
    // U is ticked but without a statistic it has no column. The current angles still count as
    // value columns, so the rows must appear.
    QTest::newRow("6, U with no statistic: angles only")
        << 6
        << QStringList({"none", "checkBoxU", "checkBoxIAng", "-checkBoxMax", "-checkBoxAvg", "-checkBoxMin"})
        << QVector<int>{0, 1, 2};
}

void TestUnbalanceTable::rowsOfEachFamily()
{
    QFETCH(int, code);
    QFETCH(QStringList, options);
    QFETCH(QVector<int>, phases);
    UnbalanceStore s;
    // 600 records fill one page exactly, so record 599 below is the last one and all records are
    // on page 0.
    s.window()->openingFile(s.addFile(code, 600));
    auto *list = s.view<UnbalanceTable>();
    applyOptions(list->displayOptions(), options);
    const QSet<QString> on = boxesOf(options);
    const StandardItemModelForVAHTable *m = list->tableModel();
    QCOMPARE(m->rowCount(), 600 * phases.size());
    QCOMPARE(m->columnCount(), expectedHeader(on).size());
    // The rows of a record stand together, so phase entry p of record rec is row rec *
    // phases.size() + p: record 4 with three phases starts at row 12. With no phases the inner
    // loop does nothing and the row count of 0 above is the check.
    for (int rec : {0, 4, 599})
        for (int p = 0; p < phases.size(); ++p)
            QCOMPARE(modelRowTexts(m, rec * phases.size() + p), expectedRow(rec, phases[p], on));
}

// Column 2 keeps the record's place under its own role, hidden; its cell
// shows nothing and carries no decoration.
void TestUnbalanceTable::indexColumnHoldsThePositionUnshown()
{
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(9, 6));
    auto *list = s.view<UnbalanceTable>();
    const StandardItemModelForVAHTable *m = list->tableModel();
    // The column is hidden in the view but stays in the model, because a picked row finds its
    // record through it.
    QVERIFY(list->findChild<QTableView *>("tableView")->isColumnHidden(2));
    for (int row = 0; row < m->rowCount(); ++row) {
        const QModelIndex i = m->index(row, 2);
        // Code 9 has three rows per record, so rows 0 to 2 carry 0, rows 3 to 5 carry 1 and so on.
        QCOMPARE(i.data(kRecordIndexRole).toInt(), row / 3);
        QCOMPARE(i.data(Qt::DisplayRole).toString(), QString());
        QVERIFY(!i.data(Qt::DecorationRole).isValid());
    }
    // Still hidden after the options change the columns.
    applyOptions(list->displayOptions(), {"all"});
    QVERIFY(list->findChild<QTableView *>("tableView")->isColumnHidden(2));
    // Three rows per record still hold after the change of options: 13 / 3 = 4.
    QCOMPARE(m->index(13, 2).data(kRecordIndexRole).toInt(), 4);
}

void TestUnbalanceTable::valueColumnsSortByText()
{
    QByteArray records = unbalanceRecords(3);
    // The arguments after the bytes are record, statistic, quantity and value, so these lines set
    // Max.Hz of the three records.
    setUnbalanceValue(records, 0, 0, 0, 9.5f);
    setUnbalanceValue(records, 1, 0, 0, 100.25f);
    setUnbalanceValue(records, 2, 0, 0, 20.0f);
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(8, records));
    auto *list = s.view<UnbalanceTable>();
    const int column = modelHeaders(list->tableModel()).indexOf("Max.Hz");
    auto *table = list->findChild<QTableView *>("tableView");
    // The slot is given a column but no direction; the ascending order is set on the header before
    // the call.
    table->horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
    list->slot_sortByColumn(column);
    QStringList sorted;
    for (int r = 0; r < 3; ++r)
        sorted << list->tableModel()->index(r, column).data().toString();
    // The cells compare as texts, character by character: "1" comes before "2" and "2" before "9",
    // so 100.25 stands ahead of 9.5.
    QCOMPARE(sorted, QStringList({"100.2500", "20.0000", "9.5000"})); // the texts' order
    QVERIFY(list->tableModel()->item(0, column)->flags() & Qt::ItemIsEditable);
}

void TestUnbalanceTable::pickedRowShowsItsAngles()
{
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(2, 5));
    auto *list = s.view<UnbalanceTable>();
    // The diagram starts out on the first record with nothing clicked yet, just as the legend
    // does.
    QCOMPARE(phasorAngles(list->phasor()), expectedPhasors(0));
    QCOMPARE(list->phasor()->phasorWiringCode(), 2);
    // Any row header of record 1 (rows 4 to 7) picks it.
    auto *header = list->findChild<QTableView *>("tableView")->verticalHeader();
    // With four rows per record, rows 4 and 7 are the first and last row of record 1. Going back
    // to row 0 before each click makes sure that the second pass cannot succeed on what the first
    // one left behind.
    for (int row : {4, 7}) {
        list->slotRowClicked(0);
        // The header's own signal is sent instead of calling the slot, so the connection between
        // the two is tested as well.
        emit header->sectionClicked(row);
        QCOMPARE(legendTexts(list), expectedLegend(1));
        QCOMPARE(phasorAngles(list->phasor()), expectedPhasors(1));
    }
    // A negative row is ignored.
    list->slotRowClicked(-1);
    QCOMPARE(legendTexts(list), expectedLegend(1));
    // The legend keeps its record across a reload.
    applyOptions(list->displayOptions(), {"-checkBoxPhaseA"});
    QCOMPARE(legendTexts(list), expectedLegend(1));
    // Phase A off: row 0 is phase B of record 0, the same angles.
    list->slotRowClicked(0);
    QCOMPARE(legendTexts(list), expectedLegend(0));
    QCOMPARE(list->angleLegend()->item(0, 0)->text(), QString("角度"));
    QCOMPARE(list->angleLegend()->columnSpan(0, 0), 2);
    QCOMPARE(list->angleLegend()->item(2, 1)->background().color(), QColor(235, 235, 235));
}

void TestUnbalanceTable::pickedRowAfterSorting()
{
    QByteArray records = unbalanceRecords(3);
    // Avg (statistic 1) of quantity 30 is the Ub angle. It gets a value of its own, so the legend
    // shows beyond doubt whether record 2 was picked.
    setUnbalanceValue(records, 2, 1, 30, 120.26f);
    // Code 8 shows phase A alone, whose U is quantity 1. The text "-5.0000" sorts first because
    // the minus sign comes before the digits.
    setUnbalanceValue(records, 2, 0, 1, -5.0f); // record 2 sorts first by Max.U
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(8, records));
    auto *list = s.view<UnbalanceTable>();
    const int column = modelHeaders(list->tableModel()).indexOf("Max.U(V)");
    list->findChild<QTableView *>("tableView")
        ->horizontalHeader()
        ->setSortIndicator(column, Qt::AscendingOrder);
    list->slot_sortByColumn(column);
    // Sorting leaves the legend; the first row header now picks record 2.
    QCOMPARE(legendTexts(list), expectedLegend(0));
    // Row 0 was record 0 before sorting and is record 2 now. The record therefore has to come from
    // the index cell, which moves with its row, and not from the row number.
    list->slotRowClicked(0);
    QCOMPARE(legendTexts(list)[1], QString("ΦUb=120.3°"));
    // The diagram gets the stored float unrounded while the legend shows 120.3; index 3 is Ub, as
    // in expectedPhasors().
    QCOMPARE(list->phasor()->phasorAngle(3), 120.26f);
}

// Wiring code 10 (no family): the legend shows the record's angles, the
// diagram zeros; wiring code 8 shows all six cells.
void TestUnbalanceTable::pickedRowWithoutFamily()
{
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(10, 3));
    auto *list = s.view<UnbalanceTable>();
    QCOMPARE(list->tableModel()->rowCount(), 0);
    QCOMPARE(legendTexts(list), expectedLegend(0));
    // There are seven angles in the diagram, and without a family each of them stays at zero,
    // although the legend shows the record's real angles.
    QCOMPARE(phasorAngles(list->phasor()), QVector<float>(7, 0.0f));

    UnbalanceStore single;
    single.window()->openingFile(single.addFile(8, 3));
    auto *one = single.view<UnbalanceTable>();
    // Code 8 has one row per record, so row 2 is record 2.
    one->slotRowClicked(2);
    QCOMPARE(legendTexts(one), expectedLegend(2));
    QCOMPARE(one->phasor()->phasorWiringCode(), 8);
    // A row the table does not have reads as position 0.
    one->slotRowClicked(50);
    QCOMPARE(legendTexts(one), expectedLegend(0));
}

void TestUnbalanceTable::paging_data()
{
    // The shared rows must define the columns records, endPage, lastPage and lastRecords, fetched
    // by name in the test.
    addPagingRows();
}

void TestUnbalanceTable::paging()
{
    QFETCH(int, records);
    QFETCH(int, endPage);
    QFETCH(int, lastPage);
    QFETCH(int, lastRecords);
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(8, records));
    auto *list = s.view<UnbalanceTable>();
    list->pageUp(); // on page 0: nothing
    QCOMPARE(list->currentPage(), 0);
    // Three steps down are meant to run past the end, so that the test also sees what happens when
    // no further page is there.
    for (int i = 0; i < 3; ++i)
        list->pageDown();
    // An empty page after a full last one is taken and shows nothing new;
    // the title stays.
    QCOMPARE(list->currentPage(), endPage);
    QCOMPARE(list->windowTitle(), QString("不平衡 | 数据列表"));
    // The label and the rows belong to the last page that held records, which need not be the
    // current page. If page 0 is full and page 1 empty, endPage is 1 but lastPage is 0, and the
    // label still reads 1.
    QCOMPARE(list->pageNumberLabel()->text(), QString::number(lastPage + 1));
    QCOMPARE(list->tableModel()->rowCount(), lastRecords);
    // One row per record with code 8, so the first row of page 1 is record 600, phase A.
    QCOMPARE(modelRowTexts(list->tableModel(), 0), expectedRow(lastPage * 600, 0, startUnbalanceBoxes()));
    list->lastPage(); // no page after page 0 to go to: the page stays
    // lastPage() moves only if there is a page after page 0 with records. Otherwise the view stays
    // where it was, which may be the empty page.
    QCOMPARE(list->currentPage(), lastPage > 0 ? lastPage : endPage);
    list->firstPage();
    QCOMPARE(list->currentPage(), 0);
    QCOMPARE(list->pageNumberLabel()->text(), QString("1"));
}

void TestUnbalanceTable::pageExportWritesTheIndexColumn()
{
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(7, 3));
    auto *list = s.view<UnbalanceTable>();
    applyOptions(list->displayOptions(), {"none", "checkBoxP", "checkBoxUAng", "-checkBoxMin"});
    // The chosen name has no suffix; the export must add .xlsx and return the path it really
    // wrote.
    s.prompts.nextPath = s.tempPath("page");
    const QString path = list->exportPageToExcel(nullptr, nullptr);
    QCOMPARE(path, s.tempPath("page.xlsx"));
    const QList<QStringList> rows = xlsxCells(path);
    // A header and 3 records with the two phases A and N of code 7.
    QCOMPARE(rows.size(), 1 + 6);
    // Every column of the model, the hidden index too (the number 0: its
    // item has no text).
    QCOMPARE(rows[0], QStringList({"s:事件发生时间", "s:通道", "s:index", "s:Max.P(W)", "s:Avg.P(W)",
                                   "s:ΦUa(°)", "s:ΦUb(°)", "s:ΦUc(°)"}));
    // Each cell reads as its type, "s:" for text or "n:" for a number, then the value, and for
    // numbers the cell's number format after "@". Dashes stay text, while the fixed angle "0.0"
    // becomes a number.
    const QStringList n = rows[2]; // record 0, phase N
    QCOMPARE(n[0], "s:" + fixtureTime(0).toString("yy-MM-dd hh:mm:ss.zzz"));
    QCOMPARE(n[1], QString("s:N"));
    QCOMPARE(n[2], QString("n:0.0@0.0000"));
    QCOMPARE(n.mid(3, 2), QStringList({"s:------", "s:------"}));
    QCOMPARE(n[5], QString("n:0.0@0.0000"));
    QCOMPARE(rows[5][2], QString("n:0.0@0.0000")); // record 1
    // rows[1] is phase A of record 0. The values are expected as real numbers with a format of
    // four decimals, angles included, although the list shows angles with one.
    QCOMPARE(rows[1][3], "n:" + pyRepr(unbalanceFixtureValue(0, 0, 34)) + "@0.0000");
    QCOMPARE(rows[1][6], "n:" + pyRepr(unbalanceFixtureValue(0, 1, 30)) + "@0.0000");
    // No message on success.
    QCOMPARE(s.prompts.messages(), QStringList());
}

void TestUnbalanceTable::allPagesExportReadBack()
{
    UnbalanceStore s;
    // One record more than a page, so page 1 holds record 600 alone and the export has to cross a
    // page boundary.
    QByteArray records = unbalanceRecords(601);
    // Two values that change when rounded: 49.98765 has more than four decimals and 119.96 more
    // than one. They show below that this export writes the rounded values.
    setUnbalanceValue(records, 600, 0, 0, 49.98765f);
    setUnbalanceValue(records, 600, 1, 30, 119.96f);
    s.window()->openingFile(s.addFile(2, records));
    auto *list = s.view<UnbalanceTable>();
    applyOptions(list->displayOptions(), {"all"});
    list->pageDown();
    QCOMPARE(list->currentPage(), 1);
    s.prompts.nextPath = s.tempPath("all.XLSX");
    const QString path = list->exportAllToExcel(nullptr);
    // The suffix check minds upper and lower case: "XLSX" does not count, so a second suffix is
    // added.
    QCOMPARE(path, s.tempPath("all.XLSX.xlsx"));
    QVERIFY(s.prompts.texts().contains("保存成功"));
    // The view keeps its page, records and rows.
    QCOMPARE(list->currentPage(), 1);
    // Writing the whole file reads both pages, but the view must come out of it as it was: still
    // on page 1 with its one record and four rows.
    QCOMPARE(list->pageRecords().size(), 1);
    QCOMPARE(list->tableModel()->rowCount(), 4);
    list->pageUp();
    QCOMPARE(list->currentPage(), 0);

    const QList<QStringList> rows = xlsxCells(path);
    // 601 records of four phases and a header make 2405 rows, in the order of the records.
    QCOMPARE(rows.size(), 1 + 601 * 4);
    // The header of the list, "index" included; 69 cells a row.
    const QStringList header = expectedHeader(allUnbalanceBoxes());
    QCOMPARE(rows[0].size(), 69);
    for (int c = 0; c < header.size(); ++c)
        QCOMPARE(rows[0][c], "s:" + header[c]);
    const QStringList last = rows.last(); // record 600, phase N
    QCOMPARE(last.size(), 69);
    QCOMPARE(last[0], "s:" + fixtureTime(600).toString("yy-MM-dd hh:mm:ss.zzz"));
    QCOMPARE(last[1], QString("s:N"));
    QCOMPARE(last[2], QString("n:0.0@General"));
    // Row 5 is the first row of record 1, behind the header and four rows of record 0. The index
    // column is written as 0 here and not as the record's place, as its item has no text.
    QCOMPARE(rows[5][2], QString("n:0.0@General")); // record 1
    QCOMPARE(last[header.indexOf("Max.P(W)")], QString("s:------"));
    QCOMPARE(last[header.indexOf("ΦUa(°)")], QString("n:0.0@General"));
    // The angle is rounded to one decimal before it is written, so 119.96 arrives as 120.0. The
    // number format is General, unlike the fixed four decimals of the page export.
    QCOMPARE(last[header.indexOf("ΦUb(°)")], QString("n:120.0@General"));
    // section() keeps what stands before the "@" and mid(2) cuts off the leading "n:", which
    // leaves the bare number; 49.98765 has been rounded to four decimals.
    QCOMPARE(last[header.indexOf("Max.Hz")].section('@', 0, 0).mid(2).toDouble(), 49.9877);
    // The last row is phase N, whose voltage is quantity 7; statistic 2 is Min.
    QCOMPARE(last[header.indexOf("Min.U(V)")], "n:" + pyRepr(unbalanceFixtureValue(600, 2, 7)) + "@General");
    QCOMPARE(rows[2][1], QString("s:B"));
    // rows[2] is phase B of record 0. The system value I正序 is quantity 14 in each phase row, while
    // the phase current for B is quantity 4.
    QCOMPARE(rows[2][header.indexOf("Avg.I正序(A)")],
             "n:" + pyRepr(unbalanceFixtureValue(0, 1, 14)) + "@General");
    QCOMPARE(rows[2][header.indexOf("Avg.I(A)")], "n:" + pyRepr(unbalanceFixtureValue(0, 1, 4)) + "@General");
}

void TestUnbalanceTable::allPagesExportFollowsThePhaseBoxes_data()
{
    // The letters are the channels expected for each record, in order; an empty text means that
    // just the header is written.
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("letters");
    const QStringList allPhasesOff{"-checkBoxPhaseA", "-checkBoxPhaseB", "-checkBoxPhaseC",
                                   "-checkBoxPhaseN"};
    QTest::newRow("2, phase B off") << 2 << QStringList({"-checkBoxPhaseB"}) << "ABCN";
    QTest::newRow("2, every phase off") << 2 << allPhasesOff << "ABCN";
    QTest::newRow("4") << 4 << QStringList() << "ABC";
    QTest::newRow("4, phases A and C off")
        << 4 << QStringList({"-checkBoxPhaseA", "-checkBoxPhaseC"}) << "ABC";
    QTest::newRow("8, phase A on") << 8 << QStringList() << "A";
    QTest::newRow("8, phase A off") << 8 << QStringList({"-checkBoxPhaseA"}) << "";
    QTest::newRow("7, N off") << 7 << QStringList({"-checkBoxPhaseN"}) << "AN";
    QTest::newRow("7, every phase off") << 7 << allPhasesOff << "AN";
    QTest::newRow("9") << 9 << QStringList() << "ABN";
    QTest::newRow("9, phase B off") << 9 << QStringList({"-checkBoxPhaseB"}) << "ABN";
}

// The workbook holds every channel row of families 2, 4, 7 and 9 whatever
// the phase boxes say; family 8 writes its row only with phase A ticked
// (else the header alone).
void TestUnbalanceTable::allPagesExportFollowsThePhaseBoxes()
{
    // Contrast this with the list itself, which drops the rows of unticked phases. Code 2 without
    // phase B shows three rows per record on screen and still exports four.
    QFETCH(int, code);
    QFETCH(QStringList, options);
    QFETCH(QString, letters);
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(code, 2));
    auto *list = s.view<UnbalanceTable>();
    applyOptions(list->displayOptions(), options);
    s.prompts.nextPath = s.tempPath("phases.xlsx");
    const QString path = list->exportAllToExcel(nullptr);
    // No channel rows is not a failure: the file is written, its path returned and success
    // reported.
    if (letters.isEmpty()) { // the header alone
        QCOMPARE(path, s.tempPath("phases.xlsx"));
        QCOMPARE(s.prompts.texts().last(), QString("保存成功"));
        QCOMPARE(xlsxCells(path).size(), 1);
        return;
    }
    const QList<QStringList> rows = xlsxCells(path);
    QCOMPARE(rows.size(), 1 + 2 * letters.size());
    // Row 0 is the header, so the letter for row r is (r - 1) modulo the number of channels: with
    // "ABC", row 4 is A of record 1.
    for (int r = 1; r < rows.size(); ++r)
        QCOMPARE(rows[r][1], QString("s:") + letters[(r - 1) % letters.size()]);
}

void TestUnbalanceTable::allPagesExportUsesOneOptionSnapshot()
{
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(2, 4));
    auto *list = s.view<UnbalanceTable>();
    // Options changed but not yet applied to the shown page.
    applyUnbalanceBoxes(list->displayOptions(),
                        boxesOf({"none", "checkBoxHz", "-checkBoxMax", "-checkBoxMin"}));
    // The boxes were set without closing the dialog, so the table still shows its old 63 columns.
    // The export has to follow the boxes as they stand when it starts, for the header and the rows
    // alike.
    s.prompts.nextPath = s.tempPath("snap.xlsx");
    QVERIFY(!list->exportAllToExcel(nullptr).isEmpty());
    const QList<QStringList> rows = xlsxCells(s.tempPath("snap.xlsx"));
    // 4 records of four phases and the header, with Avg.Hz as the one value column.
    QCOMPARE(rows.size(), 1 + 16);
    QCOMPARE(rows[0], QStringList({"s:事件发生时间", "s:通道", "s:index", "s:Avg.Hz"}));
    QCOMPARE(rows[1].size(), 4);
    QCOMPARE(rows[1][3], "n:" + pyRepr(unbalanceFixtureValue(0, 1, 0)) + "@General");
}

void TestUnbalanceTable::exportsCancelledOrFailing()
{
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(2, 4));
    checkExportsCancelledOrFailing(s, s.view<UnbalanceTable>());
}

// Past a sheet's last row the export goes on on a new sheet under the same
// header; the four rows of a record stay on one sheet.
void TestUnbalanceTable::allPagesExportContinuesOnNewSheet()
{
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(2, 130));
    auto *list = s.view<UnbalanceTable>();
    // 62 records take 248 rows, and the one row left cannot hold the next record's four. So 130
    // records spread as 62, 62 and 6, which makes three sheets.
    list->setExportRowsPerSheet(250); // the header and 249 rows: 62 records and a row
    s.prompts.nextPath = s.tempPath("sheets.xlsx");
    QVERIFY(!list->exportAllToExcel(nullptr).isEmpty());
    QCOMPARE(xlsxSheetCount(s.tempPath("sheets.xlsx")), 3);
    const QStringList first = readXlsx(s.tempPath("sheets.xlsx"), 0);
    int rows = 0;
    for (int sheet = 0; sheet < 3; ++sheet) {
        const QStringList cells = readXlsx(s.tempPath("sheets.xlsx"), sheet);
        QCOMPARE(cells.first(), first.first());
        // The check that matters for whole records: splitting one would also give three sheets,
        // but then a sheet's rows without its header would not divide by 4.
        QCOMPARE((cells.size() - 1) % 4, 0);
        // The cells of a row are joined by "|". The first data row of a sheet must be channel A,
        // the start of a record.
        QVERIFY(cells[1].split('|')[1] == "s:A");
        rows += cells.size() - 1;
    }
    QCOMPARE(rows, 130 * 4);
    QVERIFY(s.prompts.texts().last().startsWith("保存成功"));
}

void TestUnbalanceTable::pictureReportPiece()
{
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(3, 2));
    auto *list = s.view<UnbalanceTable>();
    // The piece is numbered with the count before the call, so it must be read first.
    const int n = SubWindow::reportElementCount();
    list->addToPicReport();
    QCOMPARE(SubWindow::reportElementCount(), n + 1);
    PicReportElement piece;
    QVERIFY(loadReportPiece(QString("reportElement%1").arg(n), piece));
    QCOMPARE(piece.texts, QStringList({"不平衡 | 数据列表", "接线方式: " + wiringModeName(3)}));
    // The picture covers the whole form, legend and diagram included, not just the table.
    QCOMPARE(piece.pixmap.size(), list->size());
    QFile::remove(QString("report_temp/reportElement%1.dat").arg(n));
}

void TestUnbalanceTable::settingsMissingShortOrCode10_data()
{
    // Brings the columns code and setBytes, which the test fetches by name.
    addUnusableSettingsRows();
}

// No rows, the title intact; the header comes from the options.
void TestUnbalanceTable::settingsMissingShortOrCode10()
{
    QFETCH(int, code);
    QFETCH(int, setBytes);
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(code, 10, setBytes));
    auto *list = s.view<UnbalanceTable>();
    QCOMPARE(list->windowTitle(), QString("不平衡 | 数据列表"));
    QCOMPARE(list->tableModel()->rowCount(), 0);
    // The header does not need a wiring family, so it is complete even when the settings give none
    // and no row can be built.
    QCOMPARE(modelHeaders(list->tableModel()), expectedHeader(startUnbalanceBoxes()));
    QCOMPARE(list->pageNumberLabel()->text(), QString("1"));
    s.prompts.nextPath = s.tempPath("none.xlsx");
    QCOMPARE(list->exportAllToExcel(nullptr), s.prompts.nextPath); // the header alone
    QCOMPARE(xlsxCells(s.prompts.nextPath).size(), 1);
    QCOMPARE(s.prompts.texts().last(), QString("保存成功"));
    // An empty file: no rows, no message.
    UnbalanceStore empty;
    // Usable settings but no records: the view opens with its title and no rows, and an empty file
    // is no reason for a message.
    empty.window()->openingFile(empty.addFile(2, 0));
    QCOMPARE(empty.view<UnbalanceTable>()->tableModel()->rowCount(), 0);
    QCOMPARE(empty.view<UnbalanceTable>()->windowTitle(), QString("不平衡 | 数据列表"));
    QCOMPARE(empty.prompts.messages(), QStringList());
}

void TestUnbalanceTable::taskMeasurementReadsPart5()
{
    UnbalanceStore s;
    s.window()->openingTaskMeasureFile(12, s.addTask(4, 7));
    auto *list = s.view<UnbalanceTable>();
    QVERIFY(list && list->isFromTask());
    // Code 4 has three phases, so 7 records give 21 rows. The trend view opened with the list
    // holds the same 7 records.
    QCOMPARE(list->tableModel()->rowCount(), 21);
    QCOMPARE(s.view<UnbalanceTrends>()->pageRecords().size(), 7);

    UnbalanceStore other;
    // With the last argument false, the list still opens but stays empty.
    other.window()->openingTaskMeasureFile(12, other.addTask(4, 7, false));
    QCOMPARE(other.view<UnbalanceTable>()->tableModel()->rowCount(), 0);
}

// The trend chart (view 1) and the phasor view (view 2, another list) of the same file.
void TestUnbalanceTable::siblingRequests()
{
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(2, 3));
    auto *list = s.view<UnbalanceTable>();
    QMdiArea *area = s.window()->findChild<QMdiArea *>();
    const int before = area->subWindowList().size();
    list->showTrends();
    // The file already opened a list and a chart; asking again adds a window and does not raise
    // the one that exists. The newest window is last in the list.
    QCOMPARE(area->subWindowList().size(), before + 1);
    QVERIFY(qobject_cast<UnbalanceTrends *>(area->subWindowList().last()->widget()));
    QCOMPARE(s.view<UnbalanceTrends>()->pageRecords().size(), 3);
    list->showPhaseVoltage();
    QCOMPARE(area->subWindowList().size(), before + 2);
    auto *phasor = qobject_cast<UnbalanceTable *>(area->subWindowList().last()->widget());
    // The second list must be an object of its own, and the three records with four phases give it
    // 12 rows as well.
    QVERIFY(phasor && phasor != list && !phasor->isFromTask());
    QCOMPARE(phasor->tableModel()->rowCount(), 12);
}

void TestUnbalanceTable::optionsDialogAsBuilt()
{
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(2, 1));
    UnbalanceDisplayOptionsDialog *d = s.view<UnbalanceTable>()->displayOptions();
    QCOMPARE(d->windowTitle(), QString("显示选择"));
    QCOMPARE(d->parent(), s.view<UnbalanceTable>());
    QSet<QString> checked;
    const QList<QCheckBox *> boxes = d->findChildren<QCheckBox *>();
    // 16 quantity boxes, 3 for Pos, Neg and Zero, 3 statistics and 4 phases.
    QCOMPARE(boxes.size(), 26);
    for (QCheckBox *b : boxes)
        if (b->isChecked())
            checked.insert(b->objectName());
    QCOMPARE(checked, startUnbalanceBoxes());
    QVERIFY(!d->isUAngChecked() && !d->isIAngChecked() && d->isZeroChecked() && d->isPhaseNChecked());
    // This box is left unticked on purpose: the OK click further down must then take its columns
    // away.
    d->findChild<QCheckBox *>("checkBoxUnbaln")->setChecked(false);
    QVERIFY(!d->isUnbalnChecked());
    QCOMPARE(d->findChild<QCheckBox *>("checkBoxUFund")->text(), QString("U 基波 (V)"));
    // Every box shows its whole text.
    d->show();
    for (QCheckBox *b : boxes)
        QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
    // OK closes the dialog and reloads the page.
    const int shownBefore = s.view<UnbalanceTable>()->tableModel()->columnCount();
    QTest::mouseClick(d->findChild<QPushButton *>("pushButton"), Qt::LeftButton);
    QVERIFY(!d->isVisible());
    // checkBoxUnbaln gates two groups, Neg and Zero, with three statistics each: 63 columns become
    // 57.
    QCOMPARE(s.view<UnbalanceTable>()->tableModel()->columnCount(), shownBefore - 6);
}

void TestUnbalanceTable::englishTexts()
{
    UnbalanceStore s;
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("://english.qm")));
    // Installed before the file is opened, since the header, legend and dialog texts are
    // translated while the view is being built.
    QCoreApplication::installTranslator(&english);
    s.window()->openingFile(s.addFile(2, 3));
    auto *list = s.view<UnbalanceTable>();
    QCOMPARE(list->windowTitle(), QString("Unbalance | Data List"));
    const QStringList h = modelHeaders(list->tableModel());
    QCOMPARE(h.mid(0, 3), QStringList({"Date and Time", "Channel", "index"}));
    QVERIFY(h.contains("Avg.V-Fund(V)") && h.contains("Min.εI-Zero(%)") && h.contains("Max.U(V)"));
    QCOMPARE(list->angleLegend()->item(0, 0)->text(), QString("Angle"));
    auto *d = list->displayOptions();
    QCOMPARE(d->windowTitle(), QString("Display Option"));
    QCOMPARE(d->findChild<QCheckBox *>("checkBoxInbaln")->text(), QString("A Unbalance ε"));
    QCOMPARE(d->findChild<QPushButton *>("pushButton")->text(), QString("OK"));
    // The tests run in one process in the order they are declared, and bareForm, the next one,
    // expects the source language again.
    QCoreApplication::removeTranslator(&english);
}

void TestUnbalanceTable::bareForm()
{
    UnbalanceStore s;
    // A child of the window on the stack: being declared after the store, it goes first and the
    // window does not delete it a second time.
    UnbalanceTable bare(s.window());
    QCOMPARE(bare.objectName(), QString("UnbalanceTable"));
    QCOMPARE(bare.windowTitle(), QString("不平衡数据列表"));
    // Until a file is opened the form has neither dialog nor model. Both exports must notice that
    // and return an empty path instead of using null pointers.
    QVERIFY(!bare.displayOptions() && !bare.tableModel());
    QCOMPARE(bare.exportAllToExcel(nullptr), QString());
    QCOMPARE(bare.exportPageToExcel(nullptr, nullptr), QString());
    // The legend exists from the start and shows zeros until a record is loaded.
    QCOMPARE(bare.angleLegend()->item(2, 0)->text(), QString("ΦUb=0.0°"));
}

QTEST_MAIN(TestUnbalanceTable)
#include "tst_unbalancetable.moc"
