#pragma once
// One writer at a time per store, across processes and across the machines
// that share the store's folder. A write holds the store's lock, the file
// MYDB/SYS/.LOCK holding its holder's process id, program, host, machine id
// and boot id (the lines a QLockFile writes, so that an older program's lock
// is understood and ours is understood by it); the file exists only while a
// write runs.
//
// A writer names itself in the moment it makes the file: the lines go to a
// staged file (".LOCK.xxxxxxxx.tmp") that is hard-linked to the lock's name,
// which fails when the name is taken as O_EXCL does, atomically also on NFS.
// Only where the file system has no hard links (FAT) is the file made with
// O_EXCL and written at once. So an empty or unreadable lock file was left by
// a crash (or by an older program between making and writing it): once it is
// older than kStoreLockNamingMs, or has stayed so that long while a writer
// waited, it is taken over.
//
// A lock is taken over when its holder is gone: a process of this machine
// that no longer runs (or a boot before this one) at once, one of another
// machine once it has not been renewed for kStoreLockStaleMs. A taken-over
// lock is first renamed away, and removed only when what was moved is the
// file judged left behind. A lock that would be taken over but cannot be
// (a read-only medium) refuses at once with that cause. Something at the
// lock's name that no writer makes (a folder, a link) is never removed: it
// refuses every write, named. Nothing of the lock is made, read or removed
// through a link below MYDB: a linked MYDB/SYS refuses, named.
//
// Order: a thread takes a store's lock before pageBufferLock() (blockio.h),
// and never waits for a store's lock while it holds that mutex; a writer that
// holds the lock for long (a copy between stores) would otherwise make every
// other writer wait for it with the mutex held.
//
// Locks nest within a thread: a writer that calls another writer of the same
// store holds one lock. Another thread of this process waits as another
// program does, and its refusal says it was this program.

#include <QString>

struct StoreLockHolder
{
    qint64 pid = 0; // 0: not known (the lock's file named no holder yet, or went while it was read)
    QString host;
};

// Why a write to a store was refused before it changed anything.
struct StoreRefusal
{
    enum class Cause {
        None,
        OtherProgram, // holder: another program writes the store
        OtherThread,  // another thread of this program writes the store
        NotALock,     // path, shape: something no writer makes stands at the lock's name
        Link,         // path: a folder below MYDB on the write's way is a symbolic link
        Unwritable,   // path, error: the lock can be neither made nor taken over there
    };
    enum class Shape { Folder, Link, DanglingLink, Other };
    Cause cause = Cause::None;
    StoreLockHolder holder;
    QString path; // relative to the store's parent folder
    Shape shape = Shape::Other;
    int error = 0; // an errno value

    bool refused() const { return cause != Cause::None; }
    // Another writer, of this program or another: the store is only being written.
    bool busy() const { return cause == Cause::OtherProgram || cause == Cause::OtherThread; }
};

// How long a writer waits for another program's lock before it refuses.
constexpr int kStoreLockWaitMs = 2000;
// A lock file of another machine older than this counts as left by a dead program.
constexpr int kStoreLockStaleMs = 30000;
// "A moment": an empty or unreadable lock file this old, or seen so for this
// long, was left by a crash. A writer that makes the file before naming
// itself (an older program; a file system without hard links) writes its
// lines right after making it, far within this.
constexpr int kStoreLockNamingMs = 500;

class StoreLock
{
public:
    // Briefly: a writer, waits up to kStoreLockWaitMs; No: a reader that
    // would settle what a crash left, only if no one writes.
    enum class Wait { Briefly, No };
    explicit StoreLock(const QString &storeParent, Wait wait = Wait::Briefly);
    ~StoreLock();
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

    bool held() const { return m_held; }
    // Why it is not held; no cause when it is.
    const StoreRefusal &refusal() const { return m_refusal; }
    // Keeps a lock held through a long write (a copy between stores) from
    // looking left behind to another machine.
    void renew() const;

    // Off: held() is true without any lock file; only the benchmark's
    // reference turns it off. On by default.
    static void setLocking(bool on);

private:
    QString m_key;
    bool m_held = false;
    StoreRefusal m_refusal;
};

// Absolute path of the store's lock file.
QString storeLockPath(const QString &storeParent);
// The first part of `path` (absolute, or relative to the parent) below the
// parent's MYDB folder that is a symbolic link, relative to the parent
// ("MYDB/SYS"); empty when none is. Looked at with lstat, none followed.
QString linkBelowStore(const QString &storeParent, const QString &path);
