#include "files/storetransfer.h"

#include "files/storeops.h"
#include "framework/writefailure.h"
#include "store/journal.h"
#include "store/layout.h"
#include "store/storelists.h"
#include "store/storelock.h"
#include "store/storepath.h"
#include "store/storing.h"
#include "store/textfield.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("DownloadUploadDialog", text);
}

constexpr qint64 kPiece = 1 << 20;

struct FilePlan
{
    QString source; // full path in the source store
    QString target; // final full path in the target store
    QString temp;   // temporary full path beside it
    qint64 size = 0;
};

// The physical files of a stored file: everything in its folder named after its number.
QList<FilePlan> sourceFiles(const QString &sourcePath)
{
    const QFileInfo info(sourcePath);
    const QString base = info.fileName().section(QLatin1Char('.'), 0, 0);
    QList<FilePlan> plans;
    const QDir dir(info.absolutePath());
    const QFileInfoList found = dir.entryInfoList({base + QStringLiteral(".*")},
                                                  QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &f : found) {
        // NNNNNNNN.EXT only: a stray "NNNNNNNN.000.bak" is no part of the stored file.
        if (f.fileName().count(QLatin1Char('.')) != 1 || f.completeBaseName() != base ||
            f.suffix().size() != 3)
            continue;
        FilePlan p;
        p.source = f.absoluteFilePath();
        p.size = f.size();
        plans.append(p);
    }
    return plans;
}

void removeAll(const QStringList &paths)
{
    for (const QString &p : paths)
        QFile::remove(p);
}

// Copies one file to `to` in pieces; false on any failure or when cancelled.
bool copyPieces(const QString &from, const QString &to, qint64 &done, qint64 total,
                const TransferProgress &progress, bool &cancelled, int &error)
{
    QFile in(from);
    QFile out(to);
    errno = 0;
    if (!in.open(QIODevice::ReadOnly)) {
        error = ENOENT == errno ? ENOENT : 0; // the source gone
        return false;
    }
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        error = writeFailureError(to, errno);
        return false;
    }
    QByteArray piece;
    for (;;) {
        piece = in.read(kPiece);
        if (piece.isEmpty())
            break;
        errno = 0;
        if (out.write(piece) != piece.size() || !out.flush()) {
            error = writeFailureError(to, errno); // while the copy still takes room
            return false;
        }
        done += piece.size();
        if (progress && !progress(done, total)) {
            cancelled = true;
            return false;
        }
    }
    // On disk before the lists name it.
    return in.error() == QFileDevice::NoError && out.flush() && out.size() == in.size() &&
           ::fsync(out.handle()) == 0;
}

QString entryName(const FILE_INFO &e)
{
    const QString n = decodeGbkField(e.name, sizeof e.name);
    return n.isEmpty() ? QStringLiteral("\"\"") : n;
}

// The entry as the target store records it: the whole record, with the fields
// that belong to the target store cleared for the store to fill.
FILE_INFO targetEntry(const FILE_INFO &source, const QString &storePath)
{
    FILE_INFO e = source;
    e.deleted = 0;
    std::memset(e.storePath, 0, sizeof e.storePath);
    const QByteArray path = storePath.toLatin1();
    std::memcpy(e.storePath, path.constData(), size_t(qMin(path.size(), int(sizeof e.storePath) - 1)));
    std::memset(e.storedAt, 0, sizeof e.storedAt);
    const QByteArray now =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1();
    std::memcpy(e.storedAt, now.constData(), size_t(qMin(now.size(), int(sizeof e.storedAt) - 1)));
    e.masterSlot = 0;
    e.masterFile = 0;
    e.typeSlot = 0;
    e.typeFolder = 0;
    e.dateSlot = 0;
    e.reserved396 = 0;
    e.typeDateSlot = 0;
    e.reserved404 = 0;
    return e;
}
// Makes a folder and the missing ones above it, noting each one it made.
bool makeFolder(const QString &parent, const QString &folder, QStringList &created)
{
    // Nothing is made through a link below MYDB: it could lead out of the store.
    if (!reachesNoLink(parent, folder))
        return false;
    QStringList missing;
    for (QString f = QDir::cleanPath(folder); !QFileInfo::exists(f); f = QFileInfo(f).path())
        missing.prepend(f);
    for (const QString &f : missing) {
        if (!QDir().mkdir(f))
            return false;
        created << f;
    }
    return true;
}

