// Opening the three voltage, current and frequency views of a file, and
// exporting all its pages, on demo stores of 600 and of 600,000 records
// (wiring family 2).
// First ratio: open time on the big file / open time on the small one.
// Last line, ratio: bare libxlsxwriter loop time / our all-pages export time
// for the same 2,400,000 rows (1.0 = as fast as the bare loop).
#include "app/mainwindow.h"
#include "app/viewdispatch.h"
#include "bench/vahbench.h"
#include "framework/settings.h"
#include "framework/uiprompt.h"
#include "store/records.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/vah/vahtableview.h"
#include "views/vah/vahtableview2.h"
#include "views/vah/vahtrendsview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <xlsxwriter.h>

namespace {
constexpr int kSheetRows = 1048576;

// Best of three openings, in seconds.
double timeOpen(MainWindow &w, const QString &parent, const FILE_INFO &file)
{
    storeParentPath = parent;
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        w.openVahViews(file);
        best = std::min(best, t.nsecsElapsed() / 1e9);
        if (!w.findChild<VAHTableView *>() || !w.findChild<VAHTrendsView *>() ||
            !w.findChild<VAHTableView2 *>())
            return -1;
        closeAllViews(w);
    }
    return best;
}

// The same rows as the list's export with every box checked: the time, the
// phase letter and 21 numbers, the header repeated on each new sheet.
qint64 bareLoop(const QString &path, const QString &dataPart, const QStringList &header)
{
    QFile f(dataPart);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = f.readAll();
    const int n = bytes.size() / int(sizeof(VahRecord));
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    options.use_zip64 = LXW_TRUE;
    lxw_workbook *wb = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    lxw_worksheet *ws = nullptr;
    QList<QByteArray> head;
    for (const QString &h : header)
        head << h.toUtf8();
    static const char *const letters[4] = {"A", "B", "C", "N"};
    static const int fields[7] = {0, 2, 3, -1, 1, 4, 5};
    lxw_row_t row = kSheetRows;
    qint64 rows = 0;
    for (int i = 0; i < n; ++i) {
        VahRecord r;
        std::memcpy(&r, bytes.constData() + qint64(i) * sizeof r, sizeof r);
        const QByteArray time = recordTimeText(r.time).toLatin1();
        for (int p = 0; p < 4; ++p) {
            if (row >= kSheetRows) {
                ws = workbook_add_worksheet(wb, nullptr);
                for (int c = 0; c < head.size(); ++c)
                    worksheet_write_string(ws, 0, lxw_col_t(c), head[c].constData(), nullptr);
                row = 1;
            }
            worksheet_write_string(ws, row, 0, time.constData(), nullptr);
            worksheet_write_string(ws, row, 1, letters[p], nullptr);
            int col = 2;
            for (int f : fields) {
                for (int s = 0; s < 3; ++s) {
                    const int offset = s * 112 + (f < 0 ? 0 : 4 + 24 * p + 4 * f);
                    float v;
                    std::memcpy(&v, r.body + offset, 4);
                    worksheet_write_number(ws, row, lxw_col_t(col++),
                                           double(float(std::round(v * 1e4) / 1e4)), nullptr);
                }
            }
            ++row;
            ++rows;
        }
    }
    return workbook_close(wb) == LXW_NO_ERROR ? rows : -1;
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString small = dir.filePath("small") + "/", big = dir.filePath("big") + "/";
    QElapsedTimer t;
    t.start();
    FILE_INFO smallFile, bigFile;
    if (!makeVahDemoStore(small, 600, &smallFile) || !makeVahDemoStore(big, 600000, &bigFile))
        return 1;
    std::printf("demo stores: %.1f s\n", t.nsecsElapsed() / 1e9);

    QString savePath;
    QStringList said;
    ScopedUiPromptHandler prompts([&](const UiPromptRequest &r) {
        said << r.text;
        UiPromptAnswer a;
        if (r.kind == UiPromptRequest::SaveFile)
            a.path = savePath;
        return a;
    });
    registerViews();
    MainWindow window;
    window.resize(1280, 900);

    const double openSmall = timeOpen(window, small, smallFile);
    const double openBig = timeOpen(window, big, bigFile);
    if (openSmall <= 0 || openBig <= 0)
        return 1;
    std::printf("open views, 600 records: %.3f s\n", openSmall);
    std::printf("open views, 600000 records: %.3f s\n", openBig);
    std::printf("open ratio (big / small, at most 1.5): %.2f\n", openBig / openSmall);

    storeParentPath = big;
    auto *list = new VAHTableView(&window, bigFile);
    QStringList header;
    for (int c = 0; c < list->tableModel()->columnCount(); ++c)
        header << list->tableModel()->headerData(c, Qt::Horizontal).toString();
    savePath = dir.filePath("ours.xlsx");
    t.start();
    if (list->exportAllToExcel(nullptr).isEmpty()) {
        std::fprintf(stderr, "export failed: %s\n", qPrintable(said.join("; ")));
        return 1;
    }
    const double ours = t.nsecsElapsed() / 1e9;
    std::printf("our all-pages export: %.2f s, %lld bytes (%s)\n", ours, QFile(savePath).size(),
                qPrintable(said.last().replace('\n', ' ')));
    delete list;

    t.start();
    const qint64 rows = bareLoop(dir.filePath("bare.xlsx"), dataPartPath(big, bigFile, 0), header);
    const double bare = t.nsecsElapsed() / 1e9;
    if (rows < 0)
        return 1;
    std::printf("bare libxlsxwriter loop: %.2f s, %lld rows, %lld bytes\n", bare, rows,
                QFile(dir.filePath("bare.xlsx")).size());
    std::printf("export reaches %.0f%% of the bare loop (at least 70%%)\n", 100 * bare / ours);
    std::printf("ratio: %.3f\n", bare / ours);
    return 0;
}
