// The harmonic record as the views read it: every value of every family at
// the offsets the fixture wrote (S = 4 + 1252 n per statistic block), single
// values at offsets written out here, families 4 and 9 on the same bytes, the
// time stamp, and a data part read through the store's reader.
#include "store/records.h"
#include "tests/views/harmonics/harmonicsfixture.h"
#include "views/common/recordtime.h"
#include "views/harmonics/harmonicrecord.h"

#include <QtTest>
#include <cstring>

namespace {
// Copies record i out of the buffer, which has no alignment to offer for a direct cast. The buffer
// must hold at least i + 1 whole records.
HarmonicRecord recordOf(const QByteArray &bytes, int i)
{
    HarmonicRecord r;
    std::memcpy(&r, bytes.constData() + qint64(i) * sizeof r, sizeof r);
    return r;
}
} // namespace

class TestHarmonicRecord : public QObject
{
    Q_OBJECT
private slots:
    void everyValueOfEachFamily_data();
    void everyValueOfEachFamily();
    void namedOffsets_data();
    void namedOffsets();
    void families4And9ShareTheBytes();
    void timeStampAndStoreRead();
};

void TestHarmonicRecord::everyValueOfEachFamily_data()
{
    addWiringFamilyRows();
}

// Reads back through HarmonicReader what harmonicRecords wrote, for three records of each family.
// The reader gets its layout from the program's family table and the fixture computes its own
// offsets, so the two must agree on slot order and block size for the values to match.
void TestHarmonicRecord::everyValueOfEachFamily()
{
    QFETCH(int, code);
    QFETCH(QVector<int>, phases);
    const WiringFamilyLayout *family = familyLayoutOf(code);
    QVERIFY(family);
    // 4 + 1252 n for n from 1 to 4, written out; a family with two phases takes index 1, 2508.
    static const int blockSizes[5] = {1256, 2508, 3760, 5012};
    QCOMPARE(harmonicBlockSize(family->phaseCount), blockSizes[phases.size() - 1]);
    const QByteArray bytes = harmonicRecords(code, 3);
    const HarmonicReader reader(*family);
    for (int i = 0; i < 3; ++i) {
        const HarmonicRecord r = recordOf(bytes, i);
        for (int s = 0; s < 3; ++s) {
            QCOMPARE(double(reader.frequency(r, s)), harmonicFrequency(i, s));
            for (int phase = 0; phase < 4; ++phase) {
                // A phase the family lacks has no slot, so it must be reported as absent and is
                // not read.
                QCOMPARE(reader.has(phase), phases.contains(phase));
                if (!reader.has(phase))
                    continue;
                // The fixture's values are exact in float, so widening the float read back gives
                // the double the formula returns.
                QCOMPARE(double(reader.rms(r, s, phase, 0)), harmonicRms(i, s, phase, 0));
                QCOMPARE(double(reader.rms(r, s, phase, 1)), harmonicRms(i, s, phase, 1));
                for (int q = 0; q < 3; ++q) {
                    for (int h = 0; h <= 50; ++h)
                        QCOMPARE(double(reader.order(r, s, phase, q, h)), harmonicValue(i, s, phase, q, h));
                    QCOMPARE(double(reader.thd(r, s, phase, q)), harmonicValue(i, s, phase, q, 51));
                }
            }
        }
    }
}

