#include "store/fileinfo.h"
#include "store/layout.h"

#include <QTest>
#include <cstring>

class TestLayout : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void kindTable_data();
    void kindTable();
    void typeIndexes();
    void eightDigitsWrapsAt100Million();
    void storeFileName_data();
    void storeFileName();
    void setKindCounterIgnoresUnknownKinds();
    void masterSlotRollsOver();
    void typeSlotRollsOver();
    void typeSlotOfKinds25To29TouchesNoTypeSysEntry();
    void typeListPathOfEveryKind();
    void nextDay_data();
    void nextDay();
    void compareDates_data();
    void compareDates();
    void dateListPath_data();
    void dateListPath();
    void typeDateListPathOfKind9();
    void kindFolderOfOtherValues();
    void joinStorePath_data();
    void joinStorePath();
    void copyExtension_data();
    void copyExtension();
    void appendCStringNeedsANul();
    void eventSubFileIndex_data();
    void eventSubFileIndex();
    void drawingRefusedAfterFailedLoad();
};

void TestLayout::init()
{
    std::memset(cfgCounterTable, 0, sizeof cfgCounterTable);
    std::memset(dataCounterTable, 0, sizeof dataCounterTable);
    std::memset(typeFolderTable, 0, sizeof typeFolderTable);
    std::memset(extraTypeFolderTable, 0, sizeof extraTypeFolderTable);
    setCounterState(CounterState::Unloaded);
}

void TestLayout::kindTable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("counter");
    const struct
    {
        int kind;
        const char *ext;
        int type;
        const char *folder;
        int counter;
    } rows[] = {
        {1, ".TSK", 19, "MYDB/TASK/", 2},
        {2, ".SET", 16, "MYDB/SETTING/00000002/", 3},
        {3, ".INS", 5, "MYDB/SETTING/00000003/", 4},
        {4, ".MEA", 9, "MYDB/SETTING/00000004/", 5},
        {5, ".LIM", 8, "MYDB/SETTING/00000005/", 6},
        {6, ".REC", 14, "MYDB/SETTING/00000006/", 7},
        {7, ".VAH", 21, "MYDB/DATA/00000007/", 8},
        {8, ".DSW", 0, "MYDB/DATA/00000008/", 9},
        {9, ".HAR", 3, "MYDB/DATA/00000009/", 10},
        {10, ".IHM", 4, "MYDB/DATA/00000010/", 11},
        {11, ".PEM", 11, "MYDB/DATA/00000011/", 12},
        {12, ".UBL", 20, "MYDB/DATA/00000012/", 13},
        {13, ".FLK", 2, "MYDB/DATA/00000013/", 14},
        {14, ".IRS", 7, "MYDB/DATA/00000014/", 15},
        {15, ".QLT", 13, "MYDB/DATA/00000015/", 16},
        {16, ".TRA", 17, "MYDB/DATA/00000016/", 17},
        {17, ".TRG", 18, "MYDB/DATA/00000017/", 18},
        {18, ".RWV", 12, "MYDB/DATA/00000018/", 19},
        {19, ".ELC", 1, "MYDB/DATA/00000019/", 20},
        {20, ".INV", 6, "MYDB/DATA/00000020/", 21},
        {21, ".MOT", 10, "MYDB/DATA/00000021/", 22},
        {22, ".SCR", 15, "MYDB/DATA/00000022/", 23},
        {23, ".CFG", -1, "MYDB/DATA/00000023/", 0},
        {24, ".EVN", 22, "MYDB/DATA/00000024/", 25},
        {25, ".ERR", 23, "MYDB/DATA/00000025/", 32},
        {26, ".CTB", 24, "MYDB/DATA/00000026/", 33},
        {27, ".CTF", 25, "MYDB/DATA/00000027/", 34},
        {28, ".PTF", 26, "MYDB/DATA/00000028/", 35},
        {29, ".ERO", 27, "MYDB/DATA/00000029/", 36},
    };
    for (const auto &r : rows)
        QTest::newRow(r.ext) << r.kind << r.ext << r.type << r.folder << r.counter;
}

// Every kind to extension, type index, folder and counter, and back.
void TestLayout::kindTable()
{
    QFETCH(int, kind);
    QFETCH(QString, extension);
    QFETCH(int, typeIndex);
    QFETCH(QString, folder);
    QFETCH(int, counter);
    const KindInfo *k = kindInfo(kind);
    QVERIFY(k);
    QCOMPARE(QString::fromLatin1(k->extension), extension);
    QCOMPARE(k->counterEntry, counter);
    QCOMPARE(kindToTypeIndex(kind), typeIndex);
    if (typeIndex >= 0)
        QCOMPARE(typeIndexToKind(typeIndex), kind);
    char buf[64] = {};
    kindFolder(buf, kind);
    QCOMPARE(QString::fromLatin1(buf), folder);

    // The drawn name carries the extension and advances exactly that counter.
    cfgCounterTable[counter] = 41;
    char name[32] = {};
    ::storeFileName(name, kind, 1);
    QCOMPARE(QString::fromLatin1(name), QStringLiteral("00000041") + extension);
    QCOMPARE(cfgCounterTable[counter], kind == 23 ? 41u : 42u);
}

