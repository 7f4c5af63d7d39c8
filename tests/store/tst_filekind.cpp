// The file-kind table: every stored number, extension, folder and type index
// leads to the same kind and back; numbers and texts of no kind lead nowhere.

#include "store/filekind.h"
#include "store/layout.h"

#include <QTest>

Q_DECLARE_METATYPE(FileKind)

class TestFileKind : public QObject
{
    Q_OBJECT
private slots:
    void kinds_data();
    void kinds();
    void unknownNumbers_data();
    void unknownNumbers();
    void records();
};

void TestFileKind::kinds_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("stored");
    const struct
    {
        int number;
        FileKind kind;
        const char *extension;
        const char *folder;
        int typeIndex;
        int category;
    } rows[] = {
        {1, FileKind::Task, ".TSK", "MYDB/TASK/", 19, 0},
        {2, FileKind::Setups, ".SET", "MYDB/SETTING/00000002/", 16, 1},
        {3, FileKind::InstrumentSetup, ".INS", "MYDB/SETTING/00000003/", 5, 2},
        {4, FileKind::MeasurementSetup, ".MEA", "MYDB/SETTING/00000004/", 9, 3},
        {5, FileKind::LimitsSetup, ".LIM", "MYDB/SETTING/00000005/", 8, 4},
        {6, FileKind::RecordingSetup, ".REC", "MYDB/SETTING/00000006/", 14, 5},
        {7, FileKind::Vah, ".VAH", "MYDB/DATA/00000007/", 21, 6},
        {8, FileKind::DipSwell, ".DSW", "MYDB/DATA/00000008/", 0, 7},
        {9, FileKind::Harmonic, ".HAR", "MYDB/DATA/00000009/", 3, 8},
        {10, FileKind::Interharmonic, ".IHM", "MYDB/DATA/00000010/", 4, 9},
        {11, FileKind::PowerEnergy, ".PEM", "MYDB/DATA/00000011/", 11, 10},
        {12, FileKind::Unbalance, ".UBL", "MYDB/DATA/00000012/", 20, 11},
        {13, FileKind::Flicker, ".FLK", "MYDB/DATA/00000013/", 2, 13},
        {14, FileKind::Inrush, ".IRS", "MYDB/DATA/00000014/", 7, 12},
        {15, FileKind::PowerQuality, ".QLT", "MYDB/DATA/00000015/", 13, 14},
        {16, FileKind::Transient, ".TRA", "MYDB/DATA/00000016/", 17, 15},
        {17, FileKind::Trigger, ".TRG", "MYDB/DATA/00000017/", 18, 16},
        {18, FileKind::Wave, ".RWV", "MYDB/DATA/00000018/", 12, 17},
        {19, FileKind::EnergyLoss, ".ELC", "MYDB/DATA/00000019/", 1, 18},
        {20, FileKind::InverterEfficiency, ".INV", "MYDB/DATA/00000020/", 6, 19},
        {21, FileKind::MotorEfficiency, ".MOT", "MYDB/DATA/00000021/", 10, 20},
        {22, FileKind::ScreenShot, ".SCR", "MYDB/DATA/00000022/", 15, 21},
        {23, FileKind::MasterList, ".CFG", "MYDB/DATA/00000023/", -1, -1},
        {24, FileKind::Events, ".EVN", "MYDB/DATA/00000024/", 22, 22},
        {25, FileKind::MeterError, ".ERR", "MYDB/DATA/00000025/", 23, 23},
        {26, FileKind::CTRatio, ".CTB", "MYDB/DATA/00000026/", 24, 24},
        {27, FileKind::CTLoad, ".CTF", "MYDB/DATA/00000027/", 25, 25},
        {28, FileKind::PTLoad, ".PTF", "MYDB/DATA/00000028/", 26, 26},
        {29, FileKind::Ero, ".ERO", "MYDB/DATA/00000029/", 27, 27},
    };
    for (const auto &r : rows)
        QTest::newRow(r.extension) << r.number << r.kind << r.extension << r.folder << r.typeIndex
                                   << r.category << (r.number != 23);
}

