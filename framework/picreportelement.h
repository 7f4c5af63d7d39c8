#pragma once
// One piece of a picture report: a picture with a few caption lines, stored
// as one small file of a QDataStream (default version, big-endian): a 32-bit
// line count, the lines as QStrings, then the picture as a QPixmap.

#include <QFileInfo>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QStringList>

class QDataStream;

// The largest picture a piece may hold (pixels): a bigger one is written
// scaled down to it, and read as damage.
constexpr qint64 kMaxPiecePixels = qint64(4096) * 4096;

class PicReportElement : public QObject
{
public:
    PicReportElement() = default;
    // Copies texts and picture; `valid` stays as it was.
    PicReportElement &operator=(const PicReportElement &other);

    // False after a read that found no file, a damaged file or a truncated one.
    bool valid = true;
    QStringList texts;
    QPixmap pixmap;
};

// Writes texts and picture (scaled down to kMaxPiecePixels when larger).
QDataStream &operator<<(QDataStream &out, const PicReportElement &element);
// Reads texts and picture. A line count that the remaining bytes cannot hold
// is rejected (the stream is marked corrupt, texts stay empty) instead of
// being allocated.
QDataStream &operator>>(QDataStream &in, PicReportElement &element);

// Reads a piece file into `element`; a missing or unreadable file leaves it
// empty and not valid. Returns `element.valid`.
bool readPieceFile(const QFileInfo &file, PicReportElement &element);
// The same without QPixmap, for worker threads: false when the file is
// missing, unreadable or damaged (what could be read is still returned).
bool readPieceContent(const QFileInfo &file, QStringList *texts, QImage *image);
// Reads "report_temp/" + baseName + ".dat".
bool loadReportPiece(const QString &baseName, PicReportElement &element);
