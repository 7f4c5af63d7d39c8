// The interharmonic record as the views read it: every value of every
// family at the offsets the fixture wrote (S = 36 + 416 P per statistic
// block, the head at fixed places, the sections packed), single values at
// offsets written out here, families 4 and 9 on the same bytes, and the store's reader.
#include "store/records.h"
#include "tests/views/interharmonics/interharmonicsfixture.h"
#include "views/common/recordtime.h"
#include "views/interharmonics/interharmonicrecord.h"

#include <QtTest>
#include <cstring>

namespace {
// Copies record i out of the raw bytes. memcpy needs no alignment of the source, and the qint64
// keeps the byte offset from overflowing int. The bytes must hold at least i + 1 whole records.
InterharmonicRecord recordOf(const QByteArray &bytes, int i)
{
    InterharmonicRecord r;
    std::memcpy(&r, bytes.constData() + qint64(i) * sizeof r, sizeof r);
    return r;
}
} // namespace

// Two kinds of check complement each other: round trips through the fixture's writer, and offsets
// written as plain numbers, which would catch a mistake shared by writer and reader.
class TestInterharmonicRecord : public QObject
{
    Q_OBJECT
private slots:
    void everyValueOfEachFamily_data();
    void everyValueOfEachFamily();
    void namedOffsets_data();
    void namedOffsets();
    void headPlacesAreFixed();
    void families4And9ShareTheBytes();
    void storeRead();
};

void TestInterharmonicRecord::everyValueOfEachFamily_data()
{
    addWiringFamilyRows();
}

void TestInterharmonicRecord::everyValueOfEachFamily()
{
    QFETCH(int, code);
    QFETCH(QVector<int>, phases);
    const WiringFamilyLayout *family = familyLayoutOf(code);
    // Must stop the test for an unknown code, since the pointer is dereferenced below.
    QVERIFY(family);
    // The sizes for one to four phases, written out: 36 + 416 * 1 = 452 up to 36 + 416 * 4 = 1700.
    static const int blockSizes[4] = {452, 868, 1284, 1700};
    QCOMPARE(interharmonicBlockSize(family->phaseCount), blockSizes[phases.size() - 1]);
    const QByteArray bytes = interharmonicRecords(code, 3);
    const InterharmonicReader reader(*family);
    for (int i = 0; i < 3; ++i) {
        const InterharmonicRecord r = recordOf(bytes, i);
        QCOMPARE(recordDateTime(r.time), fixtureTime(i));
        for (int s = 0; s < 3; ++s) {
            QCOMPARE(double(reader.frequency(r, s)), interFrequency(i, s));
            for (int phase : phases) {
                for (int q = 0; q < 2; ++q) {
                    QCOMPARE(double(reader.fundamental(r, s, phase, q)), interFundamental(i, s, phase, q));
                    QCOMPARE(double(reader.reference(r, s, phase, q)), interReference(i, s, phase, q));
                    // Orders run from 0 to 50 inclusive, 51 floats or 204 bytes per quantity.
                    for (int k = 0; k <= 50; ++k)
                        QCOMPARE(double(reader.order(r, s, phase, q, k)), interValue(i, s, phase, q, k));
                }
            }
        }
    }
}

void TestInterharmonicRecord::namedOffsets_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("stat");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("offset");
    // Rows are statistics, 1700 bytes apart; columns are phases, 416 apart. The first voltage
    // order is at 44 and the current orders start 204 later, at 248. The minimum of N, current,
    // order 50 is 2 * 1700 + 3 * 416 + 44 + 204 + 50 * 4 = 5096.
    const int family2[3][4] = {{44, 460, 876, 1292}, {1744, 2160, 2576, 2992}, {3444, 3860, 4276, 4692}};
    for (int s = 0; s < 3; ++s)
        for (int p = 0; p < 4; ++p)
            QTest::newRow(qPrintable(QString("2 U0 stat %1 phase %2").arg(s).arg(p)))
                << 2 << s << p << 0 << 0 << family2[s][p];
    QTest::newRow("2 max A I0") << 2 << 0 << 0 << 1 << 0 << 248;
    QTest::newRow("2 max N U50") << 2 << 0 << 3 << 0 << 50 << 1492;
    QTest::newRow("2 min N I50") << 2 << 2 << 3 << 1 << 50 << 5096;
    QTest::newRow("4 avg A U0") << 4 << 1 << 0 << 0 << 0 << 1328;
    QTest::newRow("4 min C I0") << 4 << 2 << 2 << 1 << 0 << 3648;
    QTest::newRow("8 min A U0") << 8 << 2 << 0 << 0 << 0 << 948;
    // N takes the next packed section after the phases that exist: the second in family 7, 44 +
    // 416 = 460, and the third in family 9, 44 + 2 * 416 = 876.
    QTest::newRow("7 max N U0") << 7 << 0 << 3 << 0 << 0 << 460;
    QTest::newRow("9 max N U0") << 9 << 0 << 3 << 0 << 0 << 876;
}

