#pragma once
// A file of a store opened read-only for positioned reads. Each reader opens
// its own, so reads from several threads never share state.

#include <QFile>
#include <QString>
#include <cstdint>

struct FILE_INFO;

class StoreFile
{
public:
    StoreFile() = default;
    StoreFile(const StoreFile &) = delete;
    StoreFile &operator=(const StoreFile &) = delete;
    ~StoreFile();

    // parent + relative, where relative is a store path that passed
    // validStorePath (it starts with "MYDB/"). The file must resolve inside
    // parent's "MYDB" folder and be a regular file: on Linux the kernel
    // enforces the containment while opening (no window between check and
    // open); elsewhere isValidStorePath checks it first.
    bool openInStore(const QString &parent, const QString &relative);
    // The file of an entry, its extension replaced by `ext` (three letters or
    // digits, e.g. "SET" or "007") unless ext is empty.
    bool openEntry(const QString &parent, const FILE_INFO &entry, const QString &ext);
    // Any regular file, by its full path.
    bool openPath(const QString &path);

    bool isOpen() const { return m_size >= 0; }
    // The file's real size at opening.
    int64_t size() const { return m_size; }
    // Reads length bytes at offset into dest; whatever could not be read is
    // zero-filled. True only when every byte was read.
    bool readAt(int64_t offset, char *dest, int64_t length);
    // The same; a long read (a page of large records) is read in pieces at
    // once by a few threads, as the page cache serves several readers faster
    // than one.
    bool readLongAt(int64_t offset, char *dest, int64_t length);

private:
    bool adoptDescriptor(int fd);
#ifdef Q_OS_LINUX
    int m_fd = -1;
#else
    QFile m_file;
#endif
    int64_t m_size = -1;
};
