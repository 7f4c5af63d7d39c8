/*
 * Checks the readers that fetch fixed-size records from a store's data parts: a page at a time,
 * everything at once, one record by index, or raw bytes through an open file. A test writes a part
 * under the temporary store, names it through a FILE_INFO whose path ends in another extension,
 * and lets the reader put the part number in place of that extension. Most fixtures come from
 * records(), which writes a record's index into its first bytes, so a returned record shows which
 * one it is. The counters passed to a reader start at odd values where a test must tell whether
 * they were written. The store folder is emptied before a test or data row starts, so a part found
 * there was made by that same row.
 */
#include "store/fileinfo.h"
#include "store/records.h"
#include "store/storefile.h"
#include "tests/support/bytewriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// The extension is what gets swapped: partPath() puts a part number in place of "VAH", and the
// readers do the same with the path in an entry. "VAH" occurs once in the string, so the
// replacement touches nothing else.
const char *const kVahPath = "MYDB/DATA/00000007/00000012.VAH";

// Builds the entry a reader is handed. At most 60 bytes of the path are copied; the zeroing
// beforehand ends a shorter path, while one of exactly 60 bytes would fill what is copied and get
// no terminator from here.
FILE_INFO entryFor(const QByteArray &storePath)
{
    FILE_INFO fi;
    std::memset(&fi, 0, sizeof fi);
    fi.kind = 7;
    std::memcpy(fi.storePath, storePath.constData(), size_t(qMin(60, storePath.size())));
    return fi;
}

// n records of `size` bytes: record i holds i at byte 0 and a valid time stamp
// (2018-09-13 10:20:<i%60>.<i%1000>) at `stampAt`.
QByteArray records(int n, int size, int stampAt, int extraBytes = 0)
{
    // extraBytes come after the last whole record and stand for a tail too short to be a record:
    // 599 records with 351 extra bytes are one byte short of 600.
    ByteWriter w(n * size + extraBytes);
    for (int i = 0; i < n; ++i) {
        const int at = i * size;
        w.u32(at, uint32_t(i));
        w.u8(at + stampAt, 0x18).u8(at + stampAt + 1, 0x09).u8(at + stampAt + 2, 0x13);
        w.u8(at + stampAt + 3, 0x10).u8(at + stampAt + 4, 0x20);
        // The seconds are packed as two decimal digits, tens in the high nibble: record 37 gets
        // 0x37, and record 600 starts over at 0x00. The milliseconds below are a plain 16-bit
        // number instead, 234 for record 1234.
        w.u8(at + stampAt + 5, uint8_t(((i % 60) / 10) << 4 | (i % 60) % 10));
        w.u16(at + stampAt + 6, uint16_t(i % 1000));
    }
    return w.bytes();
}

// The list keeps the pointers it is given, so the entry and the blocks must outlive it. The entry
// is taken as non-const, which is why tests holding a const entry make a copy for this call.
BlockList listOf(FILE_INFO *entry, Block *blocks, int count)
{
    BlockList bl;
    bl.entry = entry;
    bl.blocks = blocks;
    bl.count = count;
    return bl;
}

// Copies the word out instead of casting the pointer, so it works for a record type or a char
// buffer alike, whatever the alignment. The record must have at least four bytes.
uint32_t leading(const void *record)
{
    uint32_t v;
    std::memcpy(&v, record, 4);
    return v;
}

// Reads every record of one kind's part 0 through its own reader and returns
// (count, first leading word, last seconds of the time stamp).
template <class R, class Reader>
QVector<int> readWith(Reader reader, const QString &parent, const FILE_INFO &fi, int page)
{
    QVector<R> list;
    uint64_t fileBytes = 0, pageBytes = 0;
    const int n = reader(parent, fi, list, page, 0, fileBytes, pageBytes);
    // An empty or failed read gives a list of one number, because first() and last() below need a
    // record. Callers therefore compare with QVector<int>{0}, which is one element of value 0 and
    // not an empty vector. A successful read gives four numbers, the last being the list's length,
    // which must equal the returned count.
    if (n <= 0)
        return {n};
    return {n, int(leading(&list.first())), bcdToInt(list.last().time.second), int(list.size())};
}

// Turns a kind known at run time into the reader and record type fixed at compile time. The switch
// has no default, so a compiler that warns of unhandled enumerators points here when a kind is
// added.
QVector<int> readKind(RecordKind kind, const QString &parent, const FILE_INFO &fi, int page)
{
    switch (kind) {
    case RecordKind::Vah:
        return readWith<VahRecord>(readVahRecords, parent, fi, page);
    case RecordKind::Wave:
        return readWith<WaveRecord>(readWaveRecords, parent, fi, page);
    case RecordKind::Harmonic:
        return readWith<HarmonicRecord>(readHarmonicRecords, parent, fi, page);
    case RecordKind::Interharmonic:
        return readWith<InterharmonicRecord>(readInterharmonicRecords, parent, fi, page);
    case RecordKind::DipSwell:
        return readWith<DipSwellRecord>(readDipSwellRecords, parent, fi, page);
    case RecordKind::PowerEnergy:
        return readWith<PowerEnergyRecord>(readPowerEnergyRecords, parent, fi, page);
    case RecordKind::Unbalance:
        return readWith<UnbalanceRecord>(readUnbalanceRecords, parent, fi, page);
    case RecordKind::Flicker1M:
        return readWith<FlickerRecord1M>(readFlickerRecords1M, parent, fi, page);
    case RecordKind::FlickerPst:
        return readWith<FlickerRecordPst>(readFlickerRecordsPst, parent, fi, page);
    case RecordKind::FlickerPlt:
        return readWith<FlickerRecordPlt>(readFlickerRecordsPlt, parent, fi, page);
    case RecordKind::PQSummary:
        return readWith<PQSummaryRecord>(readPQSummaryRecords, parent, fi, page);
    case RecordKind::Frequency:
        return readWith<FrequencyRecord>(readFrequencyRecords, parent, fi, page);
    case RecordKind::Trigger:
        return readWith<TriggerRecord>(readTriggerRecords, parent, fi, page);
    case RecordKind::MeterError:
        return readWith<MeterErrorRecord>(readMeterErrorRecords, parent, fi, page);
    case RecordKind::DCCharger:
        return readWith<DCChargerRecord>(readDCChargerRecords, parent, fi, page);
    case RecordKind::CTRatio:
        return readWith<CTRatioRecord>(readCTRatioRecords, parent, fi, page);
    }
    // Reached for a value that is no enumerator. The empty vector equals none of the results the
    // tests expect, so the comparison fails.
    return {};
}

} // namespace

// One object runs the tests in turn, so they share one temporary directory; init() is what
// separates them. Tests that put files beside MYDB, not inside it, write them anew before use,
// since init() does not remove those.
class TestRecords : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before a test function and again before each of its data rows, so rows do
    // not see each other's parts.
    void init();
    void kindTable_data();
    void kindTable();
    void paging_data();
    void paging();
    void sessionReadsThroughOneDescriptor();
    void sessionRetriesAndRefuses();
    void pageFarPastEnd();
    void missingPartKeepsCounters();
    void hostileStorePath_data();
    void hostileStorePath();
    void partPathLeavesEntryAlone_data();
    void partPathLeavesEntryAlone();
    void meterErrorWordOrder();
    void dcChargerValuesAfterStamp();
    void timeStamps_data();
    void timeStamps();
    void bcd();
    void recordAt();
    void recordAtUsesRealSize();
    void recordAtCheckedOnEmptyPart();
    void pageFromPath();
    void screenshotPart();
    void taskParts();
    void concurrentReads();
    void linkOutOfStore();
    void hostilePartFile_data();
    void hostilePartFile();
    void offsetsBeyond32Bits_data();
    void offsetsBeyond32Bits();
    void negativePageReadsFirstPage();
    void fileShrinksAfterOpen();
    void longReadInPieces_data();
    void longReadInPieces();
    void longReadsFromSeveralThreads();
    void readAllIsCapped_data();
    void readAllIsCapped();
    void entryExtensions_data();
    void entryExtensions();