void TestInterharmonicRecord::namedOffsets()
{
    QFETCH(int, code);
    QFETCH(int, stat);
    QFETCH(int, phase);
    QFETCH(int, q);
    QFETCH(int, k);
    QFETCH(int, offset);
    // All other bytes are zero, so a read from a place that does not overlap the mark gives 0. The
    // mark is exact in a float, so it comes back unchanged.
    QByteArray bytes(kInterharmonicRecordSize, '\0');
    const float marked = 4321.5f;
    std::memcpy(bytes.data() + offset, &marked, 4);
    QCOMPARE(InterharmonicReader(*familyLayoutOf(code)).order(recordOf(bytes, 0), stat, phase, q, k), marked);
}

void TestInterharmonicRecord::headPlacesAreFixed()
{
    // Family 7 keeps its N fundamentals at block offsets 16 and 32, family 9 too.
    for (int code : {7, 9}) {
        QByteArray bytes(kInterharmonicRecordSize, '\0');
        // The average block follows the maximum block, so it starts one block size in: 868 with
        // two phases, 1284 with three. The N voltage is then at 884 or 1300.
        const int avg = interharmonicBlockSize(code == 7 ? 2 : 3);
        const float u = 11.5f, i = 2.25f;
        std::memcpy(bytes.data() + avg + 16, &u, 4);
        std::memcpy(bytes.data() + avg + 32, &i, 4);
        const InterharmonicReader reader(*familyLayoutOf(code));
        QCOMPARE(reader.fundamental(recordOf(bytes, 0), 1, PhaseN, 0), u);
        QCOMPARE(reader.fundamental(recordOf(bytes, 0), 1, PhaseN, 1), i);
    }
}

void TestInterharmonicRecord::families4And9ShareTheBytes()
{
    // One record read through two layouts of three sections each. Only the name of the third
    // differs: C in family 4, N in family 9.
    const InterharmonicRecord r = recordOf(interharmonicRecords(4, 1), 0);
    const InterharmonicReader four(*familyLayoutOf(4)), nine(*familyLayoutOf(9));
    for (int q = 0; q < 2; ++q) {
        QCOMPARE(nine.order(r, 2, PhaseB, q, 9), four.order(r, 2, PhaseB, q, 9));
        QCOMPARE(nine.order(r, 2, PhaseN, q, 9), four.order(r, 2, PhaseC, q, 9)); // third section
        QCOMPARE(nine.reference(r, 2, PhaseN, q), four.reference(r, 2, PhaseC, q));
    }
}

void TestInterharmonicRecord::storeRead()
{
    InterharmonicStore s;
    const FILE_INFO e = s.addFile(9, 601);
    QVector<InterharmonicRecord> page;
    uint64_t fileBytes = 0, pageBytes = 0;
    // 601 records leave a single one for the second page, record 600 of the file. The count is
    // checked before page[0] is used.
    QCOMPARE(readInterharmonicRecords(s.folder(), e, page, 1, 0, fileBytes, pageBytes), 1);
    QCOMPARE(fileBytes, uint64_t(601 * kInterharmonicRecordSize));
    QCOMPARE(double(InterharmonicReader(*familyLayoutOf(9)).order(page[0], 1, PhaseN, 1, 50)),
             interValue(600, 1, 3, 1, 50));
}

QTEST_MAIN(TestInterharmonicRecord)
#include "tst_interharmonicrecord.moc"
