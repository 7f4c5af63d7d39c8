// The CT-ratio, DC-charger and meter-error lists inside a real main window,
// on records written byte by byte: columns for the options and the wiring
// family, cells, paging, the page and all-pages exports, task parts.
#include "tests/views/common/viewfixture.h"
#include "views/special/ctbbdisplayoptionsdialog.h"
#include "views/special/ctbbtable.h"
#include "views/special/directcurrenttable.h"
#include "views/special/dnberrdisplayoptionsdialog.h"
#include "views/special/dnberrtable.h"

#include <QCheckBox>
#include <QtTest>

namespace {
QString v4(double v)
{
    return QString::number(v, 'f', 4);
}
QString t0(int i)
{
    return fixtureTime(i).toString("yy-MM-dd hh:mm:ss.zzz");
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
void untick(QDialog *d, const QStringList &names, bool all = false)
{
    for (QCheckBox *b : d->findChildren<QCheckBox *>())
        if (all || names.contains(b->objectName()))
            b->setChecked(false);
    if (all)
        for (const QString &n : names)
            d->findChild<QCheckBox *>(n)->setChecked(true);
    d->show();
    d->close();
}

// CT ratio: field k (offset 4k, k < 13) of record i holds i + k / 4 + 0.5.
double ctValue(int i, int k)
{
    return i + k * 0.25 + 0.5;
}
QByteArray ctRecords(int count)
{
    QByteArray all;
    for (int i = 0; i < count; ++i) {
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
        for (int off = 0; off < 72; off += 4)
            w.f32(off, float(off / 4 + 0.5 + i));
        w.i32(72, -1).f32(76, 3.25f).i32(80, 7);
        w.str(88, QByteArray(30, 'N')).str(118, "XX");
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
        ByteWriter w(4340);
        for (int o = 0; o < 100; o += 4)
            w.f32(o, float(o + 0.25));
        for (int s = 0; s < 8 * 256; ++s)
            w.u16(100 + 2 * s, uint16_t(int16_t(s % 256 - 128)));
        const uint8_t err1[8] = {0xB8, 0x1E, 0x09, 0x40, 0x1F, 0x85, 0xEB, 0x51};
        w.raw(4196, err1, 8);
        uint64_t bits;
        const double minus = -2.5;
        std::memcpy(&bits, &minus, 8);
        w.u32(4204, uint32_t(bits >> 32)).u32(4208, uint32_t(bits));
        writeRecordTime(w, 4332, fixtureTime(i));
        all += w.bytes();
    }
    return all;
}
} // namespace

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
    for (int k : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 6}) // the frequency (field 6) last
        row << v4(ctValue(2, k));
    QCOMPARE(rowTexts(m, 2), row);
    QCOMPARE(list->pageNumberLabel()->text(), QString("1"));
    QVERIFY(!list->isFromTask());
    QVERIFY(list->windowTitle().contains("数据列表 "));
}

void TestSpecialLists::ctOptionsAndFamilies_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("ticked"); // empty: all
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("one value column") << 2 << QStringList{"checkBoxFreq"} << 2 << 0;
    QTest::newRow("two value columns") << 2 << QStringList{"checkBoxFreq", "checkBoxJcB"} << 3 << 4;
    QTest::newRow("no value column") << 2 << QStringList{"checkBoxNone"} << 1 << 0;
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
    if (!ticked.isEmpty())
        untick(list->displayOptions(),
               ticked.filter("checkBox").filter(QRegularExpression("^(?!checkBoxNone)")), true);
    QCOMPARE(list->tableModel()->columnCount(), columns);
    QCOMPARE(list->tableModel()->rowCount(), rows);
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
    list->pageDown();
    list->pageDown();
    QCOMPARE(list->tableModel()->rowCount(), 50);
    QCOMPARE(list->pageNumberLabel()->text(), QString("3"));
    s.prompts.nextPath = s.tempPath("ct.xlsx");
    QCOMPARE(list->exportAllToExcel(nullptr), s.prompts.nextPath);
    QVERIFY(s.prompts.saw("保存成功"));
    const QStringList rows = readXlsx(s.prompts.nextPath);
    QCOMPARE(rows.size(), 1 + 1250);
    QVERIFY2(rows[0].startsWith("s:测量时间|s:Ia1(A)|"), qPrintable(rows[0]));
    // The values are numbers, the first one too.
    QVERIFY2(rows[1250].startsWith("s:" + t0(1249) + "|n:" + QString::number(ctValue(1249, 0), 'f', 1)),
             qPrintable(rows[1250]));
    QCOMPARE(list->currentPage(), 2); // the view is as it was
    QCOMPARE(list->tableModel()->rowCount(), 50);
    // The page export writes the first value column as a number, not as a phase.
    s.prompts.nextPath = s.tempPath("page.xlsx");
    QVERIFY(!list->exportPageToExcel(nullptr, nullptr).isEmpty());
    const QStringList page = readXlsx(s.prompts.nextPath);
    QCOMPARE(page.size(), 1 + 50);
    QVERIFY2(page[1].startsWith("s:" + t0(1200) + "|n:"), qPrintable(page[1]));
}

