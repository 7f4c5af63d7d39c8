/*
 * Turns errno values and store refusals into message texts. A failed write goes through
 * writeFailureError, which settles on an errno, and writeFailureCause, which words it;
 * withWriteFailureCause joins the two and appends the result. Store refusals take a parallel path,
 * where storeRefusalNamed decides whether storeRefusalText is appended at all. An empty text means
 * there is nothing to add, and the message then stays as it was.
 */
#include "framework/writefailure.h"

#include "store/storelock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Less room than this on a file system that refused a write counts as full.
constexpr unsigned long long kFullBytes = 1024 * 1024;

// Asks the text table itself, so an errno given a text in writeFailureCause counts as a cause here
// too.
bool isCause(int error)
{
    return !writeFailureCause(error).isEmpty();
}

} // namespace

int writeFailureError(const QString &path, int error)
{
    // A telling errno wins over the probes below, which see the folder as it is now and not as it
    // was when the write failed.
    if (isCause(error))
        return error;
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray native = QFile::encodeName(folder);
    // Checked first, since the access and space probes mean something only for an existing folder.
    if (!QFileInfo(folder).isDir())
        return ENOENT;
    // errno is read directly after access, before another call can change it; a failure other than
    // EROFS is reported as EACCES.
    if (::access(native.constData(), W_OK) != 0)
        return errno == EROFS ? EROFS : EACCES;
    struct statvfs fs;
    // f_bavail counts what an unprivileged user may still take, in units of f_frsize: 255 blocks
    // of 4096 bytes are 1044480, below the 1048576 limit, so ENOSPC; 256 blocks are not. The cast
    // keeps the product in 64 bits.
    if (::statvfs(native.constData(), &fs) == 0 && (unsigned long long)fs.f_bavail * fs.f_frsize < kFullBytes)
        return ENOSPC;
    return 0;
}

QString writeFailureCause(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("WriteFailure", "磁盘已满");
    case EROFS:
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("WriteFailure", "文件夹是只读的");
    case ENOENT:
        return QCoreApplication::translate("WriteFailure", "文件或文件夹已不存在");
    default:
        return QString();
    }
}

QString withWriteFailureCause(const QString &message, const QString &path, int error)
{
    const QString cause = writeFailureCause(writeFailureError(path, error));
    return cause.isEmpty() ? message : message + QStringLiteral(": ") + cause;
}

bool storeRefusalNamed(const StoreRefusal &refusal)
{
    // A lock that cannot be made for what stops any write there (a read-only,
    // full or vanished folder) is no cause of the store's own.
    if (refusal.cause == StoreRefusal::Cause::Unwritable)
        return writeFailureCause(refusal.error).isEmpty();
    // With Unwritable handled above, ENOSPC gives false there, while an errno without a text, such
    // as EIO, gives true.
    return refusal.refused();
}

QString withStoreRefusal(const QString &message, const StoreRefusal &refusal)
{
    return storeRefusalNamed(refusal) ? message + QStringLiteral(": ") + storeRefusalText(refusal) : message;
}

QString storeRefusalText(const StoreRefusal &refusal)
{
    using Cause = StoreRefusal::Cause;
    using Shape = StoreRefusal::Shape;
    switch (refusal.cause) {
    case Cause::None:
        break;
    case Cause::OtherProgram:
        return storeBusyText(refusal.holder);
    case Cause::OtherThread:
        return QCoreApplication::translate("WriteFailure", "本程序的另一项操作正在写入此文件库");
    case Cause::NotALock:
        switch (refusal.shape) {
        case Shape::Folder:
            return QCoreApplication::translate("WriteFailure", "%1 不是锁文件,而是一个文件夹")
                .arg(refusal.path);
        case Shape::Link:
            return QCoreApplication::translate("WriteFailure", "%1 不是锁文件,而是一个链接")
                .arg(refusal.path);
        case Shape::HardLink:
            // One arg call fills both %1 places with the path.
            return QCoreApplication::translate(
                       "WriteFailure", "%1 不是本文件库自己的锁文件,而是另一个文件的硬链接:在没有程序使用"
                                       "此文件库时删除 %1(它不存放数据),即可再写入")
                .arg(refusal.path);
        case Shape::DanglingLink:
            return QCoreApplication::translate("WriteFailure", "%1 不是锁文件,而是一个目标不存在的链接")
                .arg(refusal.path);
        case Shape::Other:
            return QCoreApplication::translate("WriteFailure", "%1 不是锁文件,而是一个特殊文件")
                .arg(refusal.path);
        }
        break;
    case Cause::NotPermitted:
        // Both values go in with a single arg call, so a "%2" inside the path is not taken for the
        // owner's place.
        return QCoreApplication::translate("WriteFailure",
                                           "本用户不能写入锁文件 %1(属于用户 "
                                           "%2):请该用户允许写入,或在没有程序使用此文件库时删除此文件")
            .arg(refusal.path, refusal.owner);
    case Cause::FileRefused:
        return QCoreApplication::translate("WriteFailure", "无法写入锁文件 %1:%2")
            .arg(refusal.path, qt_error_string(refusal.error));
    case Cause::Link:
        return QCoreApplication::translate("WriteFailure", "文件夹 %1 是一个链接").arg(refusal.path);
    case Cause::Unwritable: {
        // Through withStoreRefusal only the lock file wording can appear, because
        // storeRefusalNamed turns down an errno that has a text; the shared cause text serves
        // direct callers.
        const QString cause = writeFailureCause(refusal.error);
        return cause.isEmpty()
                   ? QCoreApplication::translate("WriteFailure", "无法在 %1 中建立锁文件").arg(refusal.path)
                   : cause;
    }
    }
    // Reached for no cause, and for a shape that matches no case above.
    return QString();
}

QString storeBusyText(const StoreLockHolder &holder)
{
    // A pid of 0 stands for an unidentified holder, so host and process are left out.
    if (holder.pid == 0)
        return QCoreApplication::translate("WriteFailure", "另一个程序正在写入此文件库");
    return QCoreApplication::translate("WriteFailure", "另一个程序正在写入此文件库(主机 %1,进程 %2)")
        .arg(holder.host)
        .arg(holder.pid);
}
