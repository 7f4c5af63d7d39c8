// The views of a waveform capture on demo captures of 600 and of 200,000
// statistics records (2,000 and 20,000 waveform records), in one run:
// - open: building the four views of the big capture / of the small one (at most 1.5);
// - paging: one page of the waveform plot (read ten records, scale eight
//   channels of 2,560 samples, hand them to the curves, replot) / one replot
//   of the same plot with its samples set (at most 2);
// - draw-all memory: the growth of peak memory while the trend chart draws
//   every record / (2 x records x curves x 8 bytes + 100 MB) (at most 1).
// Last line, ratio: the open ratio.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/viewdispatch.h"
#include "bench/procmemory.h"
#include "bench/viewbench.h"
#include "framework/settings.h"
#include "store/filekind.h"
#include "store/storelists.h"
#include "tools/demostore.h"
#include "views/common/trendchart.h"
#include "views/wave/wavetable.h"
#include "views/wave/wavetable2.h"
#include "views/wave/wavetrends.h"
#include "views/wave/wavewave.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QTemporaryDir>
#include <cstdio>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

namespace {
bool makeWaveDemoStore(const QString &folder, int records, int waveforms, FILE_INFO *entry)
{
    demo::Options o;
    o.parentFolder = folder;
    o.durationSeconds = 600;
    o.waveRecords = records;
    o.waveformRecords = waveforms;
    demo::Summary s;
    if (!demo::generateDemoStore(o, &s)) {
        std::fprintf(stderr, "demo store: %s\n", qPrintable(s.error));
        return false;
    }
    FILE_INFO page[40];
    if (readTypeListPage(folder, page, int(FileKind::Wave), 0) <= 0)
        return false;
    *entry = page[0];
    return true;
}

bool hasFourViews(MainWindow &w)
{
    return w.findChild<WaveTable *>() && w.findChild<WaveTable2 *>() && w.findChild<WaveTrends *>() &&
           w.findChild<WaveWave *>();
}

// Best of three openings of the capture's views, in seconds.
double timeOpen(MainWindow &w, const QString &parent, const FILE_INFO &file)
{
    storeParentPath = parent;
    return bestOpenTime(w, [&] {
        w.openingFile(file);
        return hasFourViews(w);
    });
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
    constexpr int kBigRecords = 200000, kBigWaveforms = 20000;
    FILE_INFO smallFile, bigFile;
    if (!makeWaveDemoStore(small, 600, 2000, &smallFile) ||
        !makeWaveDemoStore(big, kBigRecords, kBigWaveforms, &bigFile))
        return 1;
    std::printf("demo stores: %.1f s\n", t.nsecsElapsed() / 1e9);

    BenchPrompts prompts;
    registerViews();
    keepFreedHeap();
    MainWindow window;
    window.resize(1400, 1000);
    window.show();

    // Opening, the two captures in turn, so that a busy moment weighs on both alike.
    double openSmall = 1e9, openBig = 1e9;
    for (int round = 0; round < 3; ++round) {
        openSmall = std::min(openSmall, timeOpen(window, small, smallFile));
        openBig = std::min(openBig, timeOpen(window, big, bigFile));
        if (openSmall <= 0 || openBig <= 0)
            return 1;
    }
    const double openRatio = openBig / openSmall;
    std::printf("open four views, 600 records: %.3f s\n", openSmall);
    std::printf("open four views, %d records: %.3f s\n", kBigRecords, openBig);

    // Paging the waveform plot against replotting it.
    WaveWave *wave = openViewMaximized<WaveWave>(window, big, bigFile);
    if (!wave || wave->recordCount() != 10)
        return 1;
    constexpr int kSteps = 40;

    // A replot marks the canvases for drawing; the grab draws them, as the
    // next paint would.
    const auto draw = [wave] {
        for (int plot = 0; plot < 2; ++plot)
            wave->chart()->plot(plot)->canvas()->grab();
    };
    QElapsedTimer r;
    r.start();
    for (int i = 0; i < kSteps; ++i) {
        wave->chart()->plot(0)->replot();
        wave->chart()->plot(1)->replot();
        draw();
    }
    const double replot = r.nsecsElapsed() / 1e9 / kSteps;
    r.start();
    for (int i = 0; i < kSteps; ++i) {
        wave->pageDown();
        draw();
    }
    const double paging = r.nsecsElapsed() / 1e9 / kSteps;
    if (wave->currentPage() != kSteps || wave->sampleX().size() != 2560)
        return 1;
    const double pagingRatio = paging / replot;
    std::printf("replot of the waveform plot, 2 x 4 curves of 2560 samples: %.2f ms\n", replot * 1e3);
    std::printf("page of the waveform plot (read, scale, curves, replot): %.2f ms\n", paging * 1e3);

    // Drawing all data on the trend chart.
    WaveTrends *trends = openViewMaximized<WaveTrends>(window, big, bigFile);
    if (!trends)
        return 1;
    QApplication::processEvents();
    const double before = statusKb("VmRSS") / 1024.0;
    resetPeak();
    t.start();
    trends->drawAllData();
    QApplication::processEvents();
    const double drawSeconds = t.nsecsElapsed() / 1e9;
    const double growth = peakMb() - before;
    int curves = 0;
    for (int plot = 0; plot < trends->chart()->plotCount(); ++plot)
        for (int c = 0; c < trends->chart()->curveCount(plot); ++c)
            curves += trends->chart()->curve(plot, c)->dataSize() > 0;
    const int drawn = trends->drawnRecords();
    const double samplesMb = double(drawn) * curves * 8 / (1024.0 * 1024.0);
    const double bound = 2 * samplesMb + 100;
    if (drawn != kBigRecords)
        return 1;
    std::printf("draw all data: %d records, %d curves in %.2f s (%s)\n", drawn, curves, drawSeconds,
                qPrintable(prompts.said.value(prompts.said.size() - 1)));
    std::printf("peak memory growth while drawing: %.1f MB; bound 2 x %.1f MB + 100 MB = %.1f MB\n", growth,
                samplesMb, bound);

    std::printf("paging ratio (page / replot, at most 2): %.2f\n", pagingRatio);
    std::printf("draw-all memory ratio (growth / bound, at most 1): %.2f\n", growth / bound);
    std::printf("open ratio (big / small, at most 1.5): %.2f\n", openRatio);
    std::printf("ratio: %.2f\n", openRatio);
    return 0;
}
