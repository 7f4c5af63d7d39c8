/*
 * Keeps a store's list files and the counters that go with them, and reads the lists back a page
 * at a time. loadStoreSysFiles comes first: the functions that add list records refuse until the
 * counters are loaded for the same parent. Adding a record writes it at the end of its list and
 * updates the counters in memory; they reach the disk only through stageStoreSysFiles, alone or as
 * part of saveStoreSysFiles. File data passes through one shared page buffer, guarded by
 * pageBufferLock, and the listings keep their position between calls in variables under that same
 * lock.
 */
#include "store/storelists.h"

#include "store/blockio.h"
#include "store/checkedwrite.h"
#include "store/journal.h"
#include "store/layout.h"
#include "store/storelock.h"
#include "store/storepath.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace {

constexpr int64_t kPageBytes = int64_t(kEntriesPerPage) * kFileInfoSize;
static_assert(kPageBytes == kPageBufferSize, "a page of entries fills the page buffer");

// Ties a file under MYDB/SYS to the table in memory that it fills. The table is the live one, so a
// load writes straight into it and a save copies from it.
struct CounterFile
{
    const char *name;
    void *table;
    int bytes;
};

// Loading, clearing and saving all walk this list, so a table added here takes part in all three.
// The sizes come from sizeof, which needs the tables to be true arrays, and each must fit the page
// buffer it is loaded through.
const CounterFile kCounterFiles[] = {
    {"TYPE.SYS", typeFolderTable, int(sizeof typeFolderTable)},
    {"CFG.SYS", cfgCounterTable, int(sizeof cfgCounterTable)},
    {"DATA.SYS", dataCounterTable, int(sizeof dataCounterTable)},
};

QString sysPath(const QString &parent, const char *name)
{
    return slashEnded(parent) + QStringLiteral("MYDB/SYS/") + QLatin1String(name);
}

void clearCounterTables()
{
    for (const CounterFile &f : kCounterFiles)
        std::memset(f.table, 0, size_t(f.bytes));
    // This table has no file and so no row above; it needs its own clearing, or numbers of a
    // previously loaded store would stay behind.
    std::memset(extraTypeFolderTable, 0, sizeof extraTypeFolderTable);
}

// Highest NNNNNNNN.CFG number in a list folder, -1 when there is none.
int64_t highestListFile(const QString &folder)
{
    // Taking last() as the highest relies on listFileNumbers returning the numbers in ascending
    // order.
    const QVector<uint32_t> numbers = listFileNumbers(folder);
    return numbers.isEmpty() ? -1 : int64_t(numbers.last());
}

// Kinds 25..29 keep no pair in TYPE.SYS: their current TYPE list is the
// highest-numbered file of their TYPE folder, filled as far as it is.
void deriveExtraTypeFolders(const QString &parent)
{
    for (int kind = kKindTypeLists25; kind <= kKindCount; ++kind) {
        uint32_t *pair = typeFolderPair(kind);
        const int64_t last = highestListFile(slashEnded(parent) + typeListFolder(kind));
        // With files 0, 1 and 4, the last holding 12 entries, the pair becomes {4, 12}. With no
        // file at all the number is 0, the first file to be written.
        pair[0] = last < 0 ? 0 : uint32_t(last);
        pair[1] = uint32_t(std::min<int64_t>(listEntryCount(slashEnded(parent) + typeListFile(kind, pair[0])),
                                             kListFileCapacity));
    }
}

// The day is read as a C string, so a FILE_INFO's storedAt has to go through DayText first; the
// result is relative to the parent folder.
QString dateListRelative(const char *dateTime)
{
    char buf[128] = {};
    dateListPath(dateTime, buf);
    return QString::fromLatin1(buf);
}

QString typeDateListRelative(int kind, const char *dateTime)
{
    char buf[128] = {};
    typeDateListPath(uint32_t(kind), dateTime, buf);
    return QString::fromLatin1(buf);
}

