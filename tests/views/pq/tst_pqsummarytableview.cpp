// The power-quality summary list inside a real main window on fixture
// stores: its headers and rows for each family and option set, the options
// dialog (H1 <= H2), paging and sorting, and the exports read back with
// openpyxl, more than 30,000 records included.
#include "framework/picreportelement.h"
#include "framework/settings.h"
#include "tests/views/pq/pqfixture.h"
#include "views/common/listtablemodel.h"
#include "views/pq/pqsummarytabledisplayoptionsdialog.h"
#include "views/pq/pqsummarytableview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The text a cell should show for the float at byte offset `offset` of record number `record`: the
// stored value with four decimals, so 9 reads 9.0000.
QString v4(int record, int offset)
{
    return QString::number(double(summaryValue(record, offset)), 'f', 4);
}

// Opens the records as the first of a file's five byte arrays, leaves the other four empty, and
// hands back the summary view that the window made of them. The view is reached through the store,
// so callers keep the store alive for as long as they use the view. `code` selects the wiring and
// with it the family, `ratio` is the PT ratio.
PQSummaryTableView *openList(PqStore &s, const QByteArray &records, int code = 2, float ratio = 1.0f)
{
    PqSetup setup;
    setup.wiringCode = code;
    setup.pt = ratio;
    s.window()->openingFile(s.addFile({records, {}, {}, {}, {}}, setup));
    return s.view<PQSummaryTableView>();
}

// The box is found by its object name, and an unknown name would give a null pointer here. Setting
// a box leaves the table as it is; `closeOptions` has to follow before the model is read.
void check(PQSummaryTableView *v, const QString &box, bool on)
{
    v->displayOptions()->findChild<QCheckBox *>(box)->setChecked(on);
}

// This clears the phase boxes and the percent box along with the quantities, so a test must set at
// least one phase again to get phase columns. The order range sits in combo boxes and keeps its
// values.
void uncheckAll(PQSummaryTableView *v)
{
    for (QCheckBox *b : v->displayOptions()->findChildren<QCheckBox *>())
        b->setChecked(false);
}

// The default header of a family-2 file: 50 columns.
QStringList defaultHeaders()
{
    // The time and five groups of three phases fill columns 0 to 15, the harmonics 16 to 39 and
    // the ten quantities without a phase 40 to 49.
    QStringList h{"时间",
                  "A相电压有效值(V)",
                  "B相电压有效值(V)",
                  "C相电压有效值(V)",
                  "A相电流有效值(A)",
                  "B相电流有效值(A)",
                  "C相电流有效值(A)",
                  "A相电压偏差(%)",
                  "B相电压偏差(%)",
                  "C相电压偏差(%)",
                  "A相电压THD",
                  "B相电压THD",
                  "C相电压THD",
                  "A相电流THD",
                  "B相电流THD",
                  "C相电流THD"};
    // Each order adds six columns, voltages before currents. The voltage of phase p (0 to 2) at a
    // given order is column 16 + 6 * order + p, and its current lies three further on: C current
    // at order 3 is 16 + 18 + 3 + 2 = 39. The closing (%) survives `arg`, which replaces only a
    // percent sign followed by a number.
    for (int order = 0; order <= 3; ++order) {
        for (const char *p : {"A", "B", "C"})
            h << QString("%1相电压%2次谐波(%)").arg(p).arg(order);
        for (const char *p : {"A", "B", "C"})
            h << QString("%1相电流%2次谐波(%)").arg(p).arg(order);
    }
    h << "电压负序不平衡度(%)"
      << "电流负序不平衡度(%)"
      << "电压零序不平衡度(%)"
      << "电流零序不平衡度(%)"
      << "电压正序"
      << "电流正序"
      << "电压负序"
      << "电流负序"
      << "电压零序"
      << "电流零序";
    return h;
}

