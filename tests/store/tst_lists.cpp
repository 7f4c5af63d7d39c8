/*
 * Runs Qt Test cases over the store's counter files, its list files and the functions that page
 * through them. The cases work on real files in temporary folders: a store of 1002 entries is
 * built once for the rollover cases, and a small empty store is made anew before every test. The
 * counter tables and their load state are global, so a test that depends on them loads its store
 * first and then often overwrites single counters to imitate drift. Paged readers are driven
 * through one helper that passes 0 to start a listing and 1 to continue it, and the resulting page
 * sizes are compared with expected lists.
 */
#include "store/blockio.h"
#include "store/fileinfo.h"
#include "store/layout.h"
#include "store/storelists.h"
#include "store/textfield.h"
#include "tests/support/bytewriter.h"
#include "tests/support/storefixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>
#include <vector>

// Needed so that the page counts can be a test data column and be read back with QFETCH.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// All live entries of a listing, page by page.
template <typename Read> std::vector<int> pageCounts(Read read, std::vector<FILE_INFO> *all = nullptr)
{
    // The closing 0 is recorded too, so an expected list such as {2, 0} also checks that the
    // listing ends right after its last page.
    std::vector<int> counts;
    FILE_INFO page[40];
    // The reader keeps its position between calls, so only the first call passes 0. The limit of
    // 1000 calls turns a listing that never ends into a failed comparison instead of a hang.
    for (int call = 0; call < 1000; ++call) {
        const int n = read(page, call == 0 ? 0 : 1);
        counts.push_back(n);
        if (n == 0)
            break;
        if (all)
            all->insert(all->end(), page, page + n);
    }
    return counts;
}

// Builds expected page counts: repeat(40, 24, {39, 3, 0}) is 24 full pages, then 39, 3 and the
// final 0.
std::vector<int> repeat(int value, int times, std::vector<int> tail)
{
    std::vector<int> v(size_t(times), value);
    v.insert(v.end(), tail.begin(), tail.end());
    return v;
}

// The path field is measured with a limit, because a path that fills the field has no terminating
// NUL.
QByteArray pathOf(const FILE_INFO &e)
{
    return QByteArray(e.storePath, int(strnlen(e.storePath, sizeof e.storePath)));
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data supplies
// the rows for the test of the same name, and that test runs once for each row.
class TestLists : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void skeletonCountersAre104Bytes();
    void shortCounterFileZeroFillsTheRest();
    void missingCounterFileFailsAndDrawsNothing();
    void saveNeedsCountersOfTheSameStore();

    void dateSlotStartsAtZeroEachDay();
    void typeDateSlotFollowsTheFile_data();
    void typeDateSlotFollowsTheFile();
    void appendsTakeTheRealEnd();
    void fullMasterFileIsNeverAppendedTo();
    void writeStoreEntryContentInPieces_data();
    void writeStoreEntryContentInPieces();
    void writeStoreEntryRejectsHostilePath();

    void masterListRollsOverPast999();
    void masterListOf960GoesOnToTheNextFile_data();
    void masterListOf960GoesOnToTheNextFile();
    void typeListReadsEveryFileOfTheKind();
    void typeListOfMissingFileIsEmpty();
    void deletedPageIsSkipped();
    void kinds25To29HaveTypeListsOfTheirOwn();
    void typeDateSpanWithMissingDays();
    void typeDateSameDay();
    void typeDateSpanWithoutFiles();
    void typeDateInvalidDayEnds();
    void dateRangeOverAllKinds();
    void nameAndRemarkWithoutNul();
    void readPageFromPathZeroFillsTheTail();

    void slotCheck();

private:
    // This store outlives the single tests and is shared by several of them, so a test may load
    // its counters and change them in memory but must not write to its files.
    QTemporaryDir m_bigDir;
    std::unique_ptr<FixtureStore> m_big; // 999 + 3 entries of kind 9
    // Declared before m_store, so on destruction the store object goes first and its folder
    // afterwards.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FixtureStore> m_store;
};

void TestLists::initTestCase()
{
    // With writing on each add switched off, the counter files are written once after the loop
    // instead of 1002 times. Without that final call they would not match the list files.
    m_big.reset(new FixtureStore(m_bigDir.path()));
    m_big->createSkeleton();
    m_big->writeCountersOnAdd = false;
    for (int i = 0; i < 1002; ++i)
        m_big->addEntry(9, "2018-09-13 10:20:30");
    m_big->writeCounters();
}

