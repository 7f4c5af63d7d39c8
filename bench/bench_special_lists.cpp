// The CT-ratio and DC-charger lists on files of 600 and of 600,000 records:
// opening each list, and exporting all pages of the big CT-ratio file.
// Last line, ratio: bare libxlsxwriter loop time / our all-pages export time
// for the same cells (1.0 = as fast as the bare loop; at least 0.7).
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/viewdispatch.h"
#include "bench/viewbench.h"
#include "framework/settings.h"
#include "framework/uiprompt.h"
#include "store/records.h"
#include "store/storelists.h"
#include "tools/demostore.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/special/ctbbtable.h"
#include "views/special/directcurrenttable.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>
#include <xlsxwriter.h>

namespace {
// Best of three openings through the window's own openingFile, in seconds. V is the view class the
// file is expected to open; if no such child exists afterwards the result is -1. Closing the views
// happens before the timer starts, so tearing down the previous list is not counted.
// storeParentPath stays on the given folder after the return.
template <class V> double timeOpen(MainWindow &w, const QString &parent, const FILE_INFO &file)
{
    storeParentPath = parent;
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        closeAllViews(w);
        QElapsedTimer t;
        t.start();
        w.openingFile(file);
        best = std::min(best, t.nsecsElapsed() / 1e9);
        if (!w.findChild<V *>())
            return -1;
    }
    closeAllViews(w);
    return best;
}

