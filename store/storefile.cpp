#include "store/storefile.h"

#include "store/fileinfo.h"
#include "store/layout.h"
#include "store/storepath.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

static QString joined(const QString &parent, const QString &relative)
{
    return slashEnded(parent) + relative;
}

StoreFile::~StoreFile()
{
#ifdef Q_OS_LINUX
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

bool StoreFile::adoptDescriptor(int fd)
{
#ifdef Q_OS_LINUX
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_size = int64_t(st.st_size);
    return true;
#else
    Q_UNUSED(fd);
    return false;
#endif
}

bool StoreFile::openPath(const QString &path)
{
    if (isOpen() || path.isEmpty())
        return false;
#ifdef Q_OS_LINUX
    // Non-blocking, so a FIFO in place of a file cannot stall the reader; a
    // terminal in its place never becomes the controlling one.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    return fd >= 0 && adoptDescriptor(fd);
#else
    if (!QFileInfo(path).isFile())
        return false;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    m_size = m_file.size();
    return true;
#endif
}

bool StoreFile::openInStore(const QString &parent, const QString &relative)
{
    static const QString root = QStringLiteral("MYDB/");
    if (isOpen() || !relative.startsWith(root))
        return false;
#if defined(Q_OS_LINUX) && defined(SYS_openat2)
    const int dir = ::open(QFile::encodeName(joined(parent, QStringLiteral("MYDB"))).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    open_how how;
    std::memset(&how, 0, sizeof how);
    how.flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    how.resolve = RESOLVE_BENEATH;
    const QByteArray rel = QFile::encodeName(relative.mid(root.size()));
    const int fd = int(::syscall(SYS_openat2, dir, rel.constData(), &how, sizeof how));
    const int error = errno;
    ::close(dir);
    if (fd >= 0)
        return adoptDescriptor(fd);
    if (error != ENOSYS)
        return false;
#endif
    return isValidStorePath(parent, relative) && openPath(joined(parent, relative));
}

bool StoreFile::openEntry(const QString &parent, const FILE_INFO &entry, const QString &ext)
{
    // "\z", not "$", which also matches before a trailing newline.
    static const QRegularExpression word(QStringLiteral("^[A-Za-z0-9_]{3}\\z"));
    QString rel = validStorePath(entry);
    if (rel.isEmpty())
        return false;
    if (!ext.isEmpty()) {
        if (!word.match(ext).hasMatch())
            return false;
        rel = rel.left(rel.size() - 3) + ext;
    }
    return openInStore(parent, rel);
}

bool StoreFile::readAt(int64_t offset, char *dest, int64_t length)
{
    int64_t done = 0;
    if (length > 0 && offset >= 0 && isOpen()) {
#ifdef Q_OS_LINUX
        while (done < length) {
            const ssize_t n = ::pread(m_fd, dest + done, size_t(length - done), off_t(offset + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
#else
        if (m_file.seek(offset)) {
            while (done < length) {
                const qint64 n = m_file.read(dest + done, length - done);
                if (n <= 0)
                    break;
                done += n;
            }
        }
#endif
    }
    if (length > done)
        std::memset(dest + done, 0, size_t(length - done));
    return done == length;
}

namespace {
// Reads of at least this many bytes go in pieces of at least this size.
constexpr int64_t kPieceBytes = int64_t(1) << 20;
constexpr int kMaxPieces = 6;

// One piece of a long read, read by a worker or, when none has taken it yet,
// by the reading thread itself.
struct PieceRead
{
    StoreFile *file;
    int64_t offset;
    char *dest;
    int64_t length;
    bool ok = false;
    int *left; // the pieces of its read not yet done, under the pool's lock
    std::condition_variable *done;
};

// kMaxPieces - 1 threads, started at the first long read and living as long
// as the process; every piece passes through its one lock, so whatever a
// worker read is seen by the reader that waits for it.
class PieceReaders
{
public:
    static PieceReaders &instance()
    {
        static PieceReaders *const pool = new PieceReaders; // never destroyed: its threads run to the end
        return *pool;
    }

    // Reads the pieces, the first on this thread, the others on the pool's
    // threads or on this one, whichever comes first; true when each was whole.
    bool read(std::vector<PieceRead> &pieces)
    {
        int left = int(pieces.size()) - 1;
        std::condition_variable done;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            for (size_t i = 1; i < pieces.size(); ++i) {
                pieces[i].left = &left;
                pieces[i].done = &done;
                m_queue.push_back(&pieces[i]);
            }
        }
        m_work.notify_all();
        pieces[0].ok = pieces[0].file->readAt(pieces[0].offset, pieces[0].dest, pieces[0].length);
        for (size_t i = 1; i < pieces.size(); ++i) {
            std::unique_lock<std::mutex> lock(m_lock);
            const auto queued = std::find(m_queue.begin(), m_queue.end(), &pieces[i]);
            if (queued == m_queue.end())
                continue;
            m_queue.erase(queued);
            lock.unlock();
            readPiece(pieces[i]);
        }
        std::unique_lock<std::mutex> lock(m_lock);
        done.wait(lock, [&] { return left == 0; });
        return std::all_of(pieces.begin(), pieces.end(), [](const PieceRead &p) { return p.ok; });
    }

private:
    PieceReaders()
    {
        // With fewer threads (none could start) the readers read the pieces
        // left in the queue themselves.
        try {
            for (int i = 1; i < kMaxPieces; ++i)
                std::thread([this] { work(); }).detach();
        } catch (const std::system_error &) {
        }
    }

    void readPiece(PieceRead &piece)
    {
        piece.ok = piece.file->readAt(piece.offset, piece.dest, piece.length);
        std::lock_guard<std::mutex> lock(m_lock);
        // Under the lock: the reader may return, and its condition go, as
        // soon as it sees the count at zero.
        if (--*piece.left == 0)
            piece.done->notify_one();
    }

    void work()
    {
        for (;;) {
            std::unique_lock<std::mutex> lock(m_lock);
            m_work.wait(lock, [this] { return !m_queue.empty(); });
            PieceRead *piece = m_queue.front();
            m_queue.pop_front();
            lock.unlock();
            readPiece(*piece);
        }
    }

    std::mutex m_lock;
    std::condition_variable m_work;
    std::deque<PieceRead *> m_queue;
};
} // namespace

bool StoreFile::readLongAt(int64_t offset, char *dest, int64_t length)
{
#ifdef Q_OS_LINUX
    // pread keeps no file position: pieces of one descriptor read side by side.
    const int pieces = int(std::min<int64_t>(kMaxPieces, length / kPieceBytes));
    if (pieces < 2 || offset < 0 || !isOpen())
        return readAt(offset, dest, length);
    const int64_t each = length / pieces;
    std::vector<PieceRead> parts;
    for (int i = 0; i < pieces; ++i) {
        const int64_t from = i * each, to = i + 1 == pieces ? length : from + each;
        parts.push_back(PieceRead{this, offset + from, dest + from, to - from, false, nullptr, nullptr});
    }
    return PieceReaders::instance().read(parts);
#else
    return readAt(offset, dest, length);
#endif
}