void TestLists::init()
{
    m_dir.reset(new QTemporaryDir);
    m_store.reset(new FixtureStore(m_dir->path()));
    m_store->createSkeleton();
    // The counter state is global and would otherwise carry over from the test before, together
    // with the store it was loaded from.
    setCounterState(CounterState::Unloaded);
}

void TestLists::skeletonCountersAre104Bytes()
{
    // The tables are filled with a pattern first, so the zeros checked below can only come from
    // the load.
    std::memset(cfgCounterTable, 0xAB, sizeof cfgCounterTable);
    std::memset(dataCounterTable, 0xAB, sizeof dataCounterTable);
    QCOMPARE(loadStoreSysFiles(m_store->parent()), 1);
    for (int i = 0; i < kCounterEntries; ++i) {
        QCOMPARE(cfgCounterTable[i], 0u);
        QCOMPARE(dataCounterTable[i], 0u);
    }
    QCOMPARE(saveStoreSysFiles(m_store->parent()), 1);
    // The skeleton's counter files have 104 bytes. Loading accepts that length, while saving
    // writes the full table, so both files grow to 148 bytes.
    QCOMPARE(m_store->readFile("MYDB/SYS/CFG.SYS"), QByteArray(148, '\0'));
    QCOMPARE(m_store->readFile("MYDB/SYS/DATA.SYS"), QByteArray(148, '\0'));
    QCOMPARE(m_store->readFile("MYDB/SYS/TYPE.SYS"), QByteArray(200, '\0'));
}

void TestLists::shortCounterFileZeroFillsTheRest()
{
    // 104 bytes hold 26 counters of four bytes. Each gets its own value, 100 to 125, so a shifted
    // read would show; the entries from 26 on have no bytes in the file and must become 0.
    ByteWriter cfg(104);
    for (int i = 0; i < 26; ++i)
        cfg.u32(4 * i, 100u + uint32_t(i));
    cfg.writeTo(m_store->path("MYDB/SYS/CFG.SYS"));
    ByteWriter type(200);
    // TYPE.SYS holds a pair of 32-bit numbers for each kind, so kind 9 starts at byte 72: first
    // the number of its current list file, then its counter.
    type.u32(9 * 8, 3).u32(9 * 8 + 4, 17);
    type.writeTo(m_store->path("MYDB/SYS/TYPE.SYS"));
    std::memset(cfgCounterTable, 0xAB, sizeof cfgCounterTable);
    QCOMPARE(loadStoreSysFiles(m_store->parent()), 1);
    for (int i = 0; i < 26; ++i)
        QCOMPARE(cfgCounterTable[i], 100u + uint32_t(i));
    for (int i = 26; i < kCounterEntries; ++i)
        QCOMPARE(cfgCounterTable[i], 0u);
    QCOMPARE(typeFolderTable[9][0], 3u);
    QCOMPARE(typeFolderTable[9][1], 17u);
}

void TestLists::missingCounterFileFailsAndDrawsNothing()
{
    QVERIFY(loadStoreSysFiles(m_store->parent()));
    // A marker value from a load that worked. The failed load below has to clear it, or later
    // calls would go on counting from old numbers.
    cfgCounterTable[8] = 5;
    QVERIFY(QFile::remove(m_store->path("MYDB/SYS/DATA.SYS")));
    QCOMPARE(loadStoreSysFiles(m_store->parent()), 0);
    QCOMPARE(counterState(), CounterState::Failed);
    QCOMPARE(cfgCounterTable[8], 0u); // nothing left from the earlier load
    // In the failed state no number may be handed out: storeFileName returns 0 and leaves the name
    // empty, and the master slot is -1.
    char name[32] = {};
    QCOMPARE(storeFileName(name, 7, 1), 0u);
    QCOMPARE(name[0], '\0');
    QCOMPARE(nextMasterListSlot(), -1);

    FILE_INFO e{};
    e.kind = 7;
    std::strcpy(e.storedAt, "2018-09-13 10:20:30");
    BlockList list;
    list.entry = &e;
    // The writers must refuse as well. The checks at the end show that no list file was created,
    // that the removed counter file did not come back, and that CFG.SYS kept its 104 bytes.
    QCOMPARE(writeStoreEntry(m_store->parent(), &list, 1, true), 0);
    QCOMPARE(addDateListRecord(m_store->parent(), &list), 0);
    QCOMPARE(saveStoreSysFiles(m_store->parent()), 0);
    QVERIFY(!QFile::exists(m_store->path(FixtureStore::masterList(0))));
    QVERIFY(!QFile::exists(m_store->path("MYDB/SYS/DATA.SYS")));
    QCOMPARE(m_store->readFile("MYDB/SYS/CFG.SYS").size(), 104);
}