void TestLayout::typeIndexes()
{
    const int reverse[28] = {8, 19, 13, 9,  10, 3, 20, 14, 5,  4,  21, 11, 18, 15,
                             6, 22, 2,  16, 17, 1, 12, 7,  24, 25, 26, 27, 28, 29};
    for (int t = 0; t < 28; ++t) {
        QCOMPARE(typeIndexToKind(t), reverse[t]);
        QCOMPARE(kindToTypeIndex(reverse[t]), t);
    }
    QCOMPARE(kindToTypeIndex(23), -1);
    QCOMPARE(kindToTypeIndex(30), -1);
    QCOMPARE(kindToTypeIndex(0), -1);
    QCOMPARE(typeIndexToKind(28), -1);
    QCOMPARE(typeIndexToKind(-1), -1);
}

void TestLayout::eightDigitsWrapsAt100Million()
{
    char a[9], b[9];
    eightDigits(12, a);
    eightDigits(100000012, b);
    QCOMPARE(QByteArray(a), QByteArray("00000012"));
    QCOMPARE(QByteArray(b), QByteArray(a));
    eightDigits(99999999, a);
    QCOMPARE(QByteArray(a), QByteArray("99999999"));
}

void TestLayout::storeFileName_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<uint>("before");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<uint>("result");
    QTest::addColumn<uint>("after");
    QTest::newRow("vah") << 7 << 1 << 12u << QByteArray("00000012.VAH") << 13u << 13u;
    QTest::newRow("master list") << 23 << 1 << 3u << QByteArray("00000003.CFG") << 3u << 3u;
    QTest::newRow("data table") << 9 << 3 << 4u << QByteArray("00000004.HAR") << 5u << 5u;
    QTest::newRow("wraps") << 7 << 1 << 100000012u << QByteArray("00000012.VAH") << 100000013u << 100000013u;
    QTest::newRow("no kind 0") << 0 << 1 << 5u << QByteArray() << 0u << 5u;
    QTest::newRow("no kind 30") << 30 << 1 << 5u << QByteArray() << 0u << 5u;
}

void TestLayout::storeFileName()
{
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(uint, before);
    QFETCH(QByteArray, name);
    QFETCH(uint, result);
    QFETCH(uint, after);
    uint32_t *table = mode == 1 ? cfgCounterTable : dataCounterTable;
    const int entry =
        kind == 23 ? 0 : (kind >= 1 && kind <= 22 ? kind + 1 : 8); // 8: unrelated entry for bad kinds
    table[entry] = before;
    char buf[32] = {};
    QCOMPARE(uint(::storeFileName(buf, kind, mode)), result);
    QCOMPARE(QByteArray(buf), name);
    QCOMPARE(uint(table[entry]), after);
}

void TestLayout::setKindCounterIgnoresUnknownKinds()
{
    setKindCounter(25, 1, 7);
    QCOMPARE(cfgCounterTable[32], 7u);
    setKindCounter(24, 3, 9);
    QCOMPARE(dataCounterTable[25], 9u);
    uint32_t before[kCounterEntries];
    std::memcpy(before, cfgCounterTable, sizeof before);
    setKindCounter(0, 1, 99);
    setKindCounter(30, 1, 99);
    QVERIFY(std::memcmp(before, cfgCounterTable, sizeof before) == 0);
}

void TestLayout::masterSlotRollsOver()
{
    cfgCounterTable[0] = 4;
    cfgCounterTable[1] = 999;
    QCOMPARE(nextMasterListSlot(), 0);
    QCOMPARE(cfgCounterTable[0], 5u);
    QCOMPARE(cfgCounterTable[1], 1u);
    QCOMPARE(nextMasterListSlot(), 1);
    QCOMPARE(cfgCounterTable[1], 2u);
}

void TestLayout::typeSlotRollsOver()
{
    typeFolderTable[9][0] = 2;
    typeFolderTable[9][1] = 999;
    int slot = -5;
    uint32_t folder = 0;
    nextTypeListSlot(9, slot, folder);
    QCOMPARE(slot, 0);
    QCOMPARE(folder, 3u);
    QCOMPARE(typeFolderTable[9][1], 1u);
}

