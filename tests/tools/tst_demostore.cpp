// Reads a generated demo store back at the analyser's byte offsets: every
// entry in each of the four lists, counters, data part sizes and a few fields.

#include "store/fileinfo.h"
#include "store/records.h"
#include "store/storelists.h"
#include "store/storepath.h"
#include "tests/support/bytewriter.h"
#include "tools/demostore.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

// A list file is a plain run of records this long, so slot 3 starts at byte 1404.
constexpr int kEntry = 468;

// Goes through the integer bits and memcpy because the byte array gives no float alignment at an
// arbitrary offset.
float f32(const QByteArray &b, int off)
{
    const uint32_t bits = u32At(b, off);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

// Ends at the first NUL, or takes the whole width when the text fills its field and leaves no room
// for one.
QString cText(const QByteArray &b, int off, int width)
{
    const QByteArray field = b.mid(off, width);
    return QString::fromLatin1(field.left(field.indexOf('\0') < 0 ? width : field.indexOf('\0')));
}

// Two decimal digits in one byte, the tens in the high half: 0x59 gives 5 * 10 + 9 = 59.
int bcd(const QByteArray &b, int off)
{
    const uint8_t v = uint8_t(b.at(off));
    return (v >> 4) * 10 + (v & 15);
}

// Eight bytes: year since 2000, month, day, hour, minute and second as BCD, then milliseconds as a
// plain 16-bit number, low byte first. The bytes F4 01 at the end mean 500 ms. Taking the time as
// UTC keeps local clock changes out of the comparisons.
QDateTime stamp(const QByteArray &b, int off)
{
    return QDateTime(QDate(2000 + bcd(b, off), bcd(b, off + 1), bcd(b, off + 2)),
                     QTime(bcd(b, off + 3), bcd(b, off + 4), bcd(b, off + 5),
                           int(uint8_t(b.at(off + 6)) | uint8_t(b.at(off + 7)) << 8)),
                     Qt::UTC);
}

// Eight digits with leading zeros, as list files, kind folders and data files are named: 7 gives
// "00000007".
QString digits(uint32_t n)
{
    return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
}

// One FILE_INFO read from a list.
struct Entry
{
    // Kept undecoded so that the copies of an entry in different lists can be compared byte for
    // byte.
    QByteArray raw;
    int kind() const { return int(u32At(raw, 12)); }
    QString name() const { return cText(raw, 0, 12); }
    QString storedAt() const { return cText(raw, 292, 20); }
    QString storePath() const { return cText(raw, 312, 60); }
    uint32_t size() const { return u32At(raw, 372); }
    // Takes the field's byte offset: 376 master, 384 type, 392 date and 400 type-and-date slot.
    // Offset 388 holds the number of the type list file instead.
    uint32_t slot(int off) const { return u32At(raw, off); }
    // The store path up to the ".": the base of the part files.
    QString base() const { return storePath().left(storePath().indexOf('.')); }
    FILE_INFO info() const
    {
        // Needs a full record in raw, which entriesOf ensures by dropping a short tail.
        FILE_INFO f;
        std::memcpy(&f, raw.constData(), sizeof f);
        return f;
    }
};

// The record's bytes as they lie in memory, so program structs can be checked with the same
// offsets as file contents.
template <class R> QByteArray bytesOf(const R &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof record));
}

// Every entry a page reader returns, from continue 0 to its end.
template <class Read> QVector<QByteArray> listing(Read read)
{
    // The second argument is 0 to start and 1 to go on. The reader itself remembers the place, so
    // one listing has to finish before the next starts. A page must not exceed the 40 entries of
    // the buffer.
    QVector<QByteArray> out;
    FILE_INFO page[40];
    for (int n = read(page, 0); n > 0; n = read(page, 1))
        for (int i = 0; i < n; ++i)
            out.append(bytesOf(page[i]));
    return out;
}

QVector<Entry> entriesOf(const QString &path)
{
    const QByteArray b = readFixtureFile(path);
    QVector<Entry> out;
    // Stops before an incomplete record at the end, so a damaged tail shows up only in checks of
    // the file size.
    for (int off = 0; off + kEntry <= b.size(); off += kEntry)
        out.append(Entry{b.mid(off, kEntry)});
    return out;
}

} // namespace

// The tests share one store, generated in initTestCase and left unchanged by them. Those that need
// other options generate their own store in a sibling folder or a temporary folder of their own.
// Expected values are mostly computed from m_options, so changing the duration or interval there
// also changes the record counts and offsets written out in the tests.
class TestDemoStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyEntryIsInEachList();
    void countersMatchTheLists();
    void programReadersListEveryEntry();
    void storePathsAreValid();
    void dataPartsHoldWholeRecords_data();
    void dataPartsHoldWholeRecords();
    void vahRecordFields();
    void harmonicRecordFields();
    void pqSummaryRecordFields();
    void energyCountersOnlyGrow();
    void meterErrorsAndEvents();
    void measureEventPartTimes_data();
    void measureEventPartTimes();
    void disturbancesAgreeAcrossKinds();
    void onePerWiringFamily();
    void badInputsOnRequest();
    void behindAPotentialTransformer();
    void phasorsTurnAsTheDialDraws_data();
    void phasorsTurnAsTheDialDraws();
    void sameSeedSameStore();
    void refusesAnExistingStore();
    void parentPathFile();
    void commandSetsEachRecordCount_data();
    void commandSetsEachRecordCount();

