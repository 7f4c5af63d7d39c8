#pragma once
// What the view benchmarks share: emptying the main window between runs and
// timing key presses that move the pick of a trend chart, every plot synced.

#include "app/mainwindow.h"
#include "framework/plot/canvaspicker.h"
#include "store/records.h"
#include "store/storelists.h"
#include "tools/demostore.h"
#include "views/common/trendchart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMouseEvent>
#include <algorithm>
#include <cstring>
#include <qwt_plot.h>
#include <vector>

inline void closeAllViews(MainWindow &w)
{
    w.findChild<QMdiArea *>()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Seconds per key press on the chart's first plot after a pick near its
// left end; -1 when not every plot the chart shows followed the presses.
inline double timeKeyPresses(TrendChart *chart, int presses = 40)
{
    QWidget *canvas = chart->plot(0)->canvas();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, canvas->height() / 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &press);
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < presses; ++i) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(canvas, &key);
        QApplication::processEvents();
    }
    const double seconds = t.nsecsElapsed() / 1e9 / presses;
    for (int p = 0; p < chart->plotCount(); ++p)
        if (!chart->plot(p)->isHidden() && !chart->picker(p)->isSelectedPoint(presses))
            return -1;
    return seconds;
}

// A demo store whose first file of `kind` has its data part `part` replaced
// by `count` synthetic records of `size` bytes: `floats` float32 values from
// offset 0 and a time stamp (one second apart) at `timeOffset`.
inline bool makeSyntheticStore(const QString &folder, int kind, int part, int count, int size, int floats,
                               int timeOffset, FILE_INFO *entry)
{
    demo::Options o;
    o.parentFolder = folder;
    o.durationSeconds = 600;
    if (!demo::generateDemoStore(o))
        return false;
    FILE_INFO page[40];
    if (readTypeListPage(folder, page, kind, 0) <= 0)
        return false;
    *entry = page[0];
    QFile f(dataPartPath(folder, *entry, uint32_t(part)));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    std::vector<char> chunk(size_t(600) * size_t(size), 0);
    for (int i = 0; i < count; i += 600) {
        const int n = std::min(600, count - i);
        for (int k = 0; k < n; ++k) {
            char *r = chunk.data() + size_t(k) * size_t(size);
            for (int v = 0; v < floats; ++v) {
                const float value = 220.0f + float((i + k) % 97) * 0.25f + float(v);
                std::memcpy(r + 4 * v, &value, 4);
            }
            const int s = (i + k) % 86400;
            const uint8_t stamp[6] = {0x24,
                                      0x03,
                                      0x05,
                                      uint8_t(intToBcd(uint32_t(s / 3600))),
                                      uint8_t(intToBcd(uint32_t(s / 60 % 60))),
                                      uint8_t(intToBcd(uint32_t(s % 60)))};
            std::memcpy(r + timeOffset, stamp, 6);
            const uint16_t ms = uint16_t((i + k) % 1000);
            std::memcpy(r + timeOffset + 6, &ms, 2);
        }
        if (f.write(chunk.data(), qint64(n) * size) != qint64(n) * size)
            return false;
    }
    return true;
}