void TestSpecialLists::ctOfATaskReadsPart12()
{
    ViewStore s;
    FILE_INFO task = s.addTask(ctRecords(5), setFile(2), 12);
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
    s.window()->openingFile(s.addEntry(25, dcRecords(2), setFile(2), 1));
    auto *list = s.view<DirectCurrentTable>();
    QVERIFY(list);
    const auto *m = list->tableModel();
    QCOMPARE(m->columnCount(), 23);
    QCOMPARE(headers(m).first(), QString("事件发生时间"));
    QCOMPARE(headers(m)[1], QString("实测电压"));
    QCOMPARE(headers(m).last(), QString("相对湿度"));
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
    first.raw(0, records.constData(), 196).f32(0, 3.0f); // a voltage of 3 is no phase
    records.replace(0, 196, first.bytes());
    s.window()->openingFile(s.addEntry(25, records, setFile(2), 1));
    auto *list = s.view<DirectCurrentTable>();
    s.prompts.nextPath = s.tempPath("dc.xlsx");
    QCOMPARE(list->exportAllToExcel(nullptr), s.prompts.nextPath);
    const QStringList rows = readXlsx(s.prompts.nextPath);
    QCOMPARE(rows.size(), 1 + 3);
    const QStringList cells = rows[1].split('|');
    QCOMPARE(cells.size(), 23);
    QVERIFY2(cells[1].startsWith("n:3"), qPrintable(cells[1]));
    QCOMPARE(cells[18], "s:" + QString(30, 'N'));
    QCOMPARE(cells[20], QString::fromUtf8("s:资产12"));

    s.prompts.nextPath = s.tempPath("dcpage.xlsx");
    QVERIFY(!list->exportPageToExcel(nullptr, nullptr).isEmpty());
    const QStringList page = readXlsx(s.prompts.nextPath)[1].split('|');
    QVERIFY2(page[1].startsWith("n:3"), qPrintable(page[1]));
    QCOMPARE(page[19], QString("s:XX"));
}

void TestSpecialLists::dcMissingPart()
{
    ViewStore s;
    s.window()->openingFile(s.addEntry(25, dcRecords(2), setFile(2), 0)); // part 0, not 1
    auto *list = s.view<DirectCurrentTable>();
    QVERIFY(list);
    QCOMPARE(list->tableModel()->columnCount(), 0);
    QCOMPARE(list->pageNumberLabel()->text(), QString());
}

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
    auto *list = new DnbErrTable(s.window(), s.addEntry(25, meterRecords(601), setFile(code)));
    const auto *m = list->tableModel();
    QCOMPARE(headers(m), header);
    QCOMPARE(m->rowCount(), 600);
    QCOMPARE(m->index(0, 1).data().toString(), QString("3.1400"));
    QCOMPARE(m->index(0, 2).data().toString(), QString("-2.5000"));
    QCOMPARE(m->index(0, header.indexOf("Hz")).data().toString(), v4(0.25));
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
    QCOMPARE(list->tableModel()->rowCount(), 0);
    untick(list->displayOptions(), {"checkBoxUaRms", "checkBoxIaRms"}, true);
    QCOMPARE(list->tableModel()->rowCount(), 3);
    QCOMPARE(rowTexts(list->tableModel(), 0).mid(1), (QStringList{v4(4.25), v4(8.25)}));
    s.prompts.nextPath = s.tempPath("me.xlsx");
    QCOMPARE(list->exportAllToExcel(nullptr), s.prompts.nextPath);
    QCOMPARE(readXlsx(s.prompts.nextPath).size(), 1 + 3);
    delete list;
}

QTEST_MAIN(TestSpecialLists)
#include "tst_speciallists.moc"