// storedAt as a bounded C string (the field may fill its width).
struct DayText
{
    // The extra byte of text is zeroed before this copy and never overwritten, so the string ends
    // even when storedAt fills its whole width.
    explicit DayText(const FILE_INFO &e) { std::memcpy(text, e.storedAt, sizeof e.storedAt); }
    char text[sizeof(FILE_INFO::storedAt) + 1] = {};
};

// Writes the entry at the list file's real end and records that slot in it.
int appendAtEnd(FILE_INFO &entry, const QString &path, int32_t &slotField)
{
    // The slot is set before the write so that the record on disk carries its own position: a file
    // with 5 entries gives slot 5. When the write fails, -1 is returned but the field keeps the
    // slot that was tried.
    slotField = int32_t(listEntryCount(path));
    return writeEntryAt(path, slotField, entry) ? slotField : -1;
}

// The same for the lists that hold 999 entries a file (kind 0: master).
int appendWithCapacity(const QString &parent, FILE_INFO &entry, int kind, uint32_t &file, int32_t &slotField,
                       uint32_t &fileField)
{
    settledListSlot(slashEnded(parent), kind, file);
    // file refers to the caller's counter. It is copied into the entry after settledListSlot and
    // before the write, so the number stored in the record is that of the file it goes to.
    fileField = file;
    return appendAtEnd(entry, slashEnded(parent) + listFileOf(kind, file), slotField);
}

// The whole file at path into out, through the page buffer.
bool copyInto(const QString &path, CheckedFileWriter &out)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    // The size is taken once, and a read that ends before it makes the copy fail instead of
    // passing on a truncated file. An empty file copies as nothing and succeeds. The caller must
    // hold the page buffer lock.
    const int64_t size = info.size();
    for (int64_t at = 0; at < size;) {
        const int64_t n = readFileBlock(path, pageBuffer, at, std::min<int64_t>(kPageBufferSize, size - at));
        if (n <= 0 || !out.write(pageBuffer, n))
            return false;
        at += n;
    }
    return true;
}

// Packs the records of the page buffer that are not marked deleted to the front of destination, so
// an index there says nothing about the slot on disk. A trailing part of a record is dropped by
// the division. The destination needs room for a full page of entries.
int copyLive(int64_t bytes, FILE_INFO *destination)
{
    int copied = 0;
    const int n = int(bytes / kFileInfoSize);
    for (int i = 0; i < n; ++i) {
        const char *rec = pageBuffer + i * kFileInfoSize;
        if (uint8_t(rec[offsetof(FILE_INFO, deleted)]) == 1)
            continue;
        std::memcpy(destination + copied++, rec, kFileInfoSize);
    }
    return copied;
}

// Live entries of one page of a list file of `entries` records; -1 when the
// page starts past the end or the read failed. A page that starts exactly at
// the end holds nothing, and the master reader goes on after it.
int readListPage(const QString &path, uint32_t page, int64_t entries, FILE_INFO *destination)
{
    const int64_t offset = int64_t(page) * kPageBytes;
    const int64_t size = entries * kFileInfoSize;
    if (offset > size)
        return -1;
    if (offset == size)
        return 0;
    // The last page is cut to what the file holds: with two full pages and 3 entries more, page 2
    // reads 3 records and page 3 gives -1.
    const int64_t n = readFileBlock(path, pageBuffer, offset, std::min(kPageBytes, size - offset));
    return n < 0 ? -1 : copyLive(n, destination);
}

// Checks for eight leading digits only, not for a real date: "20241399" passes. A shorter string
// stops at its NUL, which is below '0', so nothing after it is read.
bool validDay(const char *day)
{
    if (!day)
        return false;
    for (int i = 0; i < 8; ++i)
        if (day[i] < '0' || day[i] > '9')
            return false;
    return true;
}