private:
    // Full path of the fixture entry's file with another extension: "000" gives
    // MYDB/DATA/00000007/00000012.000 below the parent. The extension is not checked, so tests can
    // also make names the readers refuse, such as "SE".
    QString partPath(const char *ext) const
    {
        return m_parent + QString::fromLatin1(kVahPath).replace(QStringLiteral("VAH"), QLatin1String(ext));
    }
    QTemporaryDir m_dir;
    // Ends with a slash, so store paths are appended to it without a separator.
    QString m_parent;
};

void TestRecords::init()
{
    m_parent = m_dir.path() + QLatin1Char('/');
    // Removal comes before creation: tests for a missing part rely on none being left from an
    // earlier row, and a leftover link or FIFO would get in the way of the next fixture.
    QDir(m_parent + "MYDB").removeRecursively();
    QVERIFY(QDir().mkpath(m_parent + "MYDB/DATA/00000007"));
}

// The row name must be the record type's name, since kindTable() compares it with the table's own.
// The stamp takes the last eight bytes of a record, 344 to 351 for a size of 352, except in
// DCChargerRecord, where two values follow it. The cap is a thousand pages except for the two
// kinds with 50000.
void TestRecords::kindTable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("cap");
    QTest::addColumn<int>("stampAt");
    auto row = [](const char *name, RecordKind k, int size, int perPage, int cap, int stampAt) {
        QTest::newRow(name) << int(k) << size << perPage << cap << stampAt;
    };
    row("VahRecord", RecordKind::Vah, 352, 600, 600000, 344);
    row("WaveRecord", RecordKind::Wave, 316, 600, 600000, 308);
    row("HarmonicRecord", RecordKind::Harmonic, 15052, 600, 50000, 15044);
    row("InterharmonicRecord", RecordKind::Interharmonic, 5116, 600, 50000, 5108);
    row("DipSwellRecord", RecordKind::DipSwell, 112, 600, 600000, 104);
    row("PowerEnergyRecord", RecordKind::PowerEnergy, 808, 600, 600000, 800);
    row("UnbalanceRecord", RecordKind::Unbalance, 532, 600, 600000, 524);
    row("FlickerRecord1M", RecordKind::Flicker1M, 28, 600, 600000, 20);
    row("FlickerRecordPst", RecordKind::FlickerPst, 32, 60, 60000, 24);
    row("FlickerRecordPlt", RecordKind::FlickerPlt, 32, 5, 5000, 24);
    row("PQSummaryRecord", RecordKind::PQSummary, 800, 600, 600000, 792);
    row("FrequencyRecord", RecordKind::Frequency, 28, 600, 600000, 20);
    row("TriggerRecord", RecordKind::Trigger, 244, 600, 600000, 236);
    row("MeterErrorRecord", RecordKind::MeterError, 4340, 600, 600000, 4332);
    row("DCChargerRecord", RecordKind::DCCharger, 196, 600, 600000, 180);
    row("CTRatioRecord", RecordKind::CTRatio, 60, 600, 600000, 52);
}

