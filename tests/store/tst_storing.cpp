/*
 * Checks how entries and their content files are stored, registered, overwritten, renamed and
 * deleted in a store on disk. Before a test runs, `init` builds a new store in a temporary folder
 * and drops the counters held in memory. A test then prepares records or files through
 * `FixtureStore`, calls the function under test with a `FILE_INFO` and often a `BlockList`, and
 * compares return value, caller's entry, content files, list records and counter files. An entry
 * has a record in four lists, so success is read back from the lists, while a refusal must leave
 * files and counters as they were.
 */
#include "store/fileinfo.h"
#include "store/layout.h"
#include "store/storelists.h"
#include "store/storing.h"
#include "store/textfield.h"
#include "tests/support/bytewriter.h"
#include "tests/support/storefixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>

namespace {

// The bytes climb by 31 from the seed and wrap at 256: seed 1 gives 1, 32, 63, 94. Because
// neighbouring bytes and neighbouring seeds differ, a shifted, swapped or repeated block shows up
// in a comparison.
QByteArray pattern(int size, int seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(i * 31 + seed);
    return b;
}

// A new entry as the save dialog fills it.
FILE_INFO newEntry(int kind, const char *name, const char *modified = "2018-09-13 10:20:30")
{
    // The record is cleared first, so the path, the slots and `storedAt` start out empty and a
    // test can tell what the call filled in. Clearing also makes comparisons of whole records by
    // bytes meaningful.
    FILE_INFO e;
    std::memset(&e, 0, sizeof e);
    e.kind = kind;
    setEntryText(e.name, sizeof e.name, name);
    setEntryText(e.modified, sizeof e.modified, modified);
    // Origin 3 may be rewritten; the tests of protected entries use origin 2 instead.
    e.origin = 3;
    return e;
}

// Gives the in-memory form of a fixture record, as a list reader would hand it out. It reflects
// `f` and not the disk, so after a change in the store it serves as an outdated copy.
FILE_INFO asEntry(const FixtureEntry &f)
{
    FILE_INFO e;
    std::memcpy(&e, FixtureStore::record(f).constData(), sizeof e);
    return e;
}

// The length is bounded by the field, so a path that fills it without a terminating zero byte is
// still read within the record.
QByteArray pathOf(const FILE_INFO &e)
{
    return QByteArray(e.storePath, int(strnlen(e.storePath, sizeof e.storePath)));
}

// Content of a stored file built from blocks of the given sizes.
struct Content
{
    // Each block takes the next seed, so two blocks of equal size still differ. Sizes 104, 104 and
    // 24 give 232 bytes with the blocks at offsets 0, 104 and 208.
    explicit Content(std::initializer_list<int> sizes, int seed = 1)
    {
        for (int s : sizes)
            bytes += pattern(s, seed++);
        // The pointers are taken in a second pass because appending to `bytes` may move its
        // buffer; pointers taken during the first loop could dangle.
        int offset = 0;
        for (int s : sizes) {
            blocks.push_back({uint32_t(s), bytes.data() + offset});
            offset += s;
        }
    }
    // The list borrows everything: the entry from the caller, the block array and its bytes from
    // this object. Both must outlive the list, and later changes to the entry are seen through it.
    BlockList list(FILE_INFO *entry)
    {
        BlockList l;
        l.entry = entry;
        l.blocks = blocks.data();
        l.count = int(blocks.size());
        return l;
    }
    QByteArray bytes;
    std::vector<Block> blocks;
};

// The order is master, type, date, type and date; tests that pair the lists with slots rely on it.
// A day without a time is enough in `storedAt`, since the date lists are kept by day.
QStringList listsOf(const FixtureEntry &f)
{
    return {FixtureStore::masterList(f.masterFile), FixtureStore::typeList(f.kind, f.typeFolder),
            FixtureStore::dateList(f.storedAt), FixtureStore::typeDateList(f.kind, f.storedAt)};
}

// `QDir` sorts by name unless told otherwise, so the result can be compared with a literal list in
// that order. A folder that does not exist gives an empty list.
QStringList filesUnder(const QString &folder)
{
    QStringList all;
    const QDir d(folder);
    for (const QString &f : d.entryList(QDir::Files))
        all << f;
    return all;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls `init` before each one,
// and before each row of those with a `_data` companion. No test may therefore count on what
// another one stored.
class TestStoring : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void firstSettingsFileOfAnEmptyStore();
    void secondKindSameDay();
    void thousandthEntryStartsTheNextMasterFile();
    void drawnNameNeverReplacesAFile();
    void masterCounterAheadOfTheFilesStaysListed();
    void blockWithoutDataStoresNothing();
    void taskWithSetupFile();
    void taskWithoutSetupFile();
    void taskWithHostileSetupStoresNothing();
    void missingCounterFileStoresNothing();
    void missingKindFolderStoresNothing();
    void failedStepLeavesNoEntry_data();
    void failedStepLeavesNoEntry();

    void registerPreparedEntry();
    void registerPreparedEntryRefusedOrUndone_data();
    void registerPreparedEntryRefusedOrUndone();
    void overwriteProtectedEntry();
    void overwriteReadBackFromEveryList();
    void overwriteWithCorruptSlotWritesNothing();
    void overwriteReplacesTheSetSibling();
    void overwriteTotalSetupTakesNoSetupFile();
    void overwriteThroughALinkOutOfTheStore();

    void rewriteBoundsTheFields();
    void rewriteDoesNotWriteThroughACorruptSlot();
    void staleCopyIsNeverWrittenBack_data();
    void staleCopyIsNeverWrittenBack();
    void deletedTaskIsNotOverwritten();
    void variantsRefuseProtectedEntries();

    void deleteRemovesEveryPart();
    void deleteKeepsPartsSharedByEventEntries();
    void hostilePathChangesNothing_data();
    void hostilePathChangesNothing();

private:
    FILE_INFO readBack(const QString &list, int slot) const;
    FixtureEntry storedWith(int kind, const QByteArray &content);
    // Declared before the store, so it is destroyed after it: the folder outlives the object that
    // works in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FixtureStore> m_store;
};

void TestStoring::init()
{
    m_dir.reset(new QTemporaryDir);
    m_store.reset(new FixtureStore(m_dir->path()));
    m_store->createSkeleton();
    // The counters belong to the process and not to a store. Without this, a test would go on with
    // numbers loaded from the folder of the test before it.
    setCounterState(CounterState::Unloaded);
}

FILE_INFO TestStoring::readBack(const QString &list, int slot) const
{
    FILE_INFO e;
    std::memset(&e, 0, sizeof e);
    const QByteArray r = m_store->readRecord(list, slot);
    if (r.size() == int(sizeof e))
        std::memcpy(&e, r.constData(), sizeof e);
    return e;
}

// An entry of the kind in every list, with its own file holding `content`.
FixtureEntry TestStoring::storedWith(int kind, const QByteArray &content)
{
    // `addEntry` returns the entry completed with its path and slots, so its result has to replace
    // `f` before `writeContent` can know which file to write.
    FixtureEntry f;
    f.kind = kind;
    f = m_store->addEntry(f);
    m_store->writeContent(f, content);
    return f;
}

void TestStoring::firstSettingsFileOfAnEmptyStore()
{
    FILE_INFO e = newEntry(3, "inst");
    Content c({104, 104, 24});
    BlockList list = c.list(&e);
    QCOMPARE(storeNewFile(m_store->parent(), &list), 1);
    // Kind 3 has a folder of its own and file numbers start at 0, written with eight digits.
    QCOMPARE(pathOf(e), QByteArray("MYDB/SETTING/00000003/00000000.INS"));
    QCOMPARE(e.masterSlot, 0);
    QCOMPARE(e.masterFile, 0u);
    QCOMPARE(e.typeSlot, 0);
    QCOMPARE(e.typeFolder, 0u);
    QCOMPARE(e.dateSlot, 0);
    QCOMPARE(e.typeDateSlot, 0);
    // 104 + 104 + 24, the sum of the block sizes.
    QCOMPARE(e.size, 232u);
    // The caller left `storedAt` empty; it is taken from `modified` and from then on decides which
    // date lists hold the entry.
    QCOMPARE(QByteArray(e.storedAt), QByteArray("2018-09-13 10:20:30"));

    QCOMPARE(m_store->readFile("MYDB/SETTING/00000003/00000000.INS"), c.bytes);
    const QByteArray cfg = m_store->readFile("MYDB/SYS/CFG.SYS");
    // The file has grown to 37 words of four bytes; the empty store's has 26.
    QCOMPARE(cfg.size(), 148);
    // Word 0 is the number of the current master list, word 1 the count of entries in it. For the
    // kinds of the empty store, the next file number follows in word kind + 1, so kind 3 uses word
    // 4.
    QCOMPARE(u32At(cfg, 1 * 4), 1u);
    QCOMPARE(u32At(cfg, 4 * 4), 1u);
    // 25 pairs of eight bytes, one for each kind from 0 to 24. The second word of a pair is the
    // entry count of that kind's type list, at byte 3 * 8 + 4 = 28 for kind 3.
    QCOMPARE(m_store->readFile("MYDB/SYS/TYPE.SYS").size(), 200);
    QCOMPARE(u32At(m_store->readFile("MYDB/SYS/TYPE.SYS"), 3 * 8 + 4), 1u);

    // The record in each list, read at explicit offsets.
    FixtureEntry stored;
    // Kind and day are enough to name the four lists here, as the first entry goes into master
    // file 0 and type folder 0.
    stored.kind = 3;
    stored.storedAt = "2018-09-13";
    for (const QString &l : listsOf(stored)) {
        QCOMPARE(m_store->recordCount(l), 1);
        const FixtureEntry r = FixtureStore::parse(m_store->readRecord(l, 0));
        QCOMPARE(r.storePath, QByteArray("MYDB/SETTING/00000003/00000000.INS"));
        QCOMPARE(r.name, QByteArray("inst"));
        QCOMPARE(r.size, 232u);
        QCOMPARE(int(r.origin), 3);
    }
}

// Two kinds stored on one day share the master and the date list, where the second entry gets slot
// 1. Its type list and its list by type and day belong to kind 4 alone, so there it gets slot 0,
// and its file number starts at 0 as well.
void TestStoring::secondKindSameDay()
{
    FILE_INFO a = newEntry(3, "a"), b = newEntry(4, "b", "2018-09-13 11:00:00");
    Content ca({104, 104, 24}), cb({148, 128});
    BlockList la = ca.list(&a), lb = cb.list(&b);
    QVERIFY(storeNewFile(m_store->parent(), &la));
    QVERIFY(storeNewFile(m_store->parent(), &lb));
    QCOMPARE(pathOf(b), QByteArray("MYDB/SETTING/00000004/00000000.MEA"));
    QCOMPARE(b.masterSlot, 1);
    QCOMPARE(b.dateSlot, 1);
    QCOMPARE(b.typeDateSlot, 0);
    QCOMPARE(b.typeSlot, 0);
    QCOMPARE(m_store->recordCount(FixtureStore::dateList("2018-09-13")), 2);
}

void TestStoring::thousandthEntryStartsTheNextMasterFile()
{
    // A master list holds at most 999 records of 468 bytes. The full list is written directly,
    // with the count in CFG.SYS set to match, since the two have to agree for the next entry to
    // open a new file.
    ByteWriter master(999 * 468);
    for (int i = 0; i < 999; ++i)
        master.str(i * 468 + FixtureStore::OffStorePath,
                   "MYDB/DATA/00000007/" + FixtureStore::eight(uint32_t(i)).toLatin1() + ".VAH");
    master.writeTo(m_store->path(FixtureStore::masterList(0)));
    ByteWriter cfg(148);
    cfg.u32(4, 999);
    cfg.writeTo(m_store->path("MYDB/SYS/CFG.SYS"));
    FILE_INFO e = newEntry(5, "lim");
    Content c({48, 44, 48, 48, 16});
    BlockList list = c.list(&e);
    QVERIFY(storeNewFile(m_store->parent(), &list));
    // The new entry starts list 1 at slot 0, the full list keeps its 999 records, and word 0 of
    // CFG.SYS moves on to 1.
    QCOMPARE(e.masterFile, 1u);
    QCOMPARE(e.masterSlot, 0);
    QCOMPARE(m_store->recordCount(FixtureStore::masterList(0)), 999);
    QCOMPARE(m_store->recordCount(FixtureStore::masterList(1)), 1);
    QCOMPARE(u32At(m_store->readFile("MYDB/SYS/CFG.SYS"), 0), 1u);
}

void TestStoring::drawnNameNeverReplacesAFile()
{
    // The counter says 0, but a file of that number is already there.
    writeFixtureFile(m_store->path("MYDB/SETTING/00000003/00000000.INS"), "old");
    // The number counts as taken whatever the extension is: 0 is used by an .INS and 1 by a .SET
    // file, so the entry gets 2. A number shared with the .SET file would make it look like a part
    // of the new entry.
    writeFixtureFile(m_store->path("MYDB/SETTING/00000003/00000001.SET"), "old");
    FILE_INFO e = newEntry(3, "x");
    Content c({104, 104, 24});
    BlockList list = c.list(&e);
    QVERIFY(storeNewFile(m_store->parent(), &list));
    QCOMPARE(pathOf(e), QByteArray("MYDB/SETTING/00000003/00000002.INS"));
    QCOMPARE(m_store->readFile("MYDB/SETTING/00000003/00000000.INS"), QByteArray("old"));
    // The counter holds the next number to try, so after 2 was used it is 3 and not 1.
    QCOMPARE(u32At(m_store->readFile("MYDB/SYS/CFG.SYS"), 4 * 4), 3u);
}

// CFG.SYS names master list 5, but list 0 is not full and lists 1 to 4 do
// not exist: the master reader, which ends at the first file that is not
// full, would never reach list 5.
void TestStoring::masterCounterAheadOfTheFilesStaysListed()
{
    m_store->addEntry(7, "2018-09-12 09:00:00");
    ByteWriter cfg(148);
    // Word 0 claims master list 5, word 1 claims three entries in it, and word 8 is the next file
    // number of kind 7, whose number 0 the fixture entry has taken.
    cfg.u32(0, 5).u32(4, 3).u32(8 * 4, 1);
    cfg.writeTo(m_store->path("MYDB/SYS/CFG.SYS"));
    FILE_INFO e = newEntry(3, "inst");
    Content c({104, 104, 24});
    BlockList list = c.list(&e);
    QCOMPARE(storeNewFile(m_store->parent(), &list), 1);
    // The entry goes into list 0 behind the one record found there, and both counters are brought
    // back to what the files hold: list 0 with two entries.
    QCOMPARE(e.masterFile, 0u);
    QCOMPARE(e.masterSlot, 1);
    QVERIFY(!QFile::exists(m_store->path(FixtureStore::masterList(5))));
    QCOMPARE(u32At(m_store->readFile("MYDB/SYS/CFG.SYS"), 0), 0u);
    QCOMPARE(u32At(m_store->readFile("MYDB/SYS/CFG.SYS"), 4), 2u);
    FILE_INFO page[40];
    // Reading the page back proves the point of the test: the new entry can be reached by the
    // reader, and not just found at a known offset.
    QCOMPARE(readMasterListPage(m_store->parent(), page, 0), 2);
    QCOMPARE(pathOf(page[1]), pathOf(e));
}

void TestStoring::blockWithoutDataStoresNothing()
{
    char data[104] = {};
    // The first block is valid, so the call has to deal with a list that is only partly usable.
    // Writing as it goes would leave a file of 104 bytes behind.
    Block blocks[2] = {{104, data}, {24, nullptr}};
    FILE_INFO e = newEntry(3, "x");
    BlockList list;
    list.entry = &e;
    list.blocks = blocks;
    list.count = 2;
    const QByteArray cfg = m_store->readFile("MYDB/SYS/CFG.SYS");
    QCOMPARE(storeNewFile(m_store->parent(), &list), 0);
    QVERIFY(filesUnder(m_store->path("MYDB/SETTING/00000003")).isEmpty());
    QVERIFY(!QFile::exists(m_store->path(FixtureStore::masterList(0))));
    QCOMPARE(m_store->readFile("MYDB/SYS/CFG.SYS"), cfg);
    // Nor is a stored content rewritten from it.
    const FixtureEntry f = storedWith(3, "old");
    FILE_INFO stored = asEntry(f);
    // Only the entry is exchanged; the blocks still contain the one without data. The old content
    // must survive, so the file may not be truncated before the blocks have been checked.
    list.entry = &stored;
    QCOMPARE(overwriteStoredFile(m_store->parent(), &list, nullptr, "2019-01-02 03:04:05"), 0);
    QCOMPARE(m_store->readFile(QString::fromLatin1(f.storePath)), QByteArray("old"));
    QCOMPARE(writeStoreEntry(m_store->parent(), &list, 2, false), 0);
    QCOMPARE(m_store->readFile(QString::fromLatin1(f.storePath)), QByteArray("old"));
}

void TestStoring::taskWithSetupFile()
{
    FILE_INFO setup = newEntry(2, "total");
    // Twelve blocks of 804 bytes together. They begin with the same sizes that the tests above
    // store for kinds 3, 4 and 5.
    Content cs({104, 104, 24, 148, 128, 48, 44, 48, 48, 16, 56, 36});
    BlockList ls = cs.list(&setup);
    // The setup has to be stored before the task, since this call fills in the path from which
    // `storeNewTask` takes the file.
    QVERIFY(storeNewFile(m_store->parent(), &ls));

    FILE_INFO task = newEntry(1, "task");
    // Seed 9 makes the task's bytes start differently from the setup's, so a mix-up of the two
    // files would be noticed.
    Content ct({440}, 9);
    BlockList lt = ct.list(&task);
    QCOMPARE(storeNewTask(m_store->parent(), &lt, &setup), 1);
    QCOMPARE(pathOf(task),
             QByteArray("MYDB/TASK/00000000.TSK")); // the caller's entry keeps its own extension
    // The size of a task stays 0 in its entry although 440 bytes are written, unlike that of a
    // settings file.
    QCOMPARE(task.size, 0u);
    QCOMPARE(m_store->readFile("MYDB/TASK/00000000.TSK"), ct.bytes);
    // The setup's content is copied next to the task under the task's number. The setup's own
    // entry keeps master slot 0, so the task is found at slot 1.
    QCOMPARE(m_store->readFile("MYDB/TASK/00000000.SET"), cs.bytes);
    QCOMPARE(FixtureStore::parse(m_store->readRecord(FixtureStore::masterList(0), 1)).storePath,
             QByteArray("MYDB/TASK/00000000.TSK"));
}

void TestStoring::taskWithoutSetupFile()
{
    FILE_INFO none;
    std::memset(&none, 0, sizeof none); // the save dialog's cleared setup entry
    FILE_INFO task = newEntry(1, "task");
    Content ct({440});
    BlockList lt = ct.list(&task);
    QCOMPARE(storeNewTask(m_store->parent(), &lt, &none), 1);
    QVERIFY(QFile::exists(m_store->path("MYDB/TASK/00000000.TSK")));
    QVERIFY(!QFile::exists(m_store->path("MYDB/TASK/00000000.SET")));
    FILE_INFO second = newEntry(1, "task2");
    BlockList l2 = ct.list(&second);
    // A null pointer means the same as a cleared entry: no setup file, and the task is stored all
    // the same.
    QCOMPARE(storeNewTask(m_store->parent(), &l2, nullptr), 1);
    QCOMPARE(pathOf(second), QByteArray("MYDB/TASK/00000001.TSK"));
}

void TestStoring::taskWithHostileSetupStoresNothing()
{
    // The file really exists, so the call cannot fail merely because there is nothing to copy. The
    // path starts with MYDB/ like a valid one and leaves the store only through its second part.
    writeFixtureFile(m_dir->path() + "/secret", "secret");
    FILE_INFO setup;
    std::memset(&setup, 0, sizeof setup);
    std::strcpy(setup.storePath, "MYDB/../secret");
    FILE_INFO task = newEntry(1, "task");
    Content ct({440});
    BlockList lt = ct.list(&task);
    const QByteArray cfg = m_store->readFile("MYDB/SYS/CFG.SYS");
    QCOMPARE(storeNewTask(m_store->parent(), &lt, &setup), 0);
    // The setup's path must be refused before it costs anything: no task file, no list and no
    // used-up number may remain.
    QVERIFY(filesUnder(m_store->path("MYDB/TASK")).isEmpty());
    QVERIFY(!QFile::exists(m_store->path(FixtureStore::masterList(0))));
    QCOMPARE(m_store->readFile("MYDB/SYS/CFG.SYS"), cfg);
    QCOMPARE(pathOf(task), QByteArray()); // the caller's entry is left as it was
}

void TestStoring::missingCounterFileStoresNothing()
{
    // With one of the counter files gone, the entry cannot be numbered in its type list. The call
    // has to refuse rather than start again from zero, which could give out slots already in use.
    QVERIFY(QFile::remove(m_store->path("MYDB/SYS/TYPE.SYS")));
    FILE_INFO e = newEntry(3, "x");
    Content c({104, 104, 24});
    BlockList list = c.list(&e);
    QCOMPARE(storeNewFile(m_store->parent(), &list), 0);
    QVERIFY(filesUnder(m_store->path("MYDB/SETTING/00000003")).isEmpty());
    QVERIFY(!QFile::exists(m_store->path(FixtureStore::masterList(0))));
    // The missing file is not created on the way, and CFG.SYS keeps the 104 bytes of the empty
    // store.
    QVERIFY(!QFile::exists(m_store->path("MYDB/SYS/TYPE.SYS")));
    QCOMPARE(m_store->readFile("MYDB/SYS/CFG.SYS").size(), 104);
}

void TestStoring::missingKindFolderStoresNothing()
{
    // The empty store has no folders for kinds 25..29.
    FILE_INFO e = newEntry(26, "ct");
    Content c({60});
    BlockList list = c.list(&e);
    // Folders are not created on demand: the kind's folders have to exist before an entry of it
    // can be stored.
    QCOMPARE(storeNewFile(m_store->parent(), &list), 0);
    QVERIFY(!QFile::exists(m_store->path(FixtureStore::masterList(0))));
    QCOMPARE(m_store->readFile("MYDB/SYS/CFG.SYS").size(), 104);
    // With the analyser's folders the kind is stored, with a TYPE list of its own.
    QDir(m_store->parent()).mkpath("MYDB/DATA/00000026");
    QDir(m_store->parent()).mkpath("MYDB/SYS/TYPE/00000026");
    QDir(m_store->parent()).mkpath("MYDB/SYS/TYPEDATE/00000026");
    const QByteArray typeSys = m_store->readFile("MYDB/SYS/TYPE.SYS");
    // The same list and entry are used again, so the refused call must not have left a path or
    // slots in them that hinder the second one.
    QCOMPARE(storeNewFile(m_store->parent(), &list), 1);
    QCOMPARE(pathOf(e), QByteArray("MYDB/DATA/00000026/00000000.CTB"));
    QCOMPARE(m_store->recordCount(FixtureStore::typeList(26, 0)), 1);
    // Kind 26 does not follow the rule of kind + 1; its file number is in word 33, beyond the 26
    // words of the empty store's file. TYPE.SYS stays as it is, because its 25 pairs end with kind
    // 24.
    QCOMPARE(u32At(m_store->readFile("MYDB/SYS/CFG.SYS"), 33 * 4), 1u);
    QCOMPARE(m_store->readFile("MYDB/SYS/TYPE.SYS"), typeSys);
}

void TestStoring::failedStepLeavesNoEntry_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("list write") << "list";
    QTest::newRow("counter save") << "save";
}

