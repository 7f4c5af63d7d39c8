// Opening the power and energy list of a file, on demo stores of 600 and of
// 600,000 records, and exporting all pages of a 100,000-record file with
// every column (wiring family 2: four rows of 53 cells per record).
// First ratio: open time on the big file / open time on the small one.
// Last line, ratio: bare libxlsxwriter loop time / our all-pages export time
// for the same 400,000 rows (1.0 = as fast as the bare loop).
#include "app/startup.h"
#include "app/viewdispatch.h"
#include "bench/powerbench.h"
#include "framework/settings.h"
#include "store/records.h"
#include "views/common/listcellvalue.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/power/powerenergytable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

namespace {
// The export's cells with every box checked, read from the bytes at their
// fixed offsets: per record the rows A, B, C and total,
// each the time, the phase and the 17 groups' Max, Avg and Min; the total
// row's RMS voltage and current are the text "------".
qint64 bareLoop(const QString &path, const QString &dataPart, const QStringList &header)
{
    QFile f(dataPart);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = f.readAll();
    const int n = bytes.size() / 808;
    BareWorkbook book(path, header);
    static const char *const phases[4] = {"A", "B", "C", "总"};
    // Slot of each group's A, B, C and total value in a block (-1: "------").
    static const int groups[17][4] = {{0, 2, 4, -1},    {1, 3, 5, -1},    {8, 9, 10, 11},   {12, 13, 14, 15},
                                      {16, 17, 18, 19}, {28, 29, 30, 31}, {20, 21, 22, 23}, {24, 25, 26, 27},
                                      {32, 33, 34, 35}, {36, 37, 38, 39}, {40, 40, 40, 40}, {41, 42, 43, 44},
                                      {57, 58, 59, 60}, {61, 62, 63, 64}, {45, 46, 47, 48}, {49, 50, 51, 52},
                                      {53, 54, 55, 56}};
    for (int i = 0; i < n; ++i) {
        const char *record = bytes.constData() + qint64(i) * 808;
        RecordTimeStamp stamp;
        std::memcpy(&stamp, record + 800, sizeof stamp);
        const QByteArray time = recordTimeText(stamp).toLatin1();
        for (int p = 0; p < 4; ++p) {
            book.startRow();
            book.text(0, time.constData());
            book.text(1, phases[p]);
            int col = 2;
            for (const auto &g : groups)
                for (int s = 0; s < 3; ++s, ++col) {
                    if (g[p] < 0) {
                        book.text(col, "------");
                        continue;
                    }
                    float v;
                    std::memcpy(&v, record + 4 + 264 * s + 4 * g[p], 4);
                    book.number(col, listCellValue(double(v)));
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
    const QString small = dir.filePath("small") + "/", big = dir.filePath("big") + "/",
                  mid = dir.filePath("mid") + "/";
    QElapsedTimer t;
    t.start();
    FILE_INFO smallFile, bigFile, midFile;
    if (!makePowerDemoStore(small, 600, &smallFile) || !makePowerDemoStore(big, 600000, &bigFile) ||
        !makePowerDemoStore(mid, 100000, &midFile))
        return 1;
    std::printf("demo stores: %.1f s\n", t.nsecsElapsed() / 1e9);

    BenchPrompts prompts;
    registerViews();
    keepFreedHeap();
    MainWindow window;
    window.resize(1280, 900);

    // The list alone, as the main window builds it.
    auto open = [&](const QString &parent, const FILE_INFO &file) {
        storeParentPath = parent;
        return bestOpenTime(window, [&] {
            auto *list = new PowerEnergyTable(&window, file);
            const bool shown = list->tableModel()->rowCount() == 2400;
            delete list;
            return shown;
        });
    };
    const double openSmall = open(small, smallFile);
    const double openBig = open(big, bigFile);
    if (openSmall <= 0 || openBig <= 0)
        return 1;
    std::printf("open list, 600 records: %.3f s\n", openSmall);
    std::printf("open list, 600000 records: %.3f s\n", openBig);
    std::printf("open ratio (big / small, at most 1.5): %.2f\n", openBig / openSmall);

    storeParentPath = mid;
    auto *list = new PowerEnergyTable(&window, midFile);
    const QStringList header = headerTexts(list->tableModel());
    const int failed = compareAllPagesExport(list, dir.path(), prompts, [&](const QString &path) {
        return bareLoop(path, dataPartPath(mid, midFile, 0), header);
    });
    delete list;
    return failed;
}