// The offsets are plain numbers, not calls of fixtureOrderOffset, so a mistake shared by fixture
// and reader would still show. For "7 min N P0" the family has two slots and N is the second: 2 *
// 2508 + 4 + 1252 + 8 + 2 * 416 = 7112.
void TestHarmonicRecord::namedOffsets_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("stat");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("offset");
    QTest::newRow("2 max A U0") << 2 << 0 << 0 << 0 << 0 << 12;
    QTest::newRow("2 max A U1") << 2 << 0 << 0 << 0 << 1 << 16;
    QTest::newRow("2 max A U thd") << 2 << 0 << 0 << 0 << 51 << 420;
    QTest::newRow("2 max A I0") << 2 << 0 << 0 << 1 << 0 << 428;
    QTest::newRow("2 max A I thd") << 2 << 0 << 0 << 1 << 51 << 836;
    QTest::newRow("2 max A P0") << 2 << 0 << 0 << 2 << 0 << 844;
    QTest::newRow("2 max A P thd") << 2 << 0 << 0 << 2 << 51 << 1252;
    QTest::newRow("2 max B U0") << 2 << 0 << 1 << 0 << 0 << 1264;
    QTest::newRow("2 avg A U0") << 2 << 1 << 0 << 0 << 0 << 5024;
    QTest::newRow("2 min N P0") << 2 << 2 << 3 << 2 << 0 << 14624;
    QTest::newRow("2 min N P thd") << 2 << 2 << 3 << 2 << 51 << 15032;
    QTest::newRow("8 avg A U0") << 8 << 1 << 0 << 0 << 0 << 1268;
    QTest::newRow("8 min A U0") << 8 << 2 << 0 << 0 << 0 << 2524;
    QTest::newRow("8 min A P thd") << 8 << 2 << 0 << 2 << 51 << 3764;
    QTest::newRow("7 min N P0") << 7 << 2 << 3 << 2 << 0 << 7112;
    QTest::newRow("7 min N P thd") << 7 << 2 << 3 << 2 << 51 << 7520;
    // Families 4 and 9 both have three slots, and C in the one and N in the other take the last,
    // hence equal offsets.
    QTest::newRow("4 min C P thd") << 4 << 2 << 2 << 2 << 51 << 11276;
    QTest::newRow("9 min N P thd") << 9 << 2 << 3 << 2 << 51 << 11276;
}

// Everything but the marked float is zero, so a reader that looks at another order, slot or block
// returns 0 and fails. Order 51 goes through order() here, while everyValueOfEachFamily reads the
// THD through thd().
void TestHarmonicRecord::namedOffsets()
{
    QFETCH(int, code);
    QFETCH(int, stat);
    QFETCH(int, phase);
    QFETCH(int, q);
    QFETCH(int, h);
    QFETCH(int, offset);
    // A record that holds 1234.5 at the offset alone.
    QByteArray bytes(kHarmonicRecordSize, '\0');
    const float marked = 1234.5f;
    std::memcpy(bytes.data() + offset, &marked, 4);
    const HarmonicReader reader(*familyLayoutOf(code));
    const HarmonicRecord r = recordOf(bytes, 0);
    QCOMPARE(reader.order(r, stat, phase, q, h), marked);
}

// Both families have three slots and so the same block size; they differ only in which phase the
// third slot stands for. The bytes are written once as family 4 and read with both layouts.
void TestHarmonicRecord::families4And9ShareTheBytes()
{
    const QByteArray bytes = harmonicRecords(4, 1);
    const HarmonicRecord r = recordOf(bytes, 0);
    const HarmonicReader four(*familyLayoutOf(4)), nine(*familyLayoutOf(9));
    for (int q = 0; q < 3; ++q) {
        QCOMPARE(nine.order(r, 1, PhaseA, q, 7), four.order(r, 1, PhaseA, q, 7));
        QCOMPARE(nine.order(r, 1, PhaseB, q, 7), four.order(r, 1, PhaseB, q, 7));
        // Slot 2 is C in family 4, N in family 9.
        QCOMPARE(nine.order(r, 1, PhaseN, q, 7), four.order(r, 1, PhaseC, q, 7));
    }
    // Neither reader may offer the other's third phase, or the same slot would appear under two
    // names.
    QVERIFY(!nine.has(PhaseC) && !four.has(PhaseN));
}

void TestHarmonicRecord::timeStampAndStoreRead()
{
    HarmonicStore s;
    // 601 whole records and a partial one the reader drops.
    const FILE_INFO e = s.addFile(2, harmonicRecords(2, 601) + QByteArray(100, '\x7f'));
    QVector<HarmonicRecord> page;
    uint64_t fileBytes = 0, pageBytes = 0;
    // One record is left after the first 600, so the count is 1 and the page starts with record
    // 600. The check also guards page[0] below, since a failed QCOMPARE leaves the function.
    QCOMPARE(readHarmonicRecords(s.folder(), e, page, 1, 0, fileBytes, pageBytes), 1);
    // The byte count covers the whole part, the 100 loose bytes included: 601 * 15052 + 100 =
    // 9046352.
    QCOMPARE(fileBytes, uint64_t(601 * kHarmonicRecordSize + 100));
    // The time has to identify the record: 600 % 4 is 0, so its values equal those of record 0.
    QCOMPARE(recordDateTime(page[0].time), fixtureTime(600));
    QCOMPARE(double(HarmonicReader(*familyLayoutOf(2)).order(page[0], 2, PhaseN, 2, 50)),
             harmonicValue(600, 2, 3, 2, 50));
}

QTEST_MAIN(TestHarmonicRecord)
#include "tst_harmonicrecord.moc"