// A step that fails after the content and some list entries were written
// takes them all back: no entry, no content, the old counters.
void TestStoring::failedStepLeavesNoEntry()
{
    QFETCH(QString, step);
    // This entry of another kind and day makes the master list exist beforehand, so undoing has to
    // restore its old bytes, while the date and type lists of the new entry have to disappear
    // again.
    m_store->addEntry(4, "2018-09-12 09:00:00");
    const QByteArray master = m_store->readFile(FixtureStore::masterList(0));
    const QByteArray cfg = m_store->readFile("MYDB/SYS/CFG.SYS");
    const QByteArray type = m_store->readFile("MYDB/SYS/TYPE.SYS");
    if (step == "list") {
        // Without its folder, the list by type and day cannot be written, though the kind's other
        // lists can.
        QVERIFY(QDir(m_store->path("MYDB/SYS/TYPEDATE/00000003")).removeRecursively());
    } else {
        // DATA.SYS reads (a link into the proc file system) but cannot be replaced.
        if (!QFile::exists("/proc/version"))
            QSKIP("no proc file system");
        QVERIFY(QFile::remove(m_store->path("MYDB/SYS/DATA.SYS")));
        QVERIFY(QFile::link("/proc/version", m_store->path("MYDB/SYS/DATA.SYS")));
    }
    FILE_INFO e = newEntry(3, "x");
    Content c({104, 104, 24});
    BlockList list = c.list(&e);
    QCOMPARE(storeNewFile(m_store->parent(), &list), 0);
    QVERIFY(filesUnder(m_store->path("MYDB/SETTING/00000003")).isEmpty());
    QCOMPARE(m_store->readFile(FixtureStore::masterList(0)), master);
    QVERIFY(!QFile::exists(m_store->path(FixtureStore::dateList("2018-09-13"))));
    QVERIFY(!QFile::exists(m_store->path(FixtureStore::typeList(3, 0))));
    QCOMPARE(m_store->readFile("MYDB/SYS/TYPE.SYS"), type);
    QCOMPARE(m_store->readFile("MYDB/SYS/CFG.SYS"), cfg);
    // The caller's entry gets its path only on success, so the same entry can be handed in again.
    QCOMPARE(pathOf(e), QByteArray());
}

