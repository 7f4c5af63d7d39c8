#pragma once
// Synthetic instrument screens for screenshot files: 640 x 480 pixels,
// RGB565, rows top first, each pixel a little-endian u16.

#include "tools/demorecords.h"

#include <QByteArray>
#include <QImage>

namespace demo {

enum class Screen { Readings, HarmonicBars, Waveforms };

QImage renderScreen(Screen screen, const RecordMaker &maker, double t);
QByteArray toRgb565(const QImage &image);

} // namespace demo
