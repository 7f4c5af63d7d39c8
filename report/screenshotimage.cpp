#include "report/screenshotimage.h"

#include "store/records.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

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

bool writeImageFile(const QImage &image, const QString &path, const char *format)
{
    if (image.isNull())
        return false;
    // Encoded in memory first, then written in one piece.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    // PNG at its default compression (its "quality" 100 is no compression at
    // all, 1 MB a picture); JPEG at its best quality.
    const int quality = qstricmp(format, "PNG") == 0 ? -1 : 100;
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format, quality))
        return false;
    // Under a temporary name beside the target, renamed over it when whole: a
    // failed write leaves no partial picture and keeps an older file. Not
    // synced to disk one by one (an export writes hundreds).
    const QFileInfo target(path);
    QTemporaryFile file(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!file.open() || file.write(encoded) != encoded.size() || !file.flush())
        return false;
    // A temporary file is private to its owner; the picture is not.
    file.setPermissions(target.exists() ? QFile::permissions(path)
                                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ReadOther);
    file.close();
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}
