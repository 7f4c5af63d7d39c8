#include "store/storelock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QSysInfo>
#include <QThread>

#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>

namespace {

constexpr int kRetryMs = 10;

struct Held
{
    std::shared_ptr<QLockFile> file; // empty while its first holder waits for the file
    QString path;
    Qt::HANDLE thread = nullptr;
    int depth = 0;
};

// The locks this process holds and the refusals it met, by store folder.
struct Registry
{
    std::mutex mutex; // seen by the thread checker, unlike QMutex's futex
    QMap<QString, Held> held;
    QMap<QString, StoreLockHolder> refused;
    bool locking = true;
};

Registry &registry()
{
    static Registry r;
    return r;
}

// One key for every path that reaches the store folder.
QString keyOf(const QString &storeParent)
{
    const QFileInfo info(storeParent);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

QString storeLockPath(const QString &storeParent)
{
    return QDir::cleanPath(QFileInfo(storeParent).absoluteFilePath()) + QStringLiteral("/MYDB/SYS/.LOCK");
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
            r.held.insert(m_key, Held{nullptr, QString(), self, 1});
            break;
        }
        if (it->thread == self) {
            ++it->depth;
            m_held = true;
            return;
        }
        if (deadline.hasExpired()) {
            r.refused.insert(m_key, {QCoreApplication::applicationPid(), QSysInfo::machineHostName()});
            return;
        }
        lock.unlock();
        QThread::msleep(kRetryMs);
    }
    const QString path = storeLockPath(storeParent);
    auto file = std::make_shared<QLockFile>(path);
    file->setStaleLockTime(kStoreLockStaleMs);
    bool locked = file->tryLock(0);
    while (!locked && file->error() == QLockFile::LockFailedError && !deadline.hasExpired()) {
        QThread::msleep(kRetryMs);
        locked = file->tryLock(0);
    }
    StoreLockHolder holder;
    const bool busy = !locked && file->error() == QLockFile::LockFailedError;
    if (busy)
        file->getLockInfo(&holder.pid, &holder.host, nullptr);
    std::unique_lock<std::mutex> lock(r.mutex);
    if (locked) {
        r.held[m_key].file = file;
        r.held[m_key].path = path;
        r.refused.remove(m_key);
        m_held = true;
        return;
    }
    r.held.remove(m_key);
    if (busy)
        r.refused.insert(m_key, holder);
    else
        r.refused.remove(m_key); // a folder that takes no file: the write's own failure says why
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
    const std::shared_ptr<QLockFile> file = it->file;
    r.held.erase(it);
    lock.unlock();
    if (file)
        file->unlock(); // the file goes with it
}

void StoreLock::renew() const
{
    Registry &r = registry();
    std::unique_lock<std::mutex> lock(r.mutex);
    const auto it = r.held.constFind(m_key);
    if (m_held && it != r.held.constEnd() && it->file)
        ::utimensat(AT_FDCWD, QFile::encodeName(it->path).constData(), nullptr, 0);
}

void StoreLock::setLocking(bool on)
{
    Registry &r = registry();
    std::unique_lock<std::mutex> lock(r.mutex);
    r.locking = on;
}

bool storeLockRefused(const QString &storeParent, StoreLockHolder *holder)
{
    Registry &r = registry();
    std::unique_lock<std::mutex> lock(r.mutex);
    const auto it = r.refused.constFind(keyOf(storeParent));
    if (it == r.refused.constEnd())
        return false;
    if (holder)
        *holder = *it;
    return true;
}