// The table, and each kind's reader on a file of one page plus one record:
// page 0 is full, page 1 holds the last record, all records are read at once.
void TestRecords::kindTable()
{
    QFETCH(int, kind);
    QFETCH(int, size);
    QFETCH(int, perPage);
    QFETCH(int, cap);
    QFETCH(int, stampAt);
    const RecordKindInfo &info = recordKindInfo(RecordKind(kind));
    QCOMPARE(QString::fromLatin1(info.name), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(int(info.size), size);
    QCOMPARE(info.perPage, perPage);
    QCOMPARE(info.readAllCap, cap);
    QCOMPARE(int(info.timeStampOffset), stampAt);

    // One record more than a page is the smallest file with a second page. With five per page
    // there are six records: page 0 gives records 0 to 4, page 1 gives record 5 alone, page -1
    // gives six, and page 2 is an empty read, not a failed one.
    const int n = perPage + 1;
    QVERIFY(writeFixtureFile(partPath("000"), records(n, size, stampAt)));
    const FILE_INFO fi = entryFor(kVahPath);
    QCOMPARE(readKind(RecordKind(kind), m_parent, fi, 0),
             (QVector<int>{perPage, 0, (perPage - 1) % 60, perPage}));
    QCOMPARE(readKind(RecordKind(kind), m_parent, fi, 1), (QVector<int>{1, perPage, perPage % 60, 1}));
    QCOMPARE(readKind(RecordKind(kind), m_parent, fi, -1), (QVector<int>{n, 0, perPage % 60, n}));
    QCOMPARE(readKind(RecordKind(kind), m_parent, fi, 2), QVector<int>{0});
}

void TestRecords::paging_data()
{
    QTest::addColumn<int>("recordCount");
    QTest::addColumn<int>("extraBytes");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("pageBytes");
    // Index of the first record expected in the list, or -1 where the list must be empty and there
    // is no record to look at.
    QTest::addColumn<int>("firstIndex");
    QTest::newRow("0 records") << 0 << 0 << 0 << 0 << 0 << -1;
    QTest::newRow("1 record") << 1 << 0 << 0 << 1 << 352 << 0;
    QTest::newRow("599 records") << 599 << 0 << 0 << 599 << 599 * 352 << 0;
    QTest::newRow("600 records") << 600 << 0 << 0 << 600 << 211200 << 0;
    QTest::newRow("600 records, page 1") << 600 << 0 << 1 << 0 << 0 << -1;
    QTest::newRow("601 records, page 1") << 601 << 0 << 1 << 1 << 352 << 600;
    QTest::newRow("1000 records, page 1") << 1000 << 0 << 1 << 400 << 140800 << 600;
    QTest::newRow("1000 records, page 2") << 1000 << 0 << 2 << 0 << 0 << -1;
    QTest::newRow("1000 records, all") << 1000 << 0 << -1 << 1000 << 352000 << 0;
    QTest::newRow("1200 records, page 1") << 1200 << 0 << 1 << 600 << 211200 << 600;
    QTest::newRow("1200 records, all") << 1200 << 0 << -1 << 1200 << 422400 << 0;
    // The byte count covers the unfinished record although the record count does not. Page 1
    // starts at 600 * 352 = 211200, the file ends 100 bytes later, so the page has 100 bytes and
    // no record.
    QTest::newRow("partial record, page 1") << 600 << 100 << 1 << 0 << 100 << -1;
    QTest::newRow("partial record, page 0") << 599 << 351 << 0 << 599 << 599 * 352 + 351 << 0;
    QTest::newRow("partial record, all") << 600 << 100 << -1 << 600 << 211300 << 0;
}

void TestRecords::paging()
{
    QFETCH(int, recordCount);
    QFETCH(int, extraBytes);
    QFETCH(int, page);
    QFETCH(int, expected);
    QFETCH(int, pageBytes);
    QFETCH(int, firstIndex);
    const QByteArray bytes = records(recordCount, 352, 344, extraBytes);
    QVERIFY(writeFixtureFile(partPath("000"), bytes));
    const FILE_INFO fi = entryFor(kVahPath);

    QVector<VahRecord> list(3); // readers replace what the list held
    // Starting at 7 shows that both counters are written even when the part is empty: the row with
    // no records expects 0 in each.
    uint64_t fileBytes = 7, gotPageBytes = 7;
    QCOMPARE(readVahRecords(m_parent, fi, list, page, 0, fileBytes, gotPageBytes), expected);
    QCOMPARE(fileBytes, uint64_t(bytes.size()));
    QCOMPARE(gotPageBytes, uint64_t(pageBytes));
    QCOMPARE(list.size(), expected);
    if (firstIndex >= 0) {
        QCOMPARE(leading(&list.first()), uint32_t(firstIndex));
        QCOMPARE(leading(&list.last()), uint32_t(firstIndex + expected - 1));
    }

    // The raw page reader agrees and never writes past the whole records.
    const int perPage = page < 0 ? 2000 : 600;
    // For a page below zero readRecordPage takes the page size as its limit, so 2000 is chosen to
    // exceed the 1200 records of the largest row. The 16 bytes beyond are there to show an
    // overrun.
    QByteArray buffer(perPage * 352 + 16, '\x5A');
    FILE_INFO copy = fi;
    // The block sizes add up to the record size, 344 + 8 = 352. Their data pointers are null
    // because the records go to the buffer passed beside the list.
    Block blocks[2] = {{344, nullptr}, {8, nullptr}};
    const BlockList bl = listOf(&copy, blocks, 2);
    QCOMPARE(readRecordPage(m_parent, &bl, buffer.data(), page, perPage, 0, fileBytes, gotPageBytes),
             expected);
    QCOMPARE(gotPageBytes, uint64_t(pageBytes));
    // The byte after the last whole record must be untouched, even when the byte count includes
    // part of another. In the row with 100 spare bytes on page 1 that is the very first byte of
    // the buffer.
    QCOMPARE(buffer.at(expected * 352), '\x5A');
}

void TestRecords::sessionReadsThroughOneDescriptor()
{
    QVERIFY(writeFixtureFile(partPath("000"), records(1500, 352, 344)));
    QVERIFY(writeFixtureFile(partPath("001"), records(7, 352, 344)));
    const FILE_INFO fi = entryFor(kVahPath);
    QVector<VahRecord> list;
    uint64_t fileBytes = 0, pageBytes = 0;
    {
        // The session lasts as long as this object, so it needs a name: an unnamed temporary would
        // end with its own statement, and the reads below would open the part anew.
        const DataPartSession session;
        const DataPartSession nested; // adds nothing, closes nothing
        QCOMPARE(readVahRecords(m_parent, fi, list, 0, 0, fileBytes, pageBytes), 600);
        QCOMPARE(readVahRecords(m_parent, fi, list, 0, 1, fileBytes, pageBytes), 7);
        // Opened once: the later pages come from the part as it was opened,
        // though its name is gone, each part through its own descriptor.
        QVERIFY(QFile::remove(partPath("000")));
        QVERIFY(QFile::remove(partPath("001")));
        // Remembers where the records lay after page 1. Page 2 is shorter, 300 records against
        // 600, so it fits in the same storage, and the comparison after the loop fails if the
        // reader allocated again. constData() is used since it does not detach the list.
        const VahRecord *storage = nullptr;
        for (int page = 1; page < 3; ++page) {
            const int n = readVahRecords(m_parent, fi, list, page, 0, fileBytes, pageBytes);
            QCOMPARE(n, page == 1 ? 600 : 300);
            QCOMPARE(list.size(), n);
            QCOMPARE(leading(&list.first()), uint32_t(page * 600));
            if (page == 1)
                storage = list.constData();
        }
        QCOMPARE(list.constData(), storage); // the list kept its storage
        QCOMPARE(fileBytes, uint64_t(1500 * 352));
        QCOMPARE(readVahRecords(m_parent, fi, list, 3, 0, fileBytes, pageBytes), 0);
        // Part 1 was removed too, so seven records here show that the session still holds it after
        // several reads of part 0.
        QCOMPARE(readVahRecords(m_parent, fi, list, 0, 1, fileBytes, pageBytes), 7);
    }
    // With the session gone, a read opens the part again: there is none.
    QCOMPARE(readVahRecords(m_parent, fi, list, 1, 0, fileBytes, pageBytes), kReadFailed);
    // The list held part 1's seven records before the failed read, so a failure clears it and does
    // not leave old records behind.
    QVERIFY(list.isEmpty());
}

void TestRecords::sessionRetriesAndRefuses()
{
    const DataPartSession session;
    const FILE_INFO fi = entryFor(kVahPath);
    QVector<VahRecord> list;
    uint64_t fileBytes = 5, pageBytes = 5;
    // A part that could not be opened is opened again by the next read.
    QCOMPARE(readVahRecords(m_parent, fi, list, 0, 0, fileBytes, pageBytes), kReadFailed);
    // The failed open leaves the counter at its starting value, and the failure must not be
    // remembered: the same call succeeds once the part exists.
    QCOMPARE(fileBytes, uint64_t(5));
    QVERIFY(writeFixtureFile(partPath("000"), records(3, 352, 344)));
    QCOMPARE(readVahRecords(m_parent, fi, list, 0, 0, fileBytes, pageBytes), 3);
    // A path outside the store is refused inside a session as outside one.
    QVERIFY(writeFixtureFile(m_dir.path() + "/x.000", records(5, 352, 344)));
    // With the extension replaced, this path leads to the x.000 written just above, which holds
    // five good records. The refusal is thus due to the path and not to a missing file.
    QCOMPARE(readVahRecords(m_parent, entryFor("MYDB/../x.VAH"), list, 0, 0, fileBytes, pageBytes),
             kReadFailed);
    QVERIFY(list.isEmpty());
}

void TestRecords::pageFarPastEnd()
{
    QVERIFY(writeFixtureFile(partPath("000"), records(10, 352, 344)));
    const FILE_INFO fi = entryFor(kVahPath);
    // Page 20000 starts at byte 20000 * 600 * 352 = 4224000000, which a signed 32-bit offset would
    // turn negative, as it would for the largest page number. Both must count as past the end,
    // like page 1 of this ten-record part.
    for (int page : {1, 20000, 2147483647}) {
        QVector<VahRecord> list;
        uint64_t fileBytes = 0, pageBytes = 99;
        QCOMPARE(readVahRecords(m_parent, fi, list, page, 0, fileBytes, pageBytes), 0);
        QCOMPARE(fileBytes, uint64_t(3520));
        // Past the end is a successful read of nothing: the file size is reported and the page's
        // bytes go from 99 to 0. A missing part, in contrast, leaves both counters as they were.
        QCOMPARE(pageBytes, uint64_t(0));
        QVERIFY(list.isEmpty());
    }
}

void TestRecords::missingPartKeepsCounters()
{
    const FILE_INFO fi = entryFor(kVahPath);
    QVector<VahRecord> list;
    // Two different starting values, so that swapped or cleared counters would show as well.
    uint64_t fileBytes = 11, pageBytes = 12;
    QCOMPARE(readVahRecords(m_parent, fi, list, 0, 0, fileBytes, pageBytes), kReadFailed);
    QCOMPARE(fileBytes, uint64_t(11));
    QCOMPARE(pageBytes, uint64_t(12));
    QVERIFY(list.isEmpty());
}

void TestRecords::hostileStorePath_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("dotdot") << QByteArray("MYDB/../../x.VAH");
    // Resolves to the part that does exist in the fixture and is still refused: a ".." is enough,
    // wherever it leads.
    QTest::newRow("dotdot inside") << QByteArray("MYDB/DATA/00000007/../00000007/00000012.VAH");
    QTest::newRow("absolute") << QByteArray("/tmp/00000012.VAH");
    QTest::newRow("no NUL") << QByteArray(60, 'A');
    // 58 letters and ".V" make 60 bytes, with the dot at index 58. A three-character extension
    // would need indexes 59 to 61 and run past the 60 bytes, so the path must be refused and not
    // rewritten in place.
    QByteArray lateDot(58, 'B');
    lateDot += ".V";
    QTest::newRow("dot in last two bytes") << lateDot;
}

// Nothing is read through a path that is not a store path, and the caller's
// entry is never written.
void TestRecords::hostileStorePath()
{
    QFETCH(QByteArray, field);
    // Files where a naive rewrite of the extension would lead.
    QVERIFY(writeFixtureFile(m_dir.path() + "/x.000", records(5, 352, 344)));
    QVERIFY(writeFixtureFile(partPath("000"), records(5, 352, 344)));
    FILE_INFO fi = entryFor(QByteArray());
    // Copied without entryFor()'s limit, so that the bytes arrive exactly as the row gives them. A
    // field must therefore stay within 60 bytes, which the longest two rows fill completely.
    std::memcpy(fi.storePath, field.constData(), size_t(field.size()));
    fi.size = 0xFFFFFFFFu;
    const FILE_INFO before = fi;

    QVector<VahRecord> list;
    uint64_t fileBytes = 0, pageBytes = 0;
    QCOMPARE(readVahRecords(m_parent, fi, list, 0, 0, fileBytes, pageBytes), kReadFailed);
    QCOMPARE(fileBytes, uint64_t(0));
    char record[352];
    Block block{352, record};
    const BlockList bl = listOf(&fi, &block, 1);
    uint64_t recordBytes = 0;
    // readRecordAt reports failure as 0, where the page readers return kReadFailed. An unusable
    // path and an index past the end look the same in its result.
    QCOMPARE(readRecordAt(m_parent, &bl, 0, 0, fileBytes, recordBytes), 0);
    QCOMPARE(recordBytes, uint64_t(0));
    // The whole entry is compared, not just its path, so a reader that swaps the extension in the
    // caller's entry and puts back something else is noticed.
    QCOMPARE(std::memcmp(&fi, &before, sizeof fi), 0);
}

