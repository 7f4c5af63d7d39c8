#include "store/storing.h"

#include "store/blockio.h"
#include "store/checkedwrite.h"
#include "store/journal.h"
#include "store/filekind.h"
#include "store/fileutil.h"
#include "store/layout.h"
#include "store/storelists.h"
#include "store/storelock.h"
#include "store/storepath.h"
#include "store/textfield.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <functional>

namespace {

constexpr int kTextScanMax = 4096; // bound for the caller's C texts

// The counter tables as they were before an operation, to undo its draws.
struct CounterSnapshot
{
    CounterSnapshot()
    {
        std::memcpy(cfg, cfgCounterTable, sizeof cfg);
        std::memcpy(data, dataCounterTable, sizeof data);
        std::memcpy(type, typeFolderTable, sizeof type);
        std::memcpy(extra, extraTypeFolderTable, sizeof extra);
    }
    void restore() const
    {
        std::memcpy(cfgCounterTable, cfg, sizeof cfg);
        std::memcpy(dataCounterTable, data, sizeof data);
        std::memcpy(typeFolderTable, type, sizeof type);
        std::memcpy(extraTypeFolderTable, extra, sizeof extra);
    }
    uint32_t cfg[kCounterEntries];
    uint32_t data[kCounterEntries];
    uint32_t type[kTypeFolderEntries][2];
    uint32_t extra[kKindCount + 1 - kKindTypeLists25][2];
};

// The locks of one write, in their order (storelock.h): the store's lock,
// then the page buffer's mutex. `why` receives the lock's refusal.
struct WriteLocks
{
    WriteLocks(const QString &parent, StoreRefusal &why) : store(parent), buffer(&pageBufferLock())
    {
        why = store.refusal();
    }
    bool held() const { return store.held(); }
    const StoreLock store;
    QMutexLocker buffer;
};

bool hasStorePath(const FILE_INFO *entry)
{
    return entry && !latin1Field(entry->storePath, sizeof entry->storePath).isEmpty();
}

// The content path of an entry: valid, inside the store and reached through
// no link below its store folder, with its kind's extension.
QString contentPath(const QString &parent, const FILE_INFO &entry)
{
    const KindInfo *k = kindInfo(entry.kind);
    const QString path = storeFilePath(parent, entry);
    if (!k || path.isEmpty() || !path.endsWith(QLatin1String(k->extension)) || !reachesNoLink(parent, path))
        return QString();
    return path;
}

// The blocks written whole and synced under a staged name beside `path`, for
// the batch to rename; false (nothing left) when a write fails.
bool stageBlocks(FileBatch &batch, const QString &path, const BlockList &list)
{
    CheckedFileWriter out(path);
    if (!out.open() || !gatherContent(list, [&](int64_t bytes) { return out.write(pageBuffer, bytes); }))
        return false;
    const QString staged = out.release();
    return !staged.isEmpty() && batch.adopt(staged, path);
}

// A copy of the setup file at `source` as `sibling`, added to a batch.
bool stageSetupCopy(FileBatch &batch, const QString &source, const QString &sibling)
{
    QFile in(source);
    if (source.isEmpty() || sibling.isEmpty() || !QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray setup = in.readAll();
    return setup.size() == in.size() && batch.replace(sibling, setup);
}

// The blocks as one byte array, for a batch; false for a block without data.
bool gatheredBytes(const BlockList &list, QByteArray &bytes)
{
    bytes.clear();
    return gatherContent(list, [&](int64_t n) {
        bytes.append(pageBuffer, int(n));
        return true;
    });
}

// Base names (8 digits) already used in a kind folder, by a file, a link or a folder.
QSet<QString> usedNumbers(const QString &folder)
{
    QSet<QString> used;
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &n : names)
        used.insert(n.left(8));
    return used;
}

// Adds the base names of the live entries of one list file that lie in `folder`
// (a store path such as "MYDB/SETTING/00000003/").
void addListedNumbers(const QString &listPath, const QString &folder, QSet<QString> &used)
{
    QFile f(listPath);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = f.readAll();
    for (int at = 0; at + kFileInfoSize <= bytes.size(); at += kFileInfoSize) {
        FILE_INFO e;
        std::memcpy(&e, bytes.constData() + at, kFileInfoSize);
        if (e.deleted == 1)
            continue;
        const QString path = validStorePath(e);
        if (path.startsWith(folder) && path.indexOf(QLatin1Char('/'), folder.size()) < 0)
            used.insert(path.mid(folder.size(), 8));
    }
}

// Base names named by live entries of the store's master lists and the kind's
// TYPE lists, whether or not their files exist.
QSet<QString> listedNumbers(const QString &parent, int kind, const QString &folder)
{
    QSet<QString> used;
    for (uint32_t n : listFileNumbers(parent + QStringLiteral("MYDB/SYS/")))
        addListedNumbers(parent + masterListFile(n), folder, used);
    for (uint32_t n : listFileNumbers(parent + typeListFolder(kind)))
        addListedNumbers(parent + typeListFile(kind, n), folder, used);
    return used;
}

// Draws the entry's four slots from the loaded counters and adds the entry at
// them and the counters to the batch, then commits it. On a failure no list or
// counter file has changed and the counters in memory go back to `before`.
bool registerAtSlots(FileBatch &batch, const QString &parent, FILE_INFO &e, const CounterSnapshot &before)
{
    e.masterSlot = nextMasterListSlot();
    e.masterFile = cfgCounterTable[0];
    nextTypeListSlot(e.kind, e.typeSlot, e.typeFolder);
    char day[sizeof e.storedAt + 1] = {};
    std::memcpy(day, e.storedAt, sizeof e.storedAt);
    if (e.masterSlot < 0 || e.typeSlot < 0 || !dateListSlot(parent, day, e.dateSlot, e.reserved396) ||
        !typeDateListSlot(parent, e.kind, day, e.typeDateSlot, e.reserved404)) {
        before.restore();
        return false;
    }
    for (StoreList which : kStoreLists) {
        if (!stageEntryAt(batch, entryListPath(parent, e, which), entryListSlot(e, which), e)) {
            before.restore();
            return false;
        }
    }
    if (!stageStoreSysFiles(batch, parent) || !batch.commit()) {
        before.restore();
        return false;
    }
    return true;
}

int storeNew(const QString &parentIn, BlockList *list, bool task, const FILE_INFO *setupFile,
             const QString &setupParentIn, StoreRefusal &why)
{
    if (!list || !list->entry || list->count < 0 || (list->count > 0 && !list->blocks))
        return 0;
    const QString parent = slashEnded(parentIn);
    const WriteLocks locks(parent, why);
    FILE_INFO e = *list->entry;
    if (!locks.held() || !isStoredKind(e.kind))
        return 0;
    // Numbers are drawn only from counters loaded from this store under its lock.
    if (!loadStoreSysFiles(parent))
        return 0;
    const CounterSnapshot before;
    auto fail = [&] {
        before.restore();
        return 0;
    };

    if (!drawFreeStorePath(parent, e))
        return fail();
    std::memcpy(e.storedAt, e.modified, sizeof e.storedAt);
    e.reserved268 = 0;
    uint64_t size = 0;
    for (int b = 0; b < list->count; ++b)
        size += list->blocks[b].length;
    e.size = task ? 0 : uint32_t(std::min<uint64_t>(size, UINT32_MAX));

    // The content, a task's setup copy, the entry and the counters in one commit.
    const QString content = contentPath(parent, e);
    FileBatch batch(parent);
    if (content.isEmpty() || QFileInfo::exists(content) || !stageBlocks(batch, content, *list))
        return fail();
    if (task && hasStorePath(setupFile) &&
        !stageSetupCopy(
            batch, storeFilePath(setupParentIn.isEmpty() ? parent : slashEnded(setupParentIn), *setupFile),
            storeFilePath(parent, e, QStringLiteral("SET"))))
        return fail();
    if (!registerAtSlots(batch, parent, e, before))
        return 0;
    *list->entry = e;
    return 1;
}

bool allSlotsHold(const QString &parent, const FILE_INFO &e)
{
    for (StoreList which : kStoreLists)
        if (!listSlotHolds(entryListPath(parent, e, which), entryListSlot(e, which), e))
            return false;
    return true;
}

bool sameField(const char *a, const char *b, size_t size)
{
    return std::memcmp(a, b, size) == 0;
}

ListedEntry stateAtSlots(const QString &parent, const FILE_INFO &listed)
{
    const QString own = validStorePath(listed);
    if (own.isEmpty())
        return ListedEntry::Gone;
    int holding = 0;
    bool changed = false;
    for (StoreList which : kStoreLists) {
        FILE_INFO there;
        if (!readEntryAt(entryListPath(parent, listed, which), entryListSlot(listed, which), there) ||
            validStorePath(there) != own)
            continue;
        ++holding;
        if (there.deleted)
            return ListedEntry::Deleted;
        changed = changed || !sameField(there.name, listed.name, sizeof there.name) ||
                  !sameField(there.remark, listed.remark, sizeof there.remark) ||
                  !sameField(there.modified, listed.modified, sizeof there.modified);
    }
    return holding == 0 ? ListedEntry::Gone : changed ? ListedEntry::Changed : ListedEntry::Current;
}

// The entry at each of its four slots, added to a batch.
bool stageAtSlots(FileBatch &batch, const QString &parent, const FILE_INFO &e)
{
    for (StoreList which : kStoreLists)
        if (!stageEntryAt(batch, entryListPath(parent, e, which), entryListSlot(e, which), e))
            return false;
    return true;
}

// Changes a copy of the entry and writes it back at its four slots, all or
// none: every slot must hold the entry before anything is written.
int changeEntry(const QString &parentIn, FILE_INFO *entry, bool refuseProtected, StoreRefusal &why,
                const std::function<void(FILE_INFO &)> &change)
{
    if (!entry)
        return 0;
    const QString parent = slashEnded(parentIn);
    const WriteLocks locks(parent, why);
    FILE_INFO e = *entry;
    if (!locks.held() || (refuseProtected && e.origin == 2))
        return 0;
    // Under the lock the lists read here are the ones the commit replaces.
    if (journalStopsWrites(settleJournal(parent)) || !allSlotsHold(parent, e))
        return 0;
    if (stateAtSlots(parent, e) != ListedEntry::Current)
        return 0; // deleted or changed since it was listed: never written back
    change(e);
    FileBatch batch(parent);
    if (!stageAtSlots(batch, parent, e) || !batch.commit())
        return 0;
    *entry = e;
    return 1;
}

// The stored path without its extension: the file number shared by the
// entries of one recording (an event recording has one entry per data part).
QString fileNumberOf(const FILE_INFO &e)
{
    const QString path = validStorePath(e);
    return path.left(path.lastIndexOf(QLatin1Char('.')));
}

// True when another live entry of the entry's kind names the same file number.
bool fileNumberSharedByOthers(const QString &parent, const FILE_INFO &e)
{
    const QString number = fileNumberOf(e);
    const QString own = validStorePath(e);
    const QDir folder(parent + typeListFolder(e.kind));
    for (const QString &name : folder.entryList({QStringLiteral("*.CFG")}, QDir::Files)) {
        QFile list(folder.filePath(name));
        if (!list.open(QIODevice::ReadOnly))
            return true; // cannot tell: keep the shared files
        FILE_INFO other;
        while (list.read(reinterpret_cast<char *>(&other), sizeof other) == qint64(sizeof other)) {
            if (other.deleted == 1)
                continue;
            const QString path = validStorePath(other);
            if (!path.isEmpty() && path.compare(own, Qt::CaseInsensitive) != 0 &&
                fileNumberOf(other).compare(number, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

int overwriteLocked(const QString &parentIn, BlockList *list, const FILE_INFO *setupFile,
                    const char *modified, const QString &setupParent, StoreRefusal &why)
{
    if (!list || !list->entry || list->count < 0 || (list->count > 0 && !list->blocks))
        return 0;
    const QString parent = slashEnded(parentIn);
    const WriteLocks locks(parent, why);
    FILE_INFO e = *list->entry;
    if (!locks.held() || e.origin == 2)
        return 0;
    const QString content = contentPath(parent, e);
    if (content.isEmpty() || journalStopsWrites(settleJournal(parent)) || !allSlotsHold(parent, e) ||
        stateAtSlots(parent, e) == ListedEntry::Deleted)
        return 0;
    setEntryText(e.modified, sizeof e.modified, modified);
    // The content, a task's setup file and the four lists change together.
    FileBatch batch(parent);
    QByteArray bytes;
    if (!gatheredBytes(*list, bytes) || !batch.replace(content, bytes))
        return 0;
    // Only a task has a chosen setup file beside it; for a total setup (".SET")
    // the sibling would be the content just written.
    if (toFileKind(e.kind) == FileKind::Task && hasStorePath(setupFile) &&
        !stageSetupCopy(batch,
                        storeFilePath(setupParent.isEmpty() ? parent : slashEnded(setupParent), *setupFile),
                        storeFilePath(parent, e, QStringLiteral("SET"))))
        return 0;
    if (!stageAtSlots(batch, parent, e) || !batch.commit())
        return 0;
    *list->entry = e;
    return 1;
}

int deleteLocked(const QString &parentIn, FILE_INFO *entry, QStringList *leftBehind, StoreRefusal &why)
{
    if (leftBehind)
        leftBehind->clear();
    if (!entry)
        return 0;
    const QString parent = slashEnded(parentIn);
    const WriteLocks locks(parent, why);
    if (!locks.held() || storeFilePath(parent, *entry).isEmpty())
        return 0; // a path outside the store's form: nothing is marked or removed
    FILE_INFO e = *entry;
    if (journalStopsWrites(settleJournal(parent)) || !allSlotsHold(parent, e))
        return 0; // not listed where it says: nothing is marked or removed
    e.deleted = 1;
    // Entries that share the file number share its ".SET" and data parts: an
    // entry takes only its own file with it, the last one takes the rest.
    QStringList files{storeFilePath(parent, e)};
    if (!fileNumberSharedByOthers(parent, e)) {
        files << storeFilePath(parent, e, QStringLiteral("SET"));
        for (int part = 0; part <= kLastDataPart; ++part)
            files << storeFilePath(parent, e, QStringLiteral("%1").arg(part, 3, 10, QLatin1Char('0')));
    }
    files.removeDuplicates(); // a total setup's own file is its ".SET"
    // The marks and the removals in one commit.
    FileBatch batch(parent);
    if (!stageAtSlots(batch, parent, e))
        return 0;
    for (const QString &f : files) {
        const QFileInfo info(f);
        if (info.exists() || info.isSymLink())
            batch.removeAfter(f);
    }
    if (!batch.commit())
        return 0; // still listed everywhere: its files stay
    *entry = e;
    if (leftBehind)
        *leftBehind = batch.leftBehind();
    return batch.leftBehind().isEmpty() ? 1 : 0;
}

// Why a write of the entry failed when its lock did not refuse it: the first
// folder below MYDB on its way (the counters' and lists' folders, its kind's
// folder) that is a link, which every writer refuses to go through.
int explained(int done, const QString &parent, const FILE_INFO *entry, StoreRefusal refusal,
              StoreRefusal *why)
{
    if (!done && !refusal.refused() && entry) {
        char folder[64] = {};
        kindFolder(folder, entry->kind);
        const QString ways[] = {
            QStringLiteral("MYDB/SYS/DATE/"), typeListFolder(entry->kind),
            QStringLiteral("MYDB/SYS/TYPEDATE/%1/").arg(entry->kind, 8, 10, QLatin1Char('0')),
            QLatin1String(folder)};
        for (const QString &way : ways) {
            refusal.path = linkBelowStore(parent, way);
            if (!refusal.path.isEmpty()) {
                refusal.cause = StoreRefusal::Cause::Link;
                break;
            }
        }
    }
    if (why)
        *why = refusal;
    return done;
}

int changeExplained(const QString &parent, FILE_INFO *entry, bool refuseProtected, StoreRefusal *why,
                    const std::function<void(FILE_INFO &)> &change)
{
    StoreRefusal refusal;
    const int done = changeEntry(parent, entry, refuseProtected, refusal, change);
    return explained(done, parent, entry, refusal, why);
}

} // namespace

ListedEntry listedEntryState(const QString &parentIn, const FILE_INFO &listed)
{
    const QString parent = slashEnded(parentIn);
    QMutexLocker lock(&pageBufferLock());
    return stateAtSlots(parent, listed);
}

bool storePathListed(const QString &parentIn, const QString &storePath)
{
    const QString parent = slashEnded(parentIn);
    const int cut = storePath.lastIndexOf(QLatin1Char('/')) + 1;
    QSet<QString> listed;
    for (uint32_t n : listFileNumbers(parent + QStringLiteral("MYDB/SYS/")))
        addListedNumbers(parent + masterListFile(n), storePath.left(cut), listed);
    return cut > 0 && listed.contains(storePath.mid(cut, 8));
}

int drawFreeStorePath(const QString &parentIn, FILE_INFO &e)
{
    const QString parent = slashEnded(parentIn);
    QMutexLocker lock(&pageBufferLock());
    char folder[64] = {};
    kindFolder(folder, e.kind);
    const QString absFolder = parent + QLatin1String(folder);
    if (!QFileInfo(absFolder).isDir())
        return 0;
    // A number is free only if no file and no live list entry uses it: an
    // entry whose file is missing still owns its number.
    const QSet<QString> used = usedNumbers(absFolder) + listedNumbers(parent, e.kind, QLatin1String(folder));
    for (int tries = 0; tries <= used.size(); ++tries) {
        char name[32] = {};
        storeFileName(name, e.kind, 1);
        if (!name[0])
            return 0;
        if (used.contains(QString::fromLatin1(name, 8)))
            continue;
        char path[sizeof e.storePath + 1] = {};
        appendCString(path, folder);
        appendCString(path, name);
        std::memset(e.storePath, 0, sizeof e.storePath);
        std::memcpy(e.storePath, path, std::min(sizeof e.storePath - 1, std::strlen(path)));
        return 1;
    }
    return 0;
}

void setEntryText(char *field, int width, const char *text)
{
    const int len = text ? int(strnlen(text, kTextScanMax)) : 0;
    encodeGbkField(decodeGbkField(text ? text : "", len), field, width, true);
}

int storeNewFile(const QString &parent, BlockList *list, StoreRefusal *why)
{
    StoreRefusal refusal;
    const int done = storeNew(parent, list, false, nullptr, QString(), refusal);
    return explained(done, parent, list ? list->entry : nullptr, refusal, why);
}

int storeNewTask(const QString &parent, BlockList *list, const FILE_INFO *setupFile,
                 const QString &setupParent, StoreRefusal *why)
{
    StoreRefusal refusal;
    const int done = storeNew(parent, list, true, setupFile, setupParent, refusal);
    return explained(done, parent, list ? list->entry : nullptr, refusal, why);
}

int overwriteStoredFile(const QString &parent, BlockList *list, const FILE_INFO *setupFile,
                        const char *modified, const QString &setupParent, StoreRefusal *why)
{
    StoreRefusal refusal;
    const int done = overwriteLocked(parent, list, setupFile, modified, setupParent, refusal);
    return explained(done, parent, list ? list->entry : nullptr, refusal, why);
}

int registerStoredEntry(const QString &parent, FILE_INFO *entry)
{
    return registerStoredEntry(parent, entry, QStringList());
}

int registerStoredEntry(const QString &parentIn, FILE_INFO *entry, const QStringList &staged)
{
    if (!entry)
        return 0;
    const QString parent = slashEnded(parentIn);
    StoreRefusal why;
    const WriteLocks locks(parent, why);
    FILE_INFO e = *entry;
    FileBatch batch(parent);
    for (const QString &s : staged) {
        const QFileInfo info(s);
        // "~NNNNNNNN.EXT.part" becomes NNNNNNNN.EXT beside it.
        const QString name = info.fileName().mid(1, info.fileName().size() - 6);
        if (!batch.adopt(s, info.absoluteDir().filePath(name)))
            return 0;
    }
    if (!locks.held() || !isStoredKind(e.kind) || storeFilePath(parent, e).isEmpty() ||
        !countersLoadedFor(parent))
        return 0;
    const CounterSnapshot before;
    if (!registerAtSlots(batch, parent, e, before))
        return 0;
    *entry = e;
    return 1;
}

int rewriteStoreRecord(const QString &parent, FILE_INFO *entry, const char *name, const char *remark,
                       const char *modified, StoreRefusal *why)
{
    return changeExplained(parent, entry, false, why, [&](FILE_INFO &e) {
        setEntryText(e.name, sizeof e.name, name);
        setEntryText(e.remark, sizeof e.remark, remark);
        e.origin = 3;
        setEntryText(e.modified, sizeof e.modified, modified);
    });
}

int renameStoreRecord(const QString &parent, FILE_INFO *entry, const char *name, const char *modified,
                      StoreRefusal *why)
{
    return changeExplained(parent, entry, true, why, [&](FILE_INFO &e) {
        setEntryText(e.name, sizeof e.name, name);
        setEntryText(e.modified, sizeof e.modified, modified);
    });
}

int setStoreRemark(const QString &parent, FILE_INFO *entry, const char *remark, const char *modified,
                   StoreRefusal *why)
{
    return changeExplained(parent, entry, true, why, [&](FILE_INFO &e) {
        setEntryText(e.remark, sizeof e.remark, remark);
        setEntryText(e.modified, sizeof e.modified, modified);
    });
}

int setStoreOrigin(const QString &parent, FILE_INFO *entry, int origin, const char *modified,
                   StoreRefusal *why)
{
    return changeExplained(parent, entry, true, why, [&](FILE_INFO &e) {
        e.origin = uint8_t(origin & 0xff);
        setEntryText(e.modified, sizeof e.modified, modified);
    });
}

int deleteStoreFile(const QString &parent, FILE_INFO *entry, QStringList *leftBehind, StoreRefusal *why)
{
    StoreRefusal refusal;
    const int done = deleteLocked(parent, entry, leftBehind, refusal);
    return explained(done, parent, entry, refusal, why);
}
