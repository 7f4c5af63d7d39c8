#include "store/checkedwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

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

// Makes the rename itself durable; a folder that cannot be synced changes nothing.
void syncFolderOf(const QString &path)
{
    const int fd =
        ::open(native(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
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
        return &e->after;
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

bool FileBatch::commit()
{
    std::vector<std::unique_ptr<CheckedFileWriter>> writers;
    for (const Entry &e : m_entries) {
        writers.push_back(std::make_unique<CheckedFileWriter>(e.path));
        CheckedFileWriter &w = *writers.back();
        if (!w.open() || !w.write(e.after.constData(), e.after.size()) || !w.finish())
            return false; // nothing renamed yet: every file is as it was
    }
    for (size_t i = 0; i < writers.size(); ++i) {
        if (writers[i]->commit())
            continue;
        for (size_t j = 0; j < i; ++j) {
            const Entry &e = m_entries[j];
            if (e.existed)
                writeWholeFile(e.path, e.before);
            else
                QFile::remove(e.path);
        }
        return false;
    }
    return true;
}
