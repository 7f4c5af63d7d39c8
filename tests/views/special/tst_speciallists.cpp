// The CT-ratio, DC-charger and meter-error lists inside a real main window,
// on records written byte by byte: columns for the options and the wiring
// family, cells, paging, the page and all-pages exports, task parts.
#include "framework/plot/canvaspicker.h"
#include "tests/views/common/viewfixture.h"
#include "ui_dnberrtable2.h"
#include "views/special/ctbbdisplayoptionsdialog.h"
#include "views/special/ctbbtable.h"
#include "views/special/directcurrenttable.h"
#include "views/special/dnberrdisplayoptionsdialog.h"
#include "views/special/dnberrtable.h"
#include "views/special/dnberrtable2.h"
#include "views/special/dnberrtrends.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QtTest>
#include <memory>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_text_label.h>

namespace {
QString v4(double v)
{
    return QString::number(v, 'f', 4);
}
// The format the list cells use for the time of record i, with a two-digit year and milliseconds;
// the meter-error browser shows four digits.
QString t0(int i)
{
    return fixtureTime(i).toString("yy-MM-dd hh:mm:ss.zzz");
}
// Reads the headers through the model, so the tests see which columns exist and in what order,
// independent of widths or scrolling.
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
// By default this clears the named boxes and leaves the others. With all set it clears every box
// first and then ticks the named ones, so names becomes the exact set of ticked boxes. Closing the
// dialog then makes the view take over the options.
void untick(QDialog *d, const QStringList &names, bool all = false)
{
    for (QCheckBox *b : d->findChildren<QCheckBox *>())
        if (all || names.contains(b->objectName()))
            b->setChecked(false);
    // Each name must be the object name of an existing box, as the result of findChild is used
    // without a null check.
    if (all)
        for (const QString &n : names)
            d->findChild<QCheckBox *>(n)->setChecked(true);
    // The dialog is shown first because QDialog rejects on close only while visible, and the view
    // would otherwise keep its old columns.
    d->show();
    d->close();
}

// CT ratio: field k (offset 4k, k < 13) of record i holds i + k / 4 + 0.5.
double ctValue(int i, int k)
{
    // Quarter steps are exact in a float at these sizes, so the value read back prints as written.
    // Field 6 of record 2 is 2 + 1.5 + 0.5 = 4.0000.
    return i + k * 0.25 + 0.5;
}
QByteArray ctRecords(int count)
{
    QByteArray all;
    for (int i = 0; i < count; ++i) {
        // The 13 floats take bytes 0 to 51 and the time the last eight, which makes 60. The list
        // finds record i at a multiple of this size, so a wrong length would shift all later
        // records.
        ByteWriter w(60);
        for (int k = 0; k < 13; ++k)
            w.f32(4 * k, float(ctValue(i, k)));
        writeRecordTime(w, 52, fixtureTime(i));
        all += w.bytes();
    }
    return all;
}

// DC charger: the floats of the first 72 bytes hold offset / 4 + 0.5; the
// counters -1 and 7; a 30-byte name without NUL; 23.5 and 45.
QByteArray dcRecords(int count)
{
    QByteArray all;
    for (int i = 0; i < count; ++i) {
        ByteWriter w(196);
        // The record index is added as well, so the rows differ: offset 24 holds 6.5 in record 0
        // and 7.5 in record 1.
        for (int off = 0; off < 72; off += 4)
            w.f32(off, float(off / 4 + 0.5 + i));
        w.i32(72, -1).f32(76, 3.25f).i32(80, 7);
        // The name fills bytes 88 to 117 and the next text starts at 118, so a reader that looked
        // for a terminator would run on into "XX".
        w.str(88, QByteArray(30, 'N')).str(118, "XX");
        // The text is stored as GBK, so the cell matches only if the list decodes it with that
        // codec and not as UTF-8.
        w.gbk(148, QString::fromUtf8("资产12"));
        writeRecordTime(w, 180, fixtureTime(i));
        w.f32(188, 23.5f).f32(192, 45.0f);
        all += w.bytes();
    }
    return all;
}

// Meter error: float field at offset o (below 100) holds o + 0.25; error 1 is
// 3.14 stored high word first, error 2 is -2.5.
QByteArray meterRecords(int count)
{
    QByteArray all;
    for (int i = 0; i < count; ++i) {
        // The layout is 25 floats up to byte 100, eight blocks of 256 two-byte samples up to 4196,
        // two eight-byte errors up to 4212, and the time in the last eight bytes from 4332.
        ByteWriter w(4340);
        for (int o = 0; o < 100; o += 4)
            w.f32(o, float(o + 0.25));
        // These writes must follow the loop, which would otherwise overwrite them. They give a
        // negative angle, one that needs rounding, and a voltage that rounds to 230.1235 at four
        // decimals.
        w.f32(36, -120.0f).f32(40, 12.34f).f32(4, 230.123456f); // angles Ia, Ib; Ua rms
        // Each channel block is the same ramp from -128 to 127. The cast through int16_t keeps the
        // sign in the two's-complement bits.
        for (int s = 0; s < 8 * 256; ++s)
            w.u16(100 + 2 * s, uint16_t(int16_t(s % 256 - 128)));
        const uint8_t err1[8] = {0xB8, 0x1E, 0x09, 0x40, 0x1F, 0x85, 0xEB, 0x51};
        w.raw(4196, err1, 8);
        uint64_t bits;
        const double minus = -2.5;
        std::memcpy(&bits, &minus, 8);
        // memcpy yields the bits of the double without breaking aliasing rules. The upper 32 bits
        // go first and the lower ones after them, the reverse of a plain little-endian double, so
        // a reader that copied eight bytes directly would get another value.
        w.u32(4204, uint32_t(bits >> 32)).u32(4208, uint32_t(bits));
        writeRecordTime(w, 4332, fixtureTime(i));
        all += w.bytes();
    }
    return all;
}
} // namespace