void TestRecords::partPathLeavesEntryAlone_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<uint>("part");
    QTest::addColumn<QString>("expected");
    QTest::newRow("part 22") << QByteArray("MYDB/DATA/00000018/00000007.RWV") << 22u
                             << "MYDB/DATA/00000018/00000007.022";
    // The extension has three digits, so the part number is taken modulo 1000: 1011 gives 011, the
    // same file as part 11. Smaller numbers are padded, 22 to 022.
    QTest::newRow("part 1011") << QByteArray("MYDB/DATA/00000018/00000007.RWV") << 1011u
                               << "MYDB/DATA/00000018/00000007.011";
    // A leading backslash is dropped and the others become slashes, so both backslash rows name
    // the same folder as the plain path.
    QTest::newRow("backslashes") << QByteArray("\\MYDB\\DATA\\00000018\\00000007.RWV") << 0u
                                 << "MYDB/DATA/00000018/00000007.000";
    QTest::newRow("inner backslashes")
        << QByteArray("MYDB\\DATA\\00000018\\00000007.RWV") << 3u << "MYDB/DATA/00000018/00000007.003";
}

void TestRecords::partPathLeavesEntryAlone()
{
    QFETCH(QByteArray, field);
    QFETCH(uint, part);
    QFETCH(QString, expected);
    QVERIFY(QDir().mkpath(m_parent + "MYDB/DATA/00000018"));
    // The records are put at the expected path alone, so reading two of them shows that the reader
    // arrives at the same file dataPartPath() names.
    QVERIFY(writeFixtureFile(m_parent + expected, records(2, 316, 308)));
    const FILE_INFO fi = entryFor(field);
    const FILE_INFO before = fi;
    QCOMPARE(dataPartPath(m_parent, fi, part), m_parent + expected);
    QVector<WaveRecord> list;
    uint64_t fileBytes = 0, pageBytes = 0;
    QCOMPARE(readWaveRecords(m_parent, fi, list, 0, part, fileBytes, pageBytes), 2);
    QCOMPARE(std::memcmp(&fi, &before, sizeof fi), 0);
}

void TestRecords::meterErrorWordOrder()
{
    ByteWriter w(2 * 4340);
    // A double is stored as two 32-bit words with the high one first, each word low byte first.
    // 1.0 is 0x3FF00000 00000000, so the bytes 00 00 F0 3F come before four zeros; read as a plain
    // little-endian double they would give another value.
    w.raw(4196, "\x00\x00\xF0\x3F\x00\x00\x00\x00", 8);        // 1.0, high word first
    w.raw(4204, "\x00\x00\x04\x40\x00\x00\x00\x00", 8);        // 2.5
    w.raw(4340 + 4196, "\x00\x00\x00\xC0\x00\x00\x00\x00", 8); // -2.0
    // Marks both ends of the block between the values and the time stamp: 4204 + 8 = 4212 is its
    // first byte and 4331, just before the stamp at 4332, is its index 119. A shift in the layout
    // moves one of the two marks.
    w.u8(4212, 0x77).u8(4340 + 4331, 0x66);
    QVERIFY(w.writeTo(partPath("000")));
    QVector<MeterErrorRecord> list;
    uint64_t fileBytes = 0, pageBytes = 0;
    QCOMPARE(readMeterErrorRecords(m_parent, entryFor(kVahPath), list, 0, 0, fileBytes, pageBytes), 2);
    QCOMPARE(double(list[0].value1), 1.0);
    QCOMPARE(double(list[0].value2), 2.5);
    QCOMPARE(double(list[1].value1), -2.0);
    QCOMPARE(list[0].block2[0], uint8_t(0x77));
    QCOMPARE(list[1].block2[119], uint8_t(0x66));
}

void TestRecords::dcChargerValuesAfterStamp()
{
    ByteWriter w(196);
    // The stamp takes bytes 180 to 187 and the two floats follow at 188 and 192, up to the
    // record's end at 196. The float at 0 is different from both, so values taken from the start
    // of the record would show.
    w.f32(0, 1.5f).u8(180, 0x18).u8(181, 0x12).u8(182, 0x31).f32(188, 3.25f).f32(192, -7.0f);
    QVERIFY(w.writeTo(partPath("001")));
    QVector<DCChargerRecord> list;
    uint64_t fileBytes = 0, pageBytes = 0;
    QCOMPARE(readDCChargerRecords(m_parent, entryFor(kVahPath), list, 0, 1, fileBytes, pageBytes), 1);
    QCOMPARE(float(list[0].value1), 3.25f);
    QCOMPARE(float(list[0].value2), -7.0f);
    QCOMPARE(bcdToInt(list[0].time.month), 12);
    QCOMPARE(bcdToInt(list[0].time.day), 31);
}

