// The flicker and trigger views on demo stores whose flicker and trigger
// files hold 600 and 600,000 records (1-minute flicker records; the 10-minute
// and 2-hour lists cover the same time), in one run:
// - opening the views of the big files against the small ones (at most 1.5x);
// - after "draw all data" on the big trigger chart, one key press moving all
//   19 synced pickers against the same press on a page of 600, with the peak
//   memory against 1.5x the drawn samples as doubles + 100 MB;
// - the peak memory of "draw all data" on the big flicker chart, against the
//   same bound.
// Last line, ratio: key press after draw-all / key press on the first page of
// the same file, drawn as long curves are (at most 3).
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/viewdispatch.h"
#include "bench/procmemory.h"
#include "bench/vahbench.h"
#include "framework/settings.h"
#include "store/filekind.h"
#include "views/flicker/flickertable.h"
#include "views/flicker/flickertrends.h"
#include "views/trigger/triggertable.h"
#include "views/trigger/triggertrends.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <qwt_plot_curve.h>

namespace {
constexpr int kPresses = 40;

struct Files
{
    FILE_INFO flicker, trigger;
};

bool makeStore(const QString &folder, int records, Files *files)
{
    demo::Options o;
    o.parentFolder = folder;
    o.durationSeconds = 600;
    o.flickerRecords = records;
    o.triggerRecords = records;
    if (!makeDemoStore(o, int(FileKind::Flicker), &files->flicker))
        return false;
    FILE_INFO page[40];
    if (readTypeListPage(folder, page, int(FileKind::Trigger), 0) <= 0)
        return false;
    files->trigger = page[0];
    return true;
}

// One opening of the two flicker and the two trigger views, in seconds.
double timeOpen(MainWindow &w, const QString &parent, const Files &files)
{
    storeParentPath = parent;
    QElapsedTimer t;
    t.start();
    new FlickerTable(&w, files.flicker, 0);
    new FlickerTrends(&w, files.flicker, 0);
    w.openingFile(files.trigger);
    const double seconds = t.nsecsElapsed() / 1e9;
    const bool built = w.findChild<TriggerTable *>() && w.findChild<TriggerTrends *>();
    qDeleteAll(w.findChildren<FlickerTable *>());
    qDeleteAll(w.findChildren<FlickerTrends *>());
    closeAllViews(w);
    return built ? seconds : -1;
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
    QElapsedTimer t;
    t.start();
    Files smallFiles, bigFiles;
    if (!makeStore(small, 600, &smallFiles) || !makeStore(big, 600000, &bigFiles))
        return 1;
    std::printf("demo stores: %.1f s\n", t.nsecsElapsed() / 1e9);

    BenchPrompts prompts;
    registerViews();
    keepFreedHeap();
    MainWindow window;
    window.resize(1400, 1000);
    window.show();

    double openSmall = 1e9, openBig = 1e9;
    for (int i = 0; i < 5; ++i) {
        openSmall = std::min(openSmall, timeOpen(window, small, smallFiles));
        openBig = std::min(openBig, timeOpen(window, big, bigFiles));
    }
    if (openSmall <= 0 || openBig <= 0)
        return 1;
    std::printf("open the flicker and trigger views, 600 records: %.3f s\n", openSmall);
    std::printf("open the flicker and trigger views, 600000 records: %.3f s\n", openBig);
    std::printf("open ratio (big / small, at most 1.5): %.2f\n", openBig / openSmall);

    // Draw-all of the big flicker chart: the drawn samples alone stay.
    {
        storeParentPath = big;
        auto *flicker = new FlickerTrends(&window, bigFiles.flicker, 0);
        QApplication::processEvents();
        resetPeak();
        const double before = peakMb();
        t.start();
        flicker->drawAllData();
        const double seconds = t.nsecsElapsed() / 1e9;
        const double rise = peakMb() - before;
        const double samples = drawnSampleMb(flicker->chart());
        std::printf("flicker draw all data: %d 1-minute records in %.2f s (%s)\n",
                    int(flicker->chart()->curve(0, 0)->dataSize()), seconds, qPrintable(prompts.said.last()));
        std::printf("flicker draw-all peak rise: %.0f MB; bound 1.5 x %.0f MB of samples + 100 MB = %.0f MB\n",
                    rise, samples, 1.5 * samples + 100);
        delete flicker;
    }

    // The press on the big file's first page, drawn as long curves are.
    TriggerTrends *view = openViewMaximized<TriggerTrends>(window, big, bigFiles.trigger);
    const double onePage = view ? timePagePresses(view->chart(), kPresses) : -1;
    if (!view || onePage <= 0) {
        std::fprintf(stderr, "no pick on the first page\n");
        return 1;
    }
    view->firstPage();
    resetPeak();
    t.start();
    view->drawAllData();
    const double drawSeconds = t.nsecsElapsed() / 1e9;
    QApplication::processEvents();
    const double allData = timeKeyPresses(view->chart(), kPresses);
    const double peak = peakMb();
    if (allData <= 0) {
        std::fprintf(stderr, "no pick after draw-all\n");
        return 1;
    }
    const qint64 records = qint64(view->chart()->curve(0, 0)->dataSize());
    const double samplesMb = drawnSampleMb(view->chart());
    std::printf("draw all data: %lld trigger records in %.2f s (%s)\n", records, drawSeconds,
                qPrintable(prompts.said.last()));
    std::printf("peak memory after draw-all: %.0f MB; bound 1.5 x %.0f MB of samples + 100 MB = %.0f MB\n",
                peak, samplesMb, 1.5 * samplesMb + 100);
    std::printf("key press, first page, 19 plots synced: %.2f ms\n", onePage * 1e3);
    std::printf("key press, all records, 19 plots synced: %.2f ms\n", allData * 1e3);
    std::printf("ratio: %.2f\n", allData / onePage);
    return 0;
}
