#pragma once
// A screenshot's picture: 640 x 480 RGB565 pixels, rows top first, each
// pixel a little-endian 16-bit word, read from data part 0 of its entry.

#include "store/fileinfo.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QIODevice;

constexpr int kScreenshotWidth = 640;
constexpr int kScreenshotHeight = 480;

// The pixels of an entry's screenshot, or empty when the data part is
// missing or shorter than a whole screen. Safe from worker threads.
QByteArray readScreenshotPixels(const QString &storeRoot, const FILE_INFO &entry);
// The pixels as an image; it uses `pixels` without copying, so they must
// outlive it. Null when `pixels` is no whole screen.
QImage screenshotImage(const QByteArray &pixels);

// Writes `image` to `path` in `format` ("PNG", "JPG") at quality 100 through
// a temporary name; false when the file could not be written.
bool writeImageFile(const QImage &image, const QString &path, const char *format);
// The same, but a file (or link) at `path` is never replaced, not even one
// that appears while the picture is written: then the result is false and
// `*exists` true.
bool writeNewImageFile(const QImage &image, const QString &path, const char *format, bool *exists);