namespace {
// A copied entry as the transfer prepares it: the whole record of another
// store, with its new path and day key.
FILE_INFO preparedEntry(const char *path)
{
    FILE_INFO e = newEntry(7, "copy");
    e.origin = 9;
    // Origin, this flag and the reserved bytes get values that a newly saved entry does not have,
    // so registering must carry over the whole record and not just the fields it knows.
    e.taskDone = 1;
    std::memset(e.reserved408, 0x5a, sizeof e.reserved408);
    // Later than the `modified` time of 10:20:30 on purpose of the comparison: if `storedAt` were
    // derived from `modified` as for a new file, the records would not match.
    setEntryText(e.storedAt, sizeof e.storedAt, "2018-09-13 12:00:00");
    setEntryText(e.storePath, sizeof e.storePath, path);
    e.size = 4;
    return e;
}
} // namespace

// An entry whose files are in place joins a store whose lists hold entries,
// at the lists' ends, with every field but the slots as given.
void TestStoring::registerPreparedEntry()
{
    // Two entries of the same kind and day put two records into each of the four lists, so the new
    // one gets slot 2 in each.
    m_store->addEntry(7, "2018-09-13 09:00:00");
    m_store->addEntry(7, "2018-09-13 10:00:00");
    QVERIFY(writeFixtureFile(m_store->path("MYDB/DATA/00000007/00000005.VAH"), "copy"));
    FILE_INFO e = preparedEntry("MYDB/DATA/00000007/00000005.VAH");
    // Registering works with counters already loaded from this store, so loading comes first; with
    // those of another store it refuses.
    QVERIFY(loadStoreSysFiles(m_store->parent()));
    QCOMPARE(registerStoredEntry(m_store->parent(), &e), 1);
    QCOMPARE(e.masterSlot, 2);
    QCOMPARE(e.typeSlot, 2);
    QCOMPARE(e.dateSlot, 2);
    QCOMPARE(e.typeDateSlot, 2);
    // Built anew instead of copied from `e`, so a field changed by the call would show. Only the
    // slots are set to what the call should have assigned.
    FILE_INFO expected = preparedEntry("MYDB/DATA/00000007/00000005.VAH");
    expected.masterSlot = expected.typeSlot = expected.dateSlot = expected.typeDateSlot = 2;
    const QByteArray bytes(reinterpret_cast<const char *>(&expected), sizeof expected);
    FixtureEntry where;
    where.kind = 7;
    where.storedAt = "2018-09-13";
    for (const QString &l : listsOf(where)) {
        QCOMPARE(m_store->recordCount(l), 3);
        QCOMPARE(m_store->readRecord(l, 2), bytes);
    }
    QCOMPARE(u32At(m_store->readFile("MYDB/SYS/CFG.SYS"), 1 * 4), 3u);
    QCOMPARE(u32At(m_store->readFile("MYDB/SYS/TYPE.SYS"), 7 * 8 + 4), 3u);
}