private:
    QString store(const QString &relative) const { return m_parent + relative; }
    // Keeps the order of the master list, so value(0) is the first entry of that kind.
    QVector<Entry> ofKind(int kind) const;
    // The part number becomes a three-digit extension: part 8 of MYDB/DATA/00000015/00000000 is
    // 00000000.008.
    QByteArray part(const Entry &e, int n) const
    {
        return readFixtureFile(store(e.base() + '.' + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'))));
    }

    QTemporaryDir m_dir;
    // Ends in "/", because store() simply joins the relative path to it.
    QString m_parent;
    demo::Options m_options;
    // All entries in master list order; the position in this vector is used to predict the master
    // slot.
    QVector<Entry> m_master;
};

// A failure here makes Qt Test skip the other tests, so they may rely on a complete m_master.
void TestDemoStore::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A subfolder, so that stores with other options can lie beside it in the same temporary
    // folder.
    m_parent = m_dir.path() + "/main/";
    m_options.parentFolder = m_parent;
    // These two give 7200 / 10 = 720 VAH records, the number the field tests count on.
    m_options.durationSeconds = 7200;
    m_options.intervalSeconds = 10;
    m_options.vahPerWiringFamily = true;
    demo::Summary summary;
    QVERIFY2(demo::generateDemoStore(m_options, &summary), qPrintable(summary.error));
    // Master list files are numbered from 0 without gaps, so the first missing one ends the list.
    for (uint32_t file = 0; QFileInfo::exists(store("MYDB/SYS/" + digits(file) + ".CFG")); ++file)
        m_master += entriesOf(store("MYDB/SYS/" + digits(file) + ".CFG"));
    QCOMPARE(m_master.size(), summary.entries);
    // Many tests loop over entries and would pass on an almost empty store.
    QVERIFY(m_master.size() > 30);
}

QVector<Entry> TestDemoStore::ofKind(int kind) const
{
    QVector<Entry> out;
    for (const Entry &e : m_master)
        if (e.kind() == kind)
            out.append(e);
    return out;
}

// Follows the slots stored in each entry to its copies in the type, date and type-and-date lists,
// then checks that the list files have no room for other records.
void TestDemoStore::everyEntryIsInEachList()
{
    QHash<QString, int> listed; // list file -> entries found there
    for (int i = 0; i < m_master.size(); ++i) {
        const Entry &e = m_master[i];
        // A master list file holds 999 entries, so entry 999 would be slot 0 of the next file.
        QCOMPARE(int(e.slot(376)), i % 999); // masterSlot
        // The date part without its dashes names the day lists: "2018-09-13 10:20:30" gives
        // "20180913".
        const QString day = e.storedAt().left(10).remove('-');
        const QString kind = digits(uint32_t(e.kind()));
        const QString lists[3] = {
            "MYDB/SYS/TYPE/" + kind + '/' + digits(e.slot(388)) + ".CFG",
            "MYDB/SYS/DATE/" + day + ".CFG",
            "MYDB/SYS/TYPEDATE/" + kind + '/' + day + ".CFG",
        };
        const int slotOffsets[3] = {384, 392, 400};
        for (int l = 0; l < 3; ++l) {
            const QByteArray b = readFixtureFile(store(lists[l]));
            const int off = int(e.slot(slotOffsets[l])) * kEntry;
            QVERIFY2(off + kEntry <= b.size(), qPrintable(e.name() + " missing in " + lists[l]));
            // Comparing whole records also proves that each copy carries the final slots of all
            // the lists, not only its own.
            QVERIFY2(b.mid(off, kEntry) == e.raw, qPrintable(e.name() + " differs in " + lists[l]));
            // Counted per file for the size check below: a day list met by 3 entries must be
            // exactly 1404 bytes long.
            ++listed[lists[l]];
        }
    }
    // No list holds anything beyond the master list's entries.
    for (auto it = listed.cbegin(); it != listed.cend(); ++it)
        QCOMPARE(int(QFileInfo(store(it.key())).size()), it.value() * kEntry);
}

// Recomputes from the entries what the counter files must say, since the next file stored takes
// its number and slots from them.
void TestDemoStore::countersMatchTheLists()
{
    const QByteArray cfg = readFixtureFile(store("MYDB/SYS/CFG.SYS"));
    const QByteArray type = readFixtureFile(store("MYDB/SYS/TYPE.SYS"));
    QCOMPARE(cfg.size(), 148);
    QCOMPARE(readFixtureFile(store("MYDB/SYS/DATA.SYS")).size(), 148);
    QCOMPARE(type.size(), 200);
    QCOMPARE(u32At(cfg, 0), 0u);                   // one master list file
    // The plain entry count is right only while file 0 is still in use, that is below 999 entries.
    QCOMPARE(int(u32At(cfg, 4)), m_master.size()); // next master slot
    for (int kind = 1; kind <= 29; ++kind) {
        // Kind 23 has no case in the rule below; the last branch would give it 23 + 7 = 30.
        if (kind == 23)
            continue;
        // Kind 7 uses counter 8, kind 24 counter 25 and kind 25 counter 32. Kind 29 gets 36, the
        // last of the 37 numbers in 148 bytes.
        const int counter = kind <= 22 ? kind + 1 : kind == 24 ? 25 : kind + 7;
        uint32_t next = 0;
        // The counter is one past the highest file number in use, and 0 for a kind without
        // entries. The maximum is taken, not the count, because entries may share a file number.
        for (const Entry &e : ofKind(kind))
            next = qMax(next, e.base().right(8).toUInt() + 1);
        QCOMPARE(u32At(cfg, 4 * counter), next);
        // TYPE.SYS holds 25 pairs of 8 bytes, so kind 24 ends at byte 200 and higher kinds have no
        // pair. The second number of a pair is the next slot.
        if (kind <= 24)
            QCOMPARE(int(u32At(type, 8 * kind + 4)), ofKind(kind).size());
    }
}