// Each test and each data row builds its own ViewStore, so files, prompts and dialog options never
// carry over.
class TestSpecialLists : public QObject
{
    Q_OBJECT
private slots:
    void ctColumnsAndRows();
    void ctOptionsAndFamilies_data();
    void ctOptionsAndFamilies();
    void ctPagesAndExport();
    void ctOfATaskReadsPart12();
    void dcRowsAndTexts();
    void dcExports();
    void dcMissingPart();
    void meterErrorColumns_data();
    void meterErrorColumns();
    void meterErrorOptions();
    void allPagesExportOfOneValueColumn_data();
    void allPagesExportOfOneValueColumn();
    void meterErrorBrowser_data();
    void meterErrorBrowser();
    void meterErrorTrends();
};

void TestSpecialLists::ctColumnsAndRows()
{
    ViewStore s;
    s.window()->openingFile(s.addEntry(26, ctRecords(3), setFile(0)));
    auto *list = s.view<CTBBTable>();
    QVERIFY(list);
    const auto *m = list->tableModel();
    QCOMPARE(headers(m), (QStringList{"测量时间", "Ia1(A)", "Ib1(A)", "Ic1(A)", "Ia2(A)", "Ib2(A)", "Ic2(A)",
                                      "Fa", "Fb", "Fc", "Ka", "Kb", "Kc", "Freq"}));
    QCOMPARE(m->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QString("A相一次电流(A)"));
    QCOMPARE(m->rowCount(), 3);
    QStringList row = {t0(2)};
    // The record keeps the frequency between the currents and the factors, while the list shows it
    // in the last column. Comparing the whole row catches a column bound to its neighbour's field.
    for (int k : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 6}) // the frequency (field 6) last
        row << v4(ctValue(2, k));
    QCOMPARE(rowTexts(m, 2), row);
    QCOMPARE(list->pageNumberLabel()->text(), QString("1"));
    QVERIFY(!list->isFromTask());
    QVERIFY(list->windowTitle().contains("数据列表 "));
}