void TestFileKind::kinds()
{
    QFETCH(int, number);
    QFETCH(FileKind, kind);
    QFETCH(QString, extension);
    QFETCH(QString, folder);
    QFETCH(int, typeIndex);
    QFETCH(int, category);
    QFETCH(bool, stored);

    // The stored number is the enum's value, both ways.
    QCOMPARE(int(kind), number);
    QCOMPARE(toFileKind(number), std::optional<FileKind>(kind));
    const FileKindInfo *byNumber = fileKindInfo(number);
    QVERIFY(byNumber);
    QCOMPARE(byNumber, &fileKindInfo(kind));
    QCOMPARE(byNumber->kind, kind);
    QCOMPARE(byNumber->number(), number);

    QCOMPARE(QString::fromLatin1(byNumber->extension), extension);

    QCOMPARE(QString::fromLatin1(byNumber->folder), folder);
    char built[64] = {};
    kindFolder(built, number);
    QCOMPARE(QString::fromLatin1(built), folder);

    QCOMPARE(byNumber->typeIndex, typeIndex);
    QCOMPARE(fileKindOfTypeIndex(typeIndex), typeIndex < 0 ? std::nullopt : std::optional<FileKind>(kind));
    QCOMPARE(byNumber->category, category);
    QCOMPARE(fileKindOfCategory(category), category < 0 ? std::nullopt : std::optional<FileKind>(kind));

    QCOMPARE(byNumber->isStored(), stored);
    QCOMPARE(isStoredKind(number), stored);
    QCOMPARE(byNumber->isSetup(), number >= 2 && number <= 6);
    // A kind shown in the file dialogs has a label in both languages.
    QCOMPARE(!byNumber->label, !byNumber->englishLabel);
    QCOMPARE(!byNumber->label, number == 23 || number == 29);
}

void TestFileKind::unknownNumbers_data()
{
    QTest::addColumn<int>("number");
    for (int n : {0, -1, 30, 35, 255, INT_MIN, INT_MAX})
        QTest::addRow("%d", n) << n;
}

void TestFileKind::unknownNumbers()
{
    QFETCH(int, number);
    QVERIFY(!toFileKind(number));
    QVERIFY(!fileKindInfo(number));
    QVERIFY(!isStoredKind(number));
    // Past the 28 type indexes (0..27) and categories; a number that is already
    // past them (INT_MAX) is taken as it is, without overflow.
    const int outside = number < 0 || number > INT_MAX - 28 ? number : number + 28;
    QVERIFY(!fileKindOfTypeIndex(outside));
    QVERIFY(!fileKindOfCategory(outside));
}

// The record kind of a kind's own data part, where it has one.
void TestFileKind::records()
{
    QCOMPARE(fileKindInfo(FileKind::Vah).record, std::optional<RecordKind>(RecordKind::Vah));
    QCOMPARE(fileKindInfo(FileKind::Inrush).record, std::optional<RecordKind>(RecordKind::DipSwell));
    QCOMPARE(fileKindInfo(FileKind::Flicker).record, std::optional<RecordKind>(RecordKind::Flicker1M));
    QCOMPARE(fileKindInfo(FileKind::PowerQuality).record, std::optional<RecordKind>(RecordKind::PQSummary));
    QCOMPARE(fileKindInfo(FileKind::MeterError).record, std::optional<RecordKind>(RecordKind::DCCharger));
    QVERIFY(!fileKindInfo(FileKind::Task).record);
    QVERIFY(!fileKindInfo(FileKind::Setups).record);
    // Every measurement a task keeps lies in the record kind of its own file.
    for (const TaskDataPart &p : kTaskDataParts) {
        const FileKindInfo *k = fileKindInfo(p.fileKind);
        QVERIFY(k && k->record);
        if (p.fileKind != int(FileKind::Flicker) && p.fileKind != int(FileKind::PowerQuality))
            QCOMPARE(*k->record, p.record);
    }
}

QTEST_GUILESS_MAIN(TestFileKind)
#include "tst_filekind.moc"