void TestStoring::registerPreparedEntryRefusedOrUndone_data()
{
    QTest::addColumn<QString>("fault");
    // The first two rows are refused at the start; in the third, a list cannot be written and the
    // work done so far has to be undone.
    QTest::newRow("counters of another store") << "counters";
    QTest::newRow("path leaving the store") << "path";
    QTest::newRow("list write fails") << "list";
}

void TestStoring::registerPreparedEntryRefusedOrUndone()
{
    QFETCH(QString, fault);
    m_store->addEntry(7, "2018-09-13 09:00:00");
    // The four steps up lead out of 00000007, DATA and MYDB and then one level above the store's
    // parent folder.
    const char *path =
        fault == "path" ? "MYDB/DATA/00000007/../../../../x.VAH" : "MYDB/DATA/00000007/00000005.VAH";
    // Written for each row, so a missing content file is never the reason for the refusal.
    QVERIFY(writeFixtureFile(m_store->path("MYDB/DATA/00000007/00000005.VAH"), "copy"));
    if (fault == "list")
        QVERIFY(QDir(m_store->path("MYDB/SYS/TYPEDATE/00000007")).removeRecursively());
    QStringList watched = {"MYDB/SYS/CFG.SYS", "MYDB/SYS/DATA.SYS", "MYDB/SYS/TYPE.SYS"};
    FixtureEntry where;
    where.kind = 7;
    where.storedAt = "2018-09-13";
    watched << listsOf(where);
    // Taken before the call for the counter files and the four lists, and compared in the same
    // order afterwards.
    QList<QByteArray> before;
    for (const QString &f : watched)
        before << m_store->readFile(f);

    QTemporaryDir other;
    FixtureStore elsewhere(other.path());
    elsewhere.createSkeleton();
    QVERIFY(loadStoreSysFiles(fault == "counters" ? elsewhere.parent() : m_store->parent()));
    FILE_INFO e = preparedEntry(path);
    const FILE_INFO given = e;
    QCOMPARE(registerStoredEntry(m_store->parent(), &e), 0);
    // Slots given out before the failing step must not remain in the caller's entry, hence the
    // comparison of the whole record.
    QCOMPARE(std::memcmp(&e, &given, sizeof e), 0);
    for (int i = 0; i < watched.size(); ++i)
        QCOMPARE(m_store->readFile(watched.at(i)), before.at(i));
}