// Shows the options and closes them, as the user does.
void closeOptions(PQSummaryTableView *view)
{
    // The dialog must be visible first, because QDialog turns a close into a reject only while it
    // is shown. The show also has to return at once, or the close on the next line would not be
    // reached.
    view->showDisplayOptions();
    view->displayOptions()->close();
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in `_data` supplies
// the rows for the test of the same name. Tests that need a window build their own store, so no
// options or pages carry over from one to the next.
class TestPqSummaryTableView : public QObject
{
    Q_OBJECT
private slots:
    void defaultColumnsAndRows();
    void columnWidths_data();
    void columnWidths();
    void rowsOfEachFamily_data();
    void rowsOfEachFamily();
    void neutralColumns_data();
    void neutralColumns();
    void oneColumnShowsNoRows();
    void unitsAndOrders();
    void allOrders();
    void timeText();
    void orderRangeStaysOrdered();
    void closingTheOptionsReloads();
    void paging();
    void sortsByText();
    void code10ShowsHeaderOnly();
    void taskSource();
    void pageExport();
    void exportOfEveryRecord();
    void exportOnNewSheets();
    void exportOfTheHeaderAlone();
    void pictureReportPiece();
};

void TestPqSummaryTableView::defaultColumnsAndRows()
{
    PqStore s;
    auto *v = openList(s, summaryRecords(3));
    QVERIFY(v);
    QVERIFY(v->windowTitle().contains("数据列表"));
    auto *m = v->tableModel();
    QCOMPARE(modelHeaders(m), defaultHeaders());
    QCOMPARE(m->rowCount(), 3);
    const QStringList r = modelRowTexts(m, 2);
    QCOMPARE(r[0], fixtureTime(2).toString("yy-MM-dd hh:mm:ss.zzz"));
    // Columns 1 to 6 match six floats stored in a row: column 1 is at 40 and column 6, five floats
    // later, at 60.
    QCOMPARE(r[1], v4(2, 40));
    QCOMPARE(r[6], v4(2, 60));
    QCOMPARE(r[16], v4(2, 84));       // A, voltage order 0
    QCOMPARE(r[19], v4(2, 408));      // A, current order 0
    // Each phase keeps its orders together, four bytes apart, so order 3 lies 12 bytes past the
    // start of the C current block at 616. The columns run the other way, phase by phase within an
    // order.
    QCOMPARE(r[39], v4(2, 616 + 12)); // C, current order 3
    // The last ten columns do not follow the storage order: columns 40 and 49 are nine apart, but
    // their offsets 744 and 760 only four floats.
    QCOMPARE(r[40], v4(2, 744));
    QCOMPARE(r[49], v4(2, 760)); // current zero sequence
    QVERIFY(!m->headerData(3, Qt::Horizontal, Qt::ToolTipRole).isValid()); // headers without tool tips
    QCOMPARE(v->pageNumberLabel()->text(), QString("1"));
    QVERIFY(v->isExcelExportable());
    QVERIFY(!v->isDrawAllDataPossible());
}

void TestPqSummaryTableView::columnWidths_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<bool>("allBoxes");
    QTest::newRow("family 2") << 2 << 1.0f << false;
    QTest::newRow("family 2 behind a PT") << 2 << 100.0f << false;
    QTest::newRow("family 2, every box") << 2 << 1.0f << true;
    QTest::newRow("family 8, every box, PT") << 8 << 10.0f << true;
}

// The time column is 150 pixels wide, the first value column as wide as its
// header asks, every other column of the header's default width.
void TestPqSummaryTableView::columnWidths()
{
    QFETCH(int, code);
    QFETCH(float, ratio);
    QFETCH(bool, allBoxes);
    PqStore s;
    auto *v = openList(s, summaryRecords(3), code, ratio);
    // With the boxes set, closing the options rebuilds the columns, so the widths are checked
    // after a reload and not just after opening.
    if (allBoxes) {
        for (QCheckBox *b : v->displayOptions()->findChildren<QCheckBox *>())
            b->setChecked(true);
        closeOptions(v);
    }
    const QHeaderView *header = v->tableView()->horizontalHeader();
    // Without this check a table of two columns or fewer would pass, since the loop below would
    // have nothing to test.
    QVERIFY(v->tableModel()->columnCount() > 2);
    QCOMPARE(header->sectionSize(0), 150);
    QCOMPARE(header->sectionSize(1), header->sectionSizeHint(1));
    for (int c = 2; c < v->tableModel()->columnCount(); ++c)
        QVERIFY2(header->sectionSize(c) == header->defaultSectionSize(),
                 qPrintable(QString("%1: %2").arg(c).arg(header->sectionSize(c))));
}

