#include "report/screenshotimage.h"

#include "store/records.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

QByteArray readScreenshotPixels(const QString &storeRoot, const FILE_INFO &entry)
{
    QByteArray pixels(int(kScreenshotBytes), Qt::Uninitialized);
    if (!readScreenshot(storeRoot, entry, pixels.data()))
        return QByteArray();
    return pixels;
}

QImage screenshotImage(const QByteArray &pixels)
{
    static_assert(kScreenshotBytes == kScreenshotWidth * kScreenshotHeight * 2, "RGB565 screen");
    if (pixels.size() != int(kScreenshotBytes))
        return QImage();
    // The words are little-endian, as QImage's RGB565 on the hosts we build for.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB565 words are read in host order");
    return QImage(reinterpret_cast<const uchar *>(pixels.constData()), kScreenshotWidth, kScreenshotHeight,
                  kScreenshotWidth * 2, QImage::Format_RGB16);
}

namespace {

// `image` encoded in a temporary file beside `path`, written whole and
// closed, with `permissions`; null when it could not be written.
std::unique_ptr<QTemporaryFile> stagedImage(const QImage &image, const QString &path, const char *format,
                                            QFile::Permissions permissions)
{
    if (image.isNull())
        return nullptr;
    // Encoded in memory first, then written in one piece.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format, 100))
        return nullptr;
    // Not synced to disk one by one (an export writes hundreds).
    const QFileInfo target(path);
    auto file = std::make_unique<QTemporaryFile>(target.absolutePath() + QStringLiteral("/.") +
                                                 target.fileName() + QStringLiteral(".XXXXXX"));
    if (!file->open() || file->write(encoded) != encoded.size() || !file->flush())
        return nullptr;
    // A temporary file is private to its owner; the picture is not.
    file->setPermissions(permissions);
    file->close();
    return file;
}

constexpr QFile::Permissions kNewPicture =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

} // namespace

bool writeImageFile(const QImage &image, const QString &path, const char *format)
{
    // Renamed over the target when whole: a failed write leaves no partial
    // picture and keeps an older file.
    const std::unique_ptr<QTemporaryFile> file =
        stagedImage(image, path, format, QFileInfo::exists(path) ? QFile::permissions(path) : kNewPicture);
    if (!file || std::rename(QFile::encodeName(file->fileName()).constData(),
                             QFile::encodeName(QFileInfo(path).absoluteFilePath()).constData()) != 0)
        return false;
    file->setAutoRemove(false);
    return true;
}

bool writeNewImageFile(const QImage &image, const QString &path, const char *format, bool *exists)
{
    *exists = false;
    const std::unique_ptr<QTemporaryFile> file = stagedImage(image, path, format, kNewPicture);
    if (!file)
        return false;
    const QByteArray staged = QFile::encodeName(file->fileName());
    const QByteArray target = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    // Put in place only where nothing is: renamed without replacing, or, on a
    // file system without that rename, linked (a link never replaces either)
    // and the temporary name removed with the file object. Where neither
    // works, the name is looked at just before a plain rename.
    int moved = renameat2(AT_FDCWD, staged.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
        if (::link(staged.constData(), target.constData()) == 0)
            return true;
        if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS) {
            const QFileInfo taken(path);
            if (taken.exists() || taken.isSymLink())
                errno = EEXIST;
            else
                moved = std::rename(staged.constData(), target.constData());
        }
    }
    if (moved != 0) {
        *exists = errno == EEXIST;
        return false;
    }
    file->setAutoRemove(false);
    return true;
}
