#include "store/journal.h"

#include "store/checkedwrite.h"
#include "store/fileinfo.h"
#include "store/filesteps.h"
#include "store/layout.h"
#include "store/storepath.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace filestep;

namespace {

const QByteArray kJournalHeader = "tarn-journal 1\n";
const QByteArray kJournalEnd = "end ";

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

} // namespace

bool isStagedName(const QString &fileName)
{
    static const QRegularExpression staged(
        QStringLiteral("^(\\..+\\.[0-9a-f]{8}\\.tmp|~\\d{8}\\.\\w{3}\\.part)$"));
    return staged.match(fileName).hasMatch();
}

namespace {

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

} // namespace

bool writersOps(const QString &parent, const std::vector<JournalOp> &ops)
{
    for (const JournalOp &op : ops)
        if (!writersOp(parent, op))
            return false;
    return true;
}

namespace {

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
    int64_t tooLarge = 0; // its size, when foreign by that alone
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
    JournalFile journal;
    struct stat st;
    if (::lstat(native(path).constData(), &st) != 0) {
        journal.kind = errno == ENOENT || errno == ENOTDIR ? JournalKind::Missing : JournalKind::Unreadable;
        return journal;
    }
    journal.kind = JournalKind::Foreign;
    if (!S_ISREG(st.st_mode) || !reachesNoLink(parent, path))
        return journal;
    if (st.st_size > kMaxJournalBytes) {
        journal.tooLarge = st.st_size;
        return journal;
    }
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        journal.kind = errno == ELOOP ? JournalKind::Foreign : JournalKind::Unreadable;
        return journal;
    }
    QByteArray bytes;
    bool failed = ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode);
    char chunk[16384];
    while (!failed && bytes.size() <= kMaxJournalBytes) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        failed = n < 0;
        if (n <= 0)
            break;
        bytes.append(chunk, int(n));
    }
    ::close(fd);
    if (failed || bytes.size() > kMaxJournalBytes) {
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

} // namespace

bool installJournal(const QString &parent, const std::vector<JournalOp> &ops)
{
    const QString path = journalPath(parent);
    CheckedFileWriter out(path);
    const QByteArray bytes = journalBytes(parent, ops);
    if (bytes.size() > kMaxJournalBytes || !out.open() || !out.write(bytes.constData(), bytes.size()))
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

namespace {

// The files a commit could not remove, in the journal's form with removals
// only, until a later settle removes them.
const QString kUnremoved = QStringLiteral("MYDB/SYS/.UNREMOVED");

QString unremovedPath(const QString &parent)
{
    return parent + kUnremoved;
}

// A refused file named for the opening's note.
void noteRefusal(JournalRefusal *refusal, const QString &file, const JournalFile &read)
{
    if (refusal) {
        refusal->file = file;
        refusal->size = read.tooLarge;
    }
}

} // namespace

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
    const QByteArray bytes = journalBytes(parent, list.ops);
    return bytes.size() <= kMaxJournalBytes && writeWholeFile(path, bytes);
}

namespace {

// Removes the files of that list; what still cannot be removed stays named.
// False when the list is not what the writers make.
bool removeUnremoved(const QString &parent, JournalRefusal *refusal)
{
    const QString path = unremovedPath(parent);
    const JournalFile list = readJournal(parent, path, false);
    switch (list.kind) {
    case JournalKind::Missing:
    case JournalKind::Unreadable:
        return true;
    case JournalKind::Foreign:
        noteRefusal(refusal, kUnremoved, list);
        return false;
    case JournalKind::NotWhole:
        ::unlink(native(path).constData());
        return true;
    case JournalKind::Whole:
        break;
    }
    if (!removesNoListedFile(parent, list.ops)) {
        noteRefusal(refusal, kUnremoved, list);
        return false;
    }
    std::vector<JournalOp> left;
    for (const JournalOp &op : list.ops)
        if (!unlinkStep(op.from))
            left.push_back(op);
    if (left.empty())
        ::unlink(native(path).constData());
    else if (left.size() != list.ops.size())
        writeWholeFile(path, journalBytes(parent, left));
    return true;
}

} // namespace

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

namespace {

JournalState settleJournalFile(const QString &parent, JournalRefusal *refusal)
{
    const QString path = journalPath(parent);
    const JournalFile journal = readJournal(parent, path, true);
    const QString file = path.mid(parent.size());
    switch (journal.kind) {
    case JournalKind::Missing:
        return JournalState::None;
    case JournalKind::Unreadable:
        return JournalState::Failed;
    case JournalKind::Foreign:
        noteRefusal(refusal, file, journal);
        return JournalState::Refused;
    case JournalKind::Whole:
        if (!removesNoListedFile(parent, journal.ops)) {
            noteRefusal(refusal, file, journal);
            return JournalState::Refused;
        }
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

bool journalPending(const QString &storeParent)
{
    return exists(journalPath(storeParent));
}

bool journalWorkPending(const QString &storeParent)
{
    return journalPending(storeParent) || exists(unremovedPath(cleanFolder(storeParent)));
}

JournalState settleJournal(const QString &storeParent, JournalRefusal *refusal)
{
    const QString parent = cleanFolder(storeParent);
    const JournalState state = settleJournalFile(parent, refusal);
    if (journalStopsWrites(state))
        return state;
    return removeUnremoved(parent, refusal) ? state : JournalState::Refused;
}

int removeStaleStagedFiles(const QString &storeParent, JournalState state)
{
    const QString parent = cleanFolder(storeParent);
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
