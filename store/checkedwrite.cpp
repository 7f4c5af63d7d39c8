#include "store/checkedwrite.h"

#include "store/filesteps.h"
#include "store/journal.h"
#include "store/storepath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace filestep;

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