// Reads the same lists through the program's own page readers and expects the same bytes in the
// same order as the direct reading.
void TestDemoStore::programReadersListEveryEntry()
{
    QVERIFY(loadStoreSysFilesFor(m_parent));
    QVector<QByteArray> mine;
    for (const Entry &e : m_master)
        mine.append(e.raw);
    QCOMPARE(listing([&](FILE_INFO *d, int c) { return readMasterListPage(m_parent, d, c); }), mine);
    // Start values beyond any real day. Text comparison works here because yyyymmdd sorts in date
    // order.
    QByteArray first = "99999999", last = "00000000";
    for (const Entry &e : m_master) {
        const QByteArray day = e.storedAt().left(10).remove('-').toLatin1();
        first = qMin(first, day);
        last = qMax(last, day);
    }
    for (int kind = 1; kind <= 29; ++kind) {
        if (kind == 23)
            continue;
        QVector<QByteArray> expected;
        for (const Entry &e : ofKind(kind))
            expected.append(e.raw);
        QCOMPARE(listing([&](FILE_INFO *d, int c) { return readTypeListPage(m_parent, d, kind, c); }),
                 expected);
        // The range runs from the first to the last day in the store, so it must return all
        // entries of the kind. A kind without entries must give an empty listing.
        QCOMPARE(listing([&](FILE_INFO *d, int c) {
                     return readTypeDateRangePage(m_parent, d, uint32_t(kind), first.constData(),
                                                  last.constData(), c);
                 }),
                 expected);
    }
}

void TestDemoStore::storePathsAreValid()
{
    for (const Entry &e : m_master) {
        QVERIFY2(isValidStorePath(m_parent, e.storePath()), qPrintable(e.storePath()));
        // For kinds 2 to 6 the stored file is the content itself, so its size is the entry's size.
        // Other kinds keep a settings file of 848 bytes beside their data parts.
        if (e.kind() >= 2 && e.kind() <= 6) {
            QCOMPARE(QFileInfo(store(e.storePath())).size(), qint64(e.size()));
        } else {
            QCOMPARE(QFileInfo(store(e.base() + ".SET")).size(), qint64(848));
        }
        // An event entry has both: the settings file checked above and a stored file of the size
        // the entry gives.
        if (e.kind() == 24)
            QCOMPARE(QFileInfo(store(e.storePath())).size(), qint64(e.size()));
    }
    QCOMPARE(readFixtureFile(store(ofKind(2).value(0).storePath())).size(), 804);
    const QByteArray task = readFixtureFile(store(ofKind(1).value(0).storePath()));
    QCOMPARE(task.size(), 440);
    // The task's measurement flags name the parts it carries.
    const uint32_t flags = u32At(task, 0);
    const Entry t = ofKind(1).value(0);
    // The bit number is the part number for the two parts checked: bit 0 goes with part 0 and its
    // 352-byte records, bit 8 with part 8 and its 800-byte records.
    QVERIFY(flags & 1u);
    QCOMPARE(part(t, 0).size() % 352, 0);
    QVERIFY(flags & (1u << 8));
    QCOMPARE(part(t, 8).size() % 800, 0);
    QVERIFY(!part(t, 8).isEmpty());
}

// One row per data part. The part is the file's extension, so "FLK Pst" is a .001 file, and the
// task rows show the same record sizes as the files of the single kinds.
void TestDemoStore::dataPartsHoldWholeRecords_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<bool>("mayBeEmpty");
    struct Row
    {
        const char *name;
        int kind, part, size;
        // Set for parts that may hold no record; even then the file has to exist.
        bool empty;
    };
    const Row rows[] = {
        {"VAH", 7, 0, 352, false},
        {"DSW", 8, 0, 112, false},
        {"HAR", 9, 0, 15052, false},
        {"IHM", 10, 0, 5116, false},
        {"PEM", 11, 0, 808, false},
        {"UBL", 12, 0, 532, false},
        {"FLK 1min", 13, 0, 28, false},
        {"FLK Pst", 13, 1, 32, false},
        {"FLK Plt", 13, 2, 32, false},
        {"FLK dips", 13, 4, 112, false},
        {"IRS", 14, 0, 112, false},
        {"QLT summary", 15, 0, 800, false},
        {"QLT 1min", 15, 1, 28, false},
        {"QLT Pst", 15, 2, 32, false},
        {"QLT Plt", 15, 3, 32, false},
        {"QLT frequency", 15, 4, 28, false},
        {"QLT dips", 15, 5, 112, false},
        {"QLT events", 15, 6, 32920, false},
        {"QLT event Pst", 15, 7, 32, true},
        {"QLT event Plt", 15, 8, 32, true},
        {"QLT event statistics", 15, 9, 800, false},
        {"QLT event frequency", 15, 10, 28, true},
        {"QLT event block", 15, 11, 32852, false},
        {"TRA", 16, 0, 112, false},
        {"TRG", 17, 0, 244, false},
        {"RWV", 18, 0, 316, false},
        {"RWV samples", 18, 2, 4096, false},
        {"SCR", 22, 0, 614400, false},
        {"EVN block", 24, 1, 32852, false},
        {"EVN waveforms", 24, 2, 16384, false},
        {"ERR meter error", 25, 0, 4340, false},
        {"ERR DC charger", 25, 1, 196, false},
        {"CTB", 26, 0, 60, false},
        {"TSK VAH", 1, 0, 352, false},
        {"TSK harmonics", 1, 2, 15052, false},
        {"TSK power", 1, 4, 808, false},
        {"TSK summary", 1, 8, 800, false},
        {"TSK samples", 1, 22, 4096, false},
        {"TSK events", 1, 16, 32920, false},
    };
    for (const Row &r : rows)
        QTest::newRow(r.name) << r.kind << r.part << r.size << r.empty;
}

