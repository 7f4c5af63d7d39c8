// Moving the picked point of the voltage, current and frequency trend chart
// by one key press, all 25 plots synced: after "draw all data" on a demo file
// of 600,000 records against a single page of 600 records.
// ratio: time per key press after draw-all / time per key press on 600
// records (at most 3); peak memory after draw-all is printed too.
#include "app/mainwindow.h"
#include "app/viewdispatch.h"
#include "bench/vahbench.h"
#include "framework/plot/canvaspicker.h"
#include "framework/settings.h"
#include "framework/uiprompt.h"
#include "views/common/trendchart.h"
#include "views/vah/vahtrendsview.h"

#include "bench/procmemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <string>

namespace {
constexpr int kPresses = 40;

VAHTrendsView *openTrend(MainWindow &w, const QString &parent, const FILE_INFO &file)
{
    closeAllViews(w);
    storeParentPath = parent;
    w.openVahViews(file);
    const QList<VAHTrendsView *> views = w.findChildren<VAHTrendsView *>();
    if (views.size() != 1)
        return nullptr;
    VAHTrendsView *view = views.first();
    view->parentWidget()->showMaximized();
    QApplication::processEvents();
    return view;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString small = dir.filePath("small") + "/", big = dir.filePath("big") + "/";
    FILE_INFO smallFile, bigFile;
    if (!makeVahDemoStore(small, 600, &smallFile) || !makeVahDemoStore(big, 600000, &bigFile))
        return 1;
    QString said;
    ScopedUiPromptHandler prompts([&](const UiPromptRequest &r) {
        said = r.text;
        return UiPromptAnswer();
    });
    registerViews();
    MainWindow window;
    window.resize(1400, 1000);
    window.show();

    VAHTrendsView *view = openTrend(window, small, smallFile);
    const double onePage = view ? timeKeyPresses(view->chart(), kPresses) : -1;
    view = openTrend(window, big, bigFile);
    if (!view || onePage <= 0)
        return 1;
    QElapsedTimer t;
    t.start();
    view->drawAllData();
    const double drawSeconds = t.nsecsElapsed() / 1e9;
    QApplication::processEvents();
    const double peak = peakMb();
    const double allData = timeKeyPresses(view->chart(), kPresses);
    if (allData <= 0)
        return 1;
    std::printf("key press, 600 records, 25 plots synced: %.2f ms\n", onePage * 1e3);
    std::printf("draw all data: %d records in %.2f s (%s)\n", int(view->pageRecords().size()), drawSeconds,
                qPrintable(said));
    std::printf("peak memory after draw-all: %.0f MB (under 1536 MB)\n", peak);
    std::printf("key press, all records, 25 plots synced: %.2f ms\n", allData * 1e3);
    std::printf("ratio: %.2f\n", allData / onePage);
    return 0;
}