void TestStoring::overwriteProtectedEntry()
{
    FixtureEntry f;
    f.kind = 1;
    // Origin 2 marks a protected entry: its content is not overwritten and its record keeps the
    // old time.
    f.origin = 2;
    f = m_store->addEntry(f);
    m_store->writeContent(f, "old task");
    FILE_INFO e = asEntry(f);
    Content c({440});
    BlockList list = c.list(&e);
    const QByteArray master = m_store->readFile(FixtureStore::masterList(0));
    QCOMPARE(overwriteStoredFile(m_store->parent(), &list, nullptr, "2019-01-01 00:00:00"), 0);
    QCOMPARE(m_store->readFile(QString::fromLatin1(f.storePath)), QByteArray("old task"));
    QCOMPARE(m_store->readFile(FixtureStore::masterList(0)), master);
}

void TestStoring::overwriteReadBackFromEveryList()
{
    // This entry takes slot 0 of the master and the date list, so the slots of the task differ
    // between its lists: 1, 0, 1, 0. A slot used for the wrong list would be noticed.
    m_store->addEntry(7, "2018-09-13 08:00:00");
    FixtureEntry f;
    f.kind = 1;
    f.origin = 3;
    f.modified = "2018-09-13 09:00:00";
    f = m_store->addEntry(f);
    m_store->writeContent(f, "old task");
    FILE_INFO e = asEntry(f);
    Content c({440});
    BlockList list = c.list(&e);
    QCOMPARE(overwriteStoredFile(m_store->parent(), &list, nullptr, "2019-01-02 03:04:05"), 1);
    QCOMPARE(m_store->readFile(QString::fromLatin1(f.storePath)), c.bytes);
    QCOMPARE(QByteArray(e.modified), QByteArray("2019-01-02 03:04:05"));
    // In the order of `listsOf`, since the loop steps through both together.
    const int slotOf[] = {f.masterSlot, f.typeSlot, f.dateSlot, f.typeDateSlot};
    int i = 0;
    for (const QString &l : listsOf(f)) {
        const FixtureEntry r = FixtureStore::parse(m_store->readRecord(l, slotOf[i++]));
        QCOMPARE(r.modified, QByteArray("2019-01-02 03:04:05"));
        QCOMPARE(r.storePath, f.storePath);
        // The time of storing stays although the entry is modified in 2019: it names the date
        // lists, and a changed day would no longer lead to the records.
        QCOMPARE(r.storedAt, QByteArray("2018-09-13 09:00:00"));
    }
    // The neighbour in slot 0 must not have been touched.
    QCOMPARE(FixtureStore::parse(m_store->readRecord(FixtureStore::masterList(0), 0)).modified,
             QByteArray("2018-09-13 08:00:00"));
}

void TestStoring::overwriteWithCorruptSlotWritesNothing()
{
    FixtureEntry f;
    f.kind = 1;
    f = m_store->addEntry(f);
    m_store->addEntry(7, "2018-09-13 10:00:00");
    m_store->writeContent(f, "old task");
    FILE_INFO e = asEntry(f);
    // The other three slots are right, so the four must be checked before the content or a first
    // record is written. Writing at slot 5 would also stretch the list, which is why its count is
    // checked below.
    e.typeDateSlot = 5; // past the end of its TYPEDATE list
    Content c({440});
    BlockList list = c.list(&e);
    const QByteArray master = m_store->readFile(FixtureStore::masterList(0));
    QCOMPARE(overwriteStoredFile(m_store->parent(), &list, nullptr, "2019-01-02 03:04:05"), 0);
    QCOMPARE(m_store->readFile(QString::fromLatin1(f.storePath)), QByteArray("old task"));
    QCOMPARE(m_store->readFile(FixtureStore::masterList(0)), master);
    QCOMPARE(m_store->recordCount(FixtureStore::typeDateList(1, f.storedAt)), 1);
    // The block list points at `e`, so resetting the entry here is enough to use it again for the
    // second case.
    e = asEntry(f);
    // This slot exists but holds the entry of kind 7, so checking the range alone is not enough;
    // the record there has to be the same entry.
    e.masterSlot = 1; // the slot of another entry
    QCOMPARE(overwriteStoredFile(m_store->parent(), &list, nullptr, "2019-01-02 03:04:05"), 0);
    QCOMPARE(m_store->readFile(FixtureStore::masterList(0)), master);
}