void TestRecords::timeStamps_data()
{
    QTest::addColumn<QByteArray>("stamp");
    QTest::addColumn<QString>("longText"); // "--": no date and time
    // Each byte is read through bcdToInt, without a digit check: a nibble
    // above 9 counts as its value (0x0A is 10, 0x1F is 25).
    const struct
    {
        // The hex is the eight bytes as stored: year, month, day, hour, minute and second, then
        // milliseconds with the low byte first. 7b00 is 0x007B, 123 ms; e703 is 999, the highest
        // accepted, and e803 is 1000. The year byte counts from 2000, so 0xA0 is 100 and gives
        // 2100, which is not a leap year.
        const char *name, *hex, *text;
    } rows[] = {
        {"valid", "1809131020597b00", "2018-09-13 10:20:59.123"},
        {"leap day", "200229235900e703", "2020-02-29 23:59:00.999"},
        {"29 Feb 2000", "0002290000000000", "2000-02-29 00:00:00.000"},
        {"29 Feb 2019", "1902291020300000", "--"},
        {"29 Feb 2100 (year byte 0xA0)", "a002290000000000", "--"},
        {"1 Mar 2100", "a003010000000000", "2100-03-01 00:00:00.000"},
        {"year byte 0xFF (2165)", "ff09131020300000", "2165-09-13 10:20:30.000"},
        {"month 0", "1800011020300000", "--"},
        {"month byte 0x0A (10)", "180a011020300000", "2018-10-01 10:20:30.000"},
        {"month byte 0x0C (12)", "180c1f1020300000", "2018-12-25 10:20:30.000"},
        {"month byte 0x0D (13)", "180d011020300000", "--"},
        {"month 0x13", "1813011020300000", "--"},
        {"month byte 0x1A (20)", "181a011020300000", "--"},
        {"day 0", "1809001020300000", "--"},
        {"day byte 0x1F (25)", "18091f1020300000", "2018-09-25 10:20:30.000"},
        {"day byte 0x2F (35)", "18092f1020300000", "--"},
        {"31 Sep", "1809311020300000", "--"},
        {"hour byte 0x1D (23)", "1809131d20300000", "2018-09-13 23:20:30.000"},
        {"hour byte 0x1E (24)", "1809131e20300000", "--"},
        {"hour 24", "1809132400000000", "--"},
        {"minute byte 0x4F (55)", "180913104f300000", "2018-09-13 10:55:30.000"},
        {"minute byte 0x5A (60)", "180913105a300000", "--"},
        {"second byte 0x3F (45)", "18091310203f0000", "2018-09-13 10:20:45.000"},
        {"second 60", "1809131020600000", "--"},
        {"999 ms", "180913102030e703", "2018-09-13 10:20:30.999"},
        {"1000 ms", "180913102030e803", "--"},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << QByteArray::fromHex(r.hex) << QString::fromLatin1(r.text);
}

void TestRecords::timeStamps()
{
    QFETCH(QByteArray, stamp);
    QFETCH(QString, longText);
    QCOMPARE(stamp.size(), 8);
    RecordTimeStamp ts;
    std::memcpy(&ts, stamp.constData(), 8);
    QCOMPARE(ts.text(true), longText);
    // The short form is the long one without the century, "18-09-13 10:20:59.123" for the first
    // row. The mark for an invalid stamp is the same in both forms, and mid(2) would leave nothing
    // of it.
    QCOMPARE(ts.text(), longText == "--" ? longText : longText.mid(2));
    QCOMPARE(ts.isValid(), longText != "--");
    QCOMPARE(ts.dateTime().isValid(), ts.isValid());
    if (ts.isValid())
        QCOMPARE(ts.dateTime().toString("yyyy-MM-dd hh:mm:ss.zzz"), longText);
}

void TestRecords::bcd()
{
    QCOMPARE(bcdToInt(0x59), 59);
    QCOMPARE(bcdToInt(0x00), 0);
    // 15 * 10 + 15: the nibbles are weighted by ten and one, whatever they hold. Range checks
    // therefore have to work on the result, as the time stamp rows show.
    QCOMPARE(bcdToInt(0xFF), 165); // no digit check, by definition
    QCOMPARE(bcdToInt(0x0A), 10);
    QCOMPARE(intToBcd(59), 0x59u);
    QCOMPARE(intToBcd(7), 0x07u);
    // Two decimal digits are what one byte can pack, so the round trip is checked up to 99.
    for (uint32_t v = 0; v < 100; ++v)
        QCOMPARE(bcdToInt(uint8_t(intToBcd(v))), int(v));
}

void TestRecords::recordAt()
{
    // Two screenshot-sized records; the second is read and spread over two blocks.
    QByteArray bytes(2 * int(kScreenshotBytes), '\0');
    // The division adds 1 to the bytes of the second record. It is needed because 614400 is a
    // multiple of 256: without it i * 31 would give both records the same bytes, and reading
    // record 0 in place of record 1 would pass.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 31 + i / 614400);
    QVERIFY(writeFixtureFile(partPath("000"), bytes));
    FILE_INFO fi = entryFor(kVahPath);
    // The two blocks together must make one record, 100 + 614300 = 614400 bytes, since the record
    // size and so the offset of record 1 come from the sum of the blocks.
    std::vector<char> a(100), b(kScreenshotBytes - 100);
    Block blocks[2] = {{100, a.data()}, {uint32_t(b.size()), b.data()}};
    const BlockList bl = listOf(&fi, blocks, 2);
    uint64_t fileBytes = 0, recordBytes = 0;
    QCOMPARE(readRecordAt(m_parent, &bl, 1, 0, fileBytes, recordBytes), 1);
    QCOMPARE(fileBytes, uint64_t(bytes.size()));
    QCOMPARE(recordBytes, uint64_t(kScreenshotBytes));
    QCOMPARE(QByteArray(a.data(), 100), bytes.mid(614400, 100));
    QCOMPARE(QByteArray(b.data(), int(b.size())), bytes.mid(614500));

    // Past the end: 0, counters set, blocks zeroed.
    fileBytes = recordBytes = 0;
    QCOMPARE(readRecordAt(m_parent, &bl, 2, 0, fileBytes, recordBytes), 0);
    QCOMPARE(fileBytes, uint64_t(bytes.size()));
    // Here the counter tells the size that was asked for, not what was read: it is a full record
    // although none exists at index 2.
    QCOMPARE(recordBytes, uint64_t(kScreenshotBytes));
    // The earlier read left a nonzero value at this place (5 * 31 + 1 = 156), so a zero means the
    // block was cleared by the failed read.
    QCOMPARE(a[5], '\0');

    // A truncated record: what exists is read, the rest is zero, the result fails.
    QVERIFY(writeFixtureFile(partPath("000"), bytes.left(614400 + 50)));
    // The file now ends 50 bytes into record 1. Those bytes are delivered, yet the result is 0, so
    // a caller cannot take a partly zeroed record for a whole one.
    QCOMPARE(readRecordAt(m_parent, &bl, 1, 0, fileBytes, recordBytes), 0);
    QCOMPARE(QByteArray(a.data(), 50), bytes.mid(614400, 50));
    QCOMPARE(QByteArray(a.data() + 50, 50), QByteArray(50, '\0'));
}

// The entry's recorded size is the analyser's claim; the file is the truth.
void TestRecords::recordAtUsesRealSize()
{
    QVERIFY(writeFixtureFile(partPath("000"), records(3, 352, 344)));
    // A claim of nothing, of one record and of the largest size must make no difference: index 2
    // is found and index 3 is past the end in a file of three records.
    for (uint32_t recorded : {0u, 352u, 0xFFFFFFFFu}) {
        FILE_INFO fi = entryFor(kVahPath);
        fi.size = recorded;
        char buf[352];
        Block block{352, buf};
        const BlockList bl = listOf(&fi, &block, 1);
        uint64_t fileBytes = 0, recordBytes = 0;
        QCOMPARE(readRecordAt(m_parent, &bl, 2, 0, fileBytes, recordBytes), 1);
        QCOMPARE(leading(buf), 2u);
        QCOMPARE(fileBytes, uint64_t(3 * 352));
        QCOMPARE(readRecordAt(m_parent, &bl, 3, 0, fileBytes, recordBytes), 0);
    }
}

void TestRecords::recordAtCheckedOnEmptyPart()
{
    FILE_INFO fi = entryFor(kVahPath);
    char buf[16];
    Block block{16, buf};
    const BlockList bl = listOf(&fi, &block, 1);
    uint64_t fileBytes = 5, recordBytes = 6;
    QVERIFY(!readRecordAtChecked(m_parent, &bl, 0, 11, fileBytes, recordBytes));
    QVERIFY(writeFixtureFile(partPath("011"), QByteArray()));
    // The checked form treats an empty part like a missing one: it fails and leaves both counters
    // alone, at 5 and 6 through both calls. It succeeds once the part holds one whole record.
    QVERIFY(!readRecordAtChecked(m_parent, &bl, 0, 11, fileBytes, recordBytes));
    QCOMPARE(fileBytes, uint64_t(5));
    QCOMPARE(recordBytes, uint64_t(6));
    QVERIFY(writeFixtureFile(partPath("011"), QByteArray(16, 'z')));
    QVERIFY(readRecordAtChecked(m_parent, &bl, 0, 11, fileBytes, recordBytes));
    QCOMPARE(buf[15], 'z');
}

void TestRecords::pageFromPath()
{
    const QString path = m_dir.path() + "/events.001";
    QVERIFY(writeFixtureFile(path, QByteArray()));
    QByteArray buffer(10 * 640, '\0');
    uint64_t fileBytes = 3, pageBytes = 4;
    // An empty file gives 0 records and leaves the counters unwritten. This differs from
    // readVahRecords, which sets them for an empty part.
    QCOMPARE(readRecordPageFromPath(path, buffer.data(), 0, 10, 640, fileBytes, pageBytes), 0);
    QCOMPARE(fileBytes, uint64_t(3));
    QCOMPARE(pageBytes, uint64_t(4));
    QVERIFY(writeFixtureFile(path, records(25, 640, 632)));
    // Page 2 of ten starts at record 20, so five of the 25 are left and the byte count is 5 * 640.
    QCOMPARE(readRecordPageFromPath(path, buffer.data(), 2, 10, 640, fileBytes, pageBytes), 5);
    QCOMPARE(leading(buffer.constData()), 20u);
    QCOMPARE(pageBytes, uint64_t(5 * 640));
    QCOMPARE(readRecordPageFromPath(m_dir.path() + "/none", buffer.data(), 0, 10, 640, fileBytes, pageBytes),
             kReadFailed);
    // A record size of 0 is refused outright, since no record count can be worked out from it.
    QCOMPARE(readRecordPageFromPath(path, buffer.data(), 0, 10, 0, fileBytes, pageBytes), kReadFailed);
}

void TestRecords::screenshotPart()
{
    QVERIFY(QDir().mkpath(m_parent + "MYDB/DATA/00000022"));
    const QString base = m_parent + "MYDB/DATA/00000022/00000004.";
    const FILE_INFO fi = entryFor("MYDB/DATA/00000022/00000004.SCR");
    // Filled with ones so that the failed read below can be seen to clear the image.
    std::vector<char> pixels(kScreenshotBytes, '\x01');
    QVERIFY(!readScreenshot(m_parent, fi, pixels.data()));
    QCOMPARE(pixels[0], '\0');
    // The image in the entry's own file is used when there is no part 0...
    QVERIFY(writeFixtureFile(base + "SCR", QByteArray(int(kScreenshotBytes), '\x22')));
    QVERIFY(readScreenshot(m_parent, fi, pixels.data()));
    QCOMPARE(pixels[kScreenshotBytes - 1], '\x22');
    // ...and part 0 wins when it exists.
    QVERIFY(writeFixtureFile(base + "000", QByteArray(int(kScreenshotBytes), '\x33')));
    QVERIFY(readScreenshot(m_parent, fi, pixels.data()));
    QCOMPARE(pixels[0], '\x33');
    // A short part fails, with the missing bytes zero.
    QVERIFY(writeFixtureFile(base + "000", QByteArray(1000, '\x44')));
    // The entry's own file still holds a complete image, but it is not used in place of a part 0
    // that exists and is short. The buffer held 0x33 before, so the zero at index 1000 was written
    // by this read.
    QVERIFY(!readScreenshot(m_parent, fi, pixels.data()));
    QCOMPARE(pixels[999], '\x44');
    QCOMPARE(pixels[1000], '\0');
}

// A kind that a task does not record gives -1, as for task 25. The loops at the end compare table
// rows by address, to skip a row against itself, and go over the whole table, so a part number
// used twice fails wherever the two rows stand.
void TestRecords::taskParts()
{
    QCOMPARE(taskDataPart(7, RecordKind::Vah), 0);
    QCOMPARE(taskDataPart(13, RecordKind::Flicker1M), 12);
    QCOMPARE(taskDataPart(13, RecordKind::FlickerPst), 13);
    QCOMPARE(taskDataPart(13, RecordKind::FlickerPlt), 14);
    QCOMPARE(taskDataPart(15, RecordKind::PQSummary), 8);
    QCOMPARE(taskDataPart(15, RecordKind::Frequency), 15);
    QCOMPARE(taskDataPart(25, RecordKind::DCCharger), -1);
    // No two measurements of a task share a data part.
    for (const TaskDataPart &a : kTaskDataParts)
        for (const TaskDataPart &b : kTaskDataParts)
            if (&a != &b)
                QVERIFY(a.part != b.part);
}

// Reads from several threads at once return each file's own records.
void TestRecords::concurrentReads()
{
    // Part 100 + t has 700 + t records, so its page 1 has 100 + t of them and ends with record 699
    // + t. A thread that got another's file would see a different count and a different last
    // index.
    for (int t = 0; t < 4; ++t)
        QVERIFY(
            writeFixtureFile(partPath(QByteArray::number(t + 100).constData()), records(700 + t, 352, 344)));
    const FILE_INFO fi = entryFor(kVahPath);
    // The threads count failures in place of using QCOMPARE, which on failure returns from the
    // function it stands in, here just the lambda. The count is compared in the test function
    // after the threads are joined.
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round) {
                QVector<VahRecord> list;
                uint64_t fileBytes = 0, pageBytes = 0;
                const int n = readVahRecords(m_parent, fi, list, 1, uint32_t(t + 100), fileBytes, pageBytes);
                if (n != 100 + t || leading(&list.last()) != uint32_t(699 + t))
                    ++failures;
            }
        });
    // The threads hold references to this function's locals, so they must have ended before it
    // returns, and before the count is read.
    for (std::thread &th : threads)
        th.join();
    QCOMPARE(failures.load(), 0);
}

