// The dips and swells views on a file of 600 and of 600,000 events:
// opening the three views, draw-all's memory, and a key press after
// draw-all (all eight plots synced) against one on a 600-event page.
// ratio: time per key press after draw-all / time per key press on the first
// page of the same file, drawn as long curves are (at most 3).
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/viewdispatch.h"
#include "bench/procmemory.h"
#include "bench/vahbench.h"
#include "framework/plot/canvaspicker.h"
#include "framework/settings.h"
#include "framework/uiprompt.h"
#include "store/records.h"
#include "views/common/trendchart.h"
#include "views/dips/dipswellstrends.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <qwt_plot.h>
#include <vector>

namespace {
constexpr int kPresses = 40;

double openViews(MainWindow &w, const QString &parent, const FILE_INFO &file)
{
    closeAllViews(w);
    storeParentPath = parent;
    QElapsedTimer t;
    t.start();
    w.openingFile(file);
    QApplication::processEvents();
    return t.nsecsElapsed() / 1e9;
}

DipSwellsTrends *trendOf(MainWindow &w)
{
    const QList<DipSwellsTrends *> views = w.findChildren<DipSwellsTrends *>();
    if (views.size() != 1)
        return nullptr;
    views.first()->parentWidget()->showMaximized();
    QApplication::processEvents();
    return views.first();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // The program keeps its files (parentPath.dat) in the working folder.
    QDir::setCurrent(dir.path());
    const QString small = dir.filePath("small") + "/", big = dir.filePath("big") + "/";
    constexpr int kBig = 600000;
    FILE_INFO smallFile, bigFile;
    if (!makeSyntheticStore(small, 8, 0, 600, 112, 24, 104, &smallFile) ||
        !makeSyntheticStore(big, 8, 0, kBig, 112, 24, 104, &bigFile))
        return 1;
    QString said;
    ScopedUiPromptHandler prompts([&](const UiPromptRequest &r) {
        said = r.text;
        return UiPromptAnswer();
    });
    registerViews();
    keepFreedHeap();
    MainWindow window;
    window.resize(1400, 1000);
    window.show();

    double openSmall = 1e9, openBig = 1e9;
    for (int run = 0; run < 3; ++run) {
        openSmall = std::min(openSmall, openViews(window, small, smallFile));
        openBig = std::min(openBig, openViews(window, big, bigFile));
    }
    // Against a press on the big file's first page, drawn as long curves are.
    openViews(window, big, bigFile);
    DipSwellsTrends *view = trendOf(window);
    const double onePage = view ? timePagePresses(view->chart(), kPresses) : -1;
    if (!view || onePage <= 0)
        return 1;
    view->firstPage();
    const double before = peakMb();
    resetPeak();
    QElapsedTimer t;
    t.start();
    view->drawAllData();
    const double drawSeconds = t.nsecsElapsed() / 1e9;
    QApplication::processEvents();
    const double peak = peakMb();
    const double samplesMb = double(kBig) * (24 + 1) * 8 / 1e6;
    const double allData = timeKeyPresses(view->chart(), kPresses);
    if (allData <= 0)
        return 1;
    std::printf("open three views, 600 events: %.3f s; 600,000 events: %.3f s; ratio %.2f (at most 1.5)\n",
                openSmall, openBig, openBig / openSmall);
    std::printf("draw all data: %d events in %.2f s (%s)\n", int(view->chart()->curve(0, 0)->dataSize()), drawSeconds,
                qPrintable(said));
    std::printf("peak memory: %.0f MB before, %.0f MB during draw-all; limit %.0f MB (1.5 x %.0f MB of samples "
                "+ 100 MB over before)\n",
                before, peak, before + 1.5 * samplesMb + 100, samplesMb);
    std::printf("key press, first page, 8 plots synced: %.2f ms; after draw-all: %.2f ms\n", onePage * 1e3,
                allData * 1e3);
    std::printf("ratio: %.2f\n", allData / onePage);
    return 0;
}
