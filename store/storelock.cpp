#include "store/storelock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSysInfo>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kRetryMs = 10;
constexpr int kLockBytesMax = 4096; // far beyond the three lines a holder writes
constexpr char kName[] = ".LOCK";
constexpr int kOpenFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

struct Held
{
    int fd = -1; // the lock's file; -1 while it is being taken, or without a lock
    Qt::HANDLE thread = nullptr;
    int depth = 0;
    bool unlocked = false;
};

// The locks this process holds, by store folder.
struct Registry
{
    std::mutex mutex; // seen by the thread checker, unlike QMutex's futex
    QMap<QString, Held> held;
    bool locking = true;
    std::atomic<int> failWith{0};
    std::atomic<StoreLock::Hook> hook{nullptr};
};

Registry &registry()
{
    static Registry r;
    return r;
}

void step(const char *name)
{
    if (const StoreLock::Hook hook = registry().hook.load())
        hook(name);
}

// The store folder's parent; the empty one is the working folder.
QFileInfo parentInfo(const QString &storeParent)
{
    return QFileInfo(storeParent.isEmpty() ? QStringLiteral(".") : storeParent);
}

// One key for every path that reaches the store folder.
QString keyOf(const QString &storeParent)
{
    const QFileInfo info = parentInfo(storeParent);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QString parentFolder(const QString &storeParent)
{
    return QDir::cleanPath(parentInfo(storeParent).absoluteFilePath()) + QLatin1Char('/');
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// The holder's lines: process id, program, host.
QByteArray holderLines()
{
    const qint64 pid = QCoreApplication::applicationPid();
    QString program = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).fileName();
    program.remove(QLatin1String(" (deleted)"));
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() +
           '\n';
}

StoreLockHolder holderOf(int fd)
{
    QByteArray bytes(kLockBytesMax, '\0');
    const ssize_t n = ::pread(fd, bytes.data(), size_t(bytes.size()), 0);
    bytes.resize(n > 0 ? int(n) : 0);
    const QList<QByteArray> lines = bytes.split('\n');
    StoreLockHolder holder;
    bool number = false;
    const qint64 pid = lines.size() >= 3 ? lines.at(0).toLongLong(&number) : 0;
    if (number && pid > 0)
        holder = {pid, QString::fromUtf8(lines.at(2))};
    return holder;
}

// Writes the holder's lines into the lock's file `fd` (`name` in `folder`),
// unless they stand there already (the same process again): a card is not
// written for nothing. They are read through a descriptor of their own, as
// a file system may drop what is written through one that was read (fusefat
// does). Nothing is written once the file has another name (a hard link made
// since it was opened). Whether they could be written: the lock is held
// either way.
bool nameHolder(int folder, const char *name, int fd)
{
    const QByteArray lines = holderLines();
    QByteArray there(lines.size() + 1, '\0');
    const int reading = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const ssize_t read = reading >= 0 ? ::pread(reading, there.data(), size_t(there.size()), 0) : -1;
    if (reading >= 0)
        ::close(reading);
    if (read == ssize_t(lines.size()) && there.startsWith(lines))
        return true;
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_nlink != 1)
        return false;
    return ::pwrite(fd, lines.constData(), size_t(lines.size()), 0) == ssize_t(lines.size()) &&
           ::ftruncate(fd, lines.size()) == 0;
}