// The columns count includes the time. With fewer than two value columns the list shows headers
// and no rows, so one box gives 2 columns and 0 rows while two boxes give 3 columns and the 4
// records.
void TestSpecialLists::ctOptionsAndFamilies_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("ticked"); // empty: all
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("one value column") << 2 << QStringList{"checkBoxFreq"} << 2 << 0;
    QTest::newRow("two value columns") << 2 << QStringList{"checkBoxFreq", "checkBoxJcB"} << 3 << 4;
    // "checkBoxNone" is a marker and not the name of a box. An empty list already means that the
    // dialog is left alone, so clearing every box needs an entry of its own.
    QTest::newRow("no value column") << 2 << QStringList{"checkBoxNone"} << 1 << 0;
    // Wiring code 10 keeps the full set of 14 headers but shows no records.
    QTest::newRow("wiring code 10") << 10 << QStringList() << 14 << 0;
}

void TestSpecialLists::ctOptionsAndFamilies()
{
    QFETCH(int, code);
    QFETCH(QStringList, ticked);
    QFETCH(int, columns);
    QFETCH(int, rows);
    ViewStore s;
    s.window()->openingFile(s.addEntry(26, ctRecords(4), setFile(code)));
    auto *list = s.view<CTBBTable>();
    // The filter drops the marker before it reaches untick, where looking it up would give a null
    // box. What remains is an empty list with all set, which clears every box.
    if (!ticked.isEmpty())
        untick(list->displayOptions(),
               ticked.filter("checkBox").filter(QRegularExpression("^(?!checkBoxNone)")), true);
    QCOMPARE(list->tableModel()->columnCount(), columns);
    QCOMPARE(list->tableModel()->rowCount(), rows);
    // The order of the columns is fixed by the list and not by the order of the names: the
    // frequency is ticked first here and still comes last.
    if (columns == 3)
        QCOMPARE(headers(list->tableModel()), (QStringList{"测量时间", "Fb", "Freq"}));
    if (code == 10)
        QCOMPARE(list->pageNumberLabel()->text(), QString("1"));
}

void TestSpecialLists::ctPagesAndExport()
{
    ViewStore s;
    s.window()->openingFile(s.addEntry(26, ctRecords(1250), setFile(2)));
    auto *list = s.view<CTBBTable>();
    // A page turn gives each column its width once: none narrows to its
    // header's and widens again.
    auto *table = list->findChild<QTableView *>();
    QCOMPARE(table->columnWidth(0), 150); // a wider time is drawn narrowed
    QHash<int, int> resized;
    // The connection is made after the first page is laid out, so the counts cover the page turn
    // alone.
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this,
            [&](int column) { ++resized[column]; });
    list->pageDown();
    for (auto c = resized.cbegin(); c != resized.cend(); ++c)
        QVERIFY2(c.value() == 1, qPrintable(QString("column %1: %2 times").arg(c.key()).arg(c.value())));
    // The time column must not be resized even once, which keeps it at its 150 pixels.
    QVERIFY(!resized.contains(0));
    // 1250 records at 600 a page leave 50 on the third page. The label counts from 1 and
    // currentPage from 0, hence "3" here and 2 below.
    list->pageDown();
    QCOMPARE(list->tableModel()->rowCount(), 50);
    QCOMPARE(list->pageNumberLabel()->text(), QString("3"));
    // The path is set beforehand as the answer to the save prompt; the export returns it on
    // success.
    s.prompts.nextPath = s.tempPath("ct.xlsx");
    QCOMPARE(list->exportAllToExcel(nullptr), s.prompts.nextPath);
    QVERIFY(s.prompts.saw("保存成功"));
    const QStringList rows = readXlsx(s.prompts.nextPath);
    // Row 0 of the sheet is the header, so record i is in row i + 1 and the last one, 1249, in row
    // 1250. The cells read back as "s:" for text and "n:" for a number.
    QCOMPARE(rows.size(), 1 + 1250);
    QVERIFY2(rows[0].startsWith("s:测量时间|s:Ia1(A)|"), qPrintable(rows[0]));
    // The first value as its text, the others as numbers.
    QVERIFY2(
        rows[1250].startsWith("s:" + t0(1249) + "|s:" + QString::number(ctValue(1249, 0), 'f', 4) + "|n:"),
        qPrintable(rows[1250]));
    QCOMPARE(list->currentPage(), 2); // the view is as it was
    QCOMPARE(list->tableModel()->rowCount(), 50);
    // The page export writes the first value column as its text, not as a phase.
    s.prompts.nextPath = s.tempPath("page.xlsx");
    // Row 1 of the page export is the first record of the current page, 2 * 600 = 1200, and not
    // the first of the file.
    QVERIFY(!list->exportPageToExcel(nullptr, nullptr).isEmpty());
    const QStringList page = readXlsx(s.prompts.nextPath);
    QCOMPARE(page.size(), 1 + 50);
    QVERIFY2(page[1].startsWith("s:" + t0(1200) + "|s:" + QString::number(ctValue(1200, 0), 'f', 4) + "|n:"),
             qPrintable(page[1]));
}