void TestLists::saveNeedsCountersOfTheSameStore()
{
    // Counters belong to the store they were loaded from. Saving them into another store would
    // overwrite its numbers with foreign ones, so that save returns 0 and leaves the file as it
    // was.
    QTemporaryDir other;
    FixtureStore b(other.path());
    b.createSkeleton();
    QVERIFY(loadStoreSysFiles(m_store->parent()));
    cfgCounterTable[4] = 9;
    QCOMPARE(saveStoreSysFiles(b.parent()), 0);
    QCOMPARE(b.readFile("MYDB/SYS/CFG.SYS"), QByteArray(104, '\0'));
    QCOMPARE(saveStoreSysFiles(m_store->parent() + "/"), 1); // the same folder spelled otherwise
    // Counter 4 lies at byte 16, four bytes for each counter.
    QCOMPARE(u32At(m_store->readFile("MYDB/SYS/CFG.SYS"), 16), 9u);
}

void TestLists::dateSlotStartsAtZeroEachDay()
{
    QVERIFY(loadStoreSysFiles(m_store->parent()));
    // A count left over from another day. No list file exists yet for this date, so the slot is 0
    // and the counter is set back to 0.
    cfgCounterTable[24] = 7;
    int slot = -1, second = -1;
    QVERIFY(dateListSlot(m_store->parent(), "2018-09-13 10:20:30", slot, second));
    QCOMPARE(slot, 0);
    QCOMPARE(second, 0);
    QCOMPARE(cfgCounterTable[24], 0u);
    // The entry is added on disk while the loaded table still says 0. The next slot is 1, which is
    // also what the counter then holds.
    m_store->addEntry(3, "2018-09-13 10:20:30");
    QVERIFY(dateListSlot(m_store->parent(), "2018-09-13 11:00:00", slot, second));
    QCOMPARE(slot, 1);
    QCOMPARE(cfgCounterTable[24], 1u);
}

void TestLists::typeDateSlotFollowsTheFile_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<uint>("counter");
    QTest::addColumn<int>("slot");
    // The counter holds the last slot in use, not the number of entries, so 4 is the value that
    // fits five entries.
    QTest::newRow("counter agrees") << 5 << 4u << 5;
    QTest::newRow("counter behind") << 2 << 4u << 2;
    QTest::newRow("counter ahead") << 7 << 1u << 7;
    QTest::newRow("no file") << 0 << 4u << 0;
}

// The slot is the day file's real end, so a drifted counter can neither
// overwrite an entry nor leave a gap.
void TestLists::typeDateSlotFollowsTheFile()
{
    QFETCH(int, entries);
    QFETCH(uint, counter);
    QFETCH(int, slot);
    for (int i = 0; i < entries; ++i)
        m_store->addEntry(9, "2018-09-13 10:20:30");
    QVERIFY(loadStoreSysFiles(m_store->parent()));
    // For kind 9 the counter of the day file is entry 10 of the data table. After the call it
    // equals the slot handed out.
    dataCounterTable[10] = counter;
    int got = -1, second = -1;
    QVERIFY(typeDateListSlot(m_store->parent(), 9, "2018-09-13 12:00:00", got, second));
    QCOMPARE(got, slot);
    QCOMPARE(dataCounterTable[10], uint32_t(slot));
    QCOMPARE(second, 0);
}

