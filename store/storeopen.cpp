/*
 * Settles, mends and creates a store on disk. openStore tries the store's lock without waiting,
 * has a leftover journal settled and stale staged files removed, and then calls mendStoreLists.
 * That takes the master lists as the truth and brings the TYPE, DATE and TYPEDATE copies of their
 * entries into line, working on images in memory and writing the changed ones through one
 * FileBatch. createStore stands apart: it unpacks a bundled archive into a staging folder, checks
 * it with storeIsWhole and renames it into place.
 */
#include "store/storeopen.h"

#include "store/blockio.h"
#include "store/checkedwrite.h"
#include "store/fileinfo.h"
#include "store/layout.h"
#include "store/storelists.h"
#include "store/storelock.h"
#include "store/storepath.h"

#include "store/fileutil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The master list is left out: it is what these three are compared with.
constexpr StoreList kOtherLists[] = {StoreList::Type, StoreList::Date, StoreList::TypeDate};

// A list file as bytes, read once and changed in memory.
struct ListImage
{
    QByteArray bytes;
    // False when something stands at the path but is no regular file or cannot be opened. A
    // missing file stays readable and empty, so a lost list can be built anew.
    bool readable = true;
    bool changed = false;
    int count() const { return bytes.size() / kFileInfoSize; }
    QByteArray at(int slot) const { return bytes.mid(slot * kFileInfoSize, kFileInfoSize); }
    // A slot equal to count() appends: with 468-byte records and three in the list, slot 3 starts
    // at byte 1404 and the array first grows to 1872. mendStoreLists passes no slot beyond
    // count(), so no gap of unset bytes arises.
    void put(int slot, const QByteArray &record)
    {
        const int offset = slot * kFileInfoSize;
        if (bytes.size() < offset + kFileInfoSize)
            bytes.resize(offset + kFileInfoSize);
        bytes.replace(offset, kFileInfoSize, record);
        changed = true;
    }
};

// Loads a list on first use and hands back the same image afterwards, so later entries see the
// slots earlier ones took. The reference survives further insertions because QMap does not move
// its nodes; mendStoreLists relies on that for the master's image.
ListImage &image(QMap<QString, ListImage> &images, const QString &path)
{
    auto it = images.find(path);
    if (it != images.end())
        return *it;
    ListImage img;
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        QFile f(path);
        img.readable = info.isFile() && f.open(QIODevice::ReadOnly);
        if (img.readable)
            img.bytes = f.readAll();
        // A cut last record is not the layout's: the list ends before it.
        img.bytes.truncate(img.bytes.size() - img.bytes.size() % kFileInfoSize);
    }
    return *images.insert(path, img);
}

QByteArray recordBytes(const FILE_INFO &e)
{
    return QByteArray(reinterpret_cast<const char *>(&e), kFileInfoSize);
}

void setSlot(FILE_INFO &e, StoreList which, int slot)
{
    switch (which) {
    case StoreList::Type:
        e.typeSlot = slot;
        break;
    case StoreList::Date:
        e.dateSlot = slot;
        break;
    case StoreList::TypeDate:
        e.typeDateSlot = slot;
        break;
    case StoreList::Master:
        break;
    }
}

} // namespace

