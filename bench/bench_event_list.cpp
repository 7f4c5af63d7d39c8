// Building the store-wide event list (every event entry of the store, one
// event block or first page of records and one ".SET" read per entry) on demo
// stores of 30 and of 1,000 event entries.
// Last line, ratio: cost per entry at 1,000 entries / cost per entry at 30,
// each without the view's fixed set-up (the list built on a store with no
// event entry) (at most 1.5: no walk that grows with the store for each
// entry). Peak memory while building the large list is printed before it
// (under 300 MB).
#include "app/mainwindow.h"
#include "bench/procmemory.h"
#include "framework/settings.h"
#include "tools/demostore.h"
#include "views/events/eventlist.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

bool makeEventStore(const QString &folder, int entries)
{
    demo::Options o;
    o.parentFolder = folder;
    o.eventEntries = entries;
    demo::Summary s;
    if (!demo::generateDemoStore(o, &s)) {
        std::fprintf(stderr, "demo store: %s\n", qPrintable(s.error));
        return false;
    }
    return s.entries == entries;
}

struct Built
{
    double seconds = 1e9; // best of the runs
    int entries = 0;
    int rows = 0;
};

Built timeList(MainWindow &w, const QString &parent, int runs)
{
    storeParentPath = parent;
    Built b;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        auto *list = new EventList(&w);
        b.seconds = std::min(b.seconds, t.nsecsElapsed() / 1e9);
        b.entries = list->listedEntryCount();
        b.rows = list->tableModel()->rowCount();
        delete list;
    }
    return b;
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
    const QString none = dir.filePath("none") + "/", small = dir.filePath("small") + "/",
                  big = dir.filePath("big") + "/";
    QElapsedTimer t;
    t.start();
    if (!makeEventStore(none, 0) || !makeEventStore(small, 30) || !makeEventStore(big, 1000))
        return 1;
    std::printf("demo stores: %.1f s\n", t.nsecsElapsed() / 1e9);

    MainWindow window;
    window.resize(1280, 900);
    timeList(window, small, 1); // warm up: fonts, pictures, the file cache

    const Built empty = timeList(window, none, 5);
    const Built a = timeList(window, small, 5);
    resetPeak();
    const Built b = timeList(window, big, 3);
    const double peak = peakMb();
    if (empty.entries != 0 || a.entries != 30 || b.entries != 1000)
        return 1;
    // Per entry without the view's fixed cost (its form and plots, an empty store).
    const double perSmall = std::max(a.seconds - empty.seconds, 0.0) / a.entries;
    const double perBig = std::max(b.seconds - empty.seconds, 0.0) / b.entries;
    std::printf("no entries (the view's set-up): %.4f s\n", empty.seconds);
    std::printf("30 entries: %d rows in %.4f s, %.1f us per entry beyond the set-up\n", a.rows, a.seconds,
                perSmall * 1e6);
    std::printf("1000 entries: %d rows in %.4f s, %.1f us per entry beyond the set-up\n", b.rows, b.seconds,
                perBig * 1e6);
    if (perSmall <= 0)
        return 1;
    std::printf("peak memory while building the 1000-entry list: %.1f MB (at most 300)\n", peak);
    std::printf("ratio: %.2f\n", perBig / perSmall);
    return 0;
}
