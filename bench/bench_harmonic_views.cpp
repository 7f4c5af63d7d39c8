// The three harmonic views on demo stores of 600 and of 20,000 harmonic
// records (wiring family 2), in one run:
// - opening the three views of the big file against the small one (at most 1.5);
// - the peak memory that draw-all adds on the big file against 2 x the drawn
//   samples as doubles (records x curves x 8 bytes) + 100 MB (at most 1);
// - last line, ratio: bare libxlsxwriter loop time / our all-pages export
//   time for the same cells (at least 0.7).
#include "app/mainwindow.h"
#include "app/viewdispatch.h"
#include "bench/procmemory.h"
#include "bench/viewbench.h"
#include "framework/settings.h"
#include "framework/uiprompt.h"
#include "store/records.h"
#include "store/storelists.h"
#include "tools/demostore.h"
#include "views/common/listcellvalue.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/common/trendchart.h"
#include "views/harmonics/harmotable.h"
#include "views/harmonics/harmotable2.h"
#include "views/harmonics/harmotrends.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <qwt_plot_curve.h>

namespace {
constexpr int kBlock = 4 + 1252 * 4; // a statistic block of family 2

bool makeStore(const QString &folder, int records, FILE_INFO *entry)
{
    demo::Options o;
    o.parentFolder = folder;
    o.durationSeconds = 600;
    o.vahRecords = 600;
    o.spectrumRecords = records;
    demo::Summary s;
    if (!demo::generateDemoStore(o, &s)) {
        std::fprintf(stderr, "demo store: %s\n", qPrintable(s.error));
        return false;
    }
    FILE_INFO page[40];
    if (readTypeListPage(folder, page, 9, 0) <= 0)
        return false;
    *entry = page[0];
    return true;
}

// The cells of the list's export with its first options (voltage; Max,
// Avg, Min; orders 0 to 30): the time, the phase letter and 93 numbers.
qint64 bareLoop(const QString &path, const QString &dataPart, const QStringList &header)
{
    QFile f(dataPart);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = f.readAll();
    const int n = bytes.size() / int(sizeof(HarmonicRecord));
    BareWorkbook book(path, header);
    static const char *const letters[4] = {"A", "B", "C", "N"};
    for (int i = 0; i < n; ++i) {
        HarmonicRecord r;
        std::memcpy(&r, bytes.constData() + qint64(i) * sizeof r, sizeof r);
        const QByteArray time = recordTimeText(r.time).toLatin1();
        for (int k = 0; k < 4; ++k) {
            book.startRow();
            book.text(0, time.constData());
            book.text(1, letters[k]);
            int col = 2;
            for (int h = 0; h <= 30; ++h) {
                for (int s = 0; s < 3; ++s) {
                    float v;
                    std::memcpy(&v, r.body + s * kBlock + 12 + 1252 * k + 4 * h, 4);
                    book.number(col++, listCellValue(v));
                }
            }
        }
    }
    return book.close();
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString small = dir.filePath("small") + "/", big = dir.filePath("big") + "/";
    constexpr int kBig = 20000;
    QElapsedTimer t;
    t.start();
    FILE_INFO smallFile, bigFile;
    if (!makeStore(small, 600, &smallFile) || !makeStore(big, kBig, &bigFile))
        return 1;
    std::printf("demo stores: %.1f s\n", t.nsecsElapsed() / 1e9);

    BenchPrompts prompts;
    registerViews();
    MainWindow window;
    window.resize(1400, 1000);
    window.show();

    auto open = [&](const QString &parent, const FILE_INFO &file) {
        storeParentPath = parent;
        return bestOpenTime(window, [&] {
            window.openingFile(file);
            return window.findChild<HarmoTable *>() && window.findChild<HarmoTrends *>() &&
                   window.findChild<HarmoTable2 *>();
        });
    };
    const double openSmall = open(small, smallFile);
    const double openBig = open(big, bigFile);
    if (openSmall <= 0 || openBig <= 0)
        return 1;
    std::printf("open the three views, 600 records: %.3f s\n", openSmall);
    std::printf("open the three views, %d records: %.3f s\n", kBig, openBig);
    std::printf("open ratio (big / small, at most 1.5): %.2f\n", openBig / openSmall);

    // Draw all data on the big file.
    storeParentPath = big;
    window.openingFile(bigFile);
    HarmoTrends *trends = window.findChild<HarmoTrends *>();
    if (!trends)
        return 1;
    QApplication::processEvents();
    int curves = 0;
    for (int p = 0; p < trends->chart()->plotCount(); ++p)
        curves += trends->chart()->curveCount(p);
    resetPeak();
    const double before = statusKb("VmRSS") / 1024.0;
    t.start();
    trends->drawAllData();
    const double drawSeconds = t.nsecsElapsed() / 1e9;
    QApplication::processEvents(); // a replot of every curve
    const double peak = peakMb();
    const int drawn = int(trends->chart()->curve(0, 0)->dataSize());
    const double samplesMb = 2.0 * drawn * curves * 8 / (1024.0 * 1024.0);
    const double bound = samplesMb + 100;
    std::printf("draw all data: %d records x %d curves in %.2f s (%s)\n", drawn, curves, drawSeconds,
                qPrintable(prompts.said.last()));
    std::printf(
        "peak memory: %.0f MB before draw-all, %.0f MB peak; added %.1f MB, bound 2 x %.1f + 100 = %.1f MB\n",
        before, peak, peak - before, samplesMb / 2, bound);
    std::printf("memory ratio (added / bound, at most 1): %.3f\n", (peak - before) / bound);
    if (drawn != kBig)
        return 1;
    closeAllViews(window);

    // The all-pages export of the big file against a bare loop writing the same cells.
    auto *list = new HarmoTable(&window, bigFile);
    const QStringList header = headerTexts(list->tableModel());
    const int failed = compareAllPagesExport(list, dir.path(), prompts, [&](const QString &path) {
        return bareLoop(path, dataPartPath(big, bigFile, 0), header);
    });
    delete list;
    return failed;
}