// A kind folder that is a link out of the store is not followed; a link that
// stays inside the store is.
void TestRecords::linkOutOfStore()
{
    QTemporaryDir outside;
    QVERIFY(writeFixtureFile(outside.path() + "/00000012.000", records(3, 352, 344)));
    QVERIFY(QFile::link(outside.path(), m_parent + "MYDB/DATA/00000009"));
    QVERIFY(QDir().mkpath(m_parent + "MYDB/DATA/00000008"));
    QVERIFY(writeFixtureFile(m_parent + "MYDB/DATA/00000008/00000012.000", records(2, 352, 344)));
    // The target is relative to the link's own folder, MYDB/DATA. Two records here against three
    // outside show which folder was read.
    QVERIFY(QFile::link("00000008", m_parent + "MYDB/DATA/00000010")); // relative, stays inside
    QVector<VahRecord> list;
    uint64_t fileBytes = 0, pageBytes = 0;
    QCOMPARE(readVahRecords(m_parent, entryFor("MYDB/DATA/00000009/00000012.VAH"), list, 0, 0, fileBytes,
                            pageBytes),
             kReadFailed);
    QCOMPARE(fileBytes, uint64_t(0));
    QCOMPARE(readVahRecords(m_parent, entryFor("MYDB/DATA/00000010/00000012.VAH"), list, 0, 0, fileBytes,
                            pageBytes),
             2);
    // A folder or a FIFO named like a part is no part.
    QVERIFY(QDir().mkpath(partPath("005")));
    QCOMPARE(readVahRecords(m_parent, entryFor(kVahPath), list, 0, 5, fileBytes, pageBytes), kReadFailed);
    // A plain open of a FIFO for reading waits until something opens it for writing, which nothing
    // does here. A reader that opened it that way would hang this test, not fail it.
    QVERIFY(::mkfifo(QFile::encodeName(partPath("006")).constData(), 0600) == 0);
    QCOMPARE(readVahRecords(m_parent, entryFor(kVahPath), list, 0, 6, fileBytes, pageBytes), kReadFailed);
}

void TestRecords::hostilePartFile_data()
{
    QTest::addColumn<QString>("what");
    for (const char *what : {"directory", "fifo", "link to a file outside", "absolute link outside",
                             "dangling link", "link to a device"})
        QTest::newRow(what) << QString::fromLatin1(what);
}

// A data part that is no regular file of the store gives no records, leaves
// the counters alone and never blocks the reader.
void TestRecords::hostilePartFile()
{
    QFETCH(QString, what);
    QTemporaryDir outside;
    const QString outsideFile = outside.path() + "/part.000";
    // The file outside holds good records, so following a link to it would return three and show
    // up as a wrong result.
    QVERIFY(writeFixtureFile(outsideFile, records(3, 352, 344)));
    const QString part = partPath("000");
    const QByteArray native = QFile::encodeName(part);
    if (what == "directory")
        QVERIFY(QDir().mkpath(part));
    else if (what == "fifo")
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    else if (what == "link to a file outside")
        QVERIFY(QFile::link(QDir(m_parent + "MYDB/DATA/00000007").relativeFilePath(outsideFile), part));
    else if (what == "absolute link outside")
        QVERIFY(QFile::link(outsideFile, part));
    else if (what == "dangling link")
        QVERIFY(QFile::link(outside.path() + "/none", part));
    else
        QVERIFY(QFile::link("/dev/zero", part));

    const FILE_INFO fi = entryFor(kVahPath);
    QVector<VahRecord> list;
    uint64_t fileBytes = 11, pageBytes = 12;
    QCOMPARE(readVahRecords(m_parent, fi, list, 0, 0, fileBytes, pageBytes), kReadFailed);
    // Reading everything sizes its list from the file, so it is tried apart from the paged read: a
    // device or a FIFO has no usable size.
    QCOMPARE(readVahRecords(m_parent, fi, list, -1, 0, fileBytes, pageBytes), kReadFailed);
    QCOMPARE(fileBytes, uint64_t(11));
    QCOMPARE(pageBytes, uint64_t(12));
    QVERIFY(list.isEmpty());

    char record[352];
    std::memset(record, 0x5A, sizeof record);
    Block block{352, record};
    FILE_INFO copy = fi;
    const BlockList bl = listOf(&copy, &block, 1);
    // The failed read clears the block, which was filled with 0x5A for that purpose, but leaves
    // the file size at 11. Past the end of a good part the counters are set instead.
    QCOMPARE(readRecordAt(m_parent, &bl, 0, 0, fileBytes, pageBytes), 0);
    QCOMPARE(record[0], '\0');
    QVERIFY(!readRecordAtChecked(m_parent, &bl, 0, 0, fileBytes, pageBytes));
    QCOMPARE(fileBytes, uint64_t(11));
    QVERIFY(!readScreenshot(m_parent, fi, std::vector<char>(kScreenshotBytes).data()));
    // Named by its full path, a link is followed; nothing else that is not a
    // regular file is read.
    if (!what.contains("outside"))
        QCOMPARE(readRecordPageFromPath(part, record, 0, 1, 352, fileBytes, pageBytes), kReadFailed);
}