void TestDemoStore::dataPartsHoldWholeRecords()
{
    QFETCH(int, kind);
    QFETCH(int, part);
    QFETCH(int, recordSize);
    QFETCH(bool, mayBeEmpty);
    const QVector<Entry> entries = ofKind(kind);
    QVERIFY(!entries.isEmpty());
    for (const Entry &e : entries) {
        // Only event entries stored as .001 have the block and waveform parts tested here.
        if (e.kind() == 24 && !e.storePath().endsWith("001"))
            continue;
        const QByteArray b = this->part(e, part);
        // Checked separately because an empty file and one that cannot be read would both pass the
        // remainder test below.
        QVERIFY2(
            QFileInfo::exists(store(e.base() + QStringLiteral(".%1").arg(part, 3, 10, QLatin1Char('0')))),
            qPrintable(e.name()));
        QCOMPARE(b.size() % recordSize, 0);
        if (!mayBeEmpty)
            QVERIFY2(!b.isEmpty(), qPrintable(e.name()));
    }
}

// Checks paging first, then the layout of a record: three blocks of 112 bytes, in which a phase
// takes 24 bytes with voltage, current, peak and crest factor in its first four floats.
void TestDemoStore::vahRecordFields()
{
    const Entry e = ofKind(7).value(0); // the store's own wiring, code 2, is stored first
    QCOMPARE(e.name(), QStringLiteral("VAH-0305"));
    // The wiring code lies 4 bytes into the section of the settings file that starts at 232.
    QCOMPARE(int(u32At(readFixtureFile(store(e.base() + ".SET")), 232 + 4)), 2);
    QVector<VahRecord> page;
    uint64_t fileBytes = 0, pageBytes = 0;
    // A page holds 600 records, so page 1 has the remaining 720 - 600 = 120 and begins with record
    // 600 of the file.
    QCOMPARE(readVahRecords(m_parent, e.info(), page, 1, 0, fileBytes, pageBytes), 120);
    QCOMPARE(fileBytes, uint64_t(720 * 352));
    QCOMPARE(int(e.size()), 720 * 352);
    QCOMPARE(bytesOf(page.at(0)), part(e, 0).mid(600 * 352, 352));
    page.clear();
    QCOMPARE(readVahRecords(m_parent, e.info(), page, 0, 0, fileBytes, pageBytes), 600);
    QByteArray b;
    for (const VahRecord &r : page)
        b += bytesOf(r);
    // Family 2: Max, Avg and Min blocks at 0, 112 and 224; phase A at +4, N at +76.
    QCOMPARE(stamp(b, 344), m_options.start.addSecs(10));
    // A record is stamped at the end of its interval, so the first says 10 s after the start and
    // the second 20 s. The stamp fills the last 8 of the 352 bytes.
    QCOMPARE(stamp(b, 352 + 344), m_options.start.addSecs(20));
    for (int block : {0, 112, 224})
        QVERIFY(qAbs(f32(b, block) - 50.0f) < 0.1f);
    // Phase A voltage of the three blocks: 0 + 4, 112 + 4 and 224 + 4.
    const float uMax = f32(b, 4), uAvg = f32(b, 116), uMin = f32(b, 228);
    QVERIFY(uMax >= uAvg && uAvg >= uMin);
    QVERIFY(uAvg > 200 && uAvg < 240);
    // A pure sine has a crest factor of the square root of 2; the small harmonics of the demo
    // signal move it only slightly.
    QVERIFY(qAbs(f32(b, 116 + 12) - 1.414f) < 0.02f);                // voltage crest factor
    QVERIFY(qAbs(f32(b, 116 + 8) - uAvg * f32(b, 116 + 12)) < 0.5f); // peak = RMS x CF
    QVERIFY(f32(b, 116 + 4) > 10);                                   // current of A
    QVERIFY(f32(b, 112 + 76) < 5);                                   // neutral voltage
}