void TestLayout::typeSlotOfKinds25To29TouchesNoTypeSysEntry()
{
    for (int i = 0; i < kTypeFolderEntries; ++i)
        typeFolderTable[i][0] = typeFolderTable[i][1] = 1000u + uint32_t(i);
    uint32_t before[kTypeFolderEntries][2];
    std::memcpy(before, typeFolderTable, sizeof before);
    for (int kind = 25; kind <= 29; ++kind) {
        int slot = -1;
        uint32_t folder = 99;
        nextTypeListSlot(kind, slot, folder);
        QCOMPARE(slot, 0);
        QCOMPARE(folder, 0u);
        nextTypeListSlot(kind, slot, folder);
        QCOMPARE(slot, 1);
    }
    QVERIFY(std::memcmp(before, typeFolderTable, sizeof before) == 0);
    int slot = 0;
    uint32_t folder = 7;
    nextTypeListSlot(23, slot, folder);
    QCOMPARE(slot, -1);
    nextTypeListSlot(30, slot, folder);
    QCOMPARE(slot, -1);
}

void TestLayout::typeListPathOfEveryKind()
{
    typeFolderTable[9][0] = 12;
    extraTypeFolderTable[1][0] = 3; // kind 26
    char a[64] = {}, b[64] = {}, c[64] = {};
    typeListPath(9, a);
    typeListPath(26, b);
    typeListPath(30, c);
    QCOMPARE(QByteArray(a), QByteArray("MYDB/SYS/TYPE/00000009/00000012.CFG"));
    QCOMPARE(QByteArray(b), QByteArray("MYDB/SYS/TYPE/00000026/00000003.CFG"));
    QCOMPARE(QByteArray(c), QByteArray());
}

void TestLayout::nextDay_data()
{
    QTest::addColumn<QByteArray>("day");
    QTest::addColumn<QByteArray>("next");
    QTest::newRow("end of february") << QByteArray("20180228") << QByteArray("20180301");
    QTest::newRow("leap year") << QByteArray("20200228") << QByteArray("20200229");
    QTest::newRow("leap day") << QByteArray("20200229") << QByteArray("20200301");
    QTest::newRow("new year") << QByteArray("20201231") << QByteArray("20210101");
    QTest::newRow("invalid 31 april") << QByteArray("20180431") << QByteArray("20180501");
    QTest::newRow("30 april") << QByteArray("20180430") << QByteArray("20180501");
    QTest::newRow("31 january") << QByteArray("20180131") << QByteArray("20180201");
    QTest::newRow("mid month") << QByteArray("20180913") << QByteArray("20180914");
    QTest::newRow("month 13 stays") << QByteArray("20181305") << QByteArray("20181305");
    QTest::newRow("month 0 stays") << QByteArray("20180005") << QByteArray("20180005");
}

void TestLayout::nextDay()
{
    QFETCH(QByteArray, day);
    QFETCH(QByteArray, next);
    char d[9] = {};
    std::memcpy(d, day.constData(), 8);
    ::nextDay(d);
    QCOMPARE(QByteArray(d), next);
}

void TestLayout::compareDates_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("result");
    QTest::newRow("equal") << QByteArray("20180913") << QByteArray("20180913") << 1;
    QTest::newRow("earlier year") << QByteArray("20171231") << QByteArray("20180101") << 0;
    QTest::newRow("later month") << QByteArray("20181001") << QByteArray("20180930") << 2;
    QTest::newRow("earlier day") << QByteArray("20180912") << QByteArray("20180913") << 0;
}

void TestLayout::compareDates()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, result);
    QCOMPARE(::compareDates(a.constData(), b.constData()), result);
}

void TestLayout::dateListPath_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("plain") << QByteArray("2018-09-13 10:20:30") << QByteArray("MYDB/SYS/DATE/20180913.CFG");
    QTest::newRow("other separators")
        << QByteArray("2018/09.13 10:20:30") << QByteArray("MYDB/SYS/DATE/20180913.CFG");
    QTest::newRow("letters in month")
        << QByteArray("2018-ab-13 10:20:30") << QByteArray("MYDB/SYS/DATE/20189913.CFG");
    QTest::newRow("short text") << QByteArray("2018") << QByteArray("MYDB/SYS/DATE/20189999.CFG");
    QTest::newRow("empty") << QByteArray("") << QByteArray("MYDB/SYS/DATE/99999999.CFG");
}

void TestLayout::dateListPath()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, path);
    char buf[64] = {};
    ::dateListPath(text.constData(), buf);
    QCOMPARE(QByteArray(buf), path);
    if (text.isEmpty()) { // no text at all reads as the empty one
        char none[64] = {};
        ::dateListPath(nullptr, none);
        QCOMPARE(QByteArray(none), path);
    }
}

