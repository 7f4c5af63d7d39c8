/*
 * Writes each entry's screenshot as a PNG under a name that is free in the export folder. The loop
 * runs on the worker thread with copies of the members, while the counts and failures that the
 * form reads change only inside reported lambdas on the GUI thread. Damaged entries are skipped,
 * but a failed write ends the export.
 */
#include "report/exportallpicthread.h"

#include "framework/filename.h"
#include "report/screenshotimage.h"
#include "store/textfield.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

QString exportFileName(const FILE_INFO &entry)
{
    return withoutPathSteps(decodeGbkField(entry.name, sizeof entry.name)) + QLatin1String(".png");
}

ExportAllPicThread::ExportAllPicThread(const QList<FILE_INFO> &files, const QString &storeRoot,
                                       const QString &exportFolder)
    : files(files), storeRoot(storeRoot), exportFolder(exportFolder)
{
}

QString uniqueExportFileName(const QString &fileName, const std::function<bool(const QString &)> &taken)
{
    if (!taken(fileName))
        return fileName;
    // Cuts the four characters of ".png": "a.png" gives "a", then "a (2).png", "a (3).png" and so
    // on until one is free.
    const QString stem = fileName.left(fileName.size() - 4); // without ".png"
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2).png").arg(stem).arg(n);
        if (!taken(candidate))
            return candidate;
    }
}

void ExportAllPicThread::start()
{
    startWork([this, files = files, storeRoot = storeRoot, exportFolder = exportFolder] {
        run(files, storeRoot, exportFolder);
    });
}

void ExportAllPicThread::run(const QList<FILE_INFO> &files, const QString &storeRoot,
                             const QString &exportFolder)
{
    const auto fail = [this](const QString &message) {
        // The failure is stored before the signal, so a slot that calls failures() already finds
        // it.
        report([this, message] {
            failed << message;
            emit picFailed(message);
        });
    };
    int written = 0;
    // The names not to use: those this export wrote and those of files found
    // in the folder, the user's own among them.
    QSet<QString> taken;
    const auto isTaken = [&](const QString &fileName) {
        // exists() follows links and is false for a broken one, so links are asked for separately.
        const QFileInfo there(exportFolder + fileName);
        return taken.contains(fileName) || there.exists() || there.isSymLink();
    };
    for (const FILE_INFO &entry : files) {
        if (stopRequested())
            return;
        const QString wanted = exportFileName(entry);
        const QByteArray pixels = readScreenshotPixels(storeRoot, entry);
        const QImage image = screenshotImage(pixels);
        const QString name = decodeGbkField(entry.name, sizeof entry.name);
        if (image.isNull()) {
            fail(QCoreApplication::translate("ExportAllPicForm", "%1: 截屏数据不完整").arg(name));
            continue;
        }
        // A file that appears under the chosen name meanwhile (another export
        // into the folder, say) is kept too: the next free name is taken then.
        QString target;
        // Starts true to enter the loop. After a failed write, true means the name was occupied
        // and another is tried; false means a different error, which ends the loop.
        bool exists = true;
        bool done = false;
        while (!done && exists) {
            const QString fileName = uniqueExportFileName(wanted, isTaken);
            target = exportFolder + fileName;
            done = writeNewImageFile(image, target, "PNG", &exists);
            // Noted even when the write failed, so the next round must choose another name.
            taken.insert(fileName);
        }
        if (!done) {
            // The rest of the entries are not exported.
            fail(QCoreApplication::translate("ExportAllPicForm", "%1: 无法写入 %2").arg(name, target));
            return;
        }
        // Each report carries its own number, as `written` may have moved on before delivery.
        const int count = ++written;
        report([this, count] {
            writtenCount = count;
            emit picAdd(count);
        });
    }
}