void TestSpecialLists::ctOfATaskReadsPart12()
{
    ViewStore s;
    FILE_INFO task = s.addTask(ctRecords(5), setFile(2), 12);
    // The kind has to be set before the request, as the window picks the view to open from it. The
    // records were stored as part 12, the part number the list must then report.
    task.kind = 26; // a request for the list of a task's CT-ratio test
    s.window()->viewFileSlot(task, 0, true);
    auto *list = s.view<CTBBTable>();
    QVERIFY(list && list->isFromTask());
    QCOMPARE(list->partNumber, 12);
    QCOMPARE(list->tableModel()->rowCount(), 5);
}

void TestSpecialLists::dcRowsAndTexts()
{
    ViewStore s;
    // The last argument stores the records as part 1, the part this list reads; dcMissingPart
    // stores them as part 0 instead.
    s.window()->openingFile(s.addEntry(25, dcRecords(2), setFile(2), 1));
    auto *list = s.view<DirectCurrentTable>();
    QVERIFY(list);
    const auto *m = list->tableModel();
    QCOMPARE(m->columnCount(), 23);
    QCOMPARE(headers(m).first(), QString("事件发生时间"));
    QCOMPARE(headers(m)[1], QString("实测电压"));
    QCOMPARE(headers(m).last(), QString("相对湿度"));
    // Row 1 is used so that the record index counts: offset 64 holds 64 / 4 + 0.5 + 1 = 17.5.
    // These floats print in the general format, without padding to four decimals.
    const QStringList row = rowTexts(m, 1);
    QCOMPARE(row[0], t0(1));
    QCOMPARE(row[1], QString("1.5"));   // measured voltage, offset 0, general format
    QCOMPARE(row[2], QString("7.5"));   // charger voltage, offset 24
    QCOMPARE(row[11], QString("17.5")); // energy error, offset 64
    QCOMPARE(row[15], QString("-1"));
    QCOMPARE(row[16], QString("3.25"));
    QCOMPARE(row[17], QString("7"));
    QCOMPARE(row[18], QString(30, 'N')); // no NUL: the whole field, nothing of the next
    QCOMPARE(row[19], QString("XX"));
    QCOMPARE(row[20], QString::fromUtf8("资产12"));
    QCOMPARE(row.mid(21), (QStringList{"23.5", "45"}));
}

void TestSpecialLists::dcExports()
{
    ViewStore s;
    QByteArray records = dcRecords(3);
    ByteWriter first(196);
    // The copy of the first record has to come before the new voltage, or it would overwrite it.
    // Only bytes 0 to 3 change, so the other cells keep their known values.
    first.raw(0, records.constData(), 196).f32(0, 3.0f); // a voltage of 3 is no phase
    records.replace(0, 196, first.bytes());
    s.window()->openingFile(s.addEntry(25, records, setFile(2), 1));
    auto *list = s.view<DirectCurrentTable>();
    s.prompts.nextPath = s.tempPath("dc.xlsx");
    QCOMPARE(list->exportAllToExcel(nullptr), s.prompts.nextPath);
    const QStringList rows = readXlsx(s.prompts.nextPath);
    QCOMPARE(rows.size(), 1 + 3);
    const QStringList cells = rows[1].split('|');
    // One cell for each of the 23 columns, so the indices below are those of the list in
    // dcRowsAndTexts.
    QCOMPARE(cells.size(), 23);
    QCOMPARE(cells[1], QString("s:3")); // the first value as text, no phase letter
    QCOMPARE(cells[18], "s:" + QString(30, 'N'));
    QCOMPARE(cells[20], QString::fromUtf8("s:资产12"));

    s.prompts.nextPath = s.tempPath("dcpage.xlsx");
    QVERIFY(!list->exportPageToExcel(nullptr, nullptr).isEmpty());
    const QStringList page = readXlsx(s.prompts.nextPath)[1].split('|');
    QCOMPARE(page[1], QString("s:3"));
    QCOMPARE(page[19], QString("s:XX"));
}

