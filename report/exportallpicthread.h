#pragma once
// Exports screenshot entries as PNG files into one folder, off the GUI
// thread: each is read into the thread's own buffer, encoded and written
// through a temporary name, never over a file in the folder. The export ends
// at the first picture it cannot write. It touches no widget and reports by
// signals, emitted on the GUI thread; each export keeps its own counts.

#include "report/workerthread.h"
#include "store/fileinfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The file name of an entry's picture: its name with "/", "\" and ".." taken
// out, so that it names a file inside the export folder, and ".png".
QString exportFileName(const FILE_INFO &entry);
// `fileName` (ending in ".png"), or the first of "NAME (2).png",
// "NAME (3).png" ... that is not `taken`.
QString uniqueExportFileName(const QString &fileName, const std::function<bool(const QString &)> &taken);

class ExportAllPicThread final : public ReportWorker
{
    Q_OBJECT
public:
    ExportAllPicThread(const QList<FILE_INFO> &files, const QString &storeRoot, const QString &exportFolder);
    ~ExportAllPicThread() override { stop(); }

    void start();

    // The entries of this export, and (on the GUI thread, as reported so far)
    // the pictures written and the entries that could not be exported.
    int total() const { return files.size(); }
    int written() const { return writtenCount; }
    QStringList failures() const { return failed; }

signals:
    // Pictures written so far.
    void picAdd(int written);
    // One entry that could not be exported, and why.
    void picFailed(const QString &message);

private:
    // On the thread, over copies of the members.
    void run(const QList<FILE_INFO> &files, const QString &storeRoot, const QString &exportFolder);

    const QList<FILE_INFO> files;
    const QString storeRoot;
    const QString exportFolder;
    // Set where the reports are delivered, on the GUI thread.
    int writtenCount = 0;
    QStringList failed;
};