void TestDemoStore::harmonicRecordFields()
{
    QVector<HarmonicRecord> page;
    uint64_t fileBytes = 0, pageBytes = 0;
    // Harmonic records cover ten minutes, so 7200 s give 12.
    QCOMPARE(readHarmonicRecords(m_parent, ofKind(9).value(0).info(), page, 0, 0, fileBytes, pageBytes), 12);
    const QByteArray b = bytesOf(page.at(0));
    // Family 2 average block at 5012: channel A voltage orders from 5012 + 12.
    const int avg = 5012;
    QVERIFY(qAbs(f32(b, avg) - 50.0f) < 0.1f);
    // The voltage fundamental, order 1, is therefore at 5012 + 12 + 4 = 5028.
    const auto order = [&](int h) { return f32(b, avg + 12 + 4 * h); };
    QVERIFY(order(1) > 200 && order(1) < 240);
    QVERIFY(order(5) > order(3) && order(3) > order(7) * 0.5f);
    QVERIFY(order(3) > order(2) && order(5) > order(4)); // odd orders stronger
    QVERIFY(order(25) < order(5));
    const float thd = f32(b, avg + 420);
    QVERIFY(thd > 1 && thd < 6);
    double sum = 0;
    for (int h = 2; h <= 50; ++h)
        sum += double(order(h)) * order(h);
    // Recomputes the distortion from orders 2 to 50 and compares it with the stored value, so the
    // record must agree with itself. With a fundamental of 220 V and 6.6 V of harmonics it is 3
    // percent.
    QVERIFY(qAbs(100 * std::sqrt(sum) / order(1) - thd) < 0.01);
    QVERIFY(f32(b, avg + 12 + 416 + 4) > 1); // current fundamental
    // The end of the first ten minutes, in the last 8 bytes of the record.
    QCOMPARE(stamp(b, 15044), m_options.start.addSecs(600));
}

void TestDemoStore::pqSummaryRecordFields()
{
    QVector<PQSummaryRecord> page;
    uint64_t fileBytes = 0, pageBytes = 0;
    QCOMPARE(readPQSummaryRecords(m_parent, ofKind(15).value(0).info(), page, 0, 0, fileBytes, pageBytes),
             12);
    for (int r = 0; r < 12; ++r) {
        const QByteArray rec = bytesOf(page.at(r));
        // Record 0 ends at 600 s and record 11 at 7200 s, the end of the recording.
        QCOMPARE(stamp(rec, 792), m_options.start.addSecs(600 * (r + 1)));
        QCOMPARE(stamp(rec, 776), stamp(rec, 792));
        const float ua = f32(rec, 40);
        QVERIFY(ua > 200 && ua < 240);
        // Relative to a nominal 220 V: 222.2 V is a deviation of 1 percent.
        QVERIFY(qAbs(f32(rec, 72) - (ua - 220) / 220 * 100) < 0.01f); // deviation, percent
        QVERIFY(f32(rec, 396) > 1 && f32(rec, 396) < 7);              // voltage THD of A
        QVERIFY(f32(rec, 744) < 2);                                   // voltage unbalance
        QVERIFY(f32(rec, 84 + 4 * 1) > 200);                          // fundamental of A
    }
}

void TestDemoStore::measureEventPartTimes_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<int>("stampAt");
    QTest::newRow("short-term flicker") << 7 << 32 << 16;
    QTest::newRow("long-term flicker") << 8 << 32 << 16;
    QTest::newRow("statistics") << 9 << 800 << 776;
    QTest::newRow("frequency") << 10 << 28 << 12;
}

// The limit records of a measurement's event parts carry their time where an
// event file's records do; the 8 bytes after each record repeat it.
void TestDemoStore::measureEventPartTimes()
{
    QFETCH(int, part);
    QFETCH(int, recordSize);
    QFETCH(int, stampAt);
    const QDateTime start = m_options.start;
    const QDateTime end = start.addSecs(m_options.durationSeconds);
    int records = 0;
    for (const Entry &e : ofKind(15)) {
        const QByteArray b = this->part(e, part);
        for (int off = 0; off + recordSize <= b.size(); off += recordSize, ++records) {
            const QByteArray rec = b.mid(off, recordSize);
            const QDateTime t = stamp(rec, stampAt);
            // A stamp marks the end of an interval, so it lies after the start and may equal the
            // end.
            QVERIFY2(t.isValid() && t > start && t <= end, qPrintable(t.toString()));
            QCOMPARE(stamp(rec, recordSize - 8), t);
        }
    }
    // Guards against a loop that checked nothing. Long-term flicker is left out because its part
    // may be empty here.
    if (part != 8)
        QVERIFY(records > 0);
}

// Reads the blocks in the order minimum at 532, average at 268 and maximum at 4, with the energy
// 176 bytes into each. Within a record the counter must rise from minimum to maximum.
void TestDemoStore::energyCountersOnlyGrow()
{
    const QByteArray b = part(ofKind(11).value(0), 0);
    QCOMPARE(b.size(), 120 * 808);
    float last = 0;
    for (int r = 0; r < 120; ++r) {
        const int rec = 808 * r;
        const float minimum = f32(b, rec + 532 + 176), average = f32(b, rec + 268 + 176),
                    maximum = f32(b, rec + 4 + 176);
        // A record may start where the previous one ended, but not below it.
        QVERIFY(minimum >= last && average > minimum && maximum > average);
        last = maximum;
        // Apparent power is U x I of the phase.
        QVERIFY(qAbs(f32(b, rec + 268 + 64) - f32(b, rec + 268) * f32(b, rec + 268 + 4)) < 1.0f);
    }
}