// A listing over the day files from..to; the from day is taken as it is.
struct RangeReader
{
    char rangeReadDay[15] = {}; // YYYYMMDD and a NUL
    uint32_t rangeReadPage = 0; // next page of that day's file
    bool first = true;
    bool done = true;

    int read(const QString &parent, FILE_INFO *destination, const QString &folder, const char *from,
             const char *to, int continueFlag)
    {
        // Only a zero flag reads from; later calls go on from the stored day and page, and must
        // pass the same folder and end day. A continuing call before any start finds done set and
        // returns 0.
        if (continueFlag == 0) {
            done = !validDay(from) || !validDay(to);
            if (!done)
                std::memcpy(rangeReadDay, from, 8);
            rangeReadPage = 0;
            first = true;
        }
        if (done || !validDay(to))
            return 0;
        for (;;) {
            if (!first && compareDates(rangeReadDay, to) == 2)
                break;
            const QString path =
                slashEnded(parent) + folder + QLatin1String(rangeReadDay, 8) + QStringLiteral(".CFG");
            const int64_t entries = listEntryCount(path);
            if (int64_t(rangeReadPage) * kEntriesPerPage < entries) {
                // The page number moves on before the result is known. A page that failed or held
                // only deleted entries is therefore passed over, and 0 stays reserved for the end
                // of the listing.
                const int r = readListPage(path, rangeReadPage++, entries, destination);
                if (r > 0)
                    return r;
                continue;
            }
            // This copy has no NUL, so compareDates may look at no more than eight characters of
            // it. Without the check that the day moved forward, a day that nextDay cannot advance
            // would keep the loop running forever.
            char before[8];
            std::memcpy(before, rangeReadDay, 8);
            nextDay(rangeReadDay);
            if (compareDates(rangeReadDay, before) != 2) // not a date that moves: end here
                break;
            rangeReadPage = 0;
            first = false;
        }
        done = true;
        return 0;
    }
};

struct MasterReader
{
    // One position for the whole process: a call with a zero continueFlag from anywhere restarts
    // the listing for everyone, so two listings of this sort cannot be interleaved. The same holds
    // for the readers below.
    uint32_t masterReadFile = 0; // the master list file being read
    uint32_t masterReadPage = 0; // the next page in it
} g_master;

struct TypeReader
{
    QVector<uint32_t> files; // the kind's TYPE list files, oldest first
    int typeReadFile = 0;    // index into files
    uint32_t typeReadPage = 0;
} g_type;

// Two separate readers, so a listing by kind and day does not disturb one by day alone.
RangeReader g_typeDateRange;
RangeReader g_dateRange;

} // namespace

int loadStoreSysFiles(QString parent, const JournalState *settled)
{
    parent = slashEnded(parent);
    // A commit left unfinished is completed (or discarded) before anything is
    // read, by the holder of the store's lock only: a journal another program
    // is carrying out is its own, and the counters are read as they are.
    std::unique_ptr<StoreLock> settling;
    // A caller that has settled the journal passes its state, and that decides; otherwise the
    // journal itself is looked at. The store lock is taken before the page buffer lock, as in the
    // writers below; taking them in the opposite order somewhere could leave two callers waiting
    // for each other.
    if (settled ? journalStopsWrites(*settled) : journalWorkPending(parent))
        settling.reset(new StoreLock(parent, StoreLock::Wait::No));
    QMutexLocker lock(&pageBufferLock());
    clearCounterTables();
    // With the lock held, a state passed in is final and fails at once, while an unsettled journal
    // gets one attempt and fails only if it still stops writes. Without the lock, loading goes on.
    // The tables are already cleared, so a failure leaves no old counters.
    if (settling && settling->held() && (settled || journalStopsWrites(settleJournal(parent)))) {
        setCounterState(CounterState::Failed);
        return 0;
    }
    for (const CounterFile &f : kCounterFiles) {
        std::memset(pageBuffer, 0, size_t(f.bytes));
        const int64_t n = readFileBlock(sysPath(parent, f.name), pageBuffer, 0, f.bytes);
        if (n < 0) {
            // Tables filled by earlier turns of the loop are cleared too, so a failed load never
            // leaves a mix of read and empty counters.
            clearCounterTables();
            setCounterState(CounterState::Failed);
            return 0;
        }
        // A short file fills only its first entries; the rest stay zero.
        std::memcpy(f.table, pageBuffer, size_t(n - n % 4));
    }
    // Needs the cleared tables above, and has to finish before the state says Loaded.
    deriveExtraTypeFolders(parent);
    setCounterState(CounterState::Loaded, parent);
    return 1;
}

