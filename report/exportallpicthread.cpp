#include "report/exportallpicthread.h"

#include "framework/writefailure.h"
#include "report/screenshotimage.h"
#include "store/textfield.h"

#include <QCoreApplication>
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

QString uniqueExportFileName(const QString &fileName, const QSet<QString> &taken)
{
    // Compared without case: the folder may be on a file system that ignores it.
    if (!taken.contains(fileName.toLower()))
        return fileName;
    const QString stem = fileName.left(fileName.size() - 4); // without ".png"
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2).png").arg(stem).arg(n);
        if (!taken.contains(candidate.toLower()))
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
    // The names this export wrote: a later entry of the same name gets its own file.
    QSet<QString> taken;
    for (const FILE_INFO &entry : files) {
        if (stopRequested())
            return;
        const QString wanted = exportFileName(entry);
        const QString fileName = uniqueExportFileName(wanted, taken);
        const QString target = exportFolder + fileName;
        const QByteArray pixels = readScreenshotPixels(storeRoot, entry);
        const QImage image = screenshotImage(pixels);
        const QString name = decodeGbkField(entry.name, sizeof entry.name);
        if (image.isNull()) {
            fail(QCoreApplication::translate("ExportAllPicForm", "%1: 截屏数据不完整").arg(name));
            continue;
        }
        if (!writeImageFile(image, target, "PNG")) {
            fail(withWriteFailureCause(
                QCoreApplication::translate("ExportAllPicForm", "%1: 无法写入 %2").arg(name, target), target,
                0));
            continue;
        }
        taken.insert(fileName.toLower());
        if (fileName != wanted)
            report([this, fileName] { emit picRenamed(fileName); });
        report([this, count = ++written] { emit picAdd(count); });
    }
}