void TestDemoStore::meterErrorsAndEvents()
{
    // The meter errors are stored high word first; the program's reader restores them.
    QVector<MeterErrorRecord> errors;
    uint64_t fileBytes = 0, pageBytes = 0;
    QCOMPARE(readMeterErrorRecords(m_parent, ofKind(25).value(0).info(), errors, 0, 0, fileBytes, pageBytes),
             60);
    for (const MeterErrorRecord &r : errors) {
        // Copied out of the packed record: a reference to them would be misaligned.
        double value1, value2;
        std::memcpy(&value1, reinterpret_cast<const char *>(&r) + offsetof(MeterErrorRecord, value1), 8);
        std::memcpy(&value2, reinterpret_cast<const char *>(&r) + offsetof(MeterErrorRecord, value2), 8);
        // At least one value must differ from 0, or a record left unfilled would pass.
        QVERIFY(qAbs(value1) < 1 && qAbs(value2) < 1 && (value1 != 0 || value2 != 0));
    }
    // Each dip, swell or interruption gives an event block whose first event is on an affected phase.
    int blocks = 0;
    for (const Entry &e : ofKind(24)) {
        if (!e.storePath().endsWith(".001"))
            continue;
        const QByteArray block = readFixtureFile(store(e.storePath()));
        QCOMPARE(block.size(), 32852);
        const uint32_t count = u32At(block, 4), type = u32At(block, 16);
        QVERIFY(count >= 1 && count <= 3);
        // Exactly one type bit may be set: 8 & 7 is 0, while 12 & 11 is 8. Zero has to be excluded
        // separately because it passes the same test.
        QVERIFY(type != 0 && (type & (type - 1)) == 0);
        QCOMPARE(int(u32At(block, 848)), 300);
        QCOMPARE(part(e, 2).size(), int(count) * 16384); // one waveform per event, family 2
        ++blocks;
    }
    // The number of disturbances the generator places with m_options; it changes if they do.
    QCOMPARE(blocks, 11);
}

// Takes the records of the dip file one by one and finds the same disturbance in the event block,
// the VAH record and the waveform. They are matched by exact time, so the kinds must use identical
// stamps.
void TestDemoStore::disturbancesAgreeAcrossKinds()
{
    QHash<QDateTime, Entry> eventsByTime;
    for (const Entry &e : ofKind(24))
        if (e.storePath().endsWith(".001"))
            eventsByTime.insert(stamp(readFixtureFile(store(e.storePath())), 8), e);
    const QByteArray dips = part(ofKind(8).value(0), 0);
    const QByteArray vah = part(ofKind(7).value(0), 0);
    // Without enough dip records the loop below would prove little.
    QVERIFY(dips.size() >= 5 * 112);
    for (int off = 0; off < dips.size(); off += 112) {
        const QDateTime when = stamp(dips, off + 104);
        QVERIFY2(eventsByTime.contains(when), qPrintable(when.toString()));
        const Entry event = eventsByTime.value(when);
        const QByteArray block = readFixtureFile(store(event.storePath()));
        const uint32_t type = u32At(block, 16);
        // The type bits come in groups of three, one bit per phase, with swells from bit 6 on. Bit
        // 7 is a swell on phase 7 % 3 = 1, which is B.
        const int bit = qCountTrailingZeroBits(type);
        QVERIFY(bit < 9); // a dip, interruption or swell
        const int phase = bit % 3;
        const bool swell = bit >= 6;
        const float level = f32(block, 20) / 100; // residual voltage, percent of nominal
        // The dip record's minimum (or maximum), the VAH record of that second, the waveform.
        const float extreme = f32(dips, off + (swell ? 0 : 32) + 4 * phase);
        QVERIFY(qAbs(extreme / 220 - level) < 0.05f);
        // Division rounds down to the interval that contains the moment: 95 s after the start at
        // 10 s intervals is record 9, covering 90 to 100 s.
        const int record = int(m_options.start.secsTo(when) / m_options.intervalSeconds);
        const QByteArray r = vah.mid(352 * record, 352);
        // A short disturbance hardly moves the average, so it must show as a maximum or minimum
        // more than 3 percent away from it.
        const float avg = f32(r, 116 + 24 * phase);
        if (swell)
            QVERIFY(f32(r, 4 + 24 * phase) > avg * 1.03f);
        else
            QVERIFY(f32(r, 228 + 24 * phase) < avg * 0.97f);
        // The first waveform has eight channels of 2048 bytes, 1024 samples of 16 bits each, and
        // the phase voltages come first.
        const QByteArray wave = part(event, 2).mid(0, 16384).mid(2048 * phase, 2048);
        const auto peak = [&](int from, int to) {
            int best = 0;
            // Reads four bytes and keeps the lower two as a signed sample. The highest sample used
            // is 499, so the read stays inside the channel.
            for (int s = from; s < to; ++s)
                best = qMax(best, qAbs(int(int16_t(u32At(wave, 2 * s) & 0xffff))));
            return best;
        };
        // The first 256 samples are the undisturbed signal. Dividing by their peak cancels the
        // sample scale, so the ratio can be compared with the residual voltage directly.
        const double ratio = double(peak(300, 500)) / peak(0, 256); // two cycles before, then in the event
        QVERIFY2(qAbs(ratio - level) < 0.08, qPrintable(QString::number(ratio)));
    }
}