void TestSpecialLists::dcMissingPart()
{
    ViewStore s;
    s.window()->openingFile(s.addEntry(25, dcRecords(2), setFile(2), 0)); // part 0, not 1
    auto *list = s.view<DirectCurrentTable>();
    QVERIFY(list);
    // The view still opens when its part is absent, but it builds no columns and leaves the page
    // label empty.
    QCOMPARE(list->tableModel()->columnCount(), 0);
    QCOMPARE(list->pageNumberLabel()->text(), QString());
}

// The header depends on the wiring family: family 8 has phase A alone, family 7 adds the neutral
// and the totals, and family 9 adds phase B to those. The first five columns are common to the
// three.
void TestSpecialLists::meterErrorColumns_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("header");
    QTest::newRow("family 8") << 8 << QStringList{"事件发生时间", "电能表误差1", "电能表误差2", "Hz", "COSΦ",
                                                  "UaRms",        "IaRms",       "Pa",          "Qa"};
    QTest::newRow("family 7") << 7
                              << QStringList{"事件发生时间", "电能表误差1", "电能表误差2", "Hz",    "COSΦ",
                                             "UaRms",        "UnRms",       "IaRms",       "InRms", "Pa",
                                             "Σ P",          "Qa",          "Σ Q"};
    QTest::newRow("family 9") << 9
                              << QStringList{"事件发生时间", "电能表误差1", "电能表误差2", "Hz",    "COSΦ",
                                             "UaRms",        "UbRms",       "UnRms",       "IaRms", "IbRms",
                                             "InRms",        "Pa",          "Pb",          "Σ P",   "Qa",
                                             "Qb",           "Σ Q"};
}

void TestSpecialLists::meterErrorColumns()
{
    QFETCH(int, code);
    QFETCH(QStringList, header);
    ViewStore s;
    // The list is built directly and not through the window's file opening, so the test deletes it
    // itself while the store is still alive.
    auto *list = new DnbErrTable(s.window(), s.addEntry(25, meterRecords(601), setFile(code)));
    const auto *m = list->tableModel();
    QCOMPARE(headers(m), header);
    // 601 records are one full page and a single record on the next, the smallest file that has a
    // second page.
    QCOMPARE(m->rowCount(), 600);
    QCOMPARE(m->index(0, 1).data().toString(), QString("3.1400"));
    QCOMPARE(m->index(0, 2).data().toString(), QString("-2.5000"));
    QCOMPARE(m->index(0, header.indexOf("Hz")).data().toString(), v4(0.25));
    // The column is looked up by its header because it moves with the family: Qa is column 8 in
    // family 8, 11 in family 7 and 14 in family 9. Its value stays that of offset 80, so 80.25.
    QCOMPARE(m->index(0, header.indexOf("Qa")).data().toString(), v4(80.25));
    QCOMPARE(m->index(0, 0).data().toString(), t0(0));
    list->pageDown();
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(list->pageNumberLabel()->text(), QString("2"));
    list->pageDown(); // one record on the page: no page after it
    QCOMPARE(list->currentPage(), 1);
    delete list;
}