void TestLists::appendsTakeTheRealEnd()
{
    for (int i = 0; i < 3; ++i)
        m_store->addEntry(7, "2018-09-13 10:20:30");
    const QByteArray master = m_store->readFile(FixtureStore::masterList(0));
    // Counters that drifted back to zero.
    QFile::resize(m_store->path("MYDB/SYS/CFG.SYS"), 0);
    // Emptied files still load, since bytes that are not there count as zero. The counters
    // therefore say 0 while each list on disk already has three entries.
    QFile::resize(m_store->path("MYDB/SYS/DATA.SYS"), 0);
    QFile::resize(m_store->path("MYDB/SYS/TYPE.SYS"), 0);
    QVERIFY(loadStoreSysFiles(m_store->parent()));

    FILE_INFO e{};
    e.kind = 7;
    std::strcpy(e.storePath, "MYDB/DATA/00000007/00000050.VAH");
    std::strcpy(e.storedAt, "2018-09-13 10:20:30");
    // Each of the four lists has its own slot. All must come out as 3, the real end of the file,
    // although the counters were zero.
    e.masterSlot = nextMasterListSlot();
    nextTypeListSlot(7, e.typeSlot, e.typeFolder);
    QVERIFY(dateListSlot(m_store->parent(), e.storedAt, e.dateSlot, e.reserved396));
    QVERIFY(typeDateListSlot(m_store->parent(), 7, e.storedAt, e.typeDateSlot, e.reserved404));
    QCOMPARE(e.masterSlot, 3);
    QCOMPARE(e.typeSlot, 3);
    QCOMPARE(e.dateSlot, 3);
    QCOMPARE(e.typeDateSlot, 3);

    e.masterSlot = e.typeSlot = e.dateSlot = e.typeDateSlot = 0; // stale slots must not be written through
    // Writing works out the slots again and stores them back into the entry, which is why e is
    // checked once more after the calls.
    BlockList list;
    list.entry = &e;
    QVERIFY(writeStoreEntry(m_store->parent(), &list, 1, true));
    QVERIFY(addTypeListRecord(m_store->parent(), &list));
    QVERIFY(addDateListRecord(m_store->parent(), &list));
    QVERIFY(addTypeDateListRecord(m_store->parent(), &list));
    QCOMPARE(e.masterSlot, 3);
    QCOMPARE(e.typeDateSlot, 3);
    const QString lists[] = {FixtureStore::masterList(0), FixtureStore::typeList(7, 0),
                             FixtureStore::dateList("2018-09-13"),
                             FixtureStore::typeDateList(7, "2018-09-13")};
    // Each list must now have four records with the new one last. A write through slot 0 would
    // have replaced the first record and left the count at 3.
    for (const QString &l : lists) {
        QCOMPARE(m_store->recordCount(l), 4);
        QCOMPARE(FixtureStore::parse(m_store->readRecord(l, 3)).storePath,
                 QByteArray("MYDB/DATA/00000007/00000050.VAH"));
    }
    // The first three records, 3 * 468 bytes, must be unchanged byte for byte.
    QCOMPARE(m_store->readFile(FixtureStore::masterList(0)).left(3 * 468), master);
}

void TestLists::fullMasterFileIsNeverAppendedTo()
{
    QVERIFY(loadStoreSysFiles(m_big->parent()));
    // For the master list, counter 0 is the number of the current file and counter 1 is one past
    // the last slot handed out. Slot 3 of file 1 therefore leaves them at 1 and 4.
    cfgCounterTable[0] = 0;
    cfgCounterTable[1] = 10; // drifted: file 0 is full on disk
    QCOMPARE(nextMasterListSlot(), 3);
    QCOMPARE(cfgCounterTable[0], 1u);
    QCOMPARE(cfgCounterTable[1], 4u);
    int slot = 0;
    uint32_t folder = 0;
    // The type list follows the same rule: pointed at file 0, which has 999 entries, it moves on
    // to file 1, where slots 0 to 2 are taken.
    typeFolderTable[9][0] = 0;
    typeFolderTable[9][1] = 0;
    nextTypeListSlot(9, slot, folder);
    QCOMPARE(folder, 1u);
    QCOMPARE(slot, 3);
}

void TestLists::writeStoreEntryContentInPieces_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("append");
    // The page buffer holds 40 records of 468 bytes, that is 18720 bytes. A size of 20000 needs a
    // second piece of 1280 bytes, and 18720 fills the buffer exactly.
    QTest::newRow("two pieces") << 20000 << false;
    QTest::newRow("two pieces appended") << 20000 << true;
    QTest::newRow("one full buffer") << 18720 << false;
    QTest::newRow("empty") << 0 << false;
    // With no bytes to write, the append flag still matters: without it the old file must end up
    // empty, with it the 500 old bytes must stay.
    QTest::newRow("empty appended") << 0 << true;
}

