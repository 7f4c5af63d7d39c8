// The power-quality trend chart, summary list and frequency views on demo
// power-quality files of 600 and of 100,000 summary records, in one run.
// First ratio: opening the four views of the big file / of the small one
// (at most 1.5). Peak memory during draw-all against 1.5 x the drawn samples
// as doubles + 100 MB. Last line, ratio: one key press moving every synced
// picker after draw-all on the big file / the same on its first page, drawn as long curves are
// (at most 3).
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/viewdispatch.h"
#include "bench/demobench.h"
#include "bench/procmemory.h"
#include "bench/viewbench.h"
#include "framework/settings.h"
#include "framework/uiprompt.h"
#include "views/common/trendchart.h"
#include "views/pq/freqtable.h"
#include "views/pq/freqtrends.h"
#include "views/pq/pqsummarytableview.h"
#include "views/pq/pqsummarytrends.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

namespace {

bool makePqStore(const QString &folder, int summaries, FILE_INFO *entry)
{
    demo::Options o;
    o.parentFolder = folder;
    o.durationSeconds = 600;
    o.pqSummaryRecords = summaries;
    return makeDemoStore(o, 15, entry);
}

// Best of three openings of the four views, in seconds.
double timeOpen(MainWindow &w, const QString &parent, const FILE_INFO &file)
{
    storeParentPath = parent;
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        const QWidget *views[] = {new FreqTable(&w, 4, file), new FreqTrends(&w, file, 4),
                                  new PQSummaryTrends(&w, file, 0), new PQSummaryTableView(&w, file, 0)};
        best = std::min(best, t.nsecsElapsed() / 1e9);
        for (const QWidget *v : views)
            delete v;
    }
    return best;
}

PQSummaryTrends *openTrend(MainWindow &w, const QString &parent, const FILE_INFO &file)
{
    closeAllViews(w);
    storeParentPath = parent;
    auto *view = new PQSummaryTrends(&w, file, 0);
    w.addSubWindowMaximized(view, "trend", view);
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
    // The program keeps its files (parentPath.dat) in the working folder.
    QDir::setCurrent(dir.path());
    const QString small = dir.filePath("small") + "/", big = dir.filePath("big") + "/";
    QElapsedTimer t;
    t.start();
    FILE_INFO smallFile, bigFile;
    if (!makePqStore(small, 600, &smallFile) || !makePqStore(big, 100000, &bigFile))
        return 1;
    std::printf("demo stores: %.1f s\n", t.nsecsElapsed() / 1e9);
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

    const double openSmall = timeOpen(window, small, smallFile);
    const double openBig = timeOpen(window, big, bigFile);
    std::printf("open the four views, 600 summaries: %.3f s\n", openSmall);
    std::printf("open the four views, 100000 summaries: %.3f s\n", openBig);
    std::printf("open ratio (big / small, at most 1.5): %.2f\n", openBig / openSmall);

    // Against a press on the big file's first page, drawn as long curves are.
    PQSummaryTrends *view = openTrend(window, big, bigFile);
    const double onePage = timePagePresses(view->chart(), 40);
    if (onePage <= 0)
        return 1;
    view->firstPage();
    const double before = statusKb("VmRSS") / 1024.0;
    resetPeak();
    t.start();
    view->drawAllData();
    const double drawSeconds = t.nsecsElapsed() / 1e9;
    QApplication::processEvents();
    const double rise = peakMb() - before;
    int curves = 0;
    for (int p = 0; p < view->chart()->plotCount(); ++p)
        for (int k = 0; k < TrendChart::kCurvesPerPlot; ++k)
            curves += view->chart()->curve(p, k)->dataSize() > 0;
    const int records = int(view->chart()->curve(0, 0)->dataSize());
    const double samplesMb = drawnSampleMb(view->chart());
    const double allData = timeKeyPresses(view->chart());
    if (allData <= 0)
        return 1;
    std::printf("draw all data: %d records, %d curves, in %.2f s (%s)\n", records, curves, drawSeconds,
                qPrintable(said));
    std::printf("peak memory rise during draw-all: %.0f MB (at most 1.5 x %.0f MB + 100 MB = %.0f MB)\n", rise,
                samplesMb, 1.5 * samplesMb + 100);
    std::printf("key press, first page, every plot synced: %.2f ms\n", onePage * 1e3);
    std::printf("key press, all records, every plot synced: %.2f ms\n", allData * 1e3);
    std::printf("ratio: %.2f\n", allData / onePage);
    return 0;
}
