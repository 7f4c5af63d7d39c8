#pragma once
// Whole-file writes that either reach the disk whole or leave the old file as
// it was. The bytes go to a hidden temporary file beside the target; every
// write is checked, the file is synced and its size compared with what was
// written, and only then is it renamed over the target.

#include <QByteArray>
#include <QString>
#include <QStringList>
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
    // After finish(): hands the synced temporary file to the caller, who then
    // renames or removes it (the writer no longer does). Empty when not finished whole.
    QString release();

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

// Replacements of several files that succeed or fail together, also across
// a crash. Every new content is written and synced under a staged name first;
// then a journal naming each staged file and its target (with a checksum) is
// written and synced in the store, the files are renamed into place, the
// files to remove are removed, and the journal goes. A journal left by a crash
// or by a rename that failed is completed by settleJournal(); a journal that is
// not whole is discarded with its staged files, the targets untouched. When a
// rename fails, the batch first tries to put the renamed files back (through a
// journal of its own); if that fails too, or the batch made a new list or
// counter file (no journal removes one), the journal stays for the next open.
class FileBatch
{
public:
    // One file only: a single rename, no journal.
    FileBatch() = default;
    // Files of the store under storeParent (ending in "/").
    explicit FileBatch(const QString &storeParent);
    FileBatch(const FileBatch &) = delete;
    FileBatch &operator=(const FileBatch &) = delete;
    // Staged files that were not renamed are removed.
    ~FileBatch();

    // The content the batch will write to path, first read from the file as it
    // is (empty when missing). nullptr when the file exists but cannot be read.
    QByteArray *edit(const QString &path);
    // A file the batch writes from scratch; false as for edit().
    bool replace(const QString &path, const QByteArray &bytes);
    // A new file already written and synced under `staged` (a ".NAME.*.tmp" or
    // "~NAME.part" beside path); the batch renames it, or removes it on failure.
    bool adopt(const QString &staged, const QString &path);
    // A file removed once every file is in place.
    void removeAfter(const QString &path);
    bool commit();
    // Off: commits rename file after file with no journal, as before journals
    // were kept (no safety across a crash); only the benchmark's reference
    // turns it off. On by default.
    static void setJournaling(bool on);
    // Files of removeAfter() that could not be removed by the last commit;
    // they stay named in the store until a later settle removes them.
    QStringList leftBehind() const { return m_leftBehind; }

private:
    struct Entry
    {
        QString path;
        bool existed = false;
        QByteArray before;
        QByteArray after;
        QString staged; // set once written (or adopted)
        bool adopted = false;
    };
    Entry *find(const QString &path);
    void removeStaged();
    QString m_parent;
    std::vector<Entry> m_entries;
    QStringList m_removals;
    QStringList m_leftBehind;
};

// Test hook of the commit: each rename and removal of a FileBatch commit or of
// a settle is one step. ExitAfter ends the process with
// _exit(kCommitFaultExitCode) once `step` steps are done (0: before the
// first); FailFrom makes step `step` (counted from 1) and every later one fail
// as on storage that went away; FailOnce makes step `step` alone fail.
namespace commitfault {
enum class Mode { Off, ExitAfter, FailFrom, FailOnce };
constexpr int kExitCode = 77;
void set(Mode mode, int step);
int stepsTaken();
} // namespace commitfault
