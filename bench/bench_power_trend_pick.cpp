// Moving the picked point of the power and energy trend chart by one key
// press, all 39 plots synced: after "draw all data" on a demo file of
// 600,000 records against a press on the first page of the same file, its
// curves drawn as long curves are (wiring family 2).
// Peak memory of drawing all data against its bound: 1.5 times the drawn
// samples as doubles (records x 117 curves x 8 bytes) plus 100 MB.
// ratio: time per key press after draw-all / time per key press on the page
// (at most 3).
#include "bench/powerbench.h"
#include "bench/trendpick.h"
#include "views/power/powerenergytrends.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TrendPick r;
    int drawn = 0;
    if (!runTrendPick<PowerEnergyTrends>(makePowerDemoStore, 40, &r,
                                         [&](PowerEnergyTrends *v) { drawn = v->times().size(); }) ||
        drawn != 600000)
        return 1;
    const double bound = 1.5 * drawn * 117 * 8 / (1024 * 1024) + 100;
    std::printf("key press, first page, 39 plots synced: %.2f ms\n", r.onePage * 1e3);
    std::printf("draw all data: %d records in %.2f s (%s)\n", drawn, r.drawSeconds, qPrintable(r.said));
    std::printf("peak memory: %.0f MB before draw-all, %.0f MB drawing and picking; rise %.0f MB (bound %.0f MB)\n",
                r.peakBefore, r.peak, r.peak - r.peakBefore, bound);
    std::printf("key press, all records, 39 plots synced: %.2f ms\n", r.allData * 1e3);
    std::printf("ratio: %.2f\n", r.allData / r.onePage);
    return r.peak - r.peakBefore <= bound ? 0 : 1;
}