void TestStoring::overwriteReplacesTheSetSibling()
{
    const FixtureEntry s = storedWith(2, "new setup");
    const FixtureEntry f = storedWith(1, "old task");
    m_store->writeSibling(f, "SET", "old setup");
    FILE_INFO e = asEntry(f), setup = asEntry(s);
    Content c({440});
    BlockList list = c.list(&e);
    // The setup's file replaces the .SET beside the task, while the setup's own entry only serves
    // as the source.
    QCOMPARE(overwriteStoredFile(m_store->parent(), &list, &setup, "2019-01-02 03:04:05"), 1);
    QCOMPARE(m_store->readFile("MYDB/TASK/00000000.SET"), QByteArray("new setup"));
    // Without a setup file the sibling stays.
    FILE_INFO none;
    std::memset(&none, 0, sizeof none);
    // The call before has brought `e` up to date with the lists; otherwise this one would be
    // refused as coming from an outdated copy.
    QCOMPARE(overwriteStoredFile(m_store->parent(), &list, &none, "2019-01-02 03:04:06"), 1);
    QCOMPARE(m_store->readFile("MYDB/TASK/00000000.SET"), QByteArray("new setup"));
}

// A total setup is itself a ".SET": a setup file handed along must not be
// copied over the content just written.
void TestStoring::overwriteTotalSetupTakesNoSetupFile()
{
    const FixtureEntry other = storedWith(2, "another setup");
    const FixtureEntry f = storedWith(2, "old setup");
    FILE_INFO e = asEntry(f), setup = asEntry(other);
    Content c({104, 104, 24});
    BlockList list = c.list(&e);
    // The call succeeds and leaves the setup handed along unused: `f` holds the new blocks and the
    // other setup is unchanged.
    QCOMPARE(overwriteStoredFile(m_store->parent(), &list, &setup, "2019-01-02 03:04:05"), 1);
    QCOMPARE(m_store->readFile(QString::fromLatin1(f.storePath)), c.bytes);
    QCOMPARE(m_store->readFile(QString::fromLatin1(other.storePath)), QByteArray("another setup"));
}

void TestStoring::overwriteThroughALinkOutOfTheStore()
{
    QTemporaryDir outside;
    const QString victim = outside.path() + "/victim";
    writeFixtureFile(victim, "keep");
    FixtureEntry f;
    f.kind = 1;
    f = m_store->addEntry(f);
    // Path and slots of the entry are valid here; only the file it names is a link. Opening it for
    // writing would follow the link and destroy the content outside.
    QVERIFY(QFile::link(victim, m_store->filePath(f)));
    FILE_INFO e = asEntry(f);
    Content c({440});
    BlockList list = c.list(&e);
    const QByteArray master = m_store->readFile(FixtureStore::masterList(0));
    QCOMPARE(overwriteStoredFile(m_store->parent(), &list, nullptr, "2019-01-02 03:04:05"), 0);
    QFile v(victim);
    QVERIFY(v.open(QIODevice::ReadOnly));
    QCOMPARE(v.readAll(), QByteArray("keep"));
    QCOMPARE(m_store->readFile(FixtureStore::masterList(0)), master);
}

void TestStoring::rewriteBoundsTheFields()
{
    FixtureEntry f;
    f.kind = 7;
    // This function does not look at the protection, unlike the variants that change a single
    // field, and it sets the origin to 3.
    f.origin = 2; // rewritten all the same
    f.remark = "an old and longer remark";
    f = m_store->addEntry(f);
    FILE_INFO e = asEntry(f);
    QCOMPARE(
        rewriteStoreRecord(m_store->parent(), &e, "ABCDEFGHIJKLMNOPQRST", "short", "2019-01-02 03:04:05"), 1);
    for (const QString &l : listsOf(f)) {
        const QByteArray r = m_store->readRecord(l, 0);
        // The name field has 12 bytes: 11 of the 20 letters and a zero byte. The explicit length
        // keeps that last byte in the expected value.
        QCOMPARE(r.mid(FixtureStore::OffName, 12), QByteArray("ABCDEFGHIJK\0", 12));
        QCOMPARE(int(u32At(r, FixtureStore::OffKind)), 7); // nothing spilled into the next field
        // Five bytes of text and 220 zero bytes fill the field of 225, so nothing of the longer
        // old remark is left behind the new one.
        QCOMPARE(r.mid(FixtureStore::OffRemark, 225), QByteArray("short") + QByteArray(220, '\0'));
        QCOMPARE(int(uint8_t(r.at(FixtureStore::OffOrigin))), 3);
        QCOMPARE(FixtureStore::parse(r).modified, QByteArray("2019-01-02 03:04:05"));
    }
    // A GBK name is cut on a character boundary: six characters of two bytes
    // leave five in the 11 bytes of text.
    const QByteArray gbkName = QByteArray("\xB5\xE7\xD1\xB9\xB5\xE7\xC1\xF7\xC6\xB5\xC2\xCA");
    QCOMPARE(rewriteStoreRecord(m_store->parent(), &e, gbkName.constData(), "", "2019-01-02 03:04:05"), 1);
    // Cutting at 11 bytes would leave half a character at the end. The text stops at 10 bytes, and
    // two zero bytes fill the field.
    QCOMPARE(m_store->readRecord(FixtureStore::masterList(0), 0).mid(0, 12),
             gbkName.left(10) + QByteArray(2, '\0'));
    // The caller's entry gets the shortened name too, so it keeps matching the stored record.
    QCOMPARE(decodeGbkField(e.name, sizeof e.name), QString::fromUtf8("电压电流频"));
}

void TestStoring::rewriteDoesNotWriteThroughACorruptSlot()
{
    const FixtureEntry a = m_store->addEntry(7, "2018-09-13 10:00:00");
    const FixtureEntry b = m_store->addEntry(7, "2018-09-13 10:00:01");
    FILE_INFO e = asEntry(a);
    // `a` has slot 0 and `b` slot 1 in each list. The type slot and the one by type and day stay
    // right, so a function that treats the lists one by one would change two of them.
    e.masterSlot = b.masterSlot; // points at b's record
    e.dateSlot = 40;             // past the end
    QCOMPARE(rewriteStoreRecord(m_store->parent(), &e, "new", "r", "2019-01-02 03:04:05"), 0);
    QCOMPARE(FixtureStore::parse(m_store->readRecord(FixtureStore::masterList(0), 1)).name,
             QByteArray("fixture"));
    // Still two records: the write at slot 40 did not extend the list.
    QCOMPARE(m_store->recordCount(FixtureStore::dateList("2018-09-13")), 2);
    // Nor are the lists whose slots do hold it: all four or none.
    QCOMPARE(FixtureStore::parse(m_store->readRecord(FixtureStore::typeList(7, 0), 0)).name,
             QByteArray("fixture"));
    QCOMPARE(FixtureStore::parse(m_store->readRecord(FixtureStore::masterList(0), 0)).name,
             QByteArray("fixture"));
}