// The cells of the list's export: the time, the first value as its text and
// 12 numbers, the header on row 1.
qint64 bareLoop(const QString &path, const QString &dataPart, const QStringList &header)
{
    QFile f(dataPart);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = f.readAll();
    // Integer division drops an incomplete record at the end of the file. An empty file gives 0
    // rows, which main treats as a failure.
    const int n = bytes.size() / int(sizeof(CTRatioRecord));
    lxw_workbook_options options = {};
    // In constant-memory mode libxlsxwriter flushes a row once a later one is begun, so cells must
    // be written in ascending row order, as the loops below do. Zip64 lifts the size limits of the
    // plain zip format.
    options.constant_memory = LXW_TRUE;
    options.use_zip64 = LXW_TRUE;
    lxw_workbook *wb = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
    for (int c = 0; c < header.size(); ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), header[c].toUtf8().constData(), nullptr);
    // Maps the value columns to the floats in the record body: value 6 is moved to the end and 7
    // to 12 each move up one. For example c = 6 reads value 7 at byte 28 for column 7, and c = 12
    // reads value 6 at byte 24 for column 13. The highest index, 12, needs a body of at least 52
    // bytes.
    static const int order[13] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 6};
    for (int i = 0; i < n; ++i) {
        CTRatioRecord r;
        std::memcpy(&r, bytes.constData() + qint64(i) * sizeof r, sizeof r);
        // Row 0 holds the header, so record i goes to row i + 1. The 600,000 records plus header
        // fit into one sheet, whose limit is 1,048,576 rows.
        const lxw_row_t row = lxw_row_t(i + 1);
        worksheet_write_string(ws, row, 0, recordTimeText(r.time).toLatin1().constData(), nullptr);
        for (int c = 0; c < 13; ++c) {
            float v;
            std::memcpy(&v, r.body + 4 * order[c], 4);
            if (c == 0)
                worksheet_write_string(ws, row, 1, fixedText(double(v), 4).toLatin1().constData(), nullptr);
            else
                worksheet_write_number(ws, row, lxw_col_t(c + 1), double(float(std::round(v * 1e4) / 1e4)),
                                       nullptr);
        }
    }
    // Closing is what assembles the file and frees the workbook, so it belongs to the measured
    // time, and a write error may only surface here.
    return workbook_close(wb) == LXW_NO_ERROR ? n : -1;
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
    // Gives the same path, with its closing slash, whenever a name is repeated, so stores are
    // created and later opened under identical folders.
    const auto folder = [&](const char *name) { return dir.filePath(name) + "/"; };
    FILE_INFO ctSmall, ctBig, dcSmall, dcBig;
    if (!makeSyntheticStore(folder("ct-small"), 26, 0, 600, 60, 13, 52, &ctSmall) ||
        !makeSyntheticStore(folder("ct-big"), 26, 0, 600000, 60, 13, 52, &ctBig) ||
        !makeSyntheticStore(folder("dc-small"), 25, 1, 600, 196, 18, 180, &dcSmall) ||
        !makeSyntheticStore(folder("dc-big"), 25, 1, 600000, 196, 18, 180, &dcBig))
        return 1;
    // The handler reads this by reference and returns it for every prompt. It is empty while the
    // lists are opened and gets the target file just before the export.
    QString savePath;
    QStringList said;
    ScopedUiPromptHandler prompts([&](const UiPromptRequest &r) {
        said << r.text;
        UiPromptAnswer a;
        a.path = savePath;
        return a;
    });
    registerViews();
    keepFreedHeap();
    MainWindow window;
    window.resize(1400, 1000);
    window.show();

    const double ctOpenSmall = timeOpen<CTBBTable>(window, folder("ct-small"), ctSmall);
    const double ctOpenBig = timeOpen<CTBBTable>(window, folder("ct-big"), ctBig);
    const double dcOpenSmall = timeOpen<DirectCurrentTable>(window, folder("dc-small"), dcSmall);
    const double dcOpenBig = timeOpen<DirectCurrentTable>(window, folder("dc-big"), dcBig);
    // Catches the -1 of a missing view before any ratio is formed from it.
    if (ctOpenSmall <= 0 || ctOpenBig <= 0 || dcOpenSmall <= 0 || dcOpenBig <= 0)
        return 1;
    std::printf("CT-ratio list open: %.3f s (600), %.3f s (600,000), ratio %.2f (at most 1.5)\n", ctOpenSmall,
                ctOpenBig, ctOpenBig / ctOpenSmall);
    std::printf("DC-charger list open: %.3f s (600), %.3f s (600,000), ratio %.2f (at most 1.5)\n",
                dcOpenSmall, dcOpenBig, dcOpenBig / dcOpenSmall);

    // The last timing left storeParentPath on the big DC-charger store, so it has to point back to
    // the CT-ratio store before the file is opened again.
    storeParentPath = folder("ct-big");
    window.openingFile(ctBig);
    CTBBTable *list = window.findChild<CTBBTable *>();
    savePath = dir.filePath("ours.xlsx");
    QElapsedTimer t;
    t.start();
    // The returned path names the written file; an empty one counts as failure. Unlike the
    // openings, the export and the bare loop are each timed once.
    const QString written = list->exportAllToExcel(nullptr);
    const double ours = t.nsecsElapsed() / 1e9;
    if (written.isEmpty())
        return 1;
    // The header is taken from the list's model, outside both timings, so the bare file gets the
    // list's own column titles.
    QStringList header;
    for (int c = 0; c < list->tableModel()->columnCount(); ++c)
        header << list->tableModel()->headerData(c, Qt::Horizontal).toString();
    // From here the clock covers the whole bare loop: reading the data part, formatting the cells
    // and closing the workbook.
    t.restart();
    const qint64 rows = bareLoop(dir.filePath("bare.xlsx"), dataPartPath(folder("ct-big"), ctBig, 0), header);
    const double bare = t.nsecsElapsed() / 1e9;
    if (rows <= 0)
        return 1;
    std::printf("our all-pages export: %.2f s, %lld bytes (%s)\n", ours, (long long)QFile(written).size(),
                qPrintable(said.join("; ")));
    std::printf("bare libxlsxwriter loop: %.2f s, %lld rows, %lld bytes\n", bare, (long long)rows,
                (long long)QFile(dir.filePath("bare.xlsx")).size());
    // Bare time over ours: 6 s against 8 s gives 0.750. The value is printed and not checked, so a
    // low ratio still exits with 0.
    std::printf("ratio: %.3f\n", bare / ours);
    return 0;
}