void TestPqSummaryTableView::rowsOfEachFamily_data()
{
    QTest::addColumn<int>("code");
    // The phases that show values; the columns of the others must hold dashes.
    QTest::addColumn<QString>("present"); // of A, B, C
    QTest::newRow("family 2") << 5 << "ABC";
    QTest::newRow("family 4") << 1 << "ABC";
    QTest::newRow("family 8") << 8 << "A";
    QTest::newRow("family 7") << 7 << "A";
    QTest::newRow("family 9") << 9 << "AB";
}

void TestPqSummaryTableView::rowsOfEachFamily()
{
    QFETCH(int, code);
    QFETCH(QString, present);
    PqStore s;
    auto *v = openList(s, summaryRecords(2), code);
    auto *m = v->tableModel();
    QCOMPARE(modelHeaders(m), defaultHeaders()); // the same columns in every family
    const QStringList r = modelRowTexts(m, 1);
    // Columns 1 to 39 belong to a phase, named first in their header.
    for (int c = 1; c <= 39; ++c) {
        // The phase letter is the first character of the header, so the expectation follows from
        // the header and needs no table of columns.
        const QChar phase = modelHeaders(m)[c][0];
        // This tests both directions: with "A" present, a B column must be dashes and an A column
        // must not be.
        QCOMPARE(r[c] == "------", !present.contains(phase));
    }
    QCOMPARE(r[1], v4(1, 40));
    QCOMPARE(r[13], v4(1, 720)); // A current THD
    // The quantities without a phase have values in every family, even where B and C show dashes.
    for (int c = 40; c < 50; ++c)
        QVERIFY(r[c] != "------");
}

void TestPqSummaryTableView::neutralColumns_data()
{
    QTest::addColumn<int>("code");
    // True where the neutral columns show stored values, false where the columns exist but hold
    // dashes.
    QTest::addColumn<bool>("values");
    QTest::newRow("family 2") << 2 << true;
    QTest::newRow("family 4") << 6 << false;
    QTest::newRow("family 8") << 8 << false;
    QTest::newRow("family 7") << 7 << true;
    QTest::newRow("family 9") << 9 << true;
}

void TestPqSummaryTableView::neutralColumns()
{
    QFETCH(int, code);
    QFETCH(bool, values);
    PqStore s;
    auto *v = openList(s, summaryRecords(1), code);
    check(v, "checkBoxN", true);
    closeOptions(v);
    auto *m = v->tableModel();
    const QStringList h = modelHeaders(m);
    // With N ticked, each of the first two groups has four columns: voltages 1 to 4 and currents 5
    // to 8, N being the last of each. The neutral values are stored at 64 and 68, right behind the
    // six phase values.
    const int un = h.indexOf("N相电压有效值(V)"), in = h.indexOf("N相电流有效值(A)");
    QCOMPARE(un, 4);
    QCOMPARE(in, 8);
    QCOMPARE(modelRowTexts(m, 0)[un], values ? v4(0, 64) : QString("------"));
    QCOMPARE(modelRowTexts(m, 0)[in], values ? v4(0, 68) : QString("------"));
}

