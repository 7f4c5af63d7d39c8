#pragma once
// What a store needs before it is used: a commit that a crash or a failed
// rename left unfinished is completed (or discarded, when its journal is not
// whole), staged files that no journal names are removed, and lists torn
// before commits were journaled are mended from the master list.

#include <QString>

#include "store/journal.h"
#include "store/storelock.h"

struct StoreOpening
{
    JournalState journal = JournalState::None;
    JournalRefusal refusal; // what was refused, when journal is Refused
    int staleRemoved = 0;   // staged files removed
    int mended = 0;         // master entries whose TYPE, DATE or TYPEDATE records were rewritten
    bool mendFailed = false;
    StoreRefusal lock; // why the store's lock was not taken (busy: another writer; unlocked: its
                       // file system gives no lock): nothing was done then
};

// All of it under the store's lock, taken without waiting; while another
// program holds it the store is only read (lock.busy()). Where the lock's
// file cannot be made or opened for writing (a read-only medium) a journal
// left behind is an unfinished write (Failed); something at the lock's name
// that is no regular file, or a linked MYDB/SYS, is named in `lock` and
// nothing is touched. Where the file system gives no lock (lock.unlocked)
// nothing of it is done either, as over a busy store: another program may be
// half-way through its commit; the next write settles a journal left.
StoreOpening openStore(const QString &parent);

// Mends the TYPE, DATE and TYPEDATE lists from the master list, the authority:
// for each master entry (at the slot it records, with a valid store path) the
// record at its slot in each of the three lists is made the master's 468
// bytes: written where the slot holds the same store path with other bytes (a
// rename, remark or delete that reached only some lists) or where the slot is
// the list's end (an entry that reached only the master). A slot that another
// entry holds, or that lies past the list's end, moves the entry to the end of
// that list, and its new slot is written in all four. Records that no master
// entry names are left as they are. All lists change in one commit, under
// the store's lock; the number of entries mended, -1 when the commit failed
// or the lock was refused.
int mendStoreLists(const QString &parent);

// Whether parent (ending in "/") holds a store: MYDB with its three counter
// files. A MYDB folder without them is no store.
bool storeIsWhole(const QString &parent);
// Lays the empty store into parent, whole or not at all: the skeleton is
// unpacked into a hidden staging folder beside MYDB, synced, and renamed into
// place. A MYDB folder that holds no file at all (what an earlier, failed
// creation left) is replaced; one with files (the lock's file among them,
// which no one removes) is left alone and the result is false. On a failure
// nothing of the new store is left.
bool createStore(const QString &parent);
