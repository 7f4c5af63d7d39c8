#pragma once
// One writer at a time per store, across processes and across the machines
// that share the store's folder. A write holds the store's lock, the file
// MYDB/SYS/.LOCK (a QLockFile: made with O_EXCL, which network file systems
// keep atomic, and holding its holder's process id, host and program); the
// file exists only while a write runs. A lock left by a program that died on
// this machine (its process is gone) is taken over at once; one left on
// another machine once it has not been renewed for kStoreLockStaleMs.
//
// Locks nest within a thread: a writer that calls another writer of the same
// store holds one lock. Another thread of this process waits as another
// program does.

#include <QString>

struct StoreLockHolder
{
    qint64 pid = 0; // 0: not known (the lock went while it was read)
    QString host;
};

// How long a writer waits for another program's lock before it refuses.
constexpr int kStoreLockWaitMs = 2000;
// A lock file of another machine older than this counts as left by a dead program.
constexpr int kStoreLockStaleMs = 30000;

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
    // Keeps a lock held through a long write (a copy between stores) from
    // looking left behind to another machine.
    void renew() const;

    // Off: held() is true without any lock file; only the benchmark's
    // reference turns it off. On by default.
    static void setLocking(bool on);

private:
    QString m_key;
    bool m_held = false;
};

// True when the last lock attempt of this process on the store was refused
// because another program (or another thread) held the lock; its holder then.
// Taking the lock clears it.
bool storeLockRefused(const QString &storeParent, StoreLockHolder *holder = nullptr);
// Absolute path of the store's lock file.
QString storeLockPath(const QString &storeParent);