// With the time and a single value column the list shows its header but no rows, although four
// records are loaded. A second value column brings all four rows back.
void TestPqSummaryTableView::oneColumnShowsNoRows()
{
    PqStore s;
    auto *v = openList(s, summaryRecords(4));
    uncheckAll(v);
    check(v, "checkBoxURms", true);
    check(v, "checkBoxA", true);
    closeOptions(v);
    QCOMPARE(modelHeaders(v->tableModel()), (QStringList{"时间", "A相电压有效值(V)"}));
    QCOMPARE(v->tableModel()->rowCount(), 0);
    check(v, "checkBoxB", true);
    closeOptions(v);
    QCOMPARE(v->tableModel()->columnCount(), 3);
    QCOMPARE(v->tableModel()->rowCount(), 4);
}

// With percent off and a PT ratio of 10, voltage headers read KV while currents stay in A. Only
// the header changes; the cells are not scaled.
void TestPqSummaryTableView::unitsAndOrders()
{
    PqStore s;
    auto *v = openList(s, summaryRecords(1), 2, 10.0f);
    uncheckAll(v);
    for (const char *b :
         {"checkBoxURms", "checkBoxUHarmo", "checkBoxIHarmo", "checkBoxA", "checkBoxB", "checkBoxC"})
        check(v, b, true);
    // The combo index is the harmonic order itself, so 3 in both boxes leaves order 3 alone.
    v->displayOptions()->findChild<QComboBox *>("comboBoxH1")->setCurrentIndex(3);
    v->displayOptions()->findChild<QComboBox *>("comboBoxH2")->setCurrentIndex(3);
    closeOptions(v);
    QCOMPARE(modelHeaders(v->tableModel()),
             (QStringList{"时间", "A相电压有效值(KV)", "B相电压有效值(KV)", "C相电压有效值(KV)",
                          "A相电压3次谐波(KV)", "B相电压3次谐波(KV)", "C相电压3次谐波(KV)",
                          "A相电流3次谐波(A)", "B相电流3次谐波(A)", "C相电流3次谐波(A)"}));
    // The numbers are the stored ones.
    QCOMPARE(modelRowTexts(v->tableModel(), 0)[4], v4(0, 84 + 12));
    check(v, "checkBoxPercent", true);
    closeOptions(v);
    QCOMPARE(modelHeaders(v->tableModel())[4], QString("A相电压3次谐波(%)"));
}

void TestPqSummaryTableView::allOrders()
{
    PqStore s;
    auto *v = openList(s, summaryRecords(1));
    check(v, "checkBoxN", true);
    v->displayOptions()->findChild<QComboBox *>("comboBoxH2")->setCurrentIndex(25);
    closeOptions(v);
    // N adds a column only to the voltage and current values; deviation, both THD groups and the
    // harmonics keep three phases. Orders 0 to 25 give 26 * 6 = 156 harmonic columns, 184 in all.
    QCOMPARE(v->tableModel()->columnCount(), 1 + 4 + 4 + 3 + 3 + 3 + 26 * 6 + 10);
    const QStringList h = modelHeaders(v->tableModel());
    const int last = h.indexOf("C相电流25次谐波(%)");
    QVERIFY(last > 0);
    // Order 25 lies 25 * 4 = 100 bytes into the C current block.
    QCOMPARE(modelRowTexts(v->tableModel(), 0)[last], v4(0, 616 + 100));
}

void TestPqSummaryTableView::timeText()
{
    // One record is 800 bytes, with its time in the last eight. The date and time bytes are BCD,
    // so 0x24 reads as 24, while the milliseconds are a plain 16-bit number.
    ByteWriter w(800);
    // BCD 24, 05, 01, 12, 00, 00 and 250 milliseconds.
    w.u8(792, 0x24).u8(793, 0x05).u8(794, 0x01).u8(795, 0x12).u8(796, 0).u8(797, 0).u16(798, 250);
    PqStore s;
    auto *v = openList(s, w.bytes() + summaryRecord(1));
    QCOMPARE(modelRowTexts(v->tableModel(), 0)[0], QString("24-05-01 12:00:00.250"));
}

