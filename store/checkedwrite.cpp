#include "store/checkedwrite.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstdio>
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

// A path of the journal, relative to the parent: inside the store folder only.
bool journalPathValid(const QString &relative)
{
    if (!relative.startsWith(QLatin1String("MYDB/")) || relative.contains(QLatin1Char('\\')) ||
        relative.contains(QLatin1Char('\0')))
        return false;
    const QStringList parts = relative.split(QLatin1Char('/'));
    for (const QString &part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

// The operations of a journal's bytes; whole is false when the journal is cut
// or its checksum does not match (ops then holds the lines that could be read).
std::vector<JournalOp> parseJournal(const QString &parent, const QByteArray &bytes, bool &whole)
{
    std::vector<JournalOp> ops;
    whole = false;
    if (!bytes.startsWith(kJournalHeader))
        return ops;
    int at = kJournalHeader.size();
    while (at < bytes.size()) {
        const int end = bytes.indexOf('\n', at);
        if (end < 0)
            return ops; // a cut line
        const QByteArray line = bytes.mid(at, end - at);
        if (line.startsWith(kJournalEnd)) {
            whole = end + 1 == bytes.size() && line == endLine(bytes.left(at));
            return ops;
        }
        JournalOp op;
        if (line.startsWith("R ")) {
            const QList<QByteArray> two = line.mid(2).split('\t');
            if (two.size() != 2)
                return ops;
            op.rename = true;
            const QString from = QString::fromUtf8(two[0]), to = QString::fromUtf8(two[1]);
            // A staged file lies beside its target.
            if (!journalPathValid(from) || !journalPathValid(to) ||
                !isStagedName(QFileInfo(from).fileName()) || QFileInfo(from).path() != QFileInfo(to).path())
                return ops;
            op.from = parent + from;
            op.to = parent + to;
        } else if (line.startsWith("D ")) {
            const QString path = QString::fromUtf8(line.mid(2));
            if (!journalPathValid(path))
                return ops;
            op.from = parent + path;
        } else {
            return ops;
        }
        ops.push_back(op);
        at = end + 1;
    }
    return ops;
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

// Carries out a whole journal's operations: a rename whose staged file is
// gone was done before. Renames that fail leave the journal (false); a file
// that cannot be removed is named in leftBehind.
bool rollForward(const QString &parent, const std::vector<JournalOp> &ops, QStringList *leftBehind)
{
    QStringList touched;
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
            if (leftBehind)
                leftBehind->append(op.from);
            continue;
        }
        touched << op.from;
    }
    syncFoldersOf(touched);
    return unlinkStep(journalPath(parent));
}

} // namespace

QString journalPath(const QString &storeParent)
{
    return cleanFolder(storeParent) + QStringLiteral("MYDB/SYS/.JOURNAL");
}

JournalState settleJournal(const QString &storeParent)
{
    const QString parent = cleanFolder(storeParent);
    const QString path = journalPath(parent);
    if (!exists(path))
        return JournalState::None;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return JournalState::Failed;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return JournalState::Failed;
    f.close();
    bool whole = false;
    const std::vector<JournalOp> ops = parseJournal(parent, bytes, whole);
    if (whole)
        return rollForward(parent, ops, nullptr) ? JournalState::Completed : JournalState::Failed;
    // Not whole: no rename of it was made. Its staged files go; its targets stay.
    for (const JournalOp &op : ops)
        if (op.rename)
            ::unlink(native(op.from).constData());
    return ::unlink(native(path).constData()) == 0 ? JournalState::Discarded : JournalState::Failed;
}

int removeStaleStagedFiles(const QString &storeParent)
{
    const QString parent = cleanFolder(storeParent);
    QSet<QString> keep;
    if (settleJournal(parent) == JournalState::Failed) {
        QFile f(journalPath(parent));
        bool whole = false;
        if (f.open(QIODevice::ReadOnly))
            for (const JournalOp &op : parseJournal(parent, f.readAll(), whole))
                keep.insert(op.from);
    }
    int removed = 0;
    QDirIterator it(parent + QStringLiteral("MYDB"), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (isStagedName(it.fileName()) && !keep.contains(file) && QFile::remove(file))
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
        for (const JournalOp &op : ops)
            if (!op.from.startsWith(m_parent) || (op.rename && !op.to.startsWith(m_parent))) {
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
        if (!staging || !installJournal(m_parent, back)) {
            dropBackStaged();
            for (Entry &left : m_entries)
                left.staged.clear(); // the first journal names them: they stay for the next open
            return false;
        }
        for (Entry &left : m_entries)
            left.staged.clear();
        rollForward(m_parent, back, nullptr);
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
    if (journaled)
        unlinkStep(journalPath(m_parent));
    return true;
}
