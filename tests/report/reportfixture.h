#pragma once
// Fixtures of the picture-report and screenshot tests: screenshot entries
// (RGB565 words written at explicit offsets) in the shared view store, and
// piece files in "report_temp" written field by field.

#include "tests/views/common/viewfixture.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QStringList>

// 640 x 480 words of `fill`, pixel (x, y) at byte 2 * (y * 640 + x), low byte first.
QByteArray screenshotBytes(uint16_t fill = 0);
void setScreenshotPixel(QByteArray &bytes, int x, int y, uint16_t word);

// A screenshot entry named `name` (raw GBK bytes) with `data` as its part 0.
FILE_INFO addScreenshot(ViewStore &s, const QByteArray &name, const QByteArray &data,
                        const QByteArray &modified = "2018-09-13 10:20:30");
// The same in another store.
FILE_INFO addScreenshot(FixtureStore &store, const QByteArray &name, const QByteArray &data,
                        const QByteArray &modified = "2018-09-13 10:20:30");

// A picture of one colour with a marker square of another at its top-left.
QImage pieceImage(int width, int height, const QColor &fill, const QColor &corner = Qt::black);
// Writes report_temp/<baseName>.dat: int32 line count, the lines as
// data-stream strings, then the picture's marker and PNG.
bool writePieceFile(const QString &baseName, const QStringList &lines, const QImage &picture);
// Empties report_temp (created when missing).
void clearReportFolder();