// Removes the folders makeFolder made, the deepest first, where they are empty.
void removeFolders(const QStringList &created)
{
    for (int i = created.size() - 1; i >= 0; --i)
        QDir().rmdir(created.at(i));
}

// The folders of the lists the entry joins: a store unpacked from the skeleton
// has none for the kinds after 24.
bool makeListFolders(const QString &parent, const FILE_INFO &entry, QStringList &created)
{
    for (StoreList which : kStoreLists) {
        const QString path = entryListPath(parent, entry, which);
        if (path.isEmpty() || !makeFolder(parent, QFileInfo(path).absolutePath(), created))
            return false;
    }
    return true;
}
} // namespace

QString TransferReport::summary() const
{
    QString text;
    if (refused && !refusal.isEmpty())
        text += tr("%1,其余文件没有复制。\n").arg(refusal);
    else if (refused)
        text += tr("无法读取目标文件库的计数文件,其余文件没有复制。\n");
    text += tr("已复制 %1 个文件,跳过 %2 个文件。").arg(copied.size()).arg(skipped.size());
    if (cancelled)
        text += tr("\n复制已被取消。");
    if (unlocked)
        text += tr("\n目标文件库所在的文件系统不提供文件锁,已不加锁写入。");
    if (!copied.isEmpty())
        text += tr("\n\n已复制:\n") + copied.join(QLatin1Char('\n'));
    if (!unfinished.isEmpty())
        text += tr("\n\n已复制,但登记到目标文件库的写入未完成(下次打开目标文件库时完成或撤销):\n") +
                unfinished.join(QLatin1Char('\n'));
    if (!skipped.isEmpty())
        text += tr("\n\n已跳过:\n") + skipped.join(QLatin1Char('\n'));
    return text;
}