// The blocks are written through the page buffer: the first piece with the
// caller's append flag, the rest appended.
void TestLists::writeStoreEntryContentInPieces()
{
    QFETCH(int, size);
    QFETCH(bool, append);
    QByteArray bytes(size, '\0');
    // The pattern repeats only every 256 bytes, so a piece that is repeated, lost or written at
    // the wrong offset changes the result.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    FILE_INFO e{};
    e.kind = 3;
    std::strcpy(e.storePath, "MYDB/SETTING/00000003/00000001.INS");
    // The content is split unevenly: 20000 bytes become blocks of 12000 and 8000, so the end of a
    // block and the end of the buffer do not coincide.
    const uint32_t first = uint32_t(size * 3 / 5);
    Block blocks[2] = {{first, bytes.data()}, {uint32_t(size) - first, bytes.data() + first}};
    BlockList list;
    list.entry = &e;
    list.blocks = blocks;
    list.count = 2;
    // An existing file with other content tells the two modes apart: it is either replaced or
    // continued.
    const QByteArray old(500, 'z');
    writeFixtureFile(m_store->path("MYDB/SETTING/00000003/00000001.INS"), old);
    // Mode 2 writes the blocks to the entry's own path, whereas mode 1, used in the append test,
    // writes the entry into the master list.
    QVERIFY(writeStoreEntry(m_store->parent(), &list, 2, append));
    QCOMPARE(m_store->readFile("MYDB/SETTING/00000003/00000001.INS"), append ? old + bytes : bytes);
}

void TestLists::writeStoreEntryRejectsHostilePath()
{
    QTemporaryDir outside;
    FILE_INFO e{};
    e.kind = 3;
    // The path begins with the usual MYDB/ and then climbs upwards, so looking at the prefix alone
    // would not be enough to refuse it.
    const QByteArray hostile =
        "MYDB/../../" + QDir(m_dir->path()).relativeFilePath(outside.path() + "/x").toLatin1();
    std::strncpy(e.storePath, hostile.constData(), 59);
    char data[4] = {1, 2, 3, 4};
    Block block{4, data};
    BlockList list;
    list.entry = &e;
    list.blocks = &block;
    list.count = 1;
    QCOMPARE(writeStoreEntry(m_store->parent(), &list, 2, false), 0);
    QVERIFY(QDir(outside.path()).entryList(QDir::Files).isEmpty());
}

void TestLists::masterListRollsOverPast999()
{
    std::vector<FILE_INFO> all;
    const auto counts = pageCounts(
        [&](FILE_INFO *page, int c) { return readMasterListPage(m_big->parent(), page, c); }, &all);
    // A file holds 999 entries: 24 pages of 40 make 960, and page 24 has the other 39. A page is
    // not filled up from the next file, so the last 3 entries come on their own.
    QCOMPARE(counts, repeat(40, 24, {39, 3, 0}));
    QCOMPARE(int(all.size()), 1002);
    for (int i = 0; i < 1002; ++i)
        QCOMPARE(pathOf(all[size_t(i)]),
                 ("MYDB/DATA/00000009/" + FixtureStore::eight(uint32_t(i)) + ".HAR").toLatin1());
    // Entry 999 is the first one past the full file, so it has to carry file number 1 and slot 0.
    QCOMPARE(all[999].masterFile, 1u);
    QCOMPARE(all[999].masterSlot, 0);
}

void TestLists::masterListOf960GoesOnToTheNextFile_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<std::vector<int>>("counts");
    // 960 entries end on a page boundary: page 24 is empty, the next file follows.
    QTest::newRow("960") << 960 << repeat(40, 24, {2, 0});
    // A page boundary before page 24 ends the listing there.
    QTest::newRow("920") << 920 << repeat(40, 23, {0});
    // Page 24 has a single entry here, and the two entries of the next file follow as a page of
    // their own.
    QTest::newRow("961") << 961 << repeat(40, 24, {1, 2, 0});
}

void TestLists::masterListOf960GoesOnToTheNextFile()
{
    QFETCH(int, first);
    QFETCH(std::vector<int>, counts);
    // Builds a list file by hand, with only the path set in each record, because entry counts such
    // as 920 followed by a second file would not arise from adding entries one by one. Multiplying
    // the file number by 1000 keeps the paths of the two files apart.
    const auto masterFile = [](int entries, uint32_t number) {
        ByteWriter w(entries * FixtureStore::RecordSize);
        for (int i = 0; i < entries; ++i)
            w.str(i * FixtureStore::RecordSize + FixtureStore::OffStorePath,
                  ("MYDB/DATA/00000007/" + FixtureStore::eight(number * 1000 + uint32_t(i)) + ".VAH")
                      .toLatin1());
        return w;
    };
    QVERIFY(masterFile(first, 0).writeTo(m_store->path(FixtureStore::masterList(0))));
    QVERIFY(masterFile(2, 1).writeTo(m_store->path(FixtureStore::masterList(1))));
    const auto got =
        pageCounts([&](FILE_INFO *page, int c) { return readMasterListPage(m_store->parent(), page, c); });
    QCOMPARE(got, counts);
}

