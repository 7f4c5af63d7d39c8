// The unbalance list and trend chart on demo stores of 600, 100,000 and
// 600,000 records (wiring family 2), in one run:
// - opening both views of the big file against the small one (at most 1.5x);
// - after "draw all data" on the big file, one key press moving all 42
//   synced pickers against the same press on the first page, drawn as long curves are (at most 3x),
//   with the peak memory against 2x the drawn samples as doubles + 100 MB;
// - last line, ratio: a bare libxlsxwriter loop writing the same cells /
//   our all-pages export of the 100,000-record file (at least 0.7).
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/viewdispatch.h"
#include "bench/procmemory.h"
#include "bench/vahbench.h"
#include "framework/settings.h"
#include "framework/uiprompt.h"
#include "store/filekind.h"
#include "store/records.h"
#include "store/storelists.h"
#include "tools/demostore.h"
#include "views/common/recordtime.h"
#include "views/common/wiringfamily.h"
#include "views/unbalance/unbalancecolumns.h"
#include "views/unbalance/unbalancedisplayoptionsdialog.h"
#include "views/unbalance/unbalancetable.h"
#include "views/unbalance/unbalancetrends.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <qwt_plot_curve.h>
#include <xlsxwriter.h>

namespace {
constexpr int kPresses = 40;

bool makeUnbalanceDemoStore(const QString &folder, int records, FILE_INFO *entry)
{
    demo::Options o;
    o.parentFolder = folder;
    o.durationSeconds = 600;
    o.unbalanceRecords = records;
    return makeDemoStore(o, int(FileKind::Unbalance), entry);
}

// One opening of the list and the trend chart, in seconds; -1 when a view is missing.
double timeOpen(MainWindow &w, const QString &parent, const FILE_INFO &file)
{
    storeParentPath = parent;
    QElapsedTimer t;
    t.start();
    w.openingFile(file);
    const double seconds = t.nsecsElapsed() / 1e9;
    const bool built = w.findChild<UnbalanceTable *>() && w.findChild<UnbalanceTrends *>();
    closeAllViews(w);
    return built ? seconds : -1;
}

// The cells of the list's export with the options as the dialog starts: the
// time, the phase letter and, per column, the byte offset of its float in the
// record and its decimals (offset -1: "------"), the header repeated on each
// new sheet.
qint64 bareLoop(const QString &path, const QString &dataPart, const QStringList &header)
{
    QFile f(dataPart);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = f.readAll();
    const int n = bytes.size() / int(sizeof(UnbalanceRecord));
    UnbalanceDisplayOptionsDialog options;
    const UnbalanceListLayout layout = unbalanceListLayout(options.options(), &kWiringFamilies[0], true);
    struct Cell
    {
        int offset;
        double scale;
    };
    QVector<Cell> cells[4];
    for (int p = 0; p < 4; ++p) {
        for (const UnbalanceCell &c : layout.cells) {
            const UnbalanceListGroup &g = kUnbalanceListGroups[c.group];
            const int q = g.angles ? g.q[c.part] : g.q[p];
            const int stat = g.angles ? 1 : c.part;
            cells[p].append({q == kNoValue ? -1 : 172 * stat + 4 * q, g.angles ? 10.0 : 1e4});
        }
    }
    BareWorkbook book(path, header);
    static const char *const letters[4] = {"A", "B", "C", "N"};
    for (int i = 0; i < n; ++i) {
        UnbalanceRecord r;
        std::memcpy(&r, bytes.constData() + qint64(i) * sizeof r, sizeof r);
        const QByteArray time = recordTimeText(r.time).toLatin1();
        for (int p = 0; p < 4; ++p) {
            book.startRow();
            book.text(0, time.constData());
            book.text(1, letters[p]);
            book.number(2, 0.0); // the index item
            int col = 3;
            for (const Cell &c : cells[p]) {
                if (c.offset < 0) {
                    book.text(col++, "------");
                    continue;
                }
                float v;
                std::memcpy(&v, r.body + c.offset, 4);
                book.number(col++, double(float(std::round(v * c.scale) / c.scale)));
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
    // The program keeps its files (parentPath.dat) in the working folder.
    QDir::setCurrent(dir.path());
    const QString small = dir.filePath("small") + "/", mid = dir.filePath("mid") + "/",
                  big = dir.filePath("big") + "/";
    QElapsedTimer t;
    t.start();
    FILE_INFO smallFile, midFile, bigFile;
    if (!makeUnbalanceDemoStore(small, 600, &smallFile) || !makeUnbalanceDemoStore(mid, 100000, &midFile) ||
        !makeUnbalanceDemoStore(big, 600000, &bigFile))
        return 1;
    std::printf("demo stores: %.1f s\n", t.nsecsElapsed() / 1e9);

    BenchPrompts prompts;
    const QStringList &said = prompts.said;
    registerViews();
    keepFreedHeap();
    MainWindow window;
    window.resize(1400, 1000);
    window.show();

    // Opening: the best of five of each, taken in turns.
    double openSmall = 1e9, openBig = 1e9;
    for (int i = 0; i < 5; ++i) {
        openSmall = std::min(openSmall, timeOpen(window, small, smallFile));
        openBig = std::min(openBig, timeOpen(window, big, bigFile));
    }
    if (openSmall <= 0 || openBig <= 0)
        return 1;
    std::printf("open both views, 600 records: %.3f s\n", openSmall);
    std::printf("open both views, 600000 records: %.3f s\n", openBig);
    std::printf("open ratio (big / small, at most 1.5): %.2f\n", openBig / openSmall);

    // A key press after draw-all.
    // Against a press on the big file's first page, drawn as long curves are.
    UnbalanceTrends *view = openViewMaximized<UnbalanceTrends>(window, big, bigFile);
    const double onePage = view ? timePagePresses(view->chart(), kPresses) : -1;
    if (!view || onePage <= 0)
        return 1;
    view->firstPage();
    resetPeak();
    t.start();
    view->drawAllData();
    const double drawSeconds = t.nsecsElapsed() / 1e9;
    QApplication::processEvents();
    const double allData = timeKeyPresses(view->chart(), kPresses);
    const double peak = peakMb();
    if (allData <= 0)
        return 1;
    const qint64 records = qint64(view->chart()->curve(0, 0)->dataSize());
    const double samplesMb = drawnSampleMb(view->chart());
    std::printf("draw all data: %lld records in %.2f s (%s)\n", records, drawSeconds,
                qPrintable(said.last()));
    std::printf("key press, first page, 42 plots synced: %.2f ms\n", onePage * 1e3);
    std::printf("key press, all records, 42 plots synced: %.2f ms\n", allData * 1e3);
    std::printf("pick ratio (all records / first page, at most 3): %.2f\n", allData / onePage);
    std::printf("peak memory after draw-all: %.0f MB; bound 1.5 x %.0f MB of samples + 100 MB = %.0f MB\n",
                peak, samplesMb, 1.5 * samplesMb + 100);
    closeAllViews(window);

    // The all-pages export.
    storeParentPath = mid;
    auto *list = new UnbalanceTable(&window, midFile);
    const QStringList header =
        unbalanceListLayout(list->displayOptions()->options(), &kWiringFamilies[0], true).headers;
    const int compared = compareAllPagesExport(list, dir.path(), prompts, [&](const QString &path) {
        return bareLoop(path, dataPartPath(mid, midFile, 0), header);
    });
    delete list;
    return compared;
}