void TestSpecialLists::meterErrorOptions()
{
    ViewStore s;
    auto *list = new DnbErrTable(s.window(), s.addEntry(25, meterRecords(3), setFile(2)));
    untick(list->displayOptions(), {"checkBoxUaRms"}, true);
    QCOMPARE(headers(list->tableModel()), (QStringList{"事件发生时间", "UaRms"}));
    // One value column gives headers without rows, as in the CT-ratio list; adding a second one
    // below brings the three records back.
    QCOMPARE(list->tableModel()->rowCount(), 0);
    untick(list->displayOptions(), {"checkBoxUaRms", "checkBoxIaRms"}, true);
    QCOMPARE(list->tableModel()->rowCount(), 3);
    QCOMPARE(rowTexts(list->tableModel(), 0).mid(1), (QStringList{"230.1235", v4(8.25)}));
    s.prompts.nextPath = s.tempPath("me.xlsx");
    QCOMPARE(list->exportAllToExcel(nullptr), s.prompts.nextPath);
    QCOMPARE(readXlsx(s.prompts.nextPath).size(), 1 + 3);
    delete list;
}

// One value column shows the header alone, yet the export of all pages
// writes every record with its time and that column (its text in column 2).
void TestSpecialLists::allPagesExportOfOneValueColumn_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("value"); // of the last record
    QTest::newRow("CT ratio") << "CTBBTable"
                              << "checkBoxFreq"
                              << "s:测量时间|s:Freq" << v4(ctValue(2, 6));
    QTest::newRow("meter error") << "DnbErrTable"
                                 << "checkBoxUaRms"
                                 << "s:事件发生时间|s:UaRms"
                                 << "230.1235";
}

void TestSpecialLists::allPagesExportOfOneValueColumn()
{
    QFETCH(QString, list);
    QFETCH(QString, box);
    QFETCH(QString, header);
    QFETCH(QString, value);
    ViewStore s;
    // Declared after the store, so the view is destroyed first, also when a failed check returns
    // early. It is gone before the window it was built on.
    std::unique_ptr<QWidget> view;
    SubWindow *sub = nullptr;
    QDialog *options = nullptr;
    const QAbstractItemModel *model = nullptr;
    if (list == "CTBBTable") {
        auto *ct = new CTBBTable(s.window(), s.addEntry(26, ctRecords(3), setFile(2)));
        view.reset(ct);
        sub = ct;
        options = ct->displayOptions();
        model = ct->tableModel();
    } else {
        auto *me = new DnbErrTable(s.window(), s.addEntry(25, meterRecords(3), setFile(2)));
        view.reset(me);
        sub = me;
        options = me->displayOptions();
        model = me->tableModel();
    }
    untick(options, {box}, true);
    QCOMPARE(model->columnCount(), 2);
    QCOMPARE(model->rowCount(), 0);
    s.prompts.nextPath = s.tempPath("one.xlsx");
    // The call goes through the base class, so both lists run the same checks, and each supplies
    // its own export.
    QCOMPARE(sub->exportAllToExcel(nullptr), s.prompts.nextPath);
    QVERIFY(s.prompts.saw("保存成功"));
    const QStringList rows = readXlsx(s.prompts.nextPath);
    QCOMPARE(rows.size(), 1 + 3);
    QCOMPARE(rows[0], header);
    // Row 3 is record 2, the last of three. The exact match shows that the row holds the time and
    // the one ticked value and nothing after them.
    QCOMPARE(rows[3], "s:" + t0(2) + "|s:" + value);
}

// The letters name the columns that must hold values; the others show dashes. The fourth RMS
// column is the neutral N and the fourth power column the total T, which is why the two strings
// are kept apart.
void TestSpecialLists::meterErrorBrowser_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("phases"); // of the RMS columns A, B, C, N
    QTest::addColumn<QString>("powers"); // of the power columns A, B, C, total
    QTest::newRow("family 2") << 2 << "ABCN"
                              << "ABCT";
    QTest::newRow("family 8") << 8 << "A"
                              << "A";
    QTest::newRow("family 7") << 7 << "AN"
                              << "AT";
    QTest::newRow("family 9") << 9 << "ABN"
                              << "ABT";
}

