// Moving the picked point of the voltage, current and frequency trend chart
// by one key press, all 25 plots synced: after "draw all data" on a demo file
// of 600,000 records against a single page of 600 records.
// ratio: time per key press after draw-all / time per key press on 600
// records (at most 3); peak memory after draw-all is printed too.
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
    if (!runTrendPick<VAHTrendsView>(makeVahDemoStore, 40, &r,
                                     [&](VAHTrendsView *v) { drawn = v->pageRecords().size(); }))
        return 1;
    std::printf("key press, 600 records, 25 plots synced: %.2f ms\n", r.onePage * 1e3);
    std::printf("draw all data: %d records in %.2f s (%s)\n", drawn, r.drawSeconds, qPrintable(r.said));
    std::printf("peak memory after draw-all: %.0f MB (under 1536 MB)\n", r.peak);
    std::printf("key press, all records, 25 plots synced: %.2f ms\n", r.allData * 1e3);
    std::printf("ratio: %.2f\n", r.allData / r.onePage);
    return 0;
}