void TestRecords::offsetsBeyond32Bits_data()
{
    QTest::addColumn<int>("kind");
    // The VAH part has 12204007 records; its last page, 20340, starts at byte 4295808000, which is
    // 840704 beyond 2^32. An offset cut to 32 bits would land there, near the start of the file.
    // The frequency part also has more records than 32 bits can count; its last page, 7158278,
    // holds 501.
    QTest::addColumn<qint64>("recordCount");
    // A VAH part past 4 GiB, and a frequency part of more than 2^32 records.
    QTest::newRow("VAH, 4.3 GB") << int(RecordKind::Vah) << qint64(600) * 20340 + 7;
    QTest::newRow("frequency, 2^32 + 5 records") << int(RecordKind::Frequency) << (qint64(1) << 32) + 5;
}

// Sparse files whose last pages lie beyond what 32-bit offsets reach: every
// offset and count is 64-bit, so the last page holds the last records.
void TestRecords::offsetsBeyond32Bits()
{
    QFETCH(int, kind);
    QFETCH(qint64, recordCount);
    const RecordKindInfo &info = recordKindInfo(RecordKind(kind));
    const qint64 size = recordCount * info.size;
    const QString part = partPath("000");
    {
        // The block ends the file object's life, which closes it and writes out its buffer before
        // the readers open the part.
        QFile f(part);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (!f.resize(size))
            QSKIP("the file system holds no sparse file of this size");
        // The 64-bit record index at the start of each of the last 601 records.
        for (qint64 i = recordCount - 601; i < recordCount; ++i) {
            // A page has at most 600 records in these two kinds, so 601 cover the whole last page.
            // The rest of the file stays a hole and reads as zero, so a record taken from
            // elsewhere has index 0.
            QVERIFY(f.seek(i * info.size));
            QCOMPARE(f.write(reinterpret_cast<const char *>(&i), 8), qint64(8));
        }
    }
    // Reads 64 bits where leading() reads 32: the last frequency index, 4294967300, would come
    // back from leading() as 4.
    const auto indexOf = [](const void *record) {
        qint64 v;
        std::memcpy(&v, record, 8);
        return v;
    };
    const FILE_INFO fi = entryFor(kVahPath);
    // The count is lowered by one before dividing, so that a count which is an exact multiple of
    // the page size would give its last full page and not the empty one after it.
    const qint64 lastPage = (recordCount - 1) / info.perPage;
    const int onLastPage = int(recordCount - lastPage * info.perPage);
    uint64_t fileBytes = 0, pageBytes = 0;
    int firstOnPage = -1;
    qint64 firstIndex = -1, lastIndex = -1;
    if (RecordKind(kind) == RecordKind::Vah) {
        QVector<VahRecord> list;
        QCOMPARE(readVahRecords(m_parent, fi, list, int(lastPage), 0, fileBytes, pageBytes), onLastPage);
        firstOnPage = list.size();
        firstIndex = indexOf(&list.first());
        lastIndex = indexOf(&list.last());
    } else {
        QVector<FrequencyRecord> list;
        QCOMPARE(readFrequencyRecords(m_parent, fi, list, int(lastPage), 0, fileBytes, pageBytes),
                 onLastPage);
        firstOnPage = list.size();
        firstIndex = indexOf(&list.first());
        lastIndex = indexOf(&list.last());
        // All records: the kind's cap, from the start of the file.
        list.clear();
        // The part has far more records than may be read at once: 600000 come back, 16800000
        // bytes, from a file of about 120 GB.
        QCOMPARE(readFrequencyRecords(m_parent, fi, list, -1, 0, fileBytes, pageBytes), info.readAllCap);
        QCOMPARE(pageBytes, uint64_t(info.readAllCap) * info.size);
    }
    QCOMPARE(firstOnPage, onLastPage);
    QCOMPARE(firstIndex, lastPage * info.perPage);
    QCOMPARE(lastIndex, recordCount - 1);
    QCOMPARE(fileBytes, uint64_t(size));

    // The page after the last is empty; one record past the last record is too.
    QCOMPARE(readRecordPageFromPath(part, std::vector<char>(info.size).data(), int(lastPage + 1),
                                    info.perPage, info.size, fileBytes, pageBytes),
             0);
    QCOMPARE(pageBytes, uint64_t(0));
    std::vector<char> one(info.size);
    Block block{info.size, one.data()};
    FILE_INFO copy = fi;
    const BlockList bl = listOf(&copy, &block, 1);
    uint64_t recordBytes = 0;
    // readRecordAt takes a 32-bit index, so the last frequency record cannot be asked for. The
    // highest index that fits is used instead; it lies among the 601 records that carry their
    // number.
    if (recordCount - 1 <= qint64(UINT32_MAX)) {
        QCOMPARE(readRecordAt(m_parent, &bl, uint32_t(recordCount - 1), 0, fileBytes, recordBytes), 1);
        QCOMPARE(indexOf(one.data()), recordCount - 1);
    } else {
        QCOMPARE(readRecordAt(m_parent, &bl, UINT32_MAX, 0, fileBytes, recordBytes), 1);
        QCOMPARE(indexOf(one.data()), qint64(UINT32_MAX));
    }
    QCOMPARE(fileBytes, uint64_t(size));
}

// readRecordPage reads from the first record for any page below zero, and a
// page size or record size out of range reads nothing.
void TestRecords::negativePageReadsFirstPage()
{
    QVERIFY(writeFixtureFile(partPath("000"), records(25, 352, 344)));
    FILE_INFO fi = entryFor(kVahPath);
    Block blocks[2] = {{344, nullptr}, {8, nullptr}};
    const BlockList bl = listOf(&fi, blocks, 2);
    QByteArray buffer(10 * 352, '\0');
    uint64_t fileBytes = 0, pageBytes = 0;
    // A negative page here still gives one page of ten. That differs from the typed readers such
    // as readVahRecords, where -1 means everything up to the kind's cap.
    for (int page : {-1, -7, INT_MIN}) {
        QCOMPARE(readRecordPage(m_parent, &bl, buffer.data(), page, 10, 0, fileBytes, pageBytes), 10);
        QCOMPARE(leading(buffer.constData()), 0u);
        QCOMPARE(leading(buffer.constData() + 9 * 352), 9u);
    }
    // A huge page size is bounded by the file: 25 records, no overflow.
    QByteArray all(25 * 352, '\0');
    // INT_MAX * 352 is beyond 32 bits, and the buffer has room for just 25 records, so the page
    // size must be cut to what the file holds before anything is read. Page 1 of that size lies
    // past the end and is empty.
    QCOMPARE(readRecordPage(m_parent, &bl, all.data(), 0, INT_MAX, 0, fileBytes, pageBytes), 25);
    QCOMPARE(pageBytes, uint64_t(25 * 352));
    QCOMPARE(readRecordPage(m_parent, &bl, all.data(), 1, INT_MAX, 0, fileBytes, pageBytes), 0);
    QCOMPARE(readRecordPage(m_parent, &bl, buffer.data(), 0, 0, 0, fileBytes, pageBytes), kReadFailed);
    QCOMPARE(readRecordPage(m_parent, &bl, buffer.data(), 0, -600, 0, fileBytes, pageBytes), kReadFailed);
    QCOMPARE(readRecordPageFromPath(partPath("000"), buffer.data(), 0, 10, UINT32_MAX, fileBytes, pageBytes),
             kReadFailed);
}

// A file cut short after it was opened: what is gone reads as zero and the
// read says it failed.
void TestRecords::fileShrinksAfterOpen()
{
    const QByteArray bytes = records(10, 352, 344);
    QVERIFY(writeFixtureFile(partPath("000"), bytes));
    StoreFile file;
    QVERIFY(file.openInStore(m_parent, QString::fromLatin1(kVahPath).replace("VAH", "000")));
    QCOMPARE(file.size(), qint64(bytes.size()));
    // Leaves 1770 bytes. The read below starts at 1408 and asks for 1408, so 362 bytes remain, one
    // record and ten bytes, and the rest must be zero.
    QVERIFY(QFile::resize(partPath("000"), 5 * 352 + 10));
    QByteArray got(4 * 352, '\x5A');
    QVERIFY(!file.readAt(4 * 352, got.data(), got.size()));
    QCOMPARE(got.left(352 + 10), bytes.mid(4 * 352, 352 + 10));
    QCOMPARE(got.mid(352 + 10), QByteArray(got.size() - 352 - 10, '\0'));
    // This offset is past the end of even the uncut file, so the buffer comes back entirely zero.
    // The read after it shows that a failed one does not spoil the open file.
    QVERIFY(!file.readAt(20 * 352, got.data(), got.size()));
    QCOMPARE(got, QByteArray(got.size(), '\0'));
    QVERIFY(file.readAt(0, got.data(), 352));
}