int loadStoreSysFilesFor(const QString &parent)
{
    return loadStoreSysFiles(parent);
}

int saveStoreSysFiles(const QString &parent)
{
    const StoreLock storeLock(parent);
    QMutexLocker lock(&pageBufferLock());
    FileBatch batch(slashEnded(parent));
    // The three files are replaced together: a failed save keeps all of the old ones.
    return storeLock.held() && stageStoreSysFiles(batch, parent) && batch.commit() ? 1 : 0;
}

bool stageStoreSysFiles(FileBatch &batch, const QString &parent)
{
    // Callers may hold this lock already, as saveStoreSysFiles does, so it must allow the same
    // thread to take it again.
    QMutexLocker lock(&pageBufferLock());
    // Keeps the counters of another store, or those cleared by a failed load, from replacing this
    // store's files.
    if (!countersLoadedFor(parent))
        return false;
    // QByteArray copies the table, so counters changed later do not reach the batch. After a false
    // return some files may already be staged, and the caller must not commit.
    for (const CounterFile &f : kCounterFiles)
        if (!batch.replace(sysPath(parent, f.name), QByteArray(static_cast<const char *>(f.table), f.bytes)))
            return false;
    return true;
}

// Joins the blocks into full page buffers and calls write with the number of bytes waiting in
// pageBuffer. The callback runs under the lock and must take the bytes before it returns, as the
// next blocks overwrite them.
bool gatherContent(const BlockList &list, const std::function<bool(int64_t)> &write)
{
    QMutexLocker lock(&pageBufferLock());
    if (list.count < 0 || (list.count > 0 && !list.blocks))
        return false;
    // All blocks are checked before the first write, so a bad one later in the list leaves nothing
    // half written. A null pointer is accepted when the length is 0.
    for (int b = 0; b < list.count; ++b)
        if (list.blocks[b].length > 0 && !list.blocks[b].data)
            return false;
    int64_t gathered = 0;
    bool wrote = false;
    for (int b = 0; b < list.count; ++b) {
        const Block &block = list.blocks[b];
        for (uint32_t done = 0; done < block.length;) {
            const uint32_t n = std::min<uint32_t>(block.length - done, uint32_t(kPageBufferSize - gathered));
            std::memcpy(pageBuffer + gathered, block.data + done, n);
            gathered += n;
            done += n;
            if (gathered == kPageBufferSize) {
                if (!write(gathered))
                    return false;
                gathered = 0;
                wrote = true;
            }
        }
    }
    // An empty list still gets one write of 0 bytes. Content that exactly fills the buffer was
    // written in the loop and gets no empty write after it.
    return (gathered == 0 && wrote) || write(gathered);
}

int dateListSlot(const QString &parent, const char *storedAt, int &slot, int &second)
{
    QMutexLocker lock(&pageBufferLock());
    second = 0;
    if (counterState() == CounterState::Failed) {
        slot = -1;
        return 0;
    }
    // The count of entries is also the next free slot. It is taken from the file, not the counter,
    // which is merely refreshed with it.
    slot = int(listEntryCount(slashEnded(parent) + dateListRelative(storedAt)));
    cfgCounterTable[24] = uint32_t(slot);
    return 1;
}