// Returns the number of entries mended, 0 when nothing differed, or -1 when the lock is not held
// or the batch fails. openStore calls it with both locks held: the store's lock nests within a
// thread, and the page buffer's mutex has to be recursive too.
int mendStoreLists(const QString &parentIn)
{
    const QString parent = slashEnded(parentIn);
    const StoreLock storeLock(parent);
    QMutexLocker lock(&pageBufferLock());
    if (!storeLock.held())
        return -1;
    QMap<QString, ListImage> images;
    int mended = 0;
    for (uint32_t file : listFileNumbers(parent + QStringLiteral("MYDB/SYS/"))) {
        const QString masterPath = parent + masterListFile(file);
        ListImage &master = image(images, masterPath);
        for (int slot = 0; slot < master.count(); ++slot) {
            FILE_INFO e;
            std::memcpy(&e, master.at(slot).constData(), kFileInfoSize);
            if (e.masterSlot != slot || e.masterFile != file || !isStoredKind(e.kind) ||
                validStorePath(e).isEmpty())
                continue; // not what the master's own layout says: nothing to go by
            const QString own = validStorePath(e);
            bool moved = false, differs = false, usable = true;
            for (StoreList which : kOtherLists) {
                const QString path = entryListPath(parent, e, which);
                ListImage &list = image(images, path);
                const int at = entryListSlot(e, which);
                // An empty path yields an empty, readable image, so it is tested apart. The entry
                // is then left alone in all its lists; slots already changed live in the local
                // copy and are dropped.
                if (path.isEmpty() || !list.readable) {
                    usable = false;
                    break;
                }
                // In a list of five records, slot 2 is kept if it names the same storePath, and
                // slot 5 is taken as an append that never arrived. Slot 7, a negative slot or one
                // naming another path becomes 5.
                if (at >= 0 && at < list.count()) {
                    FILE_INFO there;
                    std::memcpy(&there, list.at(at).constData(), kFileInfoSize);
                    if (validStorePath(there) == own) {
                        differs = differs || list.at(at) != recordBytes(e);
                        continue;
                    }
                } else if (at == list.count()) {
                    differs = true;
                    continue;
                }
                // Held by another entry, or past the end: the entry goes to the end.
                setSlot(e, which, list.count());
                moved = true;
            }
            if (!usable || (!moved && !differs))
                continue;
            const QByteArray record = recordBytes(e);
            if (moved)
                image(images, masterPath).put(slot, record);
            // All three copies are written, even one that matched: a move in a later list changes
            // a slot number inside the record they share.
            for (StoreList which : kOtherLists)
                image(images, entryListPath(parent, e, which)).put(entryListSlot(e, which), record);
            ++mended;
        }
    }
    if (mended == 0)
        return 0;
    // TYPE.SYS keeps the fill count of each kind's current TYPE list: an entry
    // moved to its end is counted, so the next entry goes after it.
    const QString typeSys = parent + QStringLiteral("MYDB/SYS/TYPE.SYS");
    QFile typeFile(typeSys);
    QByteArray pairs = typeFile.open(QIODevice::ReadOnly) ? typeFile.readAll() : QByteArray();
    bool countersChanged = false;
    // Each kind has eight bytes, the current list file's number and its fill count; kind 3 lies at
    // bytes 24 to 31. The size test ends the loop at a cut or unread file.
    for (int kind = 1; kind < kTypeFolderEntries && (kind + 1) * 8 <= pairs.size(); ++kind) {
        uint32_t pair[2];
        std::memcpy(pair, pairs.constData() + kind * 8, sizeof pair);
        // Looks up without loading, so lists the mending did not touch are passed over. Counts are
        // only raised: 4 becomes 6 when the image holds six records, while a count above the
        // image's stays.
        const auto it = images.constFind(parent + typeListFile(kind, pair[0]));
        if (it == images.constEnd() || !it->changed || uint32_t(it->count()) <= pair[1])
            continue;
        pair[1] = uint32_t(it->count());
        std::memcpy(pairs.data() + kind * 8, pair, sizeof pair);
        countersChanged = true;
    }
    FileBatch batch(parent);
    if (countersChanged && !batch.replace(typeSys, pairs))
        return -1;
    for (auto it = images.cbegin(); it != images.cend(); ++it) {
        if (!it->changed)
            continue;
        // A list folder is made only where no link below the store leads.
        if (!reachesNoLink(parent, it.key()) || !QDir().mkpath(QFileInfo(it.key()).absolutePath()) ||
            !batch.replace(it.key(), it->bytes))
            return -1;
    }
    return batch.commit() ? mended : -1;
}

