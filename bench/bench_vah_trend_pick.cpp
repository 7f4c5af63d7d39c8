// Moving the picked point of the voltage, current and frequency trend chart
// by one key press, all 25 plots synced: after "draw all data" on a demo file
// of 600,000 records against a press on the first page of the same file,
// its curves drawn as long curves are (a kept picture).
// The peak memory that draw-all adds is held to 1.5 x the drawn samples as
// doubles + 100 MB (the program fails past it).
// ratio: time per key press after draw-all / time per key press on the page
// (at most 3).
#include "bench/trendpick.h"
#include "bench/vahbench.h"
#include "views/vah/vahtrendsview.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TrendPick r;
    int drawn = 0;
    double samplesMb = 0;
    if (!runTrendPick<VAHTrendsView>(makeVahDemoStore, 40, &r, [&](VAHTrendsView *v) {
            drawn = int(v->chart()->curve(0, 0)->dataSize());
            samplesMb = drawnSampleMb(v->chart());
        }))
        return 1;
    const double bound = 1.5 * samplesMb + 100;
    std::printf("key press, first page, 25 plots synced: %.2f ms\n", r.onePage * 1e3);
    std::printf("draw all data: %d records in %.2f s (%s)\n", drawn, r.drawSeconds, qPrintable(r.said));
    std::printf("peak memory: %.0f MB before draw-all, %.0f MB drawing and picking; rise %.0f MB, bound 1.5 x "
                "%.0f MB of samples + 100 MB = %.0f MB\n",
                r.peakBefore, r.peak, r.peak - r.peakBefore, samplesMb, bound);
    std::printf("key press, all records, 25 plots synced: %.2f ms\n", r.allData * 1e3);
    std::printf("ratio: %.2f\n", r.allData / r.onePage);
    return r.peak - r.peakBefore <= bound ? 0 : 1;
}