int typeDateListSlot(const QString &parent, int kind, const char *storedAt, int &slot, int &second)
{
    QMutexLocker lock(&pageBufferLock());
    second = 0;
    if (counterState() == CounterState::Failed || !isStoredKind(kind)) {
        slot = -1;
        return 0;
    }
    slot = int(listEntryCount(slashEnded(parent) + typeDateListRelative(kind, storedAt)));
    setKindCounter(kind, 3, uint32_t(slot));
    return 1;
}

// Mode 1 appends the entry to the master list, mode 2 writes its content file, and any other mode
// returns 0. Mode 1 changes the counters in memory and the caller's entry, which then knows its
// file and slot.
int writeStoreEntry(const QString &parent, BlockList *list, int mode, bool append)
{
    if (!list || !list->entry)
        return 0;
    const StoreLock storeLock(parent);
    QMutexLocker lock(&pageBufferLock());
    FILE_INFO &e = *list->entry;
    if (!storeLock.held())
        return 0;
    if (mode == 1) {
        if (!countersLoadedFor(parent))
            return 0;
        const int slot = appendWithCapacity(parent, e, 0, cfgCounterTable[0], e.masterSlot, e.masterFile);
        if (slot < 0)
            return 0;
        // The counter holds the next slot: an entry written at slot 7 leaves 8.
        cfgCounterTable[1] = uint32_t(slot + 1);
        return 1;
    }
    if (mode != 2)
        return 0;
    const QString path = storeFilePath(parent, e);
    if (path.isEmpty())
        return 0;
    // Old content (when appending) and the blocks go to a new file that
    // replaces the old one only when whole.
    CheckedFileWriter out(path);
    if (!out.open())
        return 0;
    // Appending to a file that does not exist yet is plain writing. The old content must go in
    // first, since both steps share the page buffer and the output is sequential.
    if (append && QFileInfo::exists(path) && !copyInto(path, out))
        return 0;
    return gatherContent(*list, [&](int64_t bytes) { return out.write(pageBuffer, bytes); }) && out.commit()
               ? 1
               : 0;
}

int addDateListRecord(const QString &parent, BlockList *list)
{
    if (!list || !list->entry)
        return 0;
    const StoreLock storeLock(parent);
    QMutexLocker lock(&pageBufferLock());
    if (!storeLock.held() || !countersLoadedFor(parent))
        return 0;
    FILE_INFO &e = *list->entry;
    const int slot = appendAtEnd(e, entryListPath(parent, e, StoreList::Date), e.dateSlot);
    if (slot < 0)
        return 0;
    // Unlike cfgCounterTable[1], this one keeps the slot just written, not the one after it.
    cfgCounterTable[24] = uint32_t(slot);
    return 1;
}

int addTypeListRecord(const QString &parent, BlockList *list)
{
    if (!list || !list->entry)
        return 0;
    const StoreLock storeLock(parent);
    QMutexLocker lock(&pageBufferLock());
    FILE_INFO &e = *list->entry;
    uint32_t *pair = typeFolderPair(e.kind);
    // pair is null for a kind without a TYPE list, so this test has to come before pair[0] is
    // passed on.
    if (!storeLock.held() || !pair || !countersLoadedFor(parent))
        return 0;
    const int slot = appendWithCapacity(parent, e, e.kind, pair[0], e.typeSlot, e.typeFolder);
    if (slot < 0)
        return 0;
    pair[1] = uint32_t(slot + 1);
    return 1;
}

int addTypeDateListRecord(const QString &parent, BlockList *list)
{
    if (!list || !list->entry)
        return 0;
    const StoreLock storeLock(parent);
    QMutexLocker lock(&pageBufferLock());
    FILE_INFO &e = *list->entry;
    if (!storeLock.held() || !isStoredKind(e.kind) || !countersLoadedFor(parent))
        return 0;
    const int slot = appendAtEnd(e, entryListPath(parent, e, StoreList::TypeDate), e.typeDateSlot);
    if (slot < 0)
        return 0;
    setKindCounter(e.kind, 3, uint32_t(slot));
    return 1;
}

