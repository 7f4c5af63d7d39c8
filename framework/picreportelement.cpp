#include "picreportelement.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>

PicReportElement &PicReportElement::operator=(const PicReportElement &other)
{
    texts = other.texts;
    pixmap = other.pixmap;
    return *this;
}

QDataStream &operator<<(QDataStream &out, const PicReportElement &element)
{
    out << qint32(element.texts.size());
    for (const QString &t : element.texts)
        out << t;
    out << element.pixmap;
    return out;
}

QDataStream &operator>>(QDataStream &in, PicReportElement &element)
{
    element.texts.clear();
    element.pixmap = QPixmap();
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return in;
    // Every string takes at least its 4-byte length, so a count that the rest
    // of the device cannot hold is damage, not a reason to allocate.
    const QIODevice *device = in.device();
    const qint64 left = device ? device->bytesAvailable() : 0;
    if (count < 0 || qint64(count) * 4 > left) {
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString line;
        in >> line;
        if (in.status() == QDataStream::Ok)
            element.texts.append(line);
    }
    if (in.status() == QDataStream::Ok)
        in >> element.pixmap;
    return in;
}

bool readPieceFile(const QFileInfo &file, PicReportElement &element)
{
    QFile f(file.filePath());
    if (!file.exists() || !f.open(QIODevice::ReadOnly)) {
        element.valid = false;
        return false;
    }
    QDataStream in(&f);
    in >> element;
    element.valid = in.status() == QDataStream::Ok;
    return element.valid;
}

bool loadReportPiece(const QString &baseName, PicReportElement &element)
{
    return readPieceFile(QFileInfo("report_temp/" + baseName + ".dat"), element);
}