void TestLists::typeListReadsEveryFileOfTheKind()
{
    QVERIFY(loadStoreSysFiles(m_big->parent()));
    QCOMPARE(typeFolderTable[9][0], 1u); // the current file is the second one
    std::vector<FILE_INFO> all;
    const auto counts = pageCounts(
        [&](FILE_INFO *page, int c) { return readTypeListPage(m_big->parent(), page, 9, c); }, &all);
    QCOMPARE(counts, repeat(40, 24, {39, 3, 0}));
    // The first path proves that reading starts at file 0 and not at the current file named by the
    // counters.
    QCOMPARE(pathOf(all.front()), QByteArray("MYDB/DATA/00000009/00000000.HAR"));
    QCOMPARE(pathOf(all.back()), QByteArray("MYDB/DATA/00000009/00001001.HAR"));
    // Other kinds of the same store have no entries.
    FILE_INFO page[40];
    QCOMPARE(readTypeListPage(m_big->parent(), page, 7, 0), 0);
    QCOMPARE(readTypeListPage(m_big->parent(), page, 23, 0), 0);
    QCOMPARE(readTypeListPage(m_big->parent(), page, 30, 0), 0);
}

void TestLists::typeListOfMissingFileIsEmpty()
{
    FILE_INFO page[40];
    // The counters load, but no list file exists for kind 7. Both a first and a continuing call
    // must return 0.
    QVERIFY(loadStoreSysFiles(m_store->parent()));
    QCOMPARE(readTypeListPage(m_store->parent(), page, 7, 0), 0);
    QCOMPARE(readTypeListPage(m_store->parent(), page, 7, 1), 0);
}

void TestLists::deletedPageIsSkipped()
{
    // The first 40 entries and entry 50 are marked deleted, so page 0 has nothing live on it.
    for (int i = 0; i < 85; ++i)
        m_store->addEntry(7, "2018-09-13 10:20:30", i < 40 || i == 50);
    std::vector<FILE_INFO> all;
    const auto counts = pageCounts(
        [&](FILE_INFO *page, int c) { return readMasterListPage(m_store->parent(), page, c); }, &all);
    // An empty page 0 must not be returned as 0, since callers take that as the end. Reading goes
    // on to entries 40 to 79, which give 39 without entry 50, and then 80 to 84, which give 5.
    QCOMPARE(counts, (std::vector<int>{39, 5, 0}));
    QCOMPARE(pathOf(all.front()), QByteArray("MYDB/DATA/00000007/00000040.VAH"));
    // Entries 40 to 49 take the first ten places and 50 is left out, so place 10 holds 51.
    QCOMPARE(pathOf(all[10]), QByteArray("MYDB/DATA/00000007/00000051.VAH"));
    for (const FILE_INFO &e : all)
        QCOMPARE(int(e.deleted), 0);
    const auto typeCounts =
        pageCounts([&](FILE_INFO *page, int c) { return readTypeListPage(m_store->parent(), page, 7, c); });
    QCOMPARE(typeCounts, (std::vector<int>{39, 5, 0}));
}

void TestLists::kinds25To29HaveTypeListsOfTheirOwn()
{
    m_store->addEntry(26, "2018-09-13 10:20:30");
    m_store->addEntry(26, "2018-09-13 10:20:30");
    m_store->addEntry(28, "2018-09-13 10:20:30");
    // TYPE.SYS has 200 bytes, 25 pairs of eight bytes, which covers kinds 0 to 24 only. The copy
    // taken here shows later that saving neither lengthens nor alters the file.
    const QByteArray typeSys = m_store->readFile("MYDB/SYS/TYPE.SYS");
    QVERIFY(loadStoreSysFiles(m_store->parent()));
    const auto counts =
        pageCounts([&](FILE_INFO *page, int c) { return readTypeListPage(m_store->parent(), page, 26, c); });
    QCOMPARE(counts, (std::vector<int>{2, 0}));
    int slot = -1;
    // Starts with a wrong value, so the 0 checked below must have been set by the call.
    uint32_t folder = 9;
    // Kind 26 has two entries on disk and so gets slot 2. Kind 29 has no list file yet and starts
    // at 0.
    nextTypeListSlot(26, slot, folder);
    QCOMPARE(slot, 2);
    QCOMPARE(folder, 0u);
    nextTypeListSlot(29, slot, folder);
    QCOMPARE(slot, 0);
    QVERIFY(saveStoreSysFiles(m_store->parent()));
    QCOMPARE(m_store->readFile("MYDB/SYS/TYPE.SYS"), typeSys); // still 200 bytes, nothing of kinds 25..29
}

