#pragma once
// Whole-file writes that either reach the disk whole or leave the old file as
// it was. The bytes go to a hidden temporary file beside the target; every
// write is checked, the file is synced and its size compared with what was
// written, and only then is it renamed over the target.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

class CheckedFileWriter
{
public:
    explicit CheckedFileWriter(const QString &target);
    CheckedFileWriter(const CheckedFileWriter &) = delete;
    CheckedFileWriter &operator=(const CheckedFileWriter &) = delete;
    // A temporary file that was not renamed is removed.
    ~CheckedFileWriter();

    bool open();
    bool write(const char *data, int64_t length);
    // Syncs and closes the temporary file; true when it holds every byte written.
    bool finish();
    // finish(), then the rename over the target.
    bool commit();
    void cancel();

private:
    QString m_target;
    QString m_temporary;
    int m_fd = -1;
    int64_t m_written = 0;
    bool m_failed = false;
    bool m_finished = false;
};

// The whole of `bytes` as the file at path, through CheckedFileWriter.
bool writeWholeFile(const QString &path, const QByteArray &bytes);

// Replacements of several whole files that succeed or fail together. Every
// new content is written and synced first, then the files are renamed into
// place; if a rename fails, the files renamed before it get their old content
// back (a file that did not exist is removed again).
class FileBatch
{
public:
    // The content the batch will write to path, first read from the file as it
    // is (empty when missing). nullptr when the file exists but cannot be read.
    QByteArray *edit(const QString &path);
    // A file the batch writes from scratch; false as for edit().
    bool replace(const QString &path, const QByteArray &bytes);
    bool commit();

private:
    struct Entry
    {
        QString path;
        bool existed = false;
        QByteArray before;
        QByteArray after;
    };
    Entry *find(const QString &path);
    std::vector<Entry> m_entries;
};