void TestDemoStore::onePerWiringFamily()
{
    QStringList codes;
    for (const Entry &e : ofKind(7)) {
        const QByteArray set = readFixtureFile(store(e.base() + ".SET"));
        const int code = int(u32At(set, 232 + 4));
        codes << QString::number(code);
        // Record size stays 352 whatever the family; the layout follows the wiring code.
        QCOMPARE(part(e, 0).size() % 352, 0);
        if (code == 8)
            QVERIFY(qAbs(f32(part(e, 0), 28 + 4) - 220) < 20); // family 8: avg block at 28
    }
    // Sorted as text, which is also numeric order because the codes have one digit.
    codes.sort();
    QCOMPARE(codes.join(','), QStringLiteral("0,2,7,8,9"));
}

// Generates a second store with three deliberately damaged entries and checks that the other
// entries keep valid paths.
void TestDemoStore::badInputsOnRequest()
{
    demo::Options o = m_options;
    o.parentFolder = m_dir.path() + "/bad/";
    o.vahPerWiringFamily = false;
    o.badInputs = true;
    QVERIFY(demo::generateDemoStore(o));
    int bad = 0;
    for (const Entry &e : entriesOf(o.parentFolder + "MYDB/SYS/00000000.CFG")) {
        const QString set = o.parentFolder + e.base() + ".SET";
        if (e.name() == "BAD-PATH") {
            QVERIFY(!isValidStorePath(o.parentFolder, e.storePath()));
            ++bad;
            // The checks below build file names from the store path, which this entry does not
            // have in valid form.
            continue;
        }
        QVERIFY(isValidStorePath(o.parentFolder, e.storePath()));
        if (e.name() == "BAD-NOSET") {
            QVERIFY(!QFileInfo::exists(set));
            ++bad;
        } else if (e.name() == "BAD-TRUNC") {
            // The part file is cut in the middle of a harmonic record, so its size is no multiple
            // of 15052.
            QVERIFY(QFileInfo(o.parentFolder + e.base() + ".000").size() % 15052 != 0);
            ++bad;
        }
    }
    // Without this count a store that lacks the damaged entries would pass.
    QCOMPARE(bad, 3);
}

// The settings keep the nominal voltage of the secondary side, while the records hold primary
// values: 57.7 V times a ratio of 100 is 5770 V, stored as 5.77.
void TestDemoStore::behindAPotentialTransformer()
{
    demo::Options o;
    o.parentFolder = m_dir.path() + "/pt/";
    o.durationSeconds = 3600;
    o.intervalSeconds = 3;
    o.wiringCode = 4;
    o.nominalVoltage = 57.7;
    QVERIFY(demo::generateDemoStore(o));
    const QByteArray set = readFixtureFile(o.parentFolder + "MYDB/DATA/00000007/00000000.SET");
    QCOMPARE(int(u32At(set, 232 + 4)), 4);
    QCOMPARE(f32(set, 232 + 12), 57.7f);
    QCOMPARE(f32(set, 232 + 140), 100.0f); // PT ratio: the views label voltages in kV
    const QByteArray vah = readFixtureFile(o.parentFolder + "MYDB/DATA/00000007/00000000.000");
    // One record per interval: 3600 / 3 = 1200.
    QCOMPARE(vah.size(), 1200 * 352);
    // Family 4: average block at 76, phase A from 80; 5.77 kV primary.
    QVERIFY(qAbs(f32(vah, 80) - 5.77f) < 0.3f);
}

void TestDemoStore::phasorsTurnAsTheDialDraws_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("channels"); // voltage and current pairs of a waveform statistics block
    QTest::addColumn<int>("phases");   // the phasors the dial draws: A; A and B; or A, B and C
    const struct
    {
        // The number of channels moves the angles in the waveform statistics record; the number of
        // phases limits which angles are compared.
        int code, channels, phases;
    } rows[] = {{0, 3, 3}, {1, 3, 3}, {2, 4, 3}, {3, 4, 3}, {4, 3, 3},
                {5, 4, 3}, {6, 3, 3}, {7, 2, 1}, {8, 1, 1}, {9, 3, 2}};
    for (const auto &r : rows)
        QTest::addRow("wiring %d", r.code) << r.code << r.channels << r.phases;
}

// The dial draws an angle clockwise from voltage A, as the analyser records
// it: Ub at 120, Uc at 240, each current a lag clockwise of its voltage. The
// waveform statistics, unbalance and meter-error records give it the angles
// Ia, Ib, Ic, Ub, Uc at 4-byte steps.
void TestDemoStore::phasorsTurnAsTheDialDraws()
{
    QFETCH(int, code);
    QFETCH(int, channels);
    QFETCH(int, phases);
    demo::Options o;
    o.parentFolder = m_dir.path() + QStringLiteral("/wiring%1/").arg(code);
    o.durationSeconds = 1200;
    o.intervalSeconds = 60;
    o.screenshots = 0;
    o.wiringCode = code;
    QVERIFY(demo::generateDemoStore(o));
    const struct
    {
        // Only the first offset depends on the wiring: 3 channels put the angles at 68 + 24 + 4 =
        // 96, 4 channels at 104. The unbalance record has them at 172 + 108 = 280 and the
        // meter-error record at 36.
        int kind, recordSize, firstAngle;
    } kinds[] = {{18, 316, 68 + 8 * channels + 4}, {12, 532, 172 + 4 * 27}, {25, 4340, 36}};
    // From `from` clockwise to `to`, in [0, 360).
    const auto turn = [](double from, double to) {
        // fmod keeps the sign of the difference, so a turn from 240 to 10 gives -230 and needs 360
        // added to become 130.
        const double d = std::fmod(to - from, 360.0);
        return d < 0 ? d + 360 : d;
    };
    for (const auto &k : kinds) {
        FILE_INFO page[40];
        QVERIFY(readTypeListPage(o.parentFolder, page, k.kind, 0) > 0);
        const QByteArray b = readFixtureFile(dataPartPath(o.parentFolder, page[0], 0));
        // At least one full record, or the loop below would not run.
        QVERIFY(b.size() >= k.recordSize);
        for (int off = 0; off + k.recordSize <= b.size(); off += k.recordSize) {
            float a[5];
            for (int i = 0; i < 5; ++i) {
                a[i] = f32(b, off + k.firstAngle + 4 * i);
                // The range is checked for all five angles, including those of phases the dial
                // does not draw.
                QVERIFY2(a[i] >= 0 && a[i] < 360, qPrintable(QString::number(a[i])));
            }
            // Voltage A is the reference and is not among the five stored angles, so it is set to
            // 0 here.
            const float voltage[3] = {0, a[3], a[4]};
            const QString where = QStringLiteral("kind %1, record %2").arg(k.kind).arg(off / k.recordSize);
            for (int p = 0; p < phases; ++p) {
                QVERIFY2(qAbs(voltage[p] - 120 * p) < 2, qPrintable(where));
                const double lag = turn(voltage[p], a[p]);
                // A current ahead of its voltage would turn up as a lag close to 360 and fail.
                QVERIFY2(lag > 0 && lag < 90, qPrintable(where));
            }
        }
    }
}

