#pragma once
// What the view benchmarks share: emptying the main window between runs and
// timing key presses that move the pick of a trend chart, every plot synced.

#include "app/mainwindow.h"
#include "framework/plot/canvaspicker.h"
#include "views/common/trendchart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMouseEvent>
#include <qwt_plot.h>

inline void closeAllViews(MainWindow &w)
{
    w.findChild<QMdiArea *>()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Seconds per key press on the chart's first plot after a pick near its
// left end; -1 when not every plot followed the presses.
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
        if (!chart->picker(p)->isSelectedPoint(presses))
            return -1;
    return seconds;
}
