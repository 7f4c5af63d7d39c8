/*
 * Moves blocks of bytes between memory and files by path, and owns the buffer and lock that the
 * store layer shares. Both write functions create the file if needed and leave the transfer to
 * writeOpened.
 */
#include "store/blockio.h"

#include <QFile>

char pageBuffer[kPageBufferSize];

// Created on first use. Being recursive, it lets a thread that holds it call a function that takes
// it again.
QRecursiveMutex &pageBufferLock()
{
    static QRecursiveMutex lock;
    return lock;
}

int64_t readFileBlock(const QString &path, char *buffer, int64_t offset, int64_t length)
{
    if (offset < 0 || length < 0)
        return -2;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    if (!f.seek(offset))
        return -2;
    // Can be less than length when the file ends first, so callers must compare the count.
    const qint64 n = f.read(buffer, length);
    return n < 0 ? -3 : n;
}

namespace {

bool createEmpty(const QString &path)
{
    // WriteOnly alone empties an existing file, whereas the ReadWrite used by writeOpened keeps
    // its content.
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

// Opens the file read-write, positions it (offset < 0: at its end) and writes.
int64_t writeOpened(const QString &path, const char *data, int64_t offset, int64_t length)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return -1;
    if (!f.seek(offset < 0 ? f.size() : offset))
        return -2;
    const qint64 n = f.write(data, length);
    // Flushing here lets an error in writing out buffered bytes be returned as -3.
    if (n < 0 || !f.flush())
        return -3;
    return n;
}

} // namespace

int64_t writeFileBlock(const QString &path, const char *data, int64_t offset, int64_t length)
{
    if (offset < 0 || length < 0)
        return -2;
    if (!QFile::exists(path) && !createEmpty(path))
        return -1;
    return writeOpened(path, data, offset, length);
}

int64_t appendFileBlock(const QString &path, const char *data, bool append, int64_t length)
{
    if (length < 0)
        return -3;
    // Without append an existing file is emptied first: 20 bytes written over a 100-byte file
    // leave 20, while appending them gives 120.
    if ((!append || !QFile::exists(path)) && !createEmpty(path))
        return -1;
    return writeOpened(path, data, append ? -1 : 0, length);
}