int readMasterListPage(const QString &parent, FILE_INFO *destination, int continueFlag)
{
    QMutexLocker lock(&pageBufferLock());
    if (continueFlag == 0)
        g_master = MasterReader();
    for (;;) {
        // Page 24 is the last one read of a file. A file that runs out earlier ends the whole
        // listing, as its next page starts past the end and gives -1.
        if (g_master.masterReadPage > 24) {
            g_master.masterReadPage = 0;
            ++g_master.masterReadFile;
        }
        const QString path = slashEnded(parent) + masterListFile(g_master.masterReadFile);
        const int64_t entries = listEntryCount(path);
        if (entries == 0)
            return 0;
        const int r = readListPage(path, g_master.masterReadPage, entries, destination);
        if (r < 0)
            return 0;
        ++g_master.masterReadPage;
        if (r > 0)
            return r;
    }
}

int readTypeListPage(const QString &parent, FILE_INFO *destination, int kind, int continueFlag)
{
    QMutexLocker lock(&pageBufferLock());
    if (!isStoredKind(kind))
        return 0;
    if (continueFlag == 0) {
        // The list of files is fixed at the start, so a file created during the listing is not
        // seen until a restart, while entries added to a listed file are, because they are counted
        // again for each page.
        g_type = TypeReader();
        // The files there are, never a walk up to a number read from disk.
        g_type.files = listFileNumbers(slashEnded(parent) + typeListFolder(kind));
    }
    while (g_type.typeReadFile < g_type.files.size()) {
        const QString path = slashEnded(parent) + typeListFile(kind, g_type.files.at(g_type.typeReadFile));
        const int64_t entries = listEntryCount(path);
        if (int64_t(g_type.typeReadPage) * kEntriesPerPage >= entries) {
            ++g_type.typeReadFile;
            g_type.typeReadPage = 0;
            continue;
        }
        const int r = readListPage(path, g_type.typeReadPage++, entries, destination);
        if (r < 0)
            return 0;
        if (r > 0)
            return r;
    }
    return 0;
}

int readTypeDateRangePage(const QString &parent, FILE_INFO *destination, uint32_t kind, const char *fromDay,
                          const char *toDay, int continueFlag)
{
    QMutexLocker lock(&pageBufferLock());
    char k[9];
    eightDigits(kind, k);
    const QString folder = QStringLiteral("MYDB/SYS/TYPEDATE/%1/").arg(QLatin1String(k));
    return g_typeDateRange.read(parent, destination, folder, fromDay, toDay, continueFlag);
}

int readDateRangePage(const QString &parent, FILE_INFO *destination, const char *fromDay, const char *toDay,
                      int continueFlag)
{
    QMutexLocker lock(&pageBufferLock());
    return g_dateRange.read(parent, destination, QStringLiteral("MYDB/SYS/DATE/"), fromDay, toDay,
                            continueFlag);
}

// Reads records of any size; buffer must hold perPage * size bytes. With perPage 10 and size 100,
// page 2 starts at 2000; a file of 2350 bytes gives 350 bytes and a result of 3. The last 50 bytes
// are copied but not counted.
int readPageFromPath(const QString &path, char *buffer, int page, int perPage, uint32_t size)
{
    if (!buffer || page < 0 || perPage <= 0 || size == 0)
        return 0;
    QMutexLocker lock(&pageBufferLock());
    const QFileInfo info(path);
    const int64_t fileSize = info.isFile() ? info.size() : 0;
    const int64_t pageBytes = int64_t(perPage) * size;
    const int64_t offset = int64_t(page) * pageBytes;
    if (offset >= fileSize) {
        std::memset(buffer, 0, size_t(pageBytes)); // nothing to read: nothing stale either
        return 0;
    }
    const int64_t wanted = std::min(pageBytes, fileSize - offset);
    int64_t got = 0;
    while (got < wanted) {
        const int64_t n =
            readFileBlock(path, pageBuffer, offset + got, std::min<int64_t>(kPageBufferSize, wanted - got));
        if (n <= 0)
            break;
        std::memcpy(buffer + got, pageBuffer, size_t(n));
        got += n;
    }
    std::memset(buffer + got, 0, size_t(pageBytes - got)); // the page's rest: nothing stale
    return int(got / size);
}

