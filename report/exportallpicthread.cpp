#include "report/exportallpicthread.h"

#include "framework/writefailure.h"
#include "report/screenshotimage.h"
#include "store/textfield.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

QString exportFileName(const FILE_INFO &entry)
{
    QString name = decodeGbkField(entry.name, sizeof entry.name);
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("."));
    // Control characters and a leading dot (a hidden file) go as well.
    for (QChar &c : name)
        if (c.unicode() < 0x20)
            c = QLatin1Char('_');
    if (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');
    if (name.trimmed().isEmpty())
        name = QStringLiteral("screenshot");
    return name + QLatin1String(".png");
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
        report([this, message] { emit picFailed(message); });
    };
    int written = 0;
    // The names not to use: those this export wrote (compared without case:
    // the folder may be on a file system that ignores it) and those of files
    // found in the folder, the user's own among them.
    QSet<QString> taken;
    const auto isTaken = [&](const QString &fileName) {
        const QFileInfo there(exportFolder + fileName);
        return taken.contains(fileName.toLower()) || there.exists() || there.isSymLink();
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
        // A file that appears under the chosen name meanwhile is kept too: the
        // next free name is taken then.
        QString fileName, target;
        bool exists = true;
        bool done = false;
        while (!done && exists) {
            fileName = uniqueExportFileName(wanted, isTaken);
            target = exportFolder + fileName;
            done = writeNewImageFile(image, target, "PNG", &exists);
            taken.insert(fileName.toLower());
        }
        if (!done) {
            fail(withWriteFailureCause(
                QCoreApplication::translate("ExportAllPicForm", "%1: 无法写入 %2").arg(name, target), target,
                0));
            continue;
        }
        if (fileName != wanted)
            report([this, fileName] { emit picRenamed(fileName); });
        report([this, count = ++written] { emit picAdd(count); });
    }
}