StoreOpening openStore(const QString &parentIn)
{
    const QString parent = slashEnded(parentIn);
    StoreOpening result;
    // Only the holder of the lock settles, cleans or mends: while another
    // program writes, its journal and staged files are its own. Without
    // record locks no one can tell, and nothing is done.
    const StoreLock storeLock(parent, StoreLock::Wait::No);
    QMutexLocker lock(&pageBufferLock());
    result.lock = storeLock.refusal();
    if (!storeLock.held()) {
        // A folder where the lock's file cannot be written (read-only):
        // nothing settles a journal there. Files left to remove alone are no
        // unfinished write.
        if (result.lock.cause == StoreRefusal::Cause::Unwritable && journalPending(parent))
            result.journal = JournalState::Failed;
        return result;
    }
    // The order matters: the removal is told how the journal ended, and mending must read the
    // lists as the settled journal left them.
    result.journal = settleJournal(parent, &result.refusal);
    result.staleRemoved = removeStaleStagedFiles(parent, result.journal);
    // With locking turned off the lock counts as held even where no store exists, so the folder is
    // tested before mending.
    if (!journalStopsWrites(result.journal) && QFileInfo(parent + QStringLiteral("MYDB/SYS")).isDir()) {
        const int mended = mendStoreLists(parent);
        result.mended = qMax(mended, 0);
        result.mendFailed = mended < 0;
    }
    return result;
}

namespace {

bool syncPath(const QString &path, bool folder)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    // The close comes first in the test so that the descriptor is closed even when fsync failed.
    return ::close(fd) == 0 && ok;
}

// Every file and folder under `folder`, and the folder itself, on disk.
bool syncTree(const QString &folder)
{
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!syncPath(path, it.fileInfo().isDir()))
            return false;
    }
    return syncPath(folder, true);
}

// True for a real folder with nothing but folders below it, which createStore may replace. A link
// at the name does not qualify, wherever it leads.
bool holdsNoFile(const QString &folder)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    return QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink() && !it.hasNext();
}

} // namespace

// Tests that the three counter files exist, not what they hold. An empty parent is refused here,
// though StoreLock reads one as the working folder.
bool storeIsWhole(const QString &parentIn)
{
    if (parentIn.isEmpty())
        return false;
    const QString sys = slashEnded(parentIn) + QStringLiteral("MYDB/SYS/");
    for (const char *name : {"CFG.SYS", "DATA.SYS", "TYPE.SYS"})
        if (!QFileInfo(sys + QLatin1String(name)).isFile())
            return false;
    return true;
}

bool createStore(const QString &parentIn)
{
    if (parentIn.isEmpty())
        return false;
    const QString parent = slashEnded(parentIn);
    const QString store = parent + QStringLiteral("MYDB");
    const QFileInfo existing(store);
    // exists() is false for a dangling link, so links are asked for separately; either kind makes
    // the creation fail.
    if (existing.exists() || existing.isSymLink()) {
        if (!holdsNoFile(store) || !QDir(store).removeRecursively())
            return false;
    }
    // The number is padded to eight hex digits, so 42 gives .MYDB.0000002a.new. Lying beside MYDB
    // keeps the rename within one folder, and mkdir fails on a name already taken.
    const QString staging =
        parent +
        QStringLiteral(".MYDB.%1.new").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    if (!QDir().mkdir(staging))
        return false;
    // Contents are checked and synced before the rename, so a crash leaves either no MYDB or a
    // complete one. The first failure skips the remaining steps.
    const bool ok = unzipToFolder(QStringLiteral(":/tarn/MYDB.zip"), staging) &&
                    storeIsWhole(slashEnded(staging)) && syncTree(staging) &&
                    std::rename(QFile::encodeName(staging + QStringLiteral("/MYDB")).constData(),
                                QFile::encodeName(store).constData()) == 0;
    // Puts the new name itself on disk. Its result is not used, as the store already stands in
    // place.
    if (ok)
        syncPath(parent, true);
    // Runs on success too: MYDB has been moved out by then, and only the staging folder around it
    // goes.
    QDir(staging).removeRecursively();
    return ok;
}