// Uses the file numbers and day stored in the entry itself. An empty path means the entry has no
// such list, and readEntryAt and stageEntryAt both refuse it.
QString entryListPath(const QString &parent, const FILE_INFO &entry, StoreList which)
{
    const DayText day(entry);
    switch (which) {
    case StoreList::Master:
        return slashEnded(parent) + masterListFile(entry.masterFile);
    case StoreList::Type:
        return isStoredKind(entry.kind) ? slashEnded(parent) + typeListFile(entry.kind, entry.typeFolder)
                                        : QString();
    case StoreList::Date:
        return slashEnded(parent) + dateListRelative(day.text);
    case StoreList::TypeDate:
        return isStoredKind(entry.kind) ? slashEnded(parent) + typeDateListRelative(entry.kind, day.text)
                                        : QString();
    }
    return QString();
}

int entryListSlot(const FILE_INFO &entry, StoreList which)
{
    switch (which) {
    case StoreList::Master:
        return entry.masterSlot;
    case StoreList::Type:
        return entry.typeSlot;
    case StoreList::Date:
        return entry.dateSlot;
    case StoreList::TypeDate:
        return entry.typeDateSlot;
    }
    return -1;
}

bool listSlotHolds(const QString &path, int slot, const FILE_INFO &entry)
{
    // Entries are the same when their store paths are, so fields outside the path may differ. The
    // test for an empty path keeps two entries without a valid one from matching each other.
    const QString own = validStorePath(entry);
    FILE_INFO there;
    return !own.isEmpty() && readEntryAt(path, slot, there) && validStorePath(there) == own;
}

bool readEntryAt(const QString &path, int slot, FILE_INFO &entry)
{
    if (path.isEmpty() || slot < 0 || slot >= listEntryCount(path))
        return false;
    QMutexLocker lock(&pageBufferLock());
    // The count above was taken before the lock, so a file that shrank since then is caught here
    // by the short read. entry is changed only on success.
    if (readFileBlock(path, pageBuffer, int64_t(slot) * kFileInfoSize, kFileInfoSize) != kFileInfoSize)
        return false;
    std::memcpy(&entry, pageBuffer, kFileInfoSize);
    return true;
}

bool stageEntryAt(FileBatch &batch, const QString &path, int slot, const FILE_INFO &entry)
{
    if (path.isEmpty() || slot < 0)
        return false;
    QByteArray *content = batch.edit(path);
    if (!content)
        return false;
    const int64_t offset = int64_t(slot) * kFileInfoSize;
    // Sizes are handled as int below, so a record ending past INT32_MAX is refused.
    if (offset + kFileInfoSize > int64_t(INT32_MAX))
        return false;
    if (offset > content->size())
        return false; // past the end: a list has no gaps
    // Covers a slot right at the end and a file that ends inside a record: with one and a half
    // records, slot 1 is padded to full length and then overwritten. data() is fetched after this,
    // as appending may move the bytes.
    if (content->size() < offset + kFileInfoSize)
        content->append(QByteArray(int(offset + kFileInfoSize - content->size()), '\0'));
    std::memcpy(content->data() + offset, &entry, kFileInfoSize);
    return true;
}

int writeEntryAt(const QString &path, int slot, const FILE_INFO &entry)
{
    FileBatch batch;
    return stageEntryAt(batch, path, slot, entry) && batch.commit() ? 1 : 0;
}
