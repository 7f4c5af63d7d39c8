// Opening the three voltage, current and frequency views of a file, and
// exporting all its pages, on demo stores of 600 and of 600,000 records
// (wiring family 2).
// First ratio: open time on the big file / open time on the small one.
// Last line, ratio: bare libxlsxwriter loop time / our all-pages export time
// for the same 2,400,000 rows (1.0 = as fast as the bare loop).
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/viewdispatch.h"
#include "bench/vahbench.h"
#include "framework/settings.h"
#include "framework/uiprompt.h"
#include "store/records.h"
#include "views/common/listcellvalue.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/vah/vahtableview.h"
#include "views/vah/vahtableview2.h"
#include "views/vah/vahtrendsview.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

namespace {
// The same rows as the list's export with every box checked: the time, the
// phase letter and 21 numbers, the header repeated on each new sheet.
qint64 bareLoop(const QString &path, const QString &dataPart, const QStringList &header)
{
    QFile f(dataPart);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = f.readAll();
    const int n = bytes.size() / int(sizeof(VahRecord));
    BareWorkbook book(path, header);
    static const char *const letters[4] = {"A", "B", "C", "N"};
    static const int fields[7] = {0, 2, 3, -1, 1, 4, 5};
    for (int i = 0; i < n; ++i) {
        VahRecord r;
        std::memcpy(&r, bytes.constData() + qint64(i) * sizeof r, sizeof r);
        const QByteArray time = recordTimeText(r.time).toLatin1();
        for (int p = 0; p < 4; ++p) {
            book.startRow();
            book.text(0, time.constData());
            book.text(1, letters[p]);
            int col = 2;
            for (int f : fields) {
                for (int s = 0; s < 3; ++s) {
                    const int offset = s * 112 + (f < 0 ? 0 : 4 + 24 * p + 4 * f);
                    float v;
                    std::memcpy(&v, r.body + offset, 4);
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
    // The program keeps its files (parentPath.dat) in the working folder.
    QDir::setCurrent(dir.path());
    const QString small = dir.filePath("small") + "/", big = dir.filePath("big") + "/";
    QElapsedTimer t;
    t.start();
    FILE_INFO smallFile, bigFile;
    if (!makeVahDemoStore(small, 600, &smallFile) || !makeVahDemoStore(big, 600000, &bigFile))
        return 1;
    std::printf("demo stores: %.1f s\n", t.nsecsElapsed() / 1e9);

    BenchPrompts prompts;
    registerViews();
    keepFreedHeap();
    MainWindow window;
    window.resize(1280, 900);

    auto open = [&](const QString &parent, const FILE_INFO &file) {
        storeParentPath = parent;
        return bestOpenTime(window, [&] {
            window.openVahViews(file);
            return window.findChild<VAHTableView *>() && window.findChild<VAHTrendsView *>() &&
                   window.findChild<VAHTableView2 *>();
        });
    };
    const double openSmall = open(small, smallFile);
    const double openBig = open(big, bigFile);
    if (openSmall <= 0 || openBig <= 0)
        return 1;
    std::printf("open views, 600 records: %.3f s\n", openSmall);
    std::printf("open views, 600000 records: %.3f s\n", openBig);
    std::printf("open ratio (big / small, at most 1.5): %.2f\n", openBig / openSmall);

    storeParentPath = big;
    auto *list = new VAHTableView(&window, bigFile);
    const QStringList header = headerTexts(list->tableModel());
    const int failed = compareAllPagesExport(list, dir.path(), prompts, [&](const QString &path) {
        return bareLoop(path, dataPartPath(big, bigFile, 0), header);
    });
    delete list;
    return failed;
}
