#pragma once
// One writer at a time per store, across processes and across the machines
// that share the store's folder. A write holds the store's lock: a write lock
// over the whole file MYDB/SYS/.LOCK, the kernel's open-file-description
// record lock (fcntl F_OFD_SETLK, the kind of lock SQLite takes on its
// database file). The kernel drops it the moment its holder's process ends,
// however it ends, and NFS and SMB carry it to the server; no file's age or
// content decides who holds it. Once the lock is taken, the name is looked
// at again: it must still lead to the file locked (its device and inode), or
// the lock is let go and taken on the file now at the name, so that a file
// replaced between the open and the lock never lets two writers in.
//
// The file stays in MYDB/SYS once a writer has made it: it is never taken
// over, renamed or removed. The lock is held on an open file, so a file
// removed or replaced while one program holds it would let the next one lock
// another file at the same name. Its holder writes its process id, program
// and host into it once it holds the lock, only so that a refused writer can
// name it: the lines decide nothing. Nothing else takes this lock (no other
// program or tool knows the store), so it need not be a QLockFile's. The
// lock is let go explicitly (F_UNLCK) before its descriptor is closed: a
// copy of the descriptor in a forked child never keeps it.
//
// The file is made with its folder's group (fchown: a user may give a file
// of its own any group it is a member of, as a setgid folder does) and read
// and write bits (fchmod, so no umask narrows them): whoever may write the
// store's folders through their owner, group or other bits may write it. A
// folder shared only through an access ACL, with no default ACL, is the one
// case left: a user only its ACL lets in is refused. When the user owning the
// file takes the lock, and the file is not in its folder's group or lacks
// some of its folder's read and write bits (made before the folders were
// shared, or 0644 by an earlier version), the owner gives them again on the
// file it holds, never through its name. A group this user may not give and
// a file system that keeps no owners or modes (FAT) leave the file as it is
// and refuse nothing. Another user's file that this user's modes keep from
// writing, in a folder this user may write, is refused, named with its owner;
// one that even its owner or root cannot open for writing (an immutable file,
// EPERM) is refused naming the file and the system's reason.
//
// The file is opened without following a link and without blocking, and
// only when it is a regular file of one name: something else at its name (a
// folder, a link, a FIFO, a socket, a hard link of another file) refuses
// every write, named, and is never written; a linked folder below MYDB
// refuses before anything of the lock is touched. A medium that takes no
// writes refuses at once. Where the file system gives no record locks at all
// (ENOLCK, as an NFS mount without its lock service), the store is written
// without a lock, as a program that takes no locks writes it, and the lock
// says so (unlocked()); a reader that would settle what a crash left (Wait::No)
// then holds nothing, since it cannot tell whether another program writes.
//
// Order: a thread takes a store's lock before pageBufferLock() (blockio.h),
// and never waits for a store's lock while it holds that mutex; a writer that
// holds the lock for long (a copy between stores) would otherwise make every
// other writer wait for it with the mutex held.
//
// Locks nest within a thread: a writer that calls another writer of the same
// store holds one lock. Another thread of this process waits as another
// program does (a lock of one open file conflicts with any other open file of
// it, in this process too), and its refusal says it was this program.

#include <QString>

struct StoreLockHolder
{
    // 0: not known (the file held no lines a holder writes). Between a
    // holder's lock and its lines a refused writer reads the lines of the
    // holder before it.
    qint64 pid = 0;
    QString host;
};

// Why a write to a store was refused before it changed anything.
struct StoreRefusal
{
    enum class Cause {
        None,
        OtherProgram, // holder: another program writes the store
        OtherThread,  // another thread of this program writes the store
        NotALock,     // path, shape: something that is no lock file of its own stands at the lock's name
        Link,         // path: a folder below MYDB on the write's way is a symbolic link
        Unwritable,   // path, error: the lock's file can be neither made nor opened for writing
        NotPermitted, // path, owner: in a writable folder, another user's lock file this user may not write
        FileRefused,  // path, error: in a writable folder, a lock file the system refuses for another reason (immutable)
    };
    // Other: a FIFO, a socket, a device; HardLink: a regular file with more than one name
    enum class Shape { Folder, Link, DanglingLink, HardLink, Other };
    Cause cause = Cause::None;
    StoreLockHolder holder;
    QString path; // relative to the store's parent folder
    Shape shape = Shape::Other;
    int error = 0; // an errno value
    QString owner; // NotPermitted: the user owning the lock's file (a name, or a user id)
    // Not a refusal: the write went on without a lock, since the store's file
    // system gives none.
    bool unlocked = false;

    bool refused() const { return cause != Cause::None; }
    // Another writer, of this program or another: the store is only being written.
    bool busy() const { return cause == Cause::OtherProgram || cause == Cause::OtherThread; }
};

// How long a writer waits for another writer's lock before it refuses.
constexpr int kStoreLockWaitMs = 2000;

class StoreLock
{
public:
    // Briefly: a writer, waits up to kStoreLockWaitMs; No: a reader that
    // would settle what a crash left, only if no one writes: without a lock
    // it is held only within this thread's own write (refusal().unlocked).
    enum class Wait { Briefly, No };
    explicit StoreLock(const QString &storeParent, Wait wait = Wait::Briefly);
    ~StoreLock();
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

    bool held() const { return m_held; }
    // Why it is not held; no cause when it is (unlocked: held without a lock).
    const StoreRefusal &refusal() const { return m_refusal; }

    // Off: held() is true without any lock file, and the lock meets no other
    // of this process; only the benchmark's reference turns it off. On by
    // default.
    static void setLocking(bool on);
    // Test hooks. Every lock call fails with `error` (0: none fails), as on a
    // file system without record locks. The hook is called at each step of a
    // lock of this process: "looked" once the lock's file is open and the lock
    // about to be asked for, "held" once it is held, "releasing" before it goes.
    static void failLockCallsWith(int error);
    using Hook = void (*)(const char *step);
    static void setHook(Hook hook);

private:
    QString m_key;
    bool m_held = false;
    bool m_counted = false; // held through this process's table of locks
    StoreRefusal m_refusal;
};

// Absolute path of the store's lock file.
QString storeLockPath(const QString &storeParent);
// The first part of `path` (absolute, or relative to the parent) below the
// parent's MYDB folder that is a symbolic link, relative to the parent
// ("MYDB/SYS"); empty when none is. Looked at with lstat, none followed.
QString linkBelowStore(const QString &storeParent, const QString &path);
