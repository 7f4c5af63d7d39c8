/*
 * Builds input for the report tests: raw 640 by 480 screenshots with two bytes per pixel, entries
 * for them in a fixture store, and text-and-picture files in a report_temp folder under the
 * working directory.
 */
#include "tests/report/reportfixture.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPainter>

QByteArray screenshotBytes(uint16_t fill)
{
    // 640 * 480 pixels of two bytes each make 614400.
    ByteWriter w(614400);
    if (fill)
        for (int i = 0; i < 640 * 480; ++i)
            w.u16(2 * i, fill);
    return w.bytes();
}

void setScreenshotPixel(QByteArray &bytes, int x, int y, uint16_t word)
{
    // Pixel (3, 1) starts at byte 2 * (640 + 3) = 1286, low byte first. The caller must keep x
    // below 640 and y below 480.
    const int at = 2 * (y * 640 + x);
    bytes[at] = char(word & 0xff);
    bytes[at + 1] = char(word >> 8);
}

FILE_INFO addScreenshot(FixtureStore &store, const QByteArray &name, const QByteArray &data,
                        const QByteArray &modified)
{
    FixtureEntry wanted;
    wanted.kind = 22;
    wanted.name = name;
    wanted.modified = modified;
    wanted.size = uint32_t(data.size());
    const FixtureEntry e = store.addEntry(wanted);
    // A null array leaves an entry of size 0 without a data part, while an empty but non-null one
    // still reaches writeDataPart.
    if (!data.isNull())
        store.writeDataPart(e, 0, data);
    return toFileInfo(e);
}

FILE_INFO addScreenshot(ViewStore &s, const QByteArray &name, const QByteArray &data,
                        const QByteArray &modified)
{
    return addScreenshot(s.store(), name, data, modified);
}

QImage pieceImage(int width, int height, const QColor &fill, const QColor &corner)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    QPainter p(&image);
    p.fillRect(0, 0, 8, 8, corner);
    return image;
}

bool writePieceFile(const QString &baseName, const QStringList &lines, const QImage &picture)
{
    QDir().mkpath(QStringLiteral("report_temp"));
    QByteArray bytes;
    {
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        QDataStream out(&b);
        out << qint32(lines.size());
        for (const QString &l : lines)
            out << l;
        if (picture.isNull()) {
            out << qint32(0);
        } else {
            out << qint32(1);
            QByteArray png;
            QBuffer pb(&png);
            pb.open(QIODevice::WriteOnly);
            picture.save(&pb, "PNG");
            // Written straight to the buffer, since streaming the array would put a length in
            // front of the PNG data.
            b.write(png);
        }
    }
    QFile f(QStringLiteral("report_temp/") + baseName + QStringLiteral(".dat"));
    // Succeeds only if the whole content was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

void clearReportFolder()
{
    QDir dir(QStringLiteral("report_temp"));
    dir.removeRecursively();
    QDir().mkpath(QStringLiteral("report_temp"));
}
