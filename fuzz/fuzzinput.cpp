/*
 * Turns the bytes of a fuzz input into parameters and a small store on disk, and ends the process
 * when something beside that store changes. A FuzzInput is one cursor that moves forward only, so
 * what a caller reads first is gone when build() lays out the store from the remainder. build()
 * records the state of the outside folder last; putOutside() and linkOutside() come after it and
 * record that state again, and checkOutsideUntouched() compares against the latest record. The
 * folder and its skeleton are shared by all inputs of a process.
 */
#include "fuzz/fuzzinput.h"

#include "store/layout.h"
#include "tests/support/storecheck.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Past the end it gives 0 and leaves the cursor in place, so m_at never exceeds m_size and left()
// cannot wrap.
uint8_t FuzzInput::u8()
{
    return m_at < m_size ? m_data[m_at++] : 0;
}

uint16_t FuzzInput::u16()
{
    // The low byte needs its own statement, since C++ does not fix which operand of | is evaluated
    // first. Bytes 34 12 give 0x1234; a lone 34 gives 0x0034.
    const uint16_t lo = u8();
    return uint16_t(lo | (uint16_t(u8()) << 8));
}

uint32_t FuzzInput::u32()
{
    const uint32_t lo = u16();
    return lo | (uint32_t(u16()) << 16);
}

QByteArray FuzzInput::bytes(size_t n)
{
    n = std::min(n, left());
    const QByteArray b(reinterpret_cast<const char *>(m_data + m_at), int(n));
    m_at += n;
    return b;
}

QByteArray FuzzInput::rest()
{
    return bytes(left());
}

void fuzzFailure(const char *what)
{
    // Set-up failures in FuzzStore end here too, so the message tells them from a changed outside
    // folder. abort() runs no static destructors, so the temporary folder stays on disk.
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

namespace {

QString kindFolderOf(int kind)
{
    char folder[64] = {};
    kindFolder(folder, kind);
    return QString::fromLatin1(folder);
}

QString typeDateFolder(int kind)
{
    char k[9];
    eightDigits(uint32_t(kind), k);
    return QStringLiteral("MYDB/SYS/TYPEDATE/%1/").arg(QLatin1String(k));
}

} // namespace

const QStringList &FuzzStore::files()
{
    // A chunk picks its file by position, modulo the list's length: inserting, removing or
    // reordering entries changes what existing inputs build.
    static const QStringList f = {
        QStringLiteral("MYDB/SYS/TYPE.SYS"),
        QStringLiteral("MYDB/SYS/CFG.SYS"),
        QStringLiteral("MYDB/SYS/DATA.SYS"),
        masterListFile(0),
        masterListFile(1),
        typeListFile(3, 0),
        typeListFile(3, 1),
        typeListFile(7, 0),
        typeListFile(26, 0),
        QStringLiteral("MYDB/SYS/DATE/20180913.CFG"),
        QStringLiteral("MYDB/SYS/DATE/20180914.CFG"),
        typeDateFolder(3) + QStringLiteral("20180913.CFG"),
        typeDateFolder(7) + QStringLiteral("20180913.CFG"),
        kindFolderOf(3) + QStringLiteral("00000000.INS"),
        kindFolderOf(2) + QStringLiteral("00000000.SET"),
        kindFolderOf(7) + QStringLiteral("00000000.VAH"),
        kindFolderOf(7) + QStringLiteral("00000000.SET"),
        kindFolderOf(7) + QStringLiteral("00000000.000"),
        kindFolderOf(7) + QStringLiteral("00000000.001"),
        kindFolderOf(1) + QStringLiteral("00000000.TSK"),
        kindFolderOf(1) + QStringLiteral("00000000.SET"),
        kindFolderOf(1) + QStringLiteral("00000000.000"),
    };
    return f;
}

FuzzStore &FuzzStore::instance()
{
    static FuzzStore store;
    return store;
}

FuzzStore::FuzzStore()
{
    // In memory where there is a tmpfs: thousands of stores a second, and the
    // writers' syncs cost nothing there.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/tarn-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/tarn-fuzz-XXXXXX"));
    if (!dir.isValid())
        fuzzFailure("no temporary folder");
    m_parent = dir.path() + QLatin1Char('/');
}

// The folders of an empty store, relative to the parent, with their parents.
const QSet<QString> &skeletonFolders()
{
    static const QSet<QString> folders = [] {
        QStringList leaves = {QStringLiteral("outside"), QStringLiteral("MYDB/SYS/DATE"),
                              QStringLiteral("MYDB/TASK")};
        for (int kind = 1; kind <= kKindCount; ++kind) {
            leaves << kindFolderOf(kind);
            if (isStoredKind(kind))
                leaves << typeListFolder(kind) << typeDateFolder(kind);
        }
        QSet<QString> all;
        for (QString f : leaves) {
            // The closing slash has to go, because build() looks up relativeFilePath() results,
            // which carry none. The loop then adds each parent: MYDB/SYS/DATE, MYDB/SYS, MYDB.
            if (f.endsWith(QLatin1Char('/')))
                f.chop(1);
            for (; !f.isEmpty(); f = f.section(QLatin1Char('/'), 0, -2))
                all.insert(f);
        }
        return all;
    }();
    return folders;
}

void FuzzStore::build(FuzzInput &in)
{
    // Empties the folders of the last input (making them only once is much
    // faster than making them for each input) and removes every other entry.
    QDir root(m_parent);
    const QSet<QString> &keep = skeletonFolders();
    QDirIterator it(m_parent, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // Folders are only collected here and removed after the walk, so the iterator never loses a
    // folder it is still reading. Links to folders count as files: the link goes, its target
    // stays.
    QStringList extraFolders;
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isDir() && !info.isSymLink()) {
            if (!keep.contains(root.relativeFilePath(path)))
                extraFolders << path;
        } else {
            QFile::remove(path);
        }
    }
    for (const QString &f : extraFolders)
        QDir(f).removeRecursively();
    for (const QString &f : keep)
        root.mkpath(f);
    QFile bait(outside() + QStringLiteral("bait.CFG"));
    if (bait.open(QIODevice::WriteOnly))
        bait.write(QByteArray(468 * 2, 'o'));
    bait.close();
    // A chunk header takes three bytes; one or two left over are ignored. With 22 files, 17 02 00
    // 41 42 picks 23 % 22 = 1 and appends "AB" to CFG.SYS; a first byte of 97 puts a link there
    // instead and drops the two bytes. A length beyond the input is cut to what is left.
    while (in.left() >= 3) {
        const uint8_t pick = in.u8();
        const QByteArray bytes = in.bytes(in.u16());
        const QStringList &all = files();
        const QString path = m_parent + all.at((pick & 0x7F) % all.size());
        if (pick & 0x80) { // a link out of the store in that place
            QFile::remove(path);
            QFile::link(outside() + QStringLiteral("bait.CFG"), path);
            continue;
        }
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append))
            f.write(bytes);
    }
    // Taken after the chunks, because one that follows a link chunk for the same file writes
    // through the link into the bait.
    m_outsideBefore = snapshot(outside());
}