void TestSpecialLists::meterErrorBrowser()
{
    QFETCH(int, code);
    QFETCH(QString, phases);
    QFETCH(QString, powers);
    ViewStore s;
    auto *b = new DnbErrTable2(s.window(), 12, s.addTask(meterRecords(5), setFile(code), 12));
    QVERIFY(b->isFromTask());
    Ui::DnbErrTable2 *f = b->form();
    // The position is cut to a whole record and not rounded: 3.7 shows record 3, as the time below
    // confirms.
    b->slot_valueChanged(3.7);
    QCOMPARE(f->TextLabelDateTime->plainText(), fixtureTime(3).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    QCOMPARE(f->tableWidgetErrHzCos->item(1, 0)->text(), QString("3.1400"));
    QCOMPARE(f->tableWidgetErrHzCos->item(1, 1)->text(), QString("-2.5000"));
    QCOMPARE(f->tableWidgetErrHzCos->item(1, 3)->text(), v4(96.25));
    // Byte offsets by column. The RMS voltages and currents alternate, so each steps by 8, while
    // the active and reactive powers are two runs of four floats that step by 4.
    const int uRms[4] = {4, 12, 20, 28}, iRms[4] = {8, 16, 24, 32}, p[4] = {64, 68, 72, 76},
              q[4] = {80, 84, 88, 92};
    const QString letters = "ABCN", powerLetters = "ABCT";
    for (int c = 0; c < 4; ++c) {
        const bool has = phases.contains(letters[c]), power = powers.contains(powerLetters[c]);
        // Phase A needs its own text because meterRecords overwrote offset 4; the other voltages
        // still follow offset + 0.25.
        const QString u = c == 0 ? QString("230.1235") : v4(uRms[c] + 0.25);
        QCOMPARE(f->tableWidgetVA->item(1, 1 + c)->text(), has ? u : QString("------"));
        QCOMPARE(f->tableWidgetVA->item(2, 1 + c)->text(), has ? v4(iRms[c] + 0.25) : QString("------"));
        QCOMPARE(f->tableWidgetPQ->item(1, 1 + c)->text(), power ? v4(p[c] + 0.25) : QString("------"));
        QCOMPARE(f->tableWidgetPQ->item(2, 1 + c)->text(), power ? v4(q[c] + 0.25) : QString("------"));
    }
    // The angles print with one decimal, so the stored 12.34 of Ib reads 12.3. They follow the
    // family as the RMS columns do and turn to dashes for a phase it lacks.
    QCOMPARE(f->tableWidget->item(1, 0)->text(), QString("ΦUa=0.0°"));
    QCOMPARE(f->tableWidget->item(1, 1)->text(), QString("ΦIa=-120.0°"));
    QCOMPARE(f->tableWidget->item(2, 1)->text(),
             phases.contains('B') ? QString("ΦIb=12.3°") : QString("------"));
    // 52.25 lies halfway between two one-decimal texts, so the expected string comes from
    // QString::number instead of a literal that assumes a rounding direction.
    QCOMPARE(f->tableWidget->item(3, 0)->text(),
             phases.contains('C') ? "ΦUc=" + QString::number(52.25, 'f', 1) + "°" : QString("------"));
    // The waveforms of the family's channels: block k of the record is channel k (Ua, Ia, Ub, ...).
    const int uBlock[4] = {0, 2, 4, 6};
    for (int c = 0; c < 4; ++c) {
        QwtPlotCurve *curve = b->curve(c);
        if (!phases.contains(letters[c])) {
            // A channel the family lacks has no samples at all, which also keeps sample(10) from
            // being read on an empty curve.
            QCOMPARE(int(curve->dataSize()), 0);
            continue;
        }
        QCOMPARE(int(curve->dataSize()), 256);
        // For any block the expression gives 10 - 128 = -118.
        QCOMPARE(curve->sample(10).y(), double((uBlock[c] * 256 + 10) % 256 - 128));
        // The samples stand one millisecond apart and start at the time of the record, so sample
        // 10 lies 10 ms after it.
        QCOMPARE(curve->sample(10).x(), double(fixtureTime(3).toMSecsSinceEpoch() + 10));
    }
    delete b;
}

void TestSpecialLists::meterErrorTrends()
{
    ViewStore s;
    auto *t = new DnbErrTrends(s.window(), s.addEntry(25, meterRecords(600), setFile(8)));
    int shown = 0;
    // isVisible adds as 0 or 1, so the sum is the number of series that the options and the family
    // leave on the chart.
    for (int i = 0; i < DnbErrTrends::kSeries; ++i)
        shown += t->curve(i)->isVisible();
    QCOMPARE(shown, 8); // family 8: errors, Hz, COSΦ and phase A of U, I, P, Q
    QCOMPARE(int(t->curve(4)->dataSize()), 600);
    QCOMPARE(t->curve(0)->sample(5).y(), 3.14);
    QCOMPARE(t->curve(4)->sample(5).x(), double(fixtureTime(5).toMSecsSinceEpoch()));
    // A pick on the active-power plot moves every other pick.
    t->picker(5)->setSelectedPoint(17);
    for (int i = 0; i < DnbErrTrends::kPlots; ++i)
        QVERIFY2(t->picker(i)->isSelectedPoint(17), qPrintable(QString::number(i)));
    // Unticking both errors hides their plot.
    QCheckBox *e1 = t->displayOptions()->findChild<QCheckBox *>("checkBoxDnbErr1");
    QCheckBox *e2 = t->displayOptions()->findChild<QCheckBox *>("checkBoxDnbErr2");
    e1->setChecked(false);
    e2->setChecked(false);
    t->displayOptions()->show();
    t->displayOptions()->close();
    // A plot is hidden once none of its curves is left to show; the next plot has its own boxes
    // and stays.
    QVERIFY(t->plot(0)->isHidden() && !t->plot(1)->isHidden());
    t->pageDown();                 // a full page moves on
    QCOMPARE(t->currentPage(), 1); // onto the empty page after it
    // Drawing all data works from an empty page as well, and must neither fail nor move the view.
    t->drawAllData();
    QCOMPARE(t->currentPage(), 1);
    QVERIFY(s.prompts.saw("已经将所有数据绘制到趋势图中"));
    delete t;

    // Draw-all keeps the drawn values, not the records: the view holds its page.
    ViewStore big;
    // 1300 records make pages of 600, 600 and 100, so the drawn count, the page's count and the
    // last page can be told apart.
    auto *all = new DnbErrTrends(big.window(), big.addEntry(25, meterRecords(1300), setFile(8)));
    all->pageDown();
    all->drawAllData();
    QCOMPARE(all->currentPage(), 1);
    QCOMPARE(all->pageRecords().size(), 600);
    QCOMPARE(int(all->curve(4)->dataSize()), 1300);
    QCOMPARE(all->curve(4)->sample(1250).x(), double(fixtureTime(1250).toMSecsSinceEpoch()));
    QVERIFY(big.prompts.saw("已经将所有数据绘制到趋势图中"));
    // Point 1250 lies beyond the 600 records the page holds, so the pick has to be resolved
    // against the drawn values on each plot.
    all->picker(5)->setSelectedPoint(1250);
    for (int i = 0; i < DnbErrTrends::kPlots; ++i)
        QVERIFY2(all->picker(i)->isSelectedPoint(1250), qPrintable(QString::number(i)));
    // Paging takes over again after a draw-all: the curves shrink from 1300 points to the 100
    // records of page 2.
    all->pageDown();
    QCOMPARE(all->currentPage(), 2);
    QCOMPARE(int(all->curve(4)->dataSize()), 100);
    delete all;

    ViewStore other;
    auto *seven = new DnbErrTrends(other.window(), other.addEntry(25, meterRecords(3), setFile(7)));
    // Called without all, so only these two boxes are cleared.
    untick(seven->displayOptions(), {"checkBoxUaRms", "checkBoxUnRms"});
    QVERIFY(seven->plot(3)->isHidden()); // B and C stay ticked, but family 7 has no such voltage
    // The boxes of the neighbouring plot were not touched, so it must remain.
    QVERIFY(!seven->plot(4)->isHidden());
    delete seven;
}

QTEST_MAIN(TestSpecialLists)
#include "tst_speciallists.moc"