StoreRefusal::Shape shapeOf(const struct stat &st, int folder, const char *name)
{
    struct stat target;
    if (S_ISREG(st.st_mode))
        return StoreRefusal::Shape::HardLink;
    if (S_ISDIR(st.st_mode))
        return StoreRefusal::Shape::Folder;
    if (!S_ISLNK(st.st_mode))
        return StoreRefusal::Shape::Other;
    return ::fstatat(folder, name, &target, 0) == 0 ? StoreRefusal::Shape::Link
                                                    : StoreRefusal::Shape::DanglingLink;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A lock's file of its own: a regular file with this one name. Anything
// else is neither opened nor written.
bool lockFileOfItsOwn(const struct stat &st)
{
    return S_ISREG(st.st_mode) && st.st_nlink <= 1;
}

// The user owning a file, by name where the system knows one.
QString ownerName(uid_t uid)
{
    struct passwd entry;
    struct passwd *found = nullptr;
    char buffer[2048];
    if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

// Gives the lock's file `fd` (of status `st`) in `folder` its folder's group
// and read and write bits: to one just made exactly the folder's bits,
// whatever the umask; to one that stands, those it lacks. The group is given
// where this user is a member of it (or root); where it is not, and on a file
// system that keeps no owners or modes (FAT), the file stays as it is. Never
// to a file of more than one name.
void shareAsItsFolder(int folder, int fd, const struct stat &st, bool made)
{
    struct stat sys;
    if (!lockFileOfItsOwn(st) || ::fstat(folder, &sys) != 0)
        return;
    if (st.st_gid != sys.st_gid)
        ::fchown(fd, uid_t(-1), sys.st_gid);
    const mode_t bits = sys.st_mode & 0666;
    if (made)
        ::fchmod(fd, bits);
    else if ((st.st_mode & bits) != bits)
        ::fchmod(fd, (st.st_mode & 07777) | bits);
}

// Opens the lock's file for writing, making it where there is none, with its
// folder's group and read and write bits. -1 with errno set.
int openLockFile(int folder)
{
    for (;;) {
        const int fd = ::openat(folder, kName, kOpenFlags);
        if (fd >= 0 || errno != ENOENT)
            return fd;
        const int made = ::openat(folder, kName, kOpenFlags | O_CREAT | O_EXCL, 0666);
        if (made < 0 && errno == EEXIST)
            continue; // made by another meanwhile
        struct stat st;
        if (made >= 0 && ::fstat(made, &st) == 0)
            shareAsItsFolder(folder, made, st, true);
        return made;
    }
}

// Lets go of the lock `fd` may hold and closes it. A descriptor's copy in a
// forked child would otherwise keep the lock of the open file after its close.
void release(int fd)
{
    struct flock whole = {};
    whole.l_type = F_UNLCK;
    whole.l_whence = SEEK_SET;
    ::fcntl(fd, F_OFD_SETLK, &whole);
    ::close(fd);
}

// One try at the lock in the open folder MYDB/SYS.
struct Attempt
{
    enum class Outcome { Held, Busy, Unlocked, Refused } outcome = Outcome::Refused;
    int fd = -1;
    StoreRefusal refusal; // Busy: the holder; Refused: the cause
};

Attempt attempt(int folder)
{
    Attempt a;
    auto notALock = [&](const struct stat &st) {
        a.refusal.cause = StoreRefusal::Cause::NotALock;
        a.refusal.shape = shapeOf(st, folder, kName);
        return a;
    };
    struct stat st = {};
    // Only a lock file of its own is opened: nothing else at the name is, not even to look.
    if (::fstatat(folder, kName, &st, AT_SYMLINK_NOFOLLOW) == 0 && !lockFileOfItsOwn(st))
        return notALock(st);
    a.fd = openLockFile(folder);
    if (a.fd < 0) {
        const int error = errno;
        const bool there = ::fstatat(folder, kName, &st, AT_SYMLINK_NOFOLLOW) == 0;
        if (there && !lockFileOfItsOwn(st))
            return notALock(st); // put there meanwhile
        // The folder may be written, the file not: another user's file that
        // its modes keep this user out of is named with its owner, who (or
        // its removal) lets writers in; what keeps even its owner or root out
        // (an immutable file: EPERM) is named with the system's reason.
        const uid_t self = ::geteuid();
        const bool busy = error == EAGAIN || error == EINTR;
        if (there && !busy && error != EROFS && ::faccessat(folder, ".", W_OK, AT_EACCESS) == 0) {
            const bool another = error == EACCES && st.st_uid != self && self != 0;
            a.refusal.cause = another ? StoreRefusal::Cause::NotPermitted : StoreRefusal::Cause::FileRefused;
            a.refusal.owner = another ? ownerName(st.st_uid) : QString();
            a.refusal.error = another ? 0 : error;
            return a;
        }
        a.outcome = busy ? Attempt::Outcome::Busy : Attempt::Outcome::Refused;
        a.refusal.cause = StoreRefusal::Cause::Unwritable;
        a.refusal.error = error;
        return a;
    }
    if (::fstat(a.fd, &st) != 0 || !lockFileOfItsOwn(st)) {
        ::close(a.fd);
        a.fd = -1;
        return notALock(st);
    }
    step("looked");
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    const int failWith = registry().failWith.load();
    const int locked = failWith ? (errno = failWith, -1) : ::fcntl(a.fd, F_OFD_SETLK, &whole);
    const int error = locked == 0 ? 0 : errno;
    // Held: the name must still lead to the file locked. One replaced between
    // the open and the lock is let go, and the next try locks the file there.
    struct stat named;
    if (locked == 0 && ::fstatat(folder, kName, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(named, st)) {
        if (!lockFileOfItsOwn(named)) {
            release(a.fd); // linked meanwhile: never written
            a.fd = -1;
            return notALock(named);
        }
        a.outcome = Attempt::Outcome::Held;
        // Its owner mends a file made before its folders were shared (or
        // 0644, by an earlier version), on the file it holds.
        if (named.st_uid == ::geteuid())
            shareAsItsFolder(folder, a.fd, named, false);
        nameHolder(folder, kName, a.fd);
        return a;
    }
    if (error == ENOLCK || error == EINVAL || error == EOPNOTSUPP)
        a.outcome = Attempt::Outcome::Unlocked;
    else if (error == 0 || error == EAGAIN || error == EACCES || error == EINTR) {
        // Held by another, or the file locked is no longer the one at the name
        // (someone removed it): the next try opens the one there.
        a.outcome = Attempt::Outcome::Busy;
        if (error != 0)
            a.refusal.holder = holderOf(a.fd);
    } else {
        a.refusal.cause = StoreRefusal::Cause::Unwritable;
        a.refusal.error = error;
    }
    release(a.fd);
    a.fd = -1;
    return a;
}

} // namespace

QString storeLockPath(const QString &storeParent)
{
    return parentFolder(storeParent) + QStringLiteral("MYDB/SYS/.LOCK");
}

QString linkBelowStore(const QString &storeParent, const QString &path)
{
    const QString parent = parentFolder(storeParent);
    const QString full = QDir::cleanPath(QDir::isAbsolutePath(path) ? path : parent + path);
    const QString store = parent + QStringLiteral("MYDB");
    if (!full.startsWith(store + QLatin1Char('/')))
        return QString();
    const QStringList parts = full.mid(store.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString at = store;
    for (const QString &part : parts) {
        at += QLatin1Char('/') + part;
        struct stat st;
        if (::lstat(native(at).constData(), &st) != 0)
            return QString(); // nothing below a missing part is reached
        if (S_ISLNK(st.st_mode))
            return at.mid(parent.size());
    }
    return QString();
}

StoreLock::StoreLock(const QString &storeParent, Wait wait) : m_key(keyOf(storeParent))
{
    Registry &r = registry();
    const QDeadlineTimer deadline(wait == Wait::Briefly ? kStoreLockWaitMs : 0, Qt::PreciseTimer);
    const Qt::HANDLE self = QThread::currentThreadId();
    // First the store within this process, then across processes.
    for (;;) {
        std::unique_lock<std::mutex> lock(r.mutex);
        if (!r.locking) {
            m_held = true; // never in the table: it meets no lock of this process
            return;
        }
        auto it = r.held.find(m_key);
        if (it == r.held.end()) {
            r.held.insert(m_key, Held{-1, self, 1, false});
            break;
        }
        if (it->thread == self) {
            // Within this thread's own write, with or without a lock.
            ++it->depth;
            m_held = m_counted = true;
            m_refusal.unlocked = it->unlocked;
            return;
        }
        if (deadline.hasExpired()) {
            m_refusal.cause = StoreRefusal::Cause::OtherThread;
            return;
        }
        lock.unlock();
        QThread::msleep(kRetryMs);
    }

    const QString parent = parentFolder(storeParent);
    const QString sys = QStringLiteral("MYDB/SYS");
    const QString linked = linkBelowStore(parent, sys);
    int folder = -1;
    if (!linked.isEmpty()) {
        m_refusal.cause = StoreRefusal::Cause::Link;
        m_refusal.path = linked;
    } else {
        // The folder as it is now: what stands at the lock's name is looked at in it alone.
        folder = ::open(native(parent + sys).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0) {
            const bool link = errno == ELOOP;
            m_refusal.cause = link ? StoreRefusal::Cause::Link : StoreRefusal::Cause::Unwritable;
            m_refusal.path = sys;
            m_refusal.error = link ? 0 : errno;
        }
    }
    Attempt a;
    while (folder >= 0) {
        a = attempt(folder);
        if (a.outcome != Attempt::Outcome::Busy || deadline.hasExpired())
            break;
        QThread::msleep(kRetryMs);
    }
    if (folder >= 0) {
        ::close(folder);
        switch (a.outcome) {
        case Attempt::Outcome::Held:
            m_held = true;
            break;
        case Attempt::Outcome::Unlocked:
            // A writer writes on without a lock; a reader cannot tell whether
            // another program writes, so it settles nothing.
            m_held = wait == Wait::Briefly;
            m_refusal.unlocked = true;
            break;
        case Attempt::Outcome::Busy:
            m_refusal.cause = StoreRefusal::Cause::OtherProgram;
            m_refusal.holder = a.refusal.holder;
            break;
        case Attempt::Outcome::Refused:
            m_refusal = a.refusal;
            m_refusal.path =
                a.refusal.cause == StoreRefusal::Cause::Unwritable ? sys : sys + QStringLiteral("/.LOCK");
            break;
        }
    }

    std::unique_lock<std::mutex> guard(r.mutex);
    if (!m_held) {
        r.held.remove(m_key);
        return;
    }
    m_counted = true;
    Held &held = r.held[m_key];
    held.fd = a.fd;
    held.unlocked = m_refusal.unlocked;
    guard.unlock();
    if (a.fd >= 0)
        step("held");
}

StoreLock::~StoreLock()
{
    if (!m_counted)
        return;
    Registry &r = registry();
    std::unique_lock<std::mutex> lock(r.mutex);
    auto it = r.held.find(m_key);
    if (it == r.held.end() || --it->depth > 0)
        return;
    const int fd = it->fd;
    lock.unlock();
    // The file stays; the lock ends here, whatever copies of its descriptor
    // a forked child has.
    if (fd >= 0) {
        step("releasing");
        release(fd);
    }
    lock.lock();
    r.held.remove(m_key);
}

void StoreLock::setLocking(bool on)
{
    Registry &r = registry();
    std::unique_lock<std::mutex> lock(r.mutex);
    r.locking = on;
}

void StoreLock::failLockCallsWith(int error)
{
    registry().failWith = error;
}

void StoreLock::setHook(Hook hook)
{
    registry().hook = hook;
}