void TestPqSummaryTableView::orderRangeStaysOrdered()
{
    PQSummaryTableDisplayOptionsDialog d;
    QVERIFY(!d.isNChecked());
    QVERIFY(d.isPercentChecked() && d.isURmsChecked() && d.isZeroChecked());
    QCOMPARE(d.currentH1Index(), 0);
    QCOMPARE(d.currentH2Index(), 3);
    auto *h1 = d.findChild<QComboBox *>("comboBoxH1");
    auto *h2 = d.findChild<QComboBox *>("comboBoxH2");
    QCOMPARE(h1->count(), 26);
    // Raising H1 past H2 pulls H2 up with it, from 3 to 10; lowering H2 below H1 then pulls H1
    // down to 5.
    h1->setCurrentIndex(10);
    QCOMPARE(d.currentH2Index(), 10);
    h2->setCurrentIndex(5);
    QCOMPARE(d.currentH1Index(), 5);
    // From here each change keeps H1 below H2, so the other box must stay put: the range goes from
    // 2..8 to 4..8 to 4..6.
    h1->setCurrentIndex(2);
    h2->setCurrentIndex(8);
    h1->setCurrentIndex(4);
    h2->setCurrentIndex(6);
    QCOMPARE(d.currentH1Index(), 4);
    QCOMPARE(d.currentH2Index(), 6);
    QVERIFY(d.isModal());
}

void TestPqSummaryTableView::closingTheOptionsReloads()
{
    PqStore s;
    auto *v = openList(s, summaryRecords(2));
    QSignalSpy rejected(v->displayOptions(), &QDialog::rejected);
    v->showDisplayOptions();
    check(v, "checkBoxURms", false);
    QCOMPARE(v->tableModel()->columnCount(), 50); // nothing before the close
    // Escape makes a QDialog reject, the same way out that a close takes. The reload then drops
    // the three voltage columns, 50 to 47.
    QTest::keyClick(v->displayOptions(), Qt::Key_Escape);
    QCOMPARE(rejected.size(), 1);
    QCOMPARE(v->tableModel()->columnCount(), 47);
}

void TestPqSummaryTableView::paging()
{
    PqStore s;
    // At 600 records a page this makes pages of 600, 600 and 1. `currentPage` counts from 0 and
    // the label from 1.
    auto *v = openList(s, summaryRecords(1201));
    v->pageDown();
    v->pageDown();
    QCOMPARE(v->currentPage(), 2);
    QCOMPARE(v->tableModel()->rowCount(), 1);
    QCOMPARE(v->pageNumberLabel()->text(), QString("3"));
    v->pageDown(); // a page of fewer than 600 records is the last
    QCOMPARE(v->currentPage(), 2);
    v->pageUp();
    QCOMPARE(v->tableModel()->rowCount(), 600);
    QCOMPARE(modelRowTexts(v->tableModel(), 0)[1], v4(600, 40));

    // Exactly 600 records fill the page, so its size does not reveal that it is the last and the
    // step is taken. The index then reads 1 while rows and label still belong to the first page,
    // until `pageUp` brings them together again.
    PqStore full;
    auto *w = openList(full, summaryRecords(600));
    w->pageDown(); // the next page holds nothing: taken, page 1 still shown
    QCOMPARE(w->currentPage(), 1);
    QCOMPARE(w->tableModel()->rowCount(), 600);
    QCOMPARE(w->pageNumberLabel()->text(), QString("1"));
    w->pageUp();
    QCOMPARE(w->currentPage(), 0);
    QCOMPARE(w->pageRecords().size(), 600);
}