void TestRecords::longReadInPieces_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("cutTo"); // the file's size once open; -1: as written
    // 9031200 bytes. The rows that cut the file start at this offset too, so page + 8500000 leaves
    // 8500000 bytes of the read, page + 300001 leaves 300001, and page - 5 leaves none.
    const int page = 600 * 15052;   // a page of harmonic records, read in several pieces
    QTest::newRow("one piece") << 6 << 1000000 << -1;
    QTest::newRow("two pieces") << 4 << 2097160 << -1;
    QTest::newRow("page 1") << page << page << -1;
    QTest::newRow("cut in the last piece") << page << page << page + 8500000;
    QTest::newRow("cut in the first piece") << page << page << page + 300001;
    QTest::newRow("cut before the read") << page << page << page - 5;
}

// A long read gives the bytes at their offsets, whichever thread read each
// piece; what a cut file no longer holds reads as zero and the read fails.
void TestRecords::longReadInPieces()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    QFETCH(int, cutTo);
    const int size = offset + length + 64;
    // The words are their index times an odd number modulo 2^32, so two different positions in the
    // file hold different words, and a piece put at the wrong place in the buffer cannot match.
    // The 64 bytes after the read keep its end apart from the end of an uncut file.
    ByteWriter w(size);
    for (int at = 0; at + 4 <= size; at += 4)
        w.u32(at, uint32_t(at / 4) * 2654435761u); // no word repeats nearby
    QVERIFY(writeFixtureFile(partPath("000"), w.bytes()));
    StoreFile file;
    QVERIFY(file.openInStore(m_parent, QString::fromLatin1(kVahPath).replace("VAH", "000")));
    if (cutTo >= 0)
        QVERIFY(QFile::resize(partPath("000"), cutTo));
    QByteArray got(length + 16, '\x5A');
    // How much of the read the cut file still holds, kept within 0 and the length: a cut five
    // bytes before the offset gives -5 and so 0. Success is expected just when nothing is missing.
    const int kept = cutTo < 0 ? length : qBound(0, cutTo - offset, length);
    QCOMPARE(file.readLongAt(offset, got.data(), length), kept == length);
    QCOMPARE(got.left(kept), w.bytes().mid(offset, kept));
    QCOMPARE(got.mid(kept, length - kept), QByteArray(length - kept, '\0'));
    // The 16 bytes after the asked length must be untouched, also when the missing part is filled
    // with zeros.
    QCOMPARE(got.right(16), QByteArray(16, '\x5A'));
}

// Long reads of several threads at once share the piece readers: each gets
// its own bytes, and the checker sees every piece handed over.
void TestRecords::longReadsFromSeveralThreads()
{
    const int size = 9 * 1024 * 1024;
    ByteWriter w(size);
    for (int at = 0; at + 4 <= size; at += 4)
        w.u32(at, uint32_t(at / 4) * 2654435761u);
    QVERIFY(writeFixtureFile(partPath("000"), w.bytes()));
    const QString path = QString::fromLatin1(kVahPath).replace("VAH", "000");
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            StoreFile file;
            if (!file.openInStore(m_parent, path)) {
                ++failures;
                return;
            }
            for (int round = 0; round < 8; ++round) {
                // Offsets and lengths differ by thread and round so that the reads overlap without
                // matching. The farthest, thread 3 in round 7, starts at 1421768 and takes 5097222
                // bytes, which ends within the 9 MiB; new factors must keep to that, as a read
                // past the end fails.
                const int offset = 4 * (t * 100003 + round * 7919);
                const int length = 2 * 1024 * 1024 + (t + round) * 300007;
                QByteArray got(length, '\x5A');
                if (!file.readLongAt(offset, got.data(), length) || got != w.bytes().mid(offset, length))
                    ++failures;
            }
        });
    for (std::thread &th : threads)
        th.join();
    QCOMPARE(failures.load(), 0);
}

void TestRecords::readAllIsCapped_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("recordCount");
    QTest::addColumn<int>("expected");
    QTest::newRow("2-hour flicker, cap + 1") << int(RecordKind::FlickerPlt) << 5001 << 5000;
    QTest::newRow("10-minute flicker, cap + 1") << int(RecordKind::FlickerPst) << 60001 << 60000;
    QTest::newRow("10-minute flicker, 7") << int(RecordKind::FlickerPst) << 7 << 7;
    QTest::newRow("1-minute flicker, 601") << int(RecordKind::Flicker1M) << 601 << 601;
}

// All records at once: at most the kind's cap, from the first record, in one
// vector sized from the file and not from the cap.
void TestRecords::readAllIsCapped()
{
    QFETCH(int, kind);
    QFETCH(int, recordCount);
    QFETCH(int, expected);
    const RecordKindInfo &info = recordKindInfo(RecordKind(kind));
    const QByteArray bytes = records(recordCount, int(info.size), int(info.timeStampOffset));
    QVERIFY(writeFixtureFile(partPath("013"), bytes));
    const FILE_INFO fi = entryFor(kVahPath);
    uint64_t fileBytes = 0, pageBytes = 0;
    int n = 0, capacity = 0;
    uint32_t first = 0, last = 0;
    // A generic lambda, because the three kinds have different reader and record types. It leaves
    // what it finds in the variables above, so the checks after it are written once.
    const auto readAll = [&](auto reader, auto &list) {
        n = reader(m_parent, fi, list, -1, 13, fileBytes, pageBytes);
        capacity = list.capacity();
        if (!list.isEmpty()) {
            first = leading(&list.first());
            last = leading(&list.last());
        }
    };
    QVector<FlickerRecordPlt> plt;
    QVector<FlickerRecordPst> pst;
    QVector<FlickerRecord1M> oneMinute;
    if (RecordKind(kind) == RecordKind::FlickerPlt)
        readAll(readFlickerRecordsPlt, plt);
    else if (RecordKind(kind) == RecordKind::FlickerPst)
        readAll(readFlickerRecordsPst, pst);
    else
        readAll(readFlickerRecords1M, oneMinute);
    QCOMPARE(n, expected);
    // Capacity shows what was allocated: seven records must take room for seven, not for the 60000
    // of the cap, and one record over the cap must not add to it.
    QCOMPARE(capacity, expected);
    QCOMPARE(first, 0u);
    QCOMPARE(last, uint32_t(expected - 1));
    // The file size includes the record beyond the cap, the page's bytes do not: 5001 records of
    // 32 bytes are 160032 against 160000 read.
    QCOMPARE(fileBytes, uint64_t(bytes.size()));
    QCOMPARE(pageBytes, uint64_t(expected) * info.size);
}

void TestRecords::entryExtensions_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<bool>("opens");
    // An empty extension keeps the entry's own, so this row opens the .VAH file.
    QTest::newRow("own file") << QString() << true;
    QTest::newRow("part") << "000" << true;
    QTest::newRow("letters") << "SET" << true;
    // Deserves its own row because in many regular expressions "$" also matches before a final
    // newline, and a check written that way would accept this name.
    QTest::newRow("trailing newline") << "SET\n" << false;
    QTest::newRow("two") << "SE" << false;
    QTest::newRow("four") << "SETX" << false;
    QTest::newRow("separator") << "S/T" << false;
    QTest::newRow("dots") << ".." << false;
}

// Only a three-character word replaces an entry's extension.
void TestRecords::entryExtensions()
{
    QFETCH(QString, ext);
    QFETCH(bool, opens);
    for (const char *e : {"VAH", "000", "SET", "SET\n", "SE", "SETX"})
        QVERIFY(writeFixtureFile(partPath(e), "x"));
    // Files with the refused names "SE", "SETX" and "SET" plus a newline exist by now, so those
    // rows fail through the check on the extension and not for want of a file.
    StoreFile file;
    QCOMPARE(file.openEntry(m_parent, entryFor(kVahPath), ext), opens);
    QCOMPARE(file.isOpen(), opens);
}

// Makes a main() with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
