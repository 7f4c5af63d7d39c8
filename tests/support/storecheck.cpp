/*
 * Checks and snapshots a store from its raw files. storeFaults() first walks MYDB, noting stray
 * files, setting the master lists aside and collecting the records of the other lists by file and
 * slot. It then lets each master entry claim its three copies, and what stays unclaimed is a fault
 * as well. The snapshot functions return maps of path to bytes that tests can compare, and they
 * leave out the lock file by the same test as the check.
 */
#include "tests/support/storecheck.h"

#include "tests/support/bytewriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

// Byte offsets within one list record of 468 bytes; they must agree with the layout
// FixtureStore::record() writes.
constexpr int kRecord = 468;
constexpr int kOffKind = 12, kOffDeleted = 264, kOffStoredAt = 292, kOffStorePath = 312;
constexpr int kOffTypeSlot = 384, kOffTypeFolder = 388, kOffDateSlot = 392, kOffTypeDateSlot = 400;
constexpr int kOffMasterSlot = 376;
const QString kLockFile = QStringLiteral("MYDB/SYS/.LOCK");

qint32 i32(const QByteArray &b, int offset)
{
    return qint32(u32At(b, offset));
}

// A field that fills its whole width has no NUL and is returned in full.
QByteArray text(const QByteArray &b, int offset, int width)
{
    const QByteArray t = b.mid(offset, width);
    const int nul = t.indexOf('\0');
    return nul < 0 ? t : t.left(nul);
}

QString eight(qint64 n)
{
    return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
}

// Picks the digits around the separators: "2024-03-05 10:20:30" gives "20240305", the name of that
// day's list.
QString day(const QByteArray &record)
{
    const QByteArray at = text(record, kOffStoredAt, 20);
    return QString::fromLatin1(at.mid(0, 4) + at.mid(5, 2) + at.mid(8, 2));
}

bool isListFile(const QString &relative)
{
    return relative.startsWith(QLatin1String("MYDB/SYS/")) && relative.endsWith(QLatin1String(".CFG"));
}

} // namespace

bool isLockFileOfAStore(const QString &path)
{
    const QFileInfo info(path);
    // The slash before the name keeps a folder such as XMYDB from matching. isFile() follows
    // links, so a link to a regular file has to be ruled out separately.
    return QDir::cleanPath(info.absoluteFilePath()).endsWith(QLatin1Char('/') + kLockFile) && info.isFile() &&
           !info.isSymLink();
}

QStringList storeFaults(const QString &parentIn)
{
    // With the closing slash counted in, cutting parent.size() characters off a path leaves
    // "MYDB/..." without a leading slash, the form isListFile() expects.
    const QString parent = parentIn.endsWith('/') ? parentIn : parentIn + '/';
    QStringList faults;
    // Each record of the other lists, by "list:slot", until a master entry claims it.
    QMap<QString, QByteArray> unclaimed;
    const QRegularExpression masterName(QStringLiteral("^\\d{8}\\.CFG$"));
    QDirIterator it(parent + "MYDB", QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    QStringList masters;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = path.mid(parent.size());
        const QString name = it.fileName();
        if ((name.startsWith('.') && name.endsWith(".tmp")) ||
            (name.startsWith('~') && name.endsWith(".part")) || name == ".JOURNAL" ||
            (name.startsWith(".LOCK") && !isLockFileOfAStore(path)))
            faults << "left behind: " + rel;
        if (!isListFile(rel))
            continue;
        // Master lists lie directly in MYDB/SYS under a name of eight digits; list files anywhere
        // else below it belong to the other three kinds.
        if (QFileInfo(rel).path() == "MYDB/SYS" && masterName.match(name).hasMatch()) {
            masters << rel;
            continue;
        }
        const QByteArray bytes = readFixtureFile(path);
        if (bytes.size() % kRecord)
            faults << "cut list: " + rel;
        // Only whole records are taken: 1000 bytes give slots 0 and 1, and the 64 bytes left over
        // are reported above as a cut list.
        for (int slot = 0; slot * kRecord + kRecord <= bytes.size(); ++slot)
            unclaimed.insert(rel + ':' + QString::number(slot), bytes.mid(slot * kRecord, kRecord));
    }
    for (const QString &rel : masters) {
        const QByteArray bytes = readFixtureFile(parent + rel);
        if (bytes.size() % kRecord)
            faults << "cut list: " + rel;
        for (int slot = 0; slot * kRecord + kRecord <= bytes.size(); ++slot) {
            const QByteArray rec = bytes.mid(slot * kRecord, kRecord);
            const QString path = QString::fromLatin1(text(rec, kOffStorePath, 60));
            // A master slot counts within its own file, so it must equal the record's position
            // there.
            if (i32(rec, kOffMasterSlot) != slot)
                faults << QStringLiteral("%1: master slot %2 recorded as %3")
                              .arg(path)
                              .arg(slot)
                              .arg(i32(rec, kOffMasterSlot));
            const int kind = i32(rec, kOffKind);
            // File and slot of the TYPE, DATE and TYPEDATE copies. Kind 7 with type folder 0 and
            // type slot 3 gives the key "MYDB/SYS/TYPE/00000007/00000000.CFG:3", built just like
            // the keys of unclaimed. The cast to quint32 keeps a large folder number from turning
            // negative.
            const QString places[3][2] = {
                {"MYDB/SYS/TYPE/" + eight(kind) + '/' + eight(quint32(i32(rec, kOffTypeFolder))) + ".CFG",
                 QString::number(i32(rec, kOffTypeSlot))},
                {"MYDB/SYS/DATE/" + day(rec) + ".CFG", QString::number(i32(rec, kOffDateSlot))},
                {"MYDB/SYS/TYPEDATE/" + eight(kind) + '/' + day(rec) + ".CFG",
                 QString::number(i32(rec, kOffTypeDateSlot))},
            };
            for (const auto &place : places) {
                const QString key = place[0] + ':' + place[1];
                if (!unclaimed.contains(key))
                    faults << path + ": nothing at " + key;
                else if (unclaimed.value(key) != rec)
                    faults << path + ": another record at " + key;
                // A copy can be claimed once: a second master entry that points to the same slot
                // finds nothing there and is reported.
                unclaimed.remove(key);
            }
            // A recording may have only its data parts and ".SET": some file of its number.
            const QFileInfo own(parent + path);
            // Deleted entries may lack their file. For a live one whose own file is gone, say
            // 00000012.MEA, anything matching 00000012.* in the same folder is enough.
            if (rec.at(kOffDeleted) != 1 && !own.exists() &&
                QDir(own.path()).entryList({own.completeBaseName() + ".*"}, QDir::Files).isEmpty())
                faults << path + ": listed, no file of its number";
        }
    }
    // Records still here are in a list, but no master entry points to their slot.
    for (auto i = unclaimed.cbegin(); i != unclaimed.cend(); ++i)
        faults << QString::fromLatin1(text(i.value(), kOffStorePath, 60)) + ": no master entry for " +
                      i.key();
    return faults;
}