void TestPqSummaryTableView::sortsByText()
{
    QByteArray records;
    const float values[3] = {9.0f, 10.0f, 100.0f};
    for (int i = 0; i < 3; ++i) {
        QByteArray r = summaryRecord(i);
        // The values go in as 100, 10, 9, so the first row is wrong for the ascending order until
        // the sort has run. Offset 40 is the A voltage, column 1.
        std::memcpy(r.data() + 40, &values[2 - i], 4);
        records += r;
    }
    PqStore s;
    auto *v = openList(s, records);
    // The slot receives only the column, so the direction is set on the header beforehand.
    v->tableView()->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    v->slot_sortByColumn(1);
    // 10.0000 before 9.0000: the texts compare by their first characters.
    QCOMPARE(modelRowTexts(v->tableModel(), 0)[1], QString("10.0000"));
    QCOMPARE(modelRowTexts(v->tableModel(), 2)[1], QString("9.0000"));
    QVERIFY(v->tableModel()->item(0, 1)->flags() & Qt::ItemIsEditable);
    QCOMPARE(v->tableView()->editTriggers(), QTableView().editTriggers());
}

void TestPqSummaryTableView::code10ShowsHeaderOnly()
{
    PqStore s;
    auto *v = openList(s, summaryRecords(3), 10);
    QCOMPARE(v->tableModel()->columnCount(), 50);
    QCOMPARE(v->tableModel()->rowCount(), 0);
    QCOMPARE(v->pageNumberLabel()->text(), QString("1"));
}

void TestPqSummaryTableView::taskSource()
{
    PqStore s;
    s.window()->openingTaskMeasureFile(15, s.addTask({summaryRecords(4), {}, {}, {}, {}}));
    auto *v = s.view<PQSummaryTableView>();
    QVERIFY(v);
    // A list opened from a task reports source 2.
    QCOMPARE(v->source(), 2);
    QCOMPARE(v->tableModel()->rowCount(), 4);
    QSignalSpy spy(v, &PQSummaryTableView::emit_viewFile_signals);
    v->showTrends();
    // The second argument of the first emission.
    QCOMPARE(spy[0][1].toInt(), 1);
}

void TestPqSummaryTableView::pageExport()
{
    PqStore s;
    auto *v = openList(s, summaryRecords(3), 8);
    // `nextPath` is the answer the save dialog will give; an empty one stands for a cancelled
    // dialog.
    s.prompts.nextPath = s.tempPath("page.xlsx");
    QVERIFY(!v->exportPageToExcel(nullptr, nullptr).isEmpty());
    QVERIFY(s.prompts.saw("保存成功"));
    const QStringList rows = readXlsx(s.tempPath("page.xlsx"));
    // The header and three records. `readXlsx` gives one string per row, its cells joined by a bar
    // and text cells marked with "s:".
    QCOMPARE(rows.size(), 4);
    QVERIFY(rows[0].startsWith("s:时间|s:A相电压有效值(V)|s:B相电压有效值(V)"));
    QVERIFY(rows[3].contains("|s:------|"));
    s.prompts.nextPath.clear();
    // The first export's messages are cleared so that the list compared below holds only those of
    // the cancelled one.
    s.prompts.asked.clear();
    QVERIFY(v->exportPageToExcel(nullptr, nullptr).isEmpty());
    QCOMPARE(s.prompts.messages(), QStringList{"提示: 保存失败"}); // a cancelled dialog
}

