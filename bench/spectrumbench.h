#pragma once
// The benchmark of a spectrum family's three views (harmonics,
// interharmonics) on demo stores of 600 and of 50,000 records (wiring family
// 2), in one run:
// - opening the three views of the big file against the small one (at most 1.5);
// - the peak memory that draw-all adds on the big file against 1.5 x the drawn
//   samples as doubles (records x curves x 8 bytes) + 100 MB (at most 1);
// - last line, ratio: bare libxlsxwriter loop time / our all-pages export
//   time for the same cells (at least 0.7).

#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/viewdispatch.h"
#include "bench/demobench.h"
#include "bench/procmemory.h"
#include "bench/viewbench.h"
#include "framework/settings.h"
#include "store/records.h"
#include "views/common/listcellvalue.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/common/trendchart.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <functional>
#include <qwt_plot_curve.h>

namespace spectrumbench {

constexpr int kBig = 50000; // the most records a spectrum file holds

inline bool makeStore(const QString &folder, int kind, int records, FILE_INFO *entry)
{
    demo::Options o;
    o.parentFolder = folder;
    o.durationSeconds = 600;
    o.vahRecords = 600;
    o.spectrumRecords = records;
    return makeDemoStore(o, kind, entry);
}

// The cells of the list's export with its first options (voltage; Max, Avg,
// Min; orders 0 to 30) for the four phases of family 2: the time, the letter
// and 93 numbers, the number of order h of statistic s and phase k at
// `offset(s, k, h)` of the record.
template <class R>
qint64 bareLoop(const QString &path, const QString &dataPart, const QStringList &header,
                const std::function<int(int s, int k, int h)> &offset)
{
    QFile f(dataPart);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = f.readAll();
    const int n = bytes.size() / int(sizeof(R));
    BareWorkbook book(path, header);
    static const char *const letters[4] = {"A", "B", "C", "N"};
    for (int i = 0; i < n; ++i) {
        R r;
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
                    std::memcpy(&v, r.body + offset(s, k, h), 4);
                    book.number(col++, listCellValue(v));
                }
            }
        }
    }
    return book.close();
}

template <class R, class List, class Browser, class Trends>
int run(int argc, char **argv, int kind, const std::function<int(int s, int k, int h)> &offset)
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
    if (!makeStore(small, kind, 600, &smallFile) || !makeStore(big, kind, kBig, &bigFile))
        return 1;
    std::printf("demo stores: %.1f s\n", t.nsecsElapsed() / 1e9);

    BenchPrompts prompts;
    registerViews();
    keepFreedHeap();
    MainWindow window;
    window.resize(1400, 1000);
    window.show();

    auto open = [&](const QString &parent, const FILE_INFO &file) {
        storeParentPath = parent;
        return bestOpenTime(window, [&] {
            window.openingFile(file);
            return window.findChild<List *>() && window.findChild<Trends *>() &&
                   window.findChild<Browser *>();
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
    Trends *trends = window.findChild<Trends *>();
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
    const double samplesMb = double(drawn) * curves * 8 / (1024.0 * 1024.0);
    const double bound = 1.5 * samplesMb + 100;
    std::printf("draw all data: %d records x %d curves in %.2f s (%s)\n", drawn, curves, drawSeconds,
                qPrintable(prompts.said.last()));
    std::printf(
        "peak memory: %.0f MB before draw-all, %.0f MB peak; added %.1f MB, bound 1.5 x %.1f + 100 = %.1f MB\n",
        before, peak, peak - before, samplesMb, bound);
    std::printf("memory ratio (added / bound, at most 1): %.3f\n", (peak - before) / bound);
    if (drawn != kBig)
        return 1;
    closeAllViews(window);

    // The all-pages export of the big file against a bare loop writing the same cells.
    auto *list = new List(&window, bigFile);
    const QStringList header = headerTexts(list->tableModel());
    const int failed = compareAllPagesExport(list, dir.path(), prompts, [&](const QString &path) {
        return bareLoop<R>(path, dataPartPath(big, bigFile, 0), header, offset);
    });
    delete list;
    return failed;
}

} // namespace spectrumbench