// Copies the options and changes only the folder. The master lists can be equal because store
// paths are kept relative to the parent folder.
void TestDemoStore::sameSeedSameStore()
{
    demo::Options o = m_options;
    o.parentFolder = m_dir.path() + "/again/";
    QVERIFY(demo::generateDemoStore(o));
    for (const char *f : {"MYDB/SYS/00000000.CFG", "MYDB/SYS/CFG.SYS", "MYDB/DATA/00000007/00000000.000",
                          "MYDB/DATA/00000015/00000000.000", "MYDB/DATA/00000022/00000000.000"})
        QVERIFY2(readFixtureFile(o.parentFolder + f) == readFixtureFile(store(f)), qPrintable(f));
}

// Generates into the folder of the shared store: the call must fail with a message and leave the
// master list as it was.
void TestDemoStore::refusesAnExistingStore()
{
    const QByteArray before = readFixtureFile(store("MYDB/SYS/00000000.CFG"));
    demo::Summary s;
    QVERIFY(!demo::generateDemoStore(m_options, &s));
    QVERIFY(!s.error.isEmpty());
    QCOMPARE(readFixtureFile(store("MYDB/SYS/00000000.CFG")), before);
}

void TestDemoStore::parentPathFile()
{
    const QString file = m_dir.path() + "/run/parentPath.dat";
    // The folder "run" does not exist yet, so the call has to create it. The path is given without
    // its final slash, which the file must contain.
    QVERIFY(demo::writeParentPathFile(file, m_dir.path() + "/main"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QDataStream in(&f);
    QString path;
    in >> path;
    QCOMPARE(path, QFileInfo(m_dir.path() + "/main").absoluteFilePath() + '/');
    // The file holds one serialized QString and nothing after it.
    QVERIFY(in.atEnd());
}

void TestDemoStore::commandSetsEachRecordCount_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("recordSize");
    QTest::newRow("VAH") << "vah-records" << 7 << 0 << 352;
    QTest::newRow("power-quality summary") << "pq-summary-records" << 15 << 0 << 800;
    QTest::newRow("harmonics") << "spectrum-records" << 9 << 0 << 15052;
    // Harmonics and interharmonics share one option, so it has to set the count of both kinds.
    QTest::newRow("interharmonics") << "spectrum-records" << 10 << 0 << 5116;
    QTest::newRow("power and energy") << "power-records" << 11 << 0 << 808;
    QTest::newRow("waveform statistics") << "wave-records" << 18 << 0 << 316;
    // The samples have a count of their own, separate from the statistics in part 0 of the same
    // entry.
    QTest::newRow("waveform samples") << "waveform-records" << 18 << 2 << 4096;
    QTest::newRow("unbalance") << "unbalance-records" << 12 << 0 << 532;
    QTest::newRow("flicker") << "flicker-records" << 13 << 0 << 28;
    QTest::newRow("trigger") << "trigger-records" << 17 << 0 << 244;
}

// Each count on the command line sizes the file of its kind, as a user who
// wants a large file of that kind asks for it.
void TestDemoStore::commandSetsEachRecordCount()
{
    QFETCH(QString, option);
    QFETCH(int, kind);
    QFETCH(int, part);
    QFETCH(int, recordSize);
    // A new folder for each row, since the generator refuses to write over a store.
    QTemporaryDir dir;
    const QString parent = dir.path() + "/";
    QProcess run;
    run.start(TARN_DEMOSTORE_COMMAND, {"--out", parent, "--duration-seconds", "600", "--" + option, "1234"});
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitCode(), 0);
    FILE_INFO page[40];
    QVERIFY(readTypeListPage(parent, page, kind, 0) > 0);
    // The file must hold exactly the requested records: 1234 of 352 bytes make 434368 bytes for
    // VAH.
    QCOMPARE(QFileInfo(dataPartPath(parent, page[0], uint32_t(part))).size(), qint64(1234) * recordSize);
}

QTEST_MAIN(TestDemoStore)
#include "tst_demostore.moc"