// Every record, past 30,000, from the export's own pages: the view stays on
// the page it showed.
void TestPqSummaryTableView::exportOfEveryRecord()
{
    // 51 full pages of 600 and one record more, so the export must also take a last page that is
    // nearly empty.
    const int n = 30601;
    QByteArray records;
    records.reserve(n * 800);
    for (int i = 0; i < n; ++i)
        records += summaryRecord(i, 0, fixtureTime(0).addSecs(i));
    PqStore s;
    auto *v = openList(s, records, 8);
    uncheckAll(v);
    for (const char *b : {"checkBoxURms", "checkBoxA", "checkBoxB", "checkBoxUnbaln", "checkBoxNeg"})
        check(v, b, true);
    closeOptions(v);
    // Moves off the first page, so that an export which reset or moved the view's page would show
    // in the checks after it.
    v->pageDown();
    s.prompts.nextPath = s.tempPath("all.xlsx");
    QVERIFY(!v->exportAllToExcel(nullptr).isEmpty());
    QCOMPARE(v->currentPage(), 1);
    QCOMPARE(v->tableModel()->rowCount(), 600);
    QVERIFY(s.prompts.saw("保存成功"));
    const QStringList rows = readXlsx(s.tempPath("all.xlsx"));
    QCOMPARE(rows.size(), n + 1);
    QCOMPARE(rows[0], QString("s:时间|s:A相电压有效值(V)|s:B相电压有效值(V)|s:电压负序不平衡度(%)"));
    const QString last = rows[n];
    // The time and the first quantity as text, the others as numbers.
    QVERIFY2(last.startsWith("s:" + fixtureTime(0).addSecs(n - 1).toString("yy-MM-dd hh:mm:ss.zzz") + "|s:"),
             qPrintable(last));
    QVERIFY2(last.endsWith("@General"), qPrintable(last));
    QVERIFY(last.contains("|s:------|"));
    // A cell reads as a type letter, a colon, the value and, for numbers, "@" with the format.
    // `mid(2)` drops the type and `section` the format, leaving the bare value for text and number
    // cells alike.
    QCOMPARE(last.split('|')[1].mid(2).section('@', 0, 0).toDouble(), double(summaryValue(n - 1, 40)));
    QCOMPARE(last.split('|')[3].mid(2).section('@', 0, 0).toDouble(), double(summaryValue(n - 1, 744)));
}

void TestPqSummaryTableView::exportOnNewSheets()
{
    PqStore s;
    auto *v = openList(s, summaryRecords(2500));
    v->setExportRowsPerSheet(1001);
    s.prompts.nextPath = s.tempPath("sheets.xlsx");
    QVERIFY(!v->exportAllToExcel(nullptr).isEmpty());
    QCOMPARE(xlsxSheetCount(s.tempPath("sheets.xlsx")), 3);
    int rows = 0;
    for (int sheet = 0; sheet < 3; ++sheet) {
        const QStringList r = readXlsx(s.tempPath("sheets.xlsx"), sheet);
        QVERIFY(r.first().startsWith("s:时间|"));
        // Each sheet repeats the header, so one row is taken off per sheet; the sum then shows
        // that no record was lost or doubled where a new sheet starts.
        rows += r.size() - 1;
    }
    QCOMPARE(rows, 2500);
}

// Wiring code 10 gives no rows, yet the export succeeds: it returns the chosen path, writes one
// row and reports success once.
void TestPqSummaryTableView::exportOfTheHeaderAlone()
{
    PqStore s;
    auto *v = openList(s, summaryRecords(3), 10);
    s.prompts.nextPath = s.tempPath("none.xlsx");
    QCOMPARE(v->exportAllToExcel(nullptr), s.prompts.nextPath); // the header alone
    QCOMPARE(readXlsx(s.prompts.nextPath).size(), 1);
    QCOMPARE(s.prompts.messages(), QStringList{"提示: 保存成功"});
}

void TestPqSummaryTableView::pictureReportPiece()
{
    PqStore s;
    auto *v = openList(s, summaryRecords(2), 9);
    // Read before the piece is added: the count is then the number the new piece gets in its file
    // name.
    const int n = SubWindow::reportElementCount();
    v->addToPicReport();
    PicReportElement piece;
    QVERIFY(loadReportPiece(QString("reportElement%1").arg(n), piece));
    QCOMPARE(piece.texts, QStringList({v->windowTitle(), "接线方式: " + wiringModeName(9)}));
    QCOMPARE(piece.pixmap.size(), v->tableView()->size());
    // The piece is a real file under the working directory, so it is removed to keep it out of
    // later runs.
    QFile::remove(QString("report_temp/reportElement%1.dat").arg(n));
}

// Supplies a `main` with an application object, which widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPqSummaryTableView)
#include "tst_pqsummarytableview.moc"
