#pragma once
// Copies stored files from one store into another. The source store is only
// read; the target is locked for each entry (storelock.h). Each entry gets a
// number that no live entry and no file of the target holds; its files are
// copied and synced under staged names, then renamed into place in the one
// commit that registers the entry in the target's lists. An entry that
// cannot be copied whole leaves nothing behind, not even the folders made for
// it.

#include "store/fileinfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct TransferReport
{
    QStringList copied;     // "name: old path -> new path"
    QStringList unfinished; // the same, not yet listed: its commit waits for the next settle
    QStringList skipped;    // "name: reason"
    bool cancelled = false;
    bool refused = false; // the target's counters could not be loaded, or its lock: nothing more was copied
    QString refusal;      // why, when the target's lock was refused
    bool unlocked = false; // the target's file system gives no lock: written without one

    QString summary() const;
};

// Called after every piece copied with the bytes done and the bytes of the whole
// transfer; returning false cancels (the entry being copied is dropped).
using TransferProgress = std::function<bool(qint64 done, qint64 total)>;

// Both folders end in "/" and hold a store.
TransferReport transferEntries(const QString &sourceFolder, const QString &targetFolder,
                               const QList<FILE_INFO> &entries, const TransferProgress &progress = {});