QStringList FuzzStore::snapshot(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        if (isLockFileOfAStore(path))
            continue; // it stays once made, naming its last holder
        QString line = path;
        // Links are tested first, since isFile() follows them and would record the target's
        // content instead.
        if (info.isSymLink()) {
            line += QStringLiteral(" -> ") + info.symLinkTarget();
        } else if (info.isFile()) {
            QFile f(path);
            line +=
                QLatin1Char(' ') +
                QString::fromLatin1((f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?")).toHex());
        }
        out << line;
    }
    // QDirIterator promises no order, and the lists are compared element by element.
    out.sort();
    return out;
}

// The new record covers the whole outside folder, so any change made earlier and not yet checked
// becomes part of the accepted state.
void FuzzStore::putOutside(const QString &name, const QByteArray &bytes)
{
    QFile f(outside() + name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        fuzzFailure("cannot write a file outside the store");
    f.close();
    m_outsideBefore = snapshot(outside());
}

void FuzzStore::linkOutside(const QString &relative, const QString &outsideName)
{
    // QFile::link() does not replace an existing entry. Only a file or link is cleared here; a
    // folder at that place makes the link fail and ends the run. With an empty outsideName the
    // link points to the outside folder itself.
    QFile::remove(m_parent + relative);
    if (!QFile::link(outside() + outsideName, m_parent + relative))
        fuzzFailure("cannot make a link out of the store");
    m_outsideBefore = snapshot(outside());
}

void FuzzStore::checkOutsideUntouched() const
{
    if (snapshot(outside()) != m_outsideBefore)
        fuzzFailure("a file outside the store changed");
}
