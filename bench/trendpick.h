#pragma once
// The trend-pick benchmarks: key presses that move the pick of every synced
// plot of a trend chart (timeKeyPresses), on one page and after drawing all
// data.

#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/viewdispatch.h"
#include "bench/procmemory.h"
#include "bench/viewbench.h"
#include "framework/settings.h"
#include "framework/uiprompt.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

// What a trend-pick benchmark measured.
struct TrendPick
{
    double onePage = -1;    // seconds per key press on the first page of the big file
    double allData = -1;    // the same after drawing all its records
    double drawSeconds = 0; // drawing all data
    double peakBefore = 0;  // MB, before drawing all data
    double peak = 0;        // MB, the most while drawing and picking
    QString said;           // the message of drawing all data
};

// Opens the chart `View` on a demo file of 600,000 records
// (`makeStore(folder, records, &entry)`) and times `presses` key presses on
// its first page and after drawing all data; `drawn(view)` is told the view
// after drawing. False when a step failed.
template <class View, class MakeStore, class Drawn>
bool runTrendPick(MakeStore makeStore, int presses, TrendPick *r, Drawn drawn)
{
    QTemporaryDir dir;
    // The program keeps its files (parentPath.dat) in the working folder.
    QDir::setCurrent(dir.path());
    const QString big = dir.filePath("big") + "/";
    FILE_INFO bigFile;
    if (!makeStore(big, 600000, &bigFile))
        return false;
    ScopedUiPromptHandler prompts([r](const UiPromptRequest &request) {
        r->said = request.text;
        return UiPromptAnswer();
    });
    registerViews();
    keepFreedHeap();
    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    closeAllViews(window);
    storeParentPath = big;
    window.openingFile(bigFile);
    const QList<View *> views = window.findChildren<View *>();
    if (views.size() != 1)
        return false;
    View *view = views.first();
    view->parentWidget()->showMaximized();
    QApplication::processEvents();
    r->onePage = timePagePresses(view->chart(), presses);
    if (r->onePage <= 0)
        return false;
    view->firstPage();
    QApplication::processEvents();
    resetPeak();
    r->peakBefore = peakMb();
    QElapsedTimer t;
    t.start();
    view->drawAllData();
    r->drawSeconds = t.nsecsElapsed() / 1e9;
    QApplication::processEvents();
    drawn(view);
    r->allData = timeKeyPresses(view->chart(), presses);
    r->peak = peakMb();
    return r->allData > 0;
}