void TestLayout::typeDateListPathOfKind9()
{
    char buf[64] = {};
    typeDateListPath(9, "2018-09-13 10:20:30", buf);
    QCOMPARE(QByteArray(buf), QByteArray("MYDB/SYS/TYPEDATE/00000009/20180913.CFG"));
}

void TestLayout::kindFolderOfOtherValues()
{
    char a[64] = {}, b[64] = {};
    kindFolder(a, 0);
    kindFolder(b, 40);
    QCOMPARE(QByteArray(a), QByteArray("MYDB/DATA/00000000/"));
    QCOMPARE(QByteArray(b), QByteArray("MYDB/DATA/00000040/"));
}

void TestLayout::joinStorePath_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QByteArray>("relative");
    QTest::addColumn<QString>("joined");
    QTest::newRow("backslashes") << "C:/x" << QByteArray("\\MYDB\\SYS\\CFG.SYS") << "C:/x/MYDB/SYS/CFG.SYS";
    QTest::newRow("base with slash") << "C:/x/" << QByteArray("\\MYDB\\SYS\\CFG.SYS")
                                     << "C:/x/MYDB/SYS/CFG.SYS";
    QTest::newRow("plain") << "/s/" << QByteArray("MYDB/TASK/00000001.TSK") << "/s/MYDB/TASK/00000001.TSK";
    // A field filling its 60 bytes with no NUL is read no further.
    QTest::newRow("no nul") << "/s/" << QByteArray(60, 'a') + "TAIL"
                            << "/s/" + QString(60, 'a');
}

void TestLayout::joinStorePath()
{
    QFETCH(QString, base);
    QFETCH(QByteArray, relative);
    QFETCH(QString, joined);
    QCOMPARE(::joinStorePath(base, relative.constData()), joined);
}

void TestLayout::copyExtension_data()
{
    QTest::addColumn<QByteArray>("destination");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("replace") << QByteArray("00000034.VAH") << QByteArray("MYDB/DATA/00000007/00000012.SET")
                             << QByteArray("00000034.SET");
    QTest::newRow("longer dest") << QByteArray("00000034.VAHXYZ") << QByteArray("a.000")
                                 << QByteArray("00000034.000");
    QTest::newRow("no dot in source")
        << QByteArray("00000034.VAH") << QByteArray("abc") << QByteArray("00000034.VAH");
    QTest::newRow("dot only first") << QByteArray("00000034.VAH") << QByteArray(".SET")
                                    << QByteArray("00000034.VAH");
    QTest::newRow("no dot in dest") << QByteArray("00000034") << QByteArray("a.SET")
                                    << QByteArray("00000034");
}

void TestLayout::copyExtension()
{
    QFETCH(QByteArray, destination);
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, result);
    char buf[64] = {};
    std::memcpy(buf, destination.constData(), size_t(destination.size()));
    ::copyExtension(buf, source.constData());
    QCOMPARE(QByteArray(buf), result);
}

void TestLayout::appendCStringNeedsANul()
{
    char full[600];
    std::memset(full, 'x', sizeof full);
    appendCString(full, "abc");
    QCOMPARE(full[500], 'x'); // nothing written: no NUL in the first 500 bytes
    char buf[16] = {};
    appendCString(buf, "ab");
    appendCString(buf, "cd");
    QCOMPARE(QByteArray(buf), QByteArray("abcd"));
}

void TestLayout::eventSubFileIndex_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("index");
    const char *base = "MYDB/DATA/00000024/00000001.00";
    const int expected[10] = {0, 1, 0, 2, 3, 4, 5, 6, 0, 0};
    for (int d = 0; d < 10; ++d)
        QTest::newRow(qPrintable(QString::number(d))) << QByteArray(base) + char('0' + d) << expected[d];
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("no nul") << QByteArray(60, '1') << 0;
}

void TestLayout::eventSubFileIndex()
{
    QFETCH(QByteArray, path);
    QFETCH(int, index);
    FILE_INFO e;
    std::memset(&e, 0, sizeof e);
    std::memcpy(e.storePath, path.constData(), size_t(qMin(path.size(), 60)));
    QCOMPARE(::eventSubFileIndex(e), index);
}

void TestLayout::drawingRefusedAfterFailedLoad()
{
    setCounterState(CounterState::Failed);
    cfgCounterTable[8] = 5;
    char buf[32] = {};
    QCOMPARE(::storeFileName(buf, 7, 1), 0u);
    QCOMPARE(buf[0], '\0');
    QCOMPARE(cfgCounterTable[8], 5u);
    QCOMPARE(nextMasterListSlot(), -1);
    int slot = 0;
    uint32_t folder = 0;
    nextTypeListSlot(7, slot, folder);
    QCOMPARE(slot, -1);
}

QTEST_APPLESS_MAIN(TestLayout)
#include "tst_layout.moc"