void TestStoring::staleCopyIsNeverWrittenBack_data()
{
    QTest::addColumn<bool>("deleteIt");
    QTest::newRow("deleted since") << true;
    QTest::newRow("renamed since") << false;
}

// A copy listed before the entry was deleted (or changed) elsewhere is
// refused at every slot: a deleted entry stays deleted, a rename stays.
void TestStoring::staleCopyIsNeverWrittenBack()
{
    QFETCH(bool, deleteIt);
    const FixtureEntry f = m_store->addEntry(7, "2018-09-13 10:00:00");
    FILE_INFO listed = asEntry(f);
    QCOMPARE(listedEntryState(m_store->parent(), listed), ListedEntry::Current);
    // The change is made through a second copy. The function updates the entry it is given, so
    // `listed` stays as it was read and becomes outdated.
    FILE_INFO elsewhere = listed;
    if (deleteIt)
        QCOMPARE(deleteStoreFile(m_store->parent(), &elsewhere), 1);
    else
        QCOMPARE(rewriteStoreRecord(m_store->parent(), &elsewhere, "other", "r", "2019-01-01 00:00:00"), 1);
    QCOMPARE(listedEntryState(m_store->parent(), listed),
             deleteIt ? ListedEntry::Deleted : ListedEntry::Changed);
    // The copy used for the change follows it: it is current after the rename and deleted after
    // the deletion.
    QCOMPARE(listedEntryState(m_store->parent(), elsewhere),
             deleteIt ? ListedEntry::Deleted : ListedEntry::Current);
    QStringList before;
    for (const QString &l : listsOf(f))
        before << QString::fromLatin1(m_store->readFile(l).toHex());
    QCOMPARE(rewriteStoreRecord(m_store->parent(), &listed, "stale", "s", "2019-01-02 03:04:05"), 0);
    QCOMPARE(renameStoreRecord(m_store->parent(), &listed, "stale", "2019-01-02 03:04:05"), 0);
    QCOMPARE(setStoreRemark(m_store->parent(), &listed, "stale", "2019-01-02 03:04:05"), 0);
    int i = 0;
    for (const QString &l : listsOf(f)) {
        QCOMPARE(QString::fromLatin1(m_store->readFile(l).toHex()), before[i++]);
        const FixtureEntry r = FixtureStore::parse(m_store->readRecord(l, 0));
        QCOMPARE(r.deleted, deleteIt);
        QCOMPARE(r.name, deleteIt ? QByteArray("fixture") : QByteArray("other"));
    }
    // The refused calls must not have put the new name, remark or time into the caller's entry
    // either.
    QCOMPARE(std::memcmp(&listed, &FixtureStore::record(f).constData()[0], sizeof listed), 0);
    // An entry no list holds.
    FILE_INFO nowhere = listed;
    // 31 characters and the terminating zero byte. No list holds number 99, so the state is Gone,
    // which differs from Deleted, where the record is still there with its mark.
    std::memcpy(nowhere.storePath, "MYDB/DATA/00000007/00000099.VAH", 32);
    QCOMPARE(listedEntryState(m_store->parent(), nowhere), ListedEntry::Gone);
}

// A task deleted while its form was open is not stored again by the form.
void TestStoring::deletedTaskIsNotOverwritten()
{
    FixtureEntry f;
    f.kind = 1;
    f.origin = 3;
    f = m_store->addEntry(f);
    m_store->writeContent(f, "old task");
    FILE_INFO e = asEntry(f);
    // Deleting through a copy leaves `e` without the deletion mark, as in a form that was opened
    // earlier. The refusal has to come from the lists.
    FILE_INFO deleted = e;
    QCOMPARE(deleteStoreFile(m_store->parent(), &deleted), 1);
    Content c({440});
    BlockList list = c.list(&e);
    QCOMPARE(overwriteStoredFile(m_store->parent(), &list, nullptr, "2019-01-02 03:04:05"), 0);
    QVERIFY(!QFile::exists(m_store->parent() + QString::fromLatin1(f.storePath)));
    for (const QString &l : listsOf(f))
        QVERIFY(FixtureStore::parse(m_store->readRecord(l, 0)).deleted);
}

void TestStoring::variantsRefuseProtectedEntries()
{
    FixtureEntry f;
    f.kind = 3;
    f.origin = 2;
    f = m_store->addEntry(f);
    const QByteArray master = m_store->readFile(FixtureStore::masterList(0));
    FILE_INFO e = asEntry(f);
    // The three variants refuse origin 2 and change no record, so the master list stays the same
    // byte for byte.
    QCOMPARE(renameStoreRecord(m_store->parent(), &e, "n", "2019-01-01 00:00:00"), 0);
    QCOMPARE(setStoreRemark(m_store->parent(), &e, "r", "2019-01-01 00:00:00"), 0);
    QCOMPARE(setStoreOrigin(m_store->parent(), &e, 3, "2019-01-01 00:00:00"), 0);
    QCOMPARE(m_store->readFile(FixtureStore::masterList(0)), master);
    e.origin = 1;
    f.origin = 1;
    // The field is one byte wide and takes the low part of the number: 0x105 is 261, and 261 - 256
    // = 5.
    QCOMPARE(setStoreOrigin(m_store->parent(), &e, 0x105, "2019-01-01 00:00:00"), 1);
    QCOMPARE(int(uint8_t(m_store->readRecord(FixtureStore::masterList(0), 0).at(FixtureStore::OffOrigin))),
             5);
    // Each call updates `e`, so the next one is not refused as outdated. The results are read from
    // different lists, since a change has to reach more than the master list.
    QCOMPARE(renameStoreRecord(m_store->parent(), &e, "renamed", "2019-01-01 00:00:01"), 1);
    QCOMPARE(FixtureStore::parse(m_store->readRecord(FixtureStore::typeDateList(3, f.storedAt), 0)).name,
             QByteArray("renamed"));
    QCOMPARE(setStoreRemark(m_store->parent(), &e, "remark", "2019-01-01 00:00:02"), 1);
    QCOMPARE(FixtureStore::parse(m_store->readRecord(FixtureStore::dateList(f.storedAt), 0)).remark,
             QByteArray("remark"));
}