TransferReport transferEntries(const QString &sourceIn, const QString &targetIn,
                               const QList<FILE_INFO> &entries, const TransferProgress &progress)
{
    const QString sourceFolder = slashEnded(sourceIn), targetFolder = slashEnded(targetIn);
    TransferReport report;

    // Plan first, so the progress covers every byte of the transfer.
    QList<QList<FilePlan>> plans;
    qint64 total = 0;
    for (const FILE_INFO &e : entries) {
        const QString path = storeFilePath(sourceFolder, e);
        plans.append(path.isEmpty() ? QList<FilePlan>() : sourceFiles(path));
        for (const FilePlan &p : plans.last())
            total += p.size;
    }

    qint64 done = 0;
    for (int n = 0; n < entries.size() && !report.cancelled; ++n) {
        const FILE_INFO &source = entries.at(n);
        const QString name = entryName(source);
        QList<FilePlan> files = plans.at(n);
        const QString sourceRel = validStorePath(source);
        if (sourceRel.isEmpty() || storeFilePath(sourceFolder, source).isEmpty()) {
            report.skipped << tr("%1: 存储路径无效").arg(name);
            continue;
        }
        if (!isStoredKind(source.kind)) {
            report.skipped << tr("%1: 文件种类无效 (%2)").arg(name).arg(source.kind);
            continue;
        }
        // A recording may have only its parts and ".SET"; an entry with no file is skipped.
        if (files.isEmpty()) {
            report.skipped << tr("%1: 源文件库中没有它的文件 (%2)").arg(name, sourceRel);
            continue;
        }
        // The target is locked from its counters' load to the entry's
        // registration; counters are read again right before numbers are drawn.
        // The lock comes before the page buffer's mutex, as for every writer.
        const StoreLock targetLock(targetFolder);
        report.unlocked = report.unlocked || targetLock.refusal().unlocked;
        if (!targetLock.held()) {
            report.refused = true;
            const StoreRefusal &why = targetLock.refusal();
            report.refusal =
                why.busy() ? storeRefusalText(why) : tr("无法写入目标文件库: %1").arg(storeRefusalText(why));
            break;
        }
        if (!storeops::loadCounters(targetFolder)) {
            report.refused = true;
            break;
        }
        // A number is drawn only where no live entry and no file holds it.
        QStringList createdFolders;
        const QString kindDir = targetFolder + storeops::kindFolderOf(source.kind);
        FILE_INFO drawn = source;
        if (!makeFolder(targetFolder, kindDir, createdFolders) || !drawFreeStorePath(targetFolder, drawn)) {
            removeFolders(createdFolders);
            report.skipped << tr("%1: 无法创建目标文件夹 %2").arg(name, kindDir);
            continue;
        }
        const QString number = QFileInfo(validStorePath(drawn)).completeBaseName();
        const QString newRel =
            storeops::kindFolderOf(source.kind) + number + QLatin1Char('.') + sourceRel.right(3);
        if (!isValidStorePath(targetFolder, newRel)) {
            removeFolders(createdFolders);
            report.skipped << tr("%1: 目标路径无效 (%2)").arg(name, newRel);
            continue;
        }
        const QString targetDir = QFileInfo(targetFolder + newRel).absolutePath();
        // A file of the new number already in the target means its counters and
        // its files disagree: nothing of it is touched.
        const QStringList existing =
            QDir(targetDir).entryList({number + QStringLiteral(".*")},
                                      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (!existing.isEmpty()) {
            removeFolders(createdFolders);
            report.skipped << tr("%1: 目标文件库中已有同名文件 %2,文件库不一致").arg(name, existing.first());
            continue;
        }

        QStringList temps;
        bool ok = true;
        qint64 entryStart = done;
        for (FilePlan &p : files) {
            const QString suffix = QFileInfo(p.source).fileName().section(QLatin1Char('.'), 1);
            p.target = targetDir + QLatin1Char('/') + number + QLatin1Char('.') + suffix;
            p.temp = targetDir + QStringLiteral("/~") + number + QLatin1Char('.') + suffix +
                     QStringLiteral(".part");
            QFile::remove(p.temp);
            temps << p.temp;
            int error = 0;
            if (!copyPieces(p.source, p.temp, done, total, progress, report.cancelled, error)) {
                ok = false;
                if (!report.cancelled)
                    report.skipped << withWriteFailureCause(
                        tr("%1: 无法复制 %2").arg(name, QFileInfo(p.source).fileName()), p.temp, error);
                break;
            }
        }
        if (!ok) {
            removeAll(temps);
            removeFolders(createdFolders);
            done = entryStart;
            continue;
        }
        // The copies are renamed into place in the commit that lists the entry;
        // from the call on they are the commit's (a journal left by a failed
        // rename still needs them).
        FILE_INFO entry = targetEntry(source, newRel);
        if (!makeListFolders(targetFolder, entry, createdFolders)) {
            removeAll(temps);
            ok = false;
        } else {
            ok = registerStoredEntry(targetFolder, &entry, temps) != 0;
        }
        // A commit cut after its journal was written is completed (or undone)
        // by the next settle: settled now, under the same lock, and the report
        // says what the target then holds.
        if (!ok && journalPending(targetFolder))
            settleJournal(targetFolder);
        const QString copied = tr("%1: %2 -> %3").arg(name, sourceRel, newRel);
        if (!ok && !storePathListed(targetFolder, newRel)) {
            removeFolders(createdFolders);
            if (journalPending(targetFolder))
                report.unfinished << copied;
            else
                report.skipped << tr("%1: 无法登记到目标文件库").arg(name);
            continue;
        }
        report.copied << copied;
    }
    return report;
}