QMap<QString, QByteArray> storeState(const QString &parentIn)
{
    const QString parent = parentIn.endsWith('/') ? parentIn : parentIn + '/';
    QMap<QString, QByteArray> files;
    QDirIterator it(parent + "MYDB", QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = path.mid(parent.size());
        if (isLockFileOfAStore(path))
            continue;
        QByteArray bytes = readFixtureFile(path);
        // Overwrites the field with as many bytes as it had, so later offsets stay right; a cut
        // record at the end is left as it is.
        if (isListFile(rel))
            for (int at = 0; at + kRecord <= bytes.size(); at += kRecord)
                bytes.replace(at + kOffStoredAt, 20, QByteArray(20, '\0'));
        files.insert(rel, bytes);
    }
    return files;
}

QMap<QString, QByteArray> rawStoreFiles(const QString &parentIn)
{
    const QString parent = parentIn.endsWith('/') ? parentIn : parentIn + '/';
    QMap<QString, QByteArray> files;
    QDirIterator it(parent + "MYDB", QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!isLockFileOfAStore(path))
            files.insert(path.mid(parent.size()), readFixtureFile(path));
    }
    return files;
}

QMap<QString, QByteArray> folderTree(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    // Folders are listed too, so an empty one that appears or vanishes shows in a comparison. Keys
    // begin with a slash when folder is given without one at its end.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (isLockFileOfAStore(path))
            continue;
        // The link test has to come first, since isDir() and isFile() answer for a link's target.
        // Only regular files are read, because opening a FIFO could block.
        entries.insert(path.mid(folder.size()), info.isSymLink() ? "-> " + info.symLinkTarget().toUtf8()
                                                : info.isDir()   ? QByteArray("folder")
                                                : info.isFile()  ? readFixtureFile(path)
                                                                 : QByteArray("special"));
    }
    return entries;
}

QString scratchTemplate()
{
    return QFileInfo(QStringLiteral("/dev/shm")).isWritable()
               ? QStringLiteral("/dev/shm/tarn-store-XXXXXX")
               : QDir::tempPath() + QStringLiteral("/tarn-store-XXXXXX");
}

QByteArray signedJournal(const QByteArray &lines)
{
    const QByteArray body = "tarn-journal 1\n" + lines;
    // Bitwise CRC-32, lowest bit first: the register starts with all bits set and is inverted at
    // the end.
    quint32 c = 0xFFFFFFFFu;
    for (const char ch : body) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    // Padded to eight hex digits, so a checksum of 1a2b is written as 00001a2b. The closing line
    // itself is not part of the sum.
    return body + "end " + QByteArray::number(c ^ 0xFFFFFFFFu, 16).rightJustified(8, '0') + "\n";
}