void TestStoring::deleteRemovesEveryPart()
{
    const FixtureEntry keep = m_store->addEntry(18, "2018-09-13 10:00:00");
    const FixtureEntry gone = m_store->addEntry(18, "2018-09-13 10:00:01");
    for (const FixtureEntry &f : {keep, gone}) {
        m_store->writeContent(f, "main");
        m_store->writeSibling(f, "SET", "set");
        // 23 numbered parts, which with the main file and the .SET make 25 files for an entry.
        for (int part = 0; part <= 22; ++part)
            m_store->writeDataPart(f, part, "part");
    }
    FILE_INFO e = asEntry(gone);
    QCOMPARE(deleteStoreFile(m_store->parent(), &e), 1);
    QCOMPARE(int(e.deleted), 1);
    QCOMPARE(pathOf(e), gone.storePath); // the extension rewrites worked on copies
    const QStringList left = filesUnder(m_store->path("MYDB/DATA/00000018"));
    // Exactly the 25 files of the kept entry, number 0; those of number 1 are gone.
    QCOMPARE(left.size(), 25);
    for (const QString &f : left)
        QVERIFY2(f.startsWith("00000000."), qPrintable(f));
    // The record stays in its slot and is only marked as deleted. Removing it would shift the
    // records behind it and make the slots stored in them wrong.
    for (const QString &l : listsOf(gone))
        QCOMPARE(int(m_store->readRecord(l, 1).at(FixtureStore::OffDeleted)), 1);

    FILE_INFO page[40];
    // The readers pass over marked records, so each page shows just the entry that was kept.
    QCOMPARE(readMasterListPage(m_store->parent(), page, 0), 1);
    QCOMPARE(pathOf(page[0]), keep.storePath);
    QVERIFY(loadStoreSysFiles(m_store->parent()));
    QCOMPARE(readTypeListPage(m_store->parent(), page, 18, 0), 1);
    // Days are given without dashes here, and both ends belong to the range, so the same day twice
    // covers that one day.
    QCOMPARE(readTypeDateRangePage(m_store->parent(), page, 18, "20180913", "20180913", 0), 1);
    QCOMPARE(pathOf(page[0]), keep.storePath);
}

// An event recording is catalogued as one entry per data part, all of one
// file number: an entry goes with its own part, the last one with the rest.
void TestStoring::deleteKeepsPartsSharedByEventEntries()
{
    const QString folder = "MYDB/DATA/00000024/";
    auto entryOf = [&](const QByteArray &name) {
        FixtureEntry f;
        f.kind = 24;
        // The path is set before the entry is added, as several entries share one file number and
        // differ only in the extension.
        f.storePath = folder.toLatin1() + name;
        return m_store->addEntry(f);
    };
    const FixtureEntry part1 = entryOf("00000005.001");
    const FixtureEntry part3 = entryOf("00000005.003");
    const FixtureEntry part5 = entryOf("00000005.005");
    const FixtureEntry other = entryOf("00000006.001");
    for (const char *name :
         {"00000005.001", "00000005.002", "00000005.003", "00000005.004", "00000005.005", "00000005.006",
          "00000005.007", "00000005.SET", "00000006.001", "00000006.002", "00000006.SET"})
        writeFixtureFile(m_store->path(folder + QLatin1String(name)), "part");
    // Reads the folder anew at each call, so the expected lists below show the state after each
    // deletion.
    auto left = [&] { return filesUnder(m_store->path(folder)); };

    FILE_INFO e = asEntry(part3);
    // Entries for parts 1 and 5 still use the number, so only .003 goes. Parts without an entry,
    // such as .002, and the .SET wait for the last user.
    QCOMPARE(deleteStoreFile(m_store->parent(), &e), 1);
    QCOMPARE(left(),
             QStringList({"00000005.001", "00000005.002", "00000005.004", "00000005.005", "00000005.006",
                          "00000005.007", "00000005.SET", "00000006.001", "00000006.002", "00000006.SET"}));
    e = asEntry(part1);
    QCOMPARE(deleteStoreFile(m_store->parent(), &e), 1);
    QCOMPARE(left(),
             QStringList({"00000005.002", "00000005.004", "00000005.005", "00000005.006", "00000005.007",
                          "00000005.SET", "00000006.001", "00000006.002", "00000006.SET"}));
    // The entry deleted before does not count as a user any more.
    e = asEntry(part5);
    // This was the last entry of number 5, so the rest of its files goes, while those of number 6
    // are left alone.
    QCOMPARE(deleteStoreFile(m_store->parent(), &e), 1);
    QCOMPARE(left(), QStringList({"00000006.001", "00000006.002", "00000006.SET"}));
    FILE_INFO page[40];
    QCOMPARE(readMasterListPage(m_store->parent(), page, 0), 1);
    QCOMPARE(pathOf(page[0]), other.storePath);
}

void TestStoring::hostilePathChangesNothing_data()
{
    QTest::addColumn<QByteArray>("storePath");
    QTest::newRow("dotdot") << QByteArray("MYDB/../../victim.SET");
    // The marker is replaced in the test, because the folder outside exists only once the test
    // runs.
    QTest::newRow("absolute") << QByteArray("@ABS@/victim.SET");
    // The 31 characters of a valid path are padded to 60, so the text begins like an existing file
    // but goes on past its extension.
    QTest::newRow("no nul") << QByteArray("MYDB/DATA/00000007/00000000.VAH").leftJustified(60, 'A');
    // 19 + 39 + 2 = 60 characters with a single one behind the dot. Putting a three-letter
    // extension there would need 62.
    QTest::newRow("dot at the end") << QByteArray("MYDB/DATA/00000007/") + QByteArray(39, '0') + ".V";
}

void TestStoring::hostilePathChangesNothing()
{
    QFETCH(QByteArray, storePath);
    QTemporaryDir outside;
    const QString victim = outside.path() + "/victim.SET";
    writeFixtureFile(victim, "keep");
    storePath.replace("@ABS@", outside.path().toLatin1());
    if (storePath.startsWith("MYDB/../../")) {
        // ../../ from the parent's store lands in the parent's parent: aim at the victim.
        storePath = "MYDB/../" + QDir(m_dir->path()).relativeFilePath(victim).toLatin1();
    }
    FixtureEntry f;
    f.kind = 7;
    f.storePath = storePath;
    f = m_store->addEntry(f);
    // These two files have to survive as well: a path cut short or repaired by the code could end
    // up at them instead of at the victim.
    writeFixtureFile(m_store->path("MYDB/DATA/00000007/00000000.VAH"), "vah");
    writeFixtureFile(m_store->path("MYDB/DATA/00000007/00000000.000"), "part");
    const QByteArray master = m_store->readFile(FixtureStore::masterList(0));
    FILE_INFO e = asEntry(f);
    QCOMPARE(deleteStoreFile(m_store->parent(), &e), 0);
    // A refused deletion must not mark the caller's entry, or it would disagree with the stored
    // record.
    QCOMPARE(int(e.deleted), 0);
    QCOMPARE(rewriteStoreRecord(m_store->parent(), &e, "new", "remark", "2019-01-02 03:04:05"), 0);
    Content c({16});
    BlockList list = c.list(&e);
    QCOMPARE(overwriteStoredFile(m_store->parent(), &list, nullptr, "2019-01-02 03:04:05"), 0);
    QFile v(victim);
    QVERIFY(v.open(QIODevice::ReadOnly));
    QCOMPARE(v.readAll(), QByteArray("keep"));
    QVERIFY(QFile::exists(m_store->path("MYDB/DATA/00000007/00000000.VAH")));
    QVERIFY(QFile::exists(m_store->path("MYDB/DATA/00000007/00000000.000")));
    QCOMPARE(m_store->readFile(FixtureStore::masterList(0)), master);
}

// Runs the tests without creating an application object, so neither they nor the store functions
// may need one, for instance for an event loop.
QTEST_APPLESS_MAIN(TestStoring)
#include "tst_storing.moc"
