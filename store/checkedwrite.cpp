#include "store/checkedwrite.h"

#include "store/fileinfo.h"
#include "store/layout.h"
#include "store/storepath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Makes renames and new names in a folder durable; a folder that cannot be
// synced changes nothing.
void syncFolder(const QString &folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void syncFolderOf(const QString &path)
{
    syncFolder(QFileInfo(path).absolutePath());
}

void syncFoldersOf(const QStringList &paths)
{
    QSet<QString> done;
    for (const QString &p : paths) {
        const QString folder = QFileInfo(p).absolutePath();
        if (!done.contains(folder)) {
            done.insert(folder);
            syncFolder(folder);
        }
    }
}

// An absolute path without "." or doubled separators; a folder ends in "/".
QString cleanPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString cleanFolder(const QString &folder)
{
    return cleanPath(folder) + QLatin1Char('/');
}

bool exists(const QString &path)
{
    struct stat st;
    return ::lstat(native(path).constData(), &st) == 0;
}

} // namespace

CheckedFileWriter::CheckedFileWriter(const QString &target) : m_target(target) {}

CheckedFileWriter::~CheckedFileWriter()
{
    cancel();
}

bool CheckedFileWriter::open()
{
    if (m_fd >= 0 || m_target.isEmpty())
        return false;
    const QFileInfo info(m_target);
    // A hidden name: list walks and number draws take only NNNNNNNN.EXT names.
    for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
        m_temporary = info.absoluteDir().filePath(
            QStringLiteral(".%1.%2.tmp")
                .arg(info.fileName())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        m_fd = ::open(native(m_temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_temporary.clear();
        m_failed = true;
        return false;
    }
    // A replaced file keeps its permissions (and owner, where we may set it).
    struct stat old;
    if (::stat(native(m_target).constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(m_fd, old.st_mode & 07777);
        if (::geteuid() == 0 && ::fchown(m_fd, old.st_uid, old.st_gid) == 0)
            ::fchmod(m_fd, old.st_mode & 07777); // chown clears set-id bits
    }
    m_written = 0;
    m_failed = false;
    m_finished = false;
    return true;
}

bool CheckedFileWriter::write(const char *data, int64_t length)
{
    if (m_fd < 0 || m_failed || m_finished || length < 0)
        return false;
    int64_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(m_fd, data + done, size_t(length - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) { // a full disk or a file-size limit
            m_failed = true;
            return false;
        }
        done += n;
    }
    m_written += done;
    return true;
}

bool CheckedFileWriter::finish()
{
    if (m_finished)
        return !m_failed;
    if (m_fd < 0)
        return false;
    struct stat st;
    if (m_failed || ::fsync(m_fd) != 0 || ::fstat(m_fd, &st) != 0 || int64_t(st.st_size) != m_written)
        m_failed = true;
    if (::close(m_fd) != 0)
        m_failed = true;
    m_fd = -1;
    m_finished = true;
    return !m_failed;
}

bool CheckedFileWriter::commit()
{
    if (!finish() || m_temporary.isEmpty())
        return false;
    if (std::rename(native(m_temporary).constData(), native(m_target).constData()) != 0) {
        m_failed = true;
        return false;
    }
    m_temporary.clear();
    syncFolderOf(m_target);
    return true;
}

QString CheckedFileWriter::release()
{
    if (!finish())
        return QString();
    QString staged = m_temporary;
    m_temporary.clear();
    return staged;
}

void CheckedFileWriter::cancel()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlink(native(m_temporary).constData());
    m_temporary.clear();
    m_failed = true;
    m_finished = true;
}

bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    CheckedFileWriter out(path);
    return out.open() && out.write(bytes.constData(), bytes.size()) && out.commit();
}

namespace commitfault {
namespace {
Mode g_mode = Mode::Off;
int g_step = 0;
int g_taken = 0;
} // namespace

void set(Mode mode, int step)
{
    g_mode = mode;
    g_step = step;
    g_taken = 0;
}

int stepsTaken()
{
    return g_taken;
}
} // namespace commitfault

namespace {

void exitIfDue()
{
    using namespace commitfault;
    if (g_mode == Mode::ExitAfter && g_taken == g_step)
        ::_exit(kExitCode);
}

// One step of a commit, with the test hook around it.
bool stepAllowed()
{
    using namespace commitfault;
    exitIfDue();
    if (g_mode == Mode::FailOnce && g_taken + 1 == g_step) {
        g_mode = Mode::Off;
        return false;
    }
    return !(g_mode == Mode::FailFrom && g_taken + 1 >= g_step);
}

void stepDone()
{
    ++commitfault::g_taken;
    exitIfDue();
}

bool renameStep(const QString &from, const QString &to)
{
    if (!stepAllowed()) {
        errno = EIO;
        return false;
    }
    if (std::rename(native(from).constData(), native(to).constData()) != 0)
        return false;
    stepDone();
    return true;
}

// True when the file is gone afterwards.
bool unlinkStep(const QString &path)
{
    if (!exists(path))
        return true;
    if (!stepAllowed())
        return false;
    if (::unlink(native(path).constData()) != 0)
        return false;
    stepDone();
    return true;
}

// The journal: a header line, one line an operation with paths relative to
// the store's parent, and a closing line with the CRC-32 of all before it.
//   tarn-journal 1
//   R <staged>\t<target>     rename staged over target
//   D <path>                 remove path
//   end <crc32, 8 hex digits>
const QByteArray kJournalHeader = "tarn-journal 1\n";
const QByteArray kJournalEnd = "end ";

struct JournalOp
{
    bool rename = false;
    QString from; // staged (rename) or the file to remove
    QString to;
};

uint32_t crc32(const QByteArray &bytes)
{
    static uint32_t table[256];
    static const bool made = [] {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return true;
    }();
    Q_UNUSED(made);
    uint32_t c = 0xFFFFFFFFu;
    for (const char ch : bytes)
        c = table[(c ^ uint8_t(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArray endLine(const QByteArray &before)
{
    return kJournalEnd + QByteArray::number(crc32(before), 16).rightJustified(8, '0');
}

QByteArray journalBytes(const QString &parent, const std::vector<JournalOp> &ops)
{
    QByteArray out = kJournalHeader;
    for (const JournalOp &op : ops) {
        if (op.rename)
            out +=
                "R " + op.from.mid(parent.size()).toUtf8() + '\t' + op.to.mid(parent.size()).toUtf8() + '\n';
        else
            out += "D " + op.from.mid(parent.size()).toUtf8() + '\n';
    }
    return out + endLine(out) + '\n';
}

// The names staged files have: CheckedFileWriter's ".NAME.xxxxxxxx.tmp" and a
// transfer's copies "~NNNNNNNN.EXT.part"; other hidden files are not ours.
bool isStagedName(const QString &fileName)
{
    static const QRegularExpression staged(
        QStringLiteral("^(\\..+\\.[0-9a-f]{8}\\.tmp|~\\d{8}\\.\\w{3}\\.part)$"));
    return staged.match(fileName).hasMatch();
}

// What a journal path (relative to the parent) names among the files the
// writers make: an entry's file, a list file or a counter file.
enum class Named { Other, Entry, List, Counter };

Named namedFile(const QString &relative)
{
    static const QRegularExpression entry(
        QStringLiteral("^MYDB/(?:TASK|SETTING/[0-9]{8}|DATA/[0-9]{8})/[0-9]{8}\\.[0-9A-Za-z_]{3}\\z"));
    static const QRegularExpression list(
        QStringLiteral("^MYDB/SYS/(?:(?:TYPE|TYPEDATE)/[0-9]{8}/|DATE/)?[0-9]{8}\\.CFG\\z"));
    static const QRegularExpression counter(QStringLiteral("^MYDB/SYS/(?:TYPE|CFG|DATA)\\.SYS\\z"));
    if (entry.match(relative).hasMatch())
        return Named::Entry;
    if (list.match(relative).hasMatch())
        return Named::List;
    return counter.match(relative).hasMatch() ? Named::Counter : Named::Other;
}

// The file a staged name stands for, beside it: ".NAME.xxxxxxxx.tmp" for any
// file the writers make, "~NAME.part" (a transfer's copy) for an entry's file.
// Empty for any other name.
QString stagedTarget(const QString &relative)
{
    static const QRegularExpression staged(
        QStringLiteral("^(.*/)(?:\\.([^/]+)\\.[0-9a-f]{8}\\.tmp|~([^/]+)\\.part)\\z"));
    const QRegularExpressionMatch m = staged.match(relative);
    if (!m.hasMatch())
        return QString();
    const bool copy = m.capturedLength(3) > 0;
    const QString target = m.captured(1) + m.captured(copy ? 3 : 2);
    const Named named = namedFile(target);
    return named == Named::Entry || (!copy && named != Named::Other) ? target : QString();
}

// An operation the writers put in a journal, with paths below parent: a staged
// file renamed over the file it stands for; a removal of an entry's file or of
// a staged file.
bool writersShape(const QString &parent, const JournalOp &op)
{
    if (!op.from.startsWith(parent) || (op.rename && !op.to.startsWith(parent)))
        return false;
    const QString from = op.from.mid(parent.size());
    if (op.rename) {
        const QString to = op.to.mid(parent.size());
        return namedFile(to) != Named::Other && stagedTarget(from) == to;
    }
    return namedFile(from) == Named::Entry || !stagedTarget(from).isEmpty();
}

// No part of the operation's paths below MYDB is a link.
bool followsNoLink(const QString &parent, const JournalOp &op)
{
    return reachesNoLink(parent, op.from) && (!op.rename || reachesNoLink(parent, op.to));
}

bool writersOp(const QString &parent, const JournalOp &op)
{
    return writersShape(parent, op) && followsNoLink(parent, op);
}

bool writersOps(const QString &parent, const std::vector<JournalOp> &ops)
{
    for (const JournalOp &op : ops)
        if (!writersOp(parent, op))
            return false;
    return true;
}

// A journal as read: missing; whole (its checksum right, every operation the
// writers'); not whole (cut or with a wrong checksum: ops holds the operations
// before the first line that cannot be read); foreign (whole but naming what
// the writers do not make, or any of its paths or the file itself reached
// through a link); or unreadable.
enum class JournalKind { Missing, Whole, NotWhole, Foreign, Unreadable };

struct JournalFile
{
    JournalKind kind = JournalKind::Missing;
    std::vector<JournalOp> ops;
};

// One operation line; false for a line that is not one. The bytes are looked
// at before they are decoded: a NUL would end the decoded text.
bool readOp(const QString &parent, const QByteArray &line, bool renames, JournalOp &op)
{
    if (line.contains('\0'))
        return false;
    if (renames && line.startsWith("R ")) {
        const QList<QByteArray> two = line.mid(2).split('\t');
        if (two.size() != 2)
            return false;
        op.rename = true;
        op.from = parent + QString::fromUtf8(two[0]);
        op.to = parent + QString::fromUtf8(two[1]);
        return true;
    }
    if (!line.startsWith("D "))
        return false;
    op.from = parent + QString::fromUtf8(line.mid(2));
    return true;
}

// The operations of a journal's bytes; `renames` false for the list of files
// left to remove, which holds removals only.
JournalFile parseJournal(const QString &parent, const QByteArray &bytes, bool renames)
{
    JournalFile journal;
    journal.kind = JournalKind::NotWhole;
    if (!bytes.startsWith(kJournalHeader))
        return journal;
    bool whole = false, readable = true;
    for (int at = kJournalHeader.size(); at < bytes.size();) {
        const int end = bytes.indexOf('\n', at);
        if (end < 0)
            break; // a cut line
        const QByteArray line = bytes.mid(at, end - at);
        if (line.startsWith(kJournalEnd)) {
            whole = end + 1 == bytes.size() && line == endLine(bytes.left(at));
            break;
        }
        JournalOp op;
        readable = readable && readOp(parent, line, renames, op) && writersShape(parent, op);
        if (readable)
            journal.ops.push_back(op);
        at = end + 1;
    }
    if (whole)
        journal.kind = readable ? JournalKind::Whole : JournalKind::Foreign;
    return journal;
}

// The journal at path, never through a link. A journal that is not whole is
// not carried out, but its staged files are removed: a path of it through a
// link makes it foreign too.
JournalFile readJournal(const QString &parent, const QString &path, bool renames)
{
    constexpr int64_t kMaxBytes = 64 << 20;
    JournalFile journal;
    struct stat st;
    if (::lstat(native(path).constData(), &st) != 0) {
        journal.kind = errno == ENOENT || errno == ENOTDIR ? JournalKind::Missing : JournalKind::Unreadable;
        return journal;
    }
    journal.kind = JournalKind::Foreign;
    if (!S_ISREG(st.st_mode) || !reachesNoLink(parent, path) || st.st_size > kMaxBytes)
        return journal;
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        journal.kind = errno == ELOOP ? JournalKind::Foreign : JournalKind::Unreadable;
        return journal;
    }
    QByteArray bytes;
    bool failed = ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode);
    char chunk[16384];
    while (!failed && bytes.size() <= kMaxBytes) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        failed = n < 0;
        if (n <= 0)
            break;
        bytes.append(chunk, int(n));
    }
    ::close(fd);
    if (failed || bytes.size() > kMaxBytes) {
        journal.kind = failed ? JournalKind::Unreadable : JournalKind::Foreign;
        return journal;
    }
    journal = parseJournal(parent, bytes, renames);
    // The parse took only operations of the writers' shape; none may go through a link.
    for (const JournalOp &op : journal.ops)
        if (!followsNoLink(parent, op))
            journal.kind = JournalKind::Foreign;
    return journal;
}

// The store paths (relative) of the master lists' entries as the operations
// leave them (a master list a rename replaces is read from its staged file):
// the live ones, their file numbers (the path without its extension), and the
// deleted ones.
struct ListedPaths
{
    QSet<QString> live, liveNumbers, deleted;
};

ListedPaths listedPaths(const QString &parent, const std::vector<JournalOp> &ops)
{
    static const QRegularExpression master(QStringLiteral("^MYDB/SYS/[0-9]{8}\\.CFG\\z"));
    QMap<QString, QString> read; // master list -> the file that will be it
    for (uint32_t n : listFileNumbers(parent + QStringLiteral("MYDB/SYS/")))
        read.insert(parent + masterListFile(n), parent + masterListFile(n));
    for (const JournalOp &op : ops)
        if (op.rename && master.match(op.to.mid(parent.size())).hasMatch() && exists(op.from))
            read.insert(op.to, op.from);
    ListedPaths listed;
    for (const QString &file : read) {
        QFile f(file);
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        for (int at = 0; at + kFileInfoSize <= bytes.size(); at += kFileInfoSize) {
            FILE_INFO e;
            std::memcpy(&e, bytes.constData() + at, kFileInfoSize);
            const QString path = validStorePath(e);
            if (path.isEmpty())
                continue;
            if (e.deleted == 1) {
                listed.deleted.insert(path);
            } else {
                listed.live.insert(path);
                listed.liveNumbers.insert(path.left(path.size() - 4));
            }
        }
    }
    return listed;
}

// The writers remove an entry's own file once the entry is marked deleted,
// and the files it shares with others of its number only when no live entry
// has that number. A removal that would take a live entry's file is not theirs.
bool removesNoListedFile(const QString &parent, const std::vector<JournalOp> &ops)
{
    bool removes = false;
    for (const JournalOp &op : ops)
        removes = removes || !op.rename;
    if (!removes)
        return true;
    const ListedPaths listed = listedPaths(parent, ops);
    for (const JournalOp &op : ops) {
        const QString path = op.from.mid(parent.size());
        if (op.rename || namedFile(path) != Named::Entry)
            continue;
        if (listed.live.contains(path) ||
            (listed.liveNumbers.contains(path.left(path.size() - 4)) && !listed.deleted.contains(path)))
            return false;
    }
    return true;
}

// Writes the journal whole under a staged name and renames it into place (one step).
bool installJournal(const QString &parent, const std::vector<JournalOp> &ops)
{
    const QString path = journalPath(parent);
    CheckedFileWriter out(path);
    const QByteArray bytes = journalBytes(parent, ops);
    if (!out.open() || !out.write(bytes.constData(), bytes.size()))
        return false;
    const QString staged = out.release();
    if (staged.isEmpty())
        return false;
    if (!renameStep(staged, path)) {
        ::unlink(native(staged).constData());
        return false;
    }
    syncFolderOf(path);
    return true;
}

// The files a commit could not remove, in the journal's form with removals
// only, until a later settle removes them.
QString unremovedPath(const QString &parent)
{
    return parent + QStringLiteral("MYDB/SYS/.UNREMOVED");
}

// Adds files (absolute, below parent) to that list; false when they could not
// be recorded.
bool recordUnremoved(const QString &parent, const QStringList &paths)
{
    const QString path = unremovedPath(parent);
    JournalFile list = readJournal(parent, path, false);
    if (list.kind == JournalKind::Foreign || list.kind == JournalKind::Unreadable)
        return false;
    if (list.kind != JournalKind::Whole)
        list.ops.clear();
    QSet<QString> named;
    for (const JournalOp &op : list.ops)
        named.insert(op.from);
    for (const QString &p : paths) {
        const JournalOp op{false, cleanPath(p), QString()};
        if (!writersOp(parent, op))
            return false;
        if (!named.contains(op.from)) {
            named.insert(op.from);
            list.ops.push_back(op);
        }
    }
    return writeWholeFile(path, journalBytes(parent, list.ops));
}

// Removes the files of that list; what still cannot be removed stays named.
// False when the list is not what the writers make.
bool removeUnremoved(const QString &parent)
{
    const QString path = unremovedPath(parent);
    const JournalFile list = readJournal(parent, path, false);
    switch (list.kind) {
    case JournalKind::Missing:
    case JournalKind::Unreadable:
        return true;
    case JournalKind::Foreign:
        return false;
    case JournalKind::NotWhole:
        ::unlink(native(path).constData());
        return true;
    case JournalKind::Whole:
        break;
    }
    if (!removesNoListedFile(parent, list.ops))
        return false;
    std::vector<JournalOp> left;
    for (const JournalOp &op : list.ops)
        if (exists(op.from) && ::unlink(native(op.from).constData()) != 0)
            left.push_back(op);
    if (left.empty())
        ::unlink(native(path).constData());
    else if (left.size() != list.ops.size())
        writeWholeFile(path, journalBytes(parent, left));
    return true;
}

// Carries out a whole journal's operations: a rename whose staged file is
// gone was done before. Renames that fail leave the journal (false); files
// that cannot be removed are recorded to be removed later (or, when that
// fails too, the journal stays).
bool rollForward(const QString &parent, const std::vector<JournalOp> &ops)
{
    QStringList touched, unremoved;
    for (const JournalOp &op : ops) {
        if (!op.rename || !exists(op.from))
            continue;
        if (!renameStep(op.from, op.to))
            return false;
        touched << op.to;
    }
    for (const JournalOp &op : ops) {
        if (op.rename)
            continue;
        if (!unlinkStep(op.from)) {
            unremoved << op.from;
            continue;
        }
        touched << op.from;
    }
    syncFoldersOf(touched);
    if (!unremoved.isEmpty() && !recordUnremoved(parent, unremoved))
        return false;
    return unlinkStep(journalPath(parent));
}

JournalState settleJournalFile(const QString &parent)
{
    const QString path = journalPath(parent);
    const JournalFile journal = readJournal(parent, path, true);
    switch (journal.kind) {
    case JournalKind::Missing:
        return JournalState::None;
    case JournalKind::Unreadable:
        return JournalState::Failed;
    case JournalKind::Foreign:
        return JournalState::Refused;
    case JournalKind::Whole:
        if (!removesNoListedFile(parent, journal.ops))
            return JournalState::Refused;
        return rollForward(parent, journal.ops) ? JournalState::Completed : JournalState::Failed;
    case JournalKind::NotWhole:
        break;
    }
    // Not whole: no rename of it was made. Its staged files go; its targets stay.
    for (const JournalOp &op : journal.ops)
        if (op.rename)
            ::unlink(native(op.from).constData());
    return ::unlink(native(path).constData()) == 0 ? JournalState::Discarded : JournalState::Failed;
}

} // namespace

QString journalPath(const QString &storeParent)
{
    return cleanFolder(storeParent) + QStringLiteral("MYDB/SYS/.JOURNAL");
}

bool journalWorkPending(const QString &storeParent)
{
    for (const QString &path : {journalPath(storeParent), unremovedPath(cleanFolder(storeParent))}) {
        const QFileInfo info(path);
        if (info.exists() || info.isSymLink())
            return true;
    }
    return false;
}

JournalState settleJournal(const QString &storeParent)
{
    const QString parent = cleanFolder(storeParent);
    const JournalState state = settleJournalFile(parent);
    if (journalStopsWrites(state))
        return state;
    return removeUnremoved(parent) ? state : JournalState::Refused;
}

int removeStaleStagedFiles(const QString &storeParent)
{
    const QString parent = cleanFolder(storeParent);
    const JournalState state = settleJournal(parent);
    if (state == JournalState::Refused)
        return 0; // nothing of a journal the writers did not make is touched
    QSet<QString> keep;
    if (state == JournalState::Failed)
        for (const JournalOp &op : readJournal(parent, journalPath(parent), true).ops)
            keep.insert(op.from);
    int removed = 0;
    QDirIterator it(parent + QStringLiteral("MYDB"), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (isStagedName(it.fileName()) && !keep.contains(file) && reachesNoLink(parent, file) &&
            QFile::remove(file))
            ++removed;
    }
    return removed;
}

FileBatch::FileBatch(const QString &storeParent) : m_parent(cleanFolder(storeParent)) {}

FileBatch::~FileBatch()
{
    removeStaged();
}

void FileBatch::removeStaged()
{
    for (Entry &e : m_entries) {
        if (!e.staged.isEmpty())
            ::unlink(native(e.staged).constData());
        e.staged.clear();
    }
}

FileBatch::Entry *FileBatch::find(const QString &path)
{
    for (Entry &e : m_entries)
        if (e.path == path)
            return &e;
    return nullptr;
}

QByteArray *FileBatch::edit(const QString &path)
{
    if (Entry *e = find(path))
        return e->adopted ? nullptr : &e->after;
    Entry e;
    e.path = path;
    const QFileInfo info(path);
    e.existed = info.exists() || info.isSymLink();
    if (e.existed) {
        QFile f(path);
        if (!info.isFile() || !f.open(QIODevice::ReadOnly))
            return nullptr;
        e.before = f.readAll();
        if (f.error() != QFileDevice::NoError || e.before.size() != info.size())
            return nullptr;
    }
    e.after = e.before;
    m_entries.push_back(e);
    return &m_entries.back().after;
}

bool FileBatch::replace(const QString &path, const QByteArray &bytes)
{
    QByteArray *content = edit(path);
    if (!content)
        return false;
    *content = bytes;
    return true;
}

bool FileBatch::adopt(const QString &staged, const QString &path)
{
    if (find(path) || exists(path) || !isStagedName(QFileInfo(staged).fileName()) ||
        QFileInfo(staged).absolutePath() != QFileInfo(path).absolutePath()) {
        ::unlink(native(staged).constData());
        return false;
    }
    Entry e;
    e.path = path;
    e.staged = staged;
    e.adopted = true;
    m_entries.push_back(e);
    return true;
}

void FileBatch::removeAfter(const QString &path)
{
    if (!m_removals.contains(path))
        m_removals << path;
}

namespace {
bool g_journaling = true;
}

void FileBatch::setJournaling(bool on)
{
    g_journaling = on;
}

bool FileBatch::commit()
{
    m_leftBehind.clear();
    const bool journaled = g_journaling && m_entries.size() + size_t(m_removals.size()) > 1;
    if (journaled) {
        if (m_parent.isEmpty())
            return false;
        // The writers settle a journal left unfinished before they read what
        // they change; one found now means this batch read files it would
        // change: it is settled, and this batch refused.
        if (settleJournal(m_parent) != JournalState::None)
            return false;
    }
    // Nothing is written, renamed or removed through a link below the store folder.
    if (!m_parent.isEmpty()) {
        for (const Entry &e : m_entries)
            if (!reachesNoLink(m_parent, e.path) || (e.adopted && !reachesNoLink(m_parent, e.staged))) {
                removeStaged();
                return false;
            }
        for (const QString &r : m_removals)
            if (!reachesNoLink(m_parent, r)) {
                removeStaged();
                return false;
            }
    }
    for (Entry &e : m_entries) {
        if (e.adopted)
            continue;
        CheckedFileWriter w(e.path);
        if (!w.open() || !w.write(e.after.constData(), e.after.size()) ||
            (e.staged = w.release()).isEmpty()) {
            removeStaged();
            return false; // nothing renamed yet: every file is as it was
        }
    }
    std::vector<JournalOp> ops;
    QStringList staged;
    for (const Entry &e : m_entries) {
        ops.push_back({true, cleanPath(e.staged), cleanPath(e.path)});
        staged << e.staged;
    }
    for (const QString &r : m_removals)
        ops.push_back({false, cleanPath(r), QString()});
    if (journaled) {
        // A journal names only what its reader takes.
        if (!writersOps(m_parent, ops)) {
            removeStaged();
            return false;
        }
        // The staged names are durable before a journal names them.
        syncFoldersOf(staged);
        if (!installJournal(m_parent, ops)) {
            removeStaged();
            return false;
        }
    }
    exitIfDue();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        Entry &e = m_entries[i];
        if (renameStep(e.staged, e.path)) {
            e.staged.clear();
            if (!g_journaling)
                syncFolderOf(e.path);
            continue;
        }
        if (!journaled) {
            removeStaged();
            return false;
        }
        // Put back the files renamed so far, through a journal that replaces
        // the first; the rest of the staged files go with it.
        std::vector<JournalOp> back;
        std::vector<std::unique_ptr<CheckedFileWriter>> writers;
        bool staging = true;
        for (size_t j = 0; j < m_entries.size() && staging; ++j) {
            const Entry &done = m_entries[j];
            if (j >= i) {
                back.push_back({false, cleanPath(done.staged), QString()});
            } else if (!done.existed) {
                back.push_back({false, cleanPath(done.path), QString()});
            } else {
                writers.push_back(std::make_unique<CheckedFileWriter>(done.path));
                CheckedFileWriter &w = *writers.back();
                QString name;
                staging = w.open() && w.write(done.before.constData(), done.before.size()) &&
                          !(name = w.release()).isEmpty();
                back.push_back({true, name.isEmpty() ? name : cleanPath(name), cleanPath(done.path)});
            }
        }
        QStringList backStaged;
        for (const JournalOp &op : back)
            if (op.rename)
                backStaged << op.from;
        auto dropBackStaged = [&] {
            for (const QString &f : backStaged)
                if (!f.isEmpty())
                    ::unlink(native(f).constData());
        };
        syncFoldersOf(backStaged);
        if (!staging || !writersOps(m_parent, back) || !installJournal(m_parent, back)) {
            dropBackStaged();
            for (Entry &left : m_entries)
                left.staged.clear(); // the first journal names them: they stay for the next open
            return false;
        }
        for (Entry &left : m_entries)
            left.staged.clear();
        rollForward(m_parent, back);
        return false;
    }
    if (g_journaling)
        syncFoldersOf([this] {
            QStringList targets;
            for (const Entry &e : m_entries)
                targets << e.path;
            return targets;
        }());
    // Removals and the journal's own removal need no sync: a journal that
    // comes back after a crash is completed again (renames done are skipped,
    // removals repeated), and the next journal's sync makes both durable.
    for (const QString &r : m_removals)
        if (!unlinkStep(r))
            m_leftBehind << r;
    // What could not be removed stays named, in the list of files to remove
    // or else in the journal, until a later settle removes it.
    const bool recorded =
        m_leftBehind.isEmpty() || (!m_parent.isEmpty() && recordUnremoved(m_parent, m_leftBehind));
    if (journaled && recorded)
        unlinkStep(journalPath(m_parent));
    return true;
}
