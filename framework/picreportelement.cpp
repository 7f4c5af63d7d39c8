#include "framework/picreportelement.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cmath>

PicReportElement &PicReportElement::operator=(const PicReportElement &other)
{
    texts = other.texts;
    pixmap = other.pixmap;
    return *this;
}

namespace {

// The picture as a piece holds it, as an image (the stream form of a pixmap
// is its image's): one larger than the reader takes (a view grabbed on a
// large screen) is scaled down to fit, its aspect kept. Painted, not
// QImage::scaled, which would scale on Qt's thread pool.
QImage piecePicture(const QPixmap &picture)
{
    const QImage image = picture.toImage();
    const qint64 pixels = qint64(image.width()) * image.height();
    if (pixels <= kMaxPiecePixels)
        return image;
    const double scale = std::sqrt(double(kMaxPiecePixels) / double(pixels));
    const int width = qMax(1, int(image.width() * scale));
    const int height = int(qBound<qint64>(1, qint64(image.height() * scale), kMaxPiecePixels / width));
    QImage scaled(width, height,
                  image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    scaled.fill(Qt::transparent);
    QPainter painter(&scaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(scaled.rect(), image);
    return scaled;
}

} // namespace

QDataStream &operator<<(QDataStream &out, const PicReportElement &element)
{
    out << qint32(element.texts.size());
    for (const QString &t : element.texts)
        out << t;
    out << piecePicture(element.pixmap);
    return out;
}

namespace {

// The stream form of a picture: a 32-bit marker (0: none), then a PNG. The
// size is taken from the PNG's header first, so that a damaged file cannot
// make the reader allocate a picture of any size.
void readPicture(QDataStream &in, QImage &image)
{
    qint32 marker = 0;
    in >> marker;
    if (in.status() != QDataStream::Ok || marker == 0)
        return;
    QImageReader reader(in.device());
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxPiecePixels) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    image = reader.read();
    if (image.isNull())
        in.setStatus(QDataStream::ReadCorruptData);
}

// Reads the lines and the picture; the picture as a QImage, so that worker
// threads can read pieces (a QPixmap's stream form is its image).
void readPiece(QDataStream &in, QStringList &texts, QImage &image)
{
    texts.clear();
    image = QImage();
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return;
    // Every string takes at least its 4-byte length, so a count that the rest
    // of the device cannot hold is damage, not a reason to allocate.
    const QIODevice *device = in.device();
    const qint64 left = device ? device->bytesAvailable() : 0;
    if (count < 0 || qint64(count) * 4 > left) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString line;
        in >> line;
        if (in.status() == QDataStream::Ok)
            texts.append(line);
    }
    if (in.status() == QDataStream::Ok)
        readPicture(in, image);
}

// Opens and reads a piece file; false when missing, unreadable or damaged.
bool readPieceFile(const QFileInfo &file, QStringList &texts, QImage &image)
{
    QFile f(file.filePath());
    if (!file.exists() || !f.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&f);
    readPiece(in, texts, image);
    return in.status() == QDataStream::Ok;
}

} // namespace

QDataStream &operator>>(QDataStream &in, PicReportElement &element)
{
    QImage image;
    readPiece(in, element.texts, image);
    element.pixmap = QPixmap::fromImage(image);
    return in;
}

bool readPieceFile(const QFileInfo &file, PicReportElement &element)
{
    if (!file.exists()) {
        element.valid = false;
        return false;
    }
    QImage image;
    element.valid = readPieceFile(file, element.texts, image);
    element.pixmap = QPixmap::fromImage(image);
    return element.valid;
}

bool readPieceContent(const QFileInfo &file, QStringList *texts, QImage *image)
{
    QStringList t;
    QImage i;
    const bool ok = readPieceFile(file, t, i);
    if (texts)
        *texts = t;
    if (image)
        *image = i;
    return ok;
}

bool loadReportPiece(const QString &baseName, PicReportElement &element)
{
    return readPieceFile(QFileInfo("report_temp/" + baseName + ".dat"), element);
}
