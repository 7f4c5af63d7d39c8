#include "report/screenshotimage.h"

#include "store/records.h"

#include <QSaveFile>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&file, format, 100)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
