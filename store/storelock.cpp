#include "store/storelock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kRetryMs = 10;
constexpr int kLockBytesMax = 4096; // far beyond the five lines a holder writes

struct Held
{
    QString path; // empty while its first holder takes the file
    dev_t device = 0;
    ino_t inode = 0;
    Qt::HANDLE thread = nullptr;
    int depth = 0;
};

// The locks this process holds, by store folder.
struct Registry
{
    std::mutex mutex; // seen by the thread checker, unlike QMutex's futex
    QMap<QString, Held> held;
    bool locking = true;
};

Registry &registry()
{
    static Registry r;
    return r;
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

// The program's name as /proc shows it, the way QLockFile names a process.
QString processName(qint64 pid)
{
    const QFileInfo exe(QStringLiteral("/proc/%1/exe").arg(pid));
    QString name = QFileInfo(exe.symLinkTarget()).fileName();
    name.remove(QLatin1String(" (deleted)"));
    return name;
}

// The lines of a lock file (a QLockFile's).
QByteArray holderLines()
{
    const qint64 pid = QCoreApplication::applicationPid();
    return QByteArray::number(pid) + '\n' + processName(pid).toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

struct LockLines
{
    bool named = false; // false: empty or not a holder's lines
    qint64 pid = 0;
    QString program, host;
    QByteArray machine, boot;
};

LockLines parseLines(const QByteArray &bytes)
{
    LockLines l;
    const QList<QByteArray> parts = bytes.split('\n');
    if (parts.size() < 3)
        return l;
    bool number = false;
    l.pid = parts.at(0).toLongLong(&number);
    l.program = QString::fromUtf8(parts.at(1));
    l.host = QString::fromUtf8(parts.at(2));
    l.machine = parts.size() > 3 ? parts.at(3) : QByteArray();
    l.boot = parts.size() > 4 ? parts.at(4) : QByteArray();
    l.named = number && l.pid > 0;
    return l;
}

bool processRuns(qint64 pid, const QString &program)
{
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return false;
    // A process id taken again by another program is not the holder.
    const QString name = processName(pid);
    return name.isEmpty() || program.isEmpty() || name == program;
}

// What stands at the lock's name.
struct Seen
{
    enum class State { None, NotALock, Live, Fresh, Left } state = State::None;
    StoreRefusal::Shape shape = StoreRefusal::Shape::Other;
    StoreLockHolder holder;
    struct stat st = {};
};

// An empty or unreadable lock file seen first, by its identity: how long it has stayed so.
struct Unnamed
{
    dev_t device = 0;
    ino_t inode = 0;
    QElapsedTimer since;
};

qint64 ageMs(const struct stat &st)
{
    const qint64 modified = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return qAbs(QDateTime::currentMSecsSinceEpoch() - modified);
}

Seen look(const QString &lock, Unnamed &unnamed)
{
    Seen seen;
    if (::lstat(native(lock).constData(), &seen.st) != 0)
        return seen; // gone (or never there)
    if (S_ISLNK(seen.st.st_mode) || S_ISDIR(seen.st.st_mode) || !S_ISREG(seen.st.st_mode)) {
        struct stat target;
        seen.state = Seen::State::NotALock;
        seen.shape = S_ISDIR(seen.st.st_mode)                         ? StoreRefusal::Shape::Folder
                     : !S_ISLNK(seen.st.st_mode)                      ? StoreRefusal::Shape::Other
                     : ::stat(native(lock).constData(), &target) == 0 ? StoreRefusal::Shape::Link
                                                                      : StoreRefusal::Shape::DanglingLink;
        return seen;
    }
    QByteArray bytes;
    const int fd = ::open(native(lock).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        bytes.resize(kLockBytesMax);
        const ssize_t n = ::read(fd, bytes.data(), size_t(bytes.size()));
        bytes.resize(n > 0 ? int(n) : 0);
        ::close(fd);
    }
    const LockLines lines = parseLines(bytes);
    if (!lines.named) {
        if (unnamed.device != seen.st.st_dev || unnamed.inode != seen.st.st_ino) {
            unnamed.device = seen.st.st_dev;
            unnamed.inode = seen.st.st_ino;
            unnamed.since.start();
        }
        seen.state = ageMs(seen.st) > kStoreLockNamingMs || unnamed.since.elapsed() > kStoreLockNamingMs
                         ? Seen::State::Left
                         : Seen::State::Fresh;
        return seen;
    }
    seen.holder = {lines.pid, lines.host};
    const bool here = lines.host == QSysInfo::machineHostName() &&
                      (lines.machine.isEmpty() || lines.machine == QSysInfo::machineUniqueId());
    bool gone;
    if (here)
        gone = (!lines.boot.isEmpty() && lines.boot != QSysInfo::bootUniqueId()) ||
               lines.pid == QCoreApplication::applicationPid() || // not among ours: a process before us
               !processRuns(lines.pid, lines.program);
    else
        gone = ageMs(seen.st) > kStoreLockStaleMs;
    seen.state = gone ? Seen::State::Left : Seen::State::Live;
    return seen;
}

QString stagedName(const QString &sys)
{
    return sys + QStringLiteral(".LOCK.%1.tmp")
                     .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// Writes the holder's lines to a new file; 0 or an errno value.
int writeNew(const QString &path, const QByteArray &lines)
{
    const int fd =
        ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    const bool whole = ::write(fd, lines.constData(), size_t(lines.size())) == ssize_t(lines.size());
    const int error = whole ? 0 : (errno ? errno : EIO);
    ::close(fd);
    if (error)
        ::unlink(native(path).constData());
    return error;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Moves a lock judged left behind out of the way and removes it; 0 or an
// errno value (ENOENT: it went meanwhile). A file that someone else put at
// the name meanwhile is put back.
int takeOver(const QString &lock, const QString &sys, const struct stat &judged)
{
    const QString moved = stagedName(sys);
    if (::rename(native(lock).constData(), native(moved).constData()) != 0)
        return errno;
    struct stat st;
    if (::lstat(native(moved).constData(), &st) == 0 && !sameFile(st, judged)) {
        if (::link(native(moved).constData(), native(lock).constData()) != 0)
            return 0; // a third writer's lock stands there now: it is the holder
    }
    ::unlink(native(moved).constData());
    return 0;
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
            m_held = true;
            return;
        }
        auto it = r.held.find(m_key);
        if (it == r.held.end()) {
            r.held.insert(m_key, Held{QString(), 0, 0, self, 1});
            break;
        }
        if (it->thread == self) {
            ++it->depth;
            m_held = true;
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
    const QString sys = parent + QStringLiteral("MYDB/SYS/");
    const QString lock = storeLockPath(storeParent);
    auto refuse = [&](StoreRefusal::Cause cause, const QString &path) {
        m_refusal.cause = cause;
        m_refusal.path = path.mid(parent.size());
    };
    const QString linked = linkBelowStore(parent, sys); // the lock's own name is looked at below
    const QByteArray lines = holderLines();
    QString staged;
    Unnamed unnamed;
    struct stat mine = {};
    if (!linked.isEmpty())
        refuse(StoreRefusal::Cause::Link, parent + linked);
    while (linked.isEmpty()) {
        const Seen seen = look(lock, unnamed);
        if (seen.state == Seen::State::NotALock) {
            refuse(StoreRefusal::Cause::NotALock, lock);
            m_refusal.shape = seen.shape;
            break;
        }
        if (seen.state == Seen::State::Live || seen.state == Seen::State::Fresh) {
            if (deadline.hasExpired()) {
                refuse(StoreRefusal::Cause::OtherProgram, lock);
                m_refusal.holder = seen.holder;
                break;
            }
            QThread::msleep(kRetryMs);
            continue;
        }
        if (seen.state == Seen::State::Left) {
            const int error = takeOver(lock, sys, seen.st);
            if (error != 0 && error != ENOENT) {
                refuse(StoreRefusal::Cause::Unwritable, sys.chopped(1));
                m_refusal.error = error;
                break;
            }
            continue;
        }
        // No lock: ours goes in whole, named, in one step.
        int error = 0;
        if (staged.isEmpty()) {
            staged = stagedName(sys);
            error = writeNew(staged, lines);
            if (error == EEXIST) {
                staged.clear();
                continue;
            }
        }
        if (error == 0 && ::link(native(staged).constData(), native(lock).constData()) != 0) {
            error = errno;
            if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK)
                error = writeNew(lock, lines); // no hard links here: made and named at once
        }
        if (error == 0 && ::lstat(native(lock).constData(), &mine) == 0) {
            m_held = true;
            break;
        }
        if (error == EEXIST)
            continue; // another writer was first
        if (error == ENOENT && QFileInfo(sys).isDir()) {
            staged.clear(); // a holder's cleanup took the staged file
            continue;
        }
        refuse(StoreRefusal::Cause::Unwritable, sys.chopped(1));
        m_refusal.error = error ? error : EIO;
        break;
    }
    if (!staged.isEmpty())
        ::unlink(native(staged).constData());

    std::unique_lock<std::mutex> guard(r.mutex);
    if (!m_held) {
        r.held.remove(m_key);
        return;
    }
    Held &held = r.held[m_key];
    held.path = lock;
    held.device = mine.st_dev;
    held.inode = mine.st_ino;
}

StoreLock::~StoreLock()
{
    if (!m_held)
        return;
    Registry &r = registry();
    std::unique_lock<std::mutex> lock(r.mutex);
    auto it = r.held.find(m_key);
    if (it == r.held.end() || --it->depth > 0)
        return;
    const Held held = *it;
    r.held.erase(it);
    lock.unlock();
    // Only our own file goes: another machine may have taken over a lock not renewed.
    struct stat st;
    if (!held.path.isEmpty() && ::lstat(native(held.path).constData(), &st) == 0 &&
        st.st_dev == held.device && st.st_ino == held.inode)
        ::unlink(native(held.path).constData());
}

void StoreLock::renew() const
{
    Registry &r = registry();
    std::unique_lock<std::mutex> lock(r.mutex);
    const auto it = r.held.constFind(m_key);
    if (m_held && it != r.held.constEnd() && !it->path.isEmpty())
        ::utimensat(AT_FDCWD, native(it->path).constData(), nullptr, AT_SYMLINK_NOFOLLOW);
}

void StoreLock::setLocking(bool on)
{
    Registry &r = registry();
    std::unique_lock<std::mutex> lock(r.mutex);
    r.locking = on;
}