void TestLists::typeDateSpanWithMissingDays()
{
    m_store->addEntry(9, "2018-09-13 08:00:00");
    m_store->addEntry(9, "2018-09-13 09:00:00");
    // The only entry of this day is deleted, so the day must be passed over just like the 14th,
    // which has no file for kind 9.
    m_store->addEntry(9, "2018-09-15 09:00:00", true);
    for (int i = 0; i < 45; ++i)
        m_store->addEntry(9, "2018-09-16 09:00:00");
    m_store->addEntry(9, "2018-10-01 09:00:00");
    m_store->addEntry(7, "2018-09-14 09:00:00"); // another kind on the missing day
    std::vector<FILE_INFO> all;
    const auto counts = pageCounts(
        [&](FILE_INFO *page, int c) {
            return readTypeDateRangePage(m_store->parent(), page, 9, "20180913", "20180930", c);
        },
        &all);
    // Each day begins a new page: 2 for the 13th, then 40 and 5 for the 16th. The entry of 1
    // October lies outside the range.
    QCOMPARE(counts, (std::vector<int>{2, 40, 5, 0}));
    for (const FILE_INFO &e : all)
        QCOMPARE(e.kind, 9);
    // Across a month end.
    const auto later = pageCounts([&](FILE_INFO *page, int c) {
        return readTypeDateRangePage(m_store->parent(), page, 9, "20180916", "20181001", c);
    });
    // The 16th gives 40 and 5 again. The walk then has to pass from 30 September to 1 October to
    // find the last entry.
    QCOMPARE(later, (std::vector<int>{40, 5, 1, 0}));
}

void TestLists::typeDateSameDay()
{
    m_store->addEntry(9, "2018-09-13 08:00:00");
    m_store->addEntry(9, "2018-09-13 09:00:00", true);
    m_store->addEntry(9, "2018-09-13 10:00:00");
    m_store->addEntry(9, "2018-09-14 10:00:00");
    const auto counts = pageCounts([&](FILE_INFO *page, int c) {
        return readTypeDateRangePage(m_store->parent(), page, 9, "20180913", "20180913", c);
    });
    // Both ends of the range are included, so an equal first and last day still reads that day.
    // The deleted entry and the one of the 14th do not count.
    QCOMPARE(counts, (std::vector<int>{2, 0}));
}

void TestLists::typeDateSpanWithoutFiles()
{
    m_store->addEntry(9, "2018-09-20 08:00:00");
    const auto counts = pageCounts([&](FILE_INFO *page, int c) {
        return readTypeDateRangePage(m_store->parent(), page, 9, "20180901", "20180910", c);
    });
    // Ten days without a file must not yield ten empty pages: the very first call runs through
    // them and returns 0.
    QCOMPARE(counts, (std::vector<int>{0}));
}

void TestLists::typeDateInvalidDayEnds()
{
    m_store->addEntry(9, "2018-09-20 08:00:00");
    FILE_INFO page[40];
    // A first day that is not a date, by its month or by its letters, gives an empty listing at
    // once.
    QCOMPARE(readTypeDateRangePage(m_store->parent(), page, 9, "20181301", "20181331", 0), 0);
    QCOMPARE(readTypeDateRangePage(m_store->parent(), page, 9, "2018ab01", "20181231", 0), 0);
    // An impossible last day does not empty the listing. The entry of 20 September is still
    // returned, and the next call ends it.
    QCOMPARE(readTypeDateRangePage(m_store->parent(), page, 9, "20180901", "20181301", 0), 1);
    QCOMPARE(readTypeDateRangePage(m_store->parent(), page, 9, "20180901", "20181301", 1), 0);
}

void TestLists::dateRangeOverAllKinds()
{
    m_store->addEntry(9, "2018-09-13 08:00:00");
    m_store->addEntry(3, "2018-09-13 09:00:00");
    m_store->addEntry(7, "2018-09-15 09:00:00");
    m_store->addEntry(7, "2018-09-17 09:00:00");
    const auto counts = pageCounts([&](FILE_INFO *page, int c) {
        return readDateRangePage(m_store->parent(), page, "20180913", "20180916", c);
    });
    // Day lists mix the kinds, so kinds 9 and 3 share the page of the 13th. The 15th follows with
    // 1, and the 17th is past the end.
    QCOMPARE(counts, (std::vector<int>{2, 1, 0}));
}

void TestLists::nameAndRemarkWithoutNul()
{
    FixtureEntry wanted;
    wanted.kind = 7;
    wanted.name = "ABCDEFGHIJKL";         // all 12 bytes, no NUL
    wanted.remark = QByteArray(225, 'r'); // all 225 bytes, no NUL
    wanted.modified = "2018-09-13 10:20:30";
    m_store->addEntry(wanted);
    FILE_INFO page[40];
    QCOMPARE(readMasterListPage(m_store->parent(), page, 0), 1);
    // The field size is passed along because nothing else marks the end: a read up to the next NUL
    // would run on into the fields behind it.
    QCOMPARE(decodeGbkField(page[0].name, sizeof page[0].name), QStringLiteral("ABCDEFGHIJKL"));
    QCOMPARE(decodeGbkField(page[0].remark, sizeof page[0].remark), QString(225, 'r'));
    QCOMPARE(page[0].kind, 7);
    QCOMPARE(int(page[0].origin), 1);
}

void TestLists::readPageFromPathZeroFillsTheTail()
{
    QByteArray bytes;
    // The bytes run from 1 to 80 and are never 0, so zero filling cannot be mistaken for file
    // content.
    for (int i = 0; i < 10 * 8; ++i)
        bytes.append(char(i + 1));
    bytes.append("xyz"); // a trailing partial record
    const QString path = m_store->path("records.bin");
    writeFixtureFile(path, bytes);
    char buf[4 * 8];
    // Arguments are page 1, four records to a page, eight bytes to a record: the read starts at
    // byte 32 and covers 32 bytes.
    QCOMPARE(readPageFromPath(path, buf, 1, 4, 8), 4);
    QCOMPARE(QByteArray(buf, 32), bytes.mid(32, 32));
    std::memset(buf, 0x55, sizeof buf);
    // Page 2 starts at byte 64 of 83, leaving 19 bytes. Only the two whole records are counted,
    // but the three odd bytes are copied too, and the other 13 bytes of the buffer are cleared.
    QCOMPARE(readPageFromPath(path, buf, 2, 4, 8), 2);
    QCOMPARE(QByteArray(buf, 19), bytes.mid(64, 19));
    QCOMPARE(QByteArray(buf + 19, 13), QByteArray(13, '\0'));
    std::memset(buf, 0x55, sizeof buf);
    QCOMPARE(readPageFromPath(path, buf, 3, 4, 8), 0); // past the end
    QCOMPARE(QByteArray(buf, 32), QByteArray(32, '\0'));
    std::memset(buf, 0x55, sizeof buf);
    // A missing file behaves like a page past the end: the count is 0 and the old buffer content
    // is wiped, so a caller cannot pick up records from an earlier read.
    QCOMPARE(readPageFromPath(m_store->path("missing.bin"), buf, 0, 4, 8), 0);
    QCOMPARE(QByteArray(buf, 32), QByteArray(32, '\0'));
    // A record size of zero gives 0 records even though the file exists and has data.
    QCOMPARE(readPageFromPath(path, buf, 0, 4, 0), 0);
}

void TestLists::slotCheck()
{
    const FixtureEntry a = m_store->addEntry(7, "2018-09-13 10:20:30");
    const FixtureEntry b = m_store->addEntry(7, "2018-09-13 10:20:31");
    FILE_INFO e;
    // The entry is filled from the raw bytes of a's record, so it can be compared with what lies
    // in the list file.
    std::memcpy(&e, FixtureStore::record(a).constData(), sizeof e);
    const QString master = m_store->path(FixtureStore::masterList(0));
    QCOMPARE(entryListPath(m_store->parent(), e, StoreList::Master), master);
    QCOMPARE(entryListPath(m_store->parent(), e, StoreList::TypeDate),
             m_store->path(FixtureStore::typeDateList(7, "2018-09-13")));
    // A slot only counts if the record found there is this very entry. Another entry in the slot,
    // a slot past the end and a negative slot all give false.
    QVERIFY(listSlotHolds(master, 0, e));
    QVERIFY(!listSlotHolds(master, 1, e)); // b lies there
    QVERIFY(!listSlotHolds(master, 2, e)); // past the end
    QVERIFY(!listSlotHolds(master, -1, e));
    // Kind 23 has no type list, which shows as an empty path that callers have to expect.
    e.kind = 23;
    QVERIFY(entryListPath(m_store->parent(), e, StoreList::Type).isEmpty());
    Q_UNUSED(b);
}

// This main creates no application object, so the tests must not rely on one or on an event loop.
QTEST_APPLESS_MAIN(TestLists)
#include "tst_lists.moc"
