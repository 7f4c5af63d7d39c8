#pragma once
// What the view benchmarks share: emptying the main window between runs,
// timing key presses that move the pick of a trend chart, every plot synced,
// prompts answered without a display, and a list's all-pages export timed
// against a bare libxlsxwriter loop writing the same cells.

#include "app/mainwindow.h"
#include "framework/plot/canvaspicker.h"
#include "framework/settings.h"
#include "framework/subwindow.h"
#include "framework/uiprompt.h"
#include "store/records.h"
#include "store/storelists.h"
#include "tools/demostore.h"
#include "views/common/cachedtrendcurve.h"
#include "views/common/trendchart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <vector>
#include <xlsxwriter.h>

inline void closeAllViews(MainWindow &w)
{
    w.findChild<QMdiArea *>()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Opens `file` of the store under `parent` on an emptied main window and
// maximizes its view of class V; null when none came.
template <class V> V *openViewMaximized(MainWindow &w, const QString &parent, const FILE_INFO &file)
{
    closeAllViews(w);
    storeParentPath = parent;
    w.openingFile(file);
    V *view = w.findChild<V *>();
    if (!view)
        return nullptr;
    view->parentWidget()->showMaximized();
    QApplication::processEvents();
    return view;
}

// Seconds per key press on the chart's first plot after a pick just left of
// its first sample (a page's samples may lie closer than a pixel, and the
// first need not sit at the canvas's edge); -1 when not every plot the
// chart shows followed the presses.
inline double timeKeyPresses(TrendChart *chart, int presses = 40)
{
    QwtPlot *plot = chart->plot(0);
    QWidget *canvas = plot->canvas();
    const QwtPlotCurve *first = chart->curve(0, 0);
    const double x = first->dataSize() > 0 ? plot->transform(QwtPlot::xBottom, first->sample(0).x()) - 1 : 2;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(std::max(x, 0.0), canvas->height() / 2),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &press);
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < presses; ++i) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(canvas, &key);
        QApplication::processEvents();
    }
    const double seconds = t.nsecsElapsed() / 1e9 / presses;
    for (int p = 0; p < chart->plotCount(); ++p)
        if (!chart->plot(p)->isHidden() && !chart->picker(p)->isSelectedPoint(presses))
            return -1;
    return seconds;
}

// Seconds per key press on the page `chart` shows, its curves drawn as long
// curves are (a kept picture): the press after draw-all is compared with
// one that draws the same way.
inline double timePagePresses(TrendChart *chart, int presses)
{
    CachedTrendCurve::setCachedFrom(1);
    const double seconds = timeKeyPresses(chart, presses);
    CachedTrendCurve::setCachedFrom(CachedTrendCurve::kCachedFrom);
    return seconds;
}

// The doubles the chart's curves hold: each curve's y samples and one x
// vector (the curves share it).
inline double drawnSampleMb(const TrendChart *chart)
{
    qint64 doubles = 0, times = 0;
    for (int p = 0; p < chart->plotCount(); ++p)
        for (int c = 0; c < chart->curveCount(p); ++c) {
            doubles += qint64(chart->curve(p, c)->dataSize());
            times = std::max<qint64>(times, qint64(chart->curve(p, c)->dataSize()));
        }
    return double(doubles + times) * 8 / (1024 * 1024);
}

// Replaces the file at `path` with `count` synthetic records of `size`
// bytes: `floats` float32 values from offset 0 and a time stamp (one second
// apart) at `timeOffset`.
inline bool writeSyntheticRecords(const QString &path, int count, int size, int floats, int timeOffset)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    std::vector<char> chunk(size_t(600) * size_t(size), 0);
    for (int i = 0; i < count; i += 600) {
        const int n = std::min(600, count - i);
        for (int k = 0; k < n; ++k) {
            char *r = chunk.data() + size_t(k) * size_t(size);
            for (int v = 0; v < floats; ++v) {
                const float value = 220.0f + float((i + k) % 97) * 0.25f + float(v);
                std::memcpy(r + 4 * v, &value, 4);
            }
            const int s = (i + k) % 86400;
            const uint8_t stamp[6] = {0x24,
                                      0x03,
                                      0x05,
                                      uint8_t(intToBcd(uint32_t(s / 3600))),
                                      uint8_t(intToBcd(uint32_t(s / 60 % 60))),
                                      uint8_t(intToBcd(uint32_t(s % 60)))};
            std::memcpy(r + timeOffset, stamp, 6);
            const uint16_t ms = uint16_t((i + k) % 1000);
            std::memcpy(r + timeOffset + 6, &ms, 2);
        }
        if (f.write(chunk.data(), qint64(n) * size) != qint64(n) * size)
            return false;
    }
    return true;
}

// A demo store whose first file of `kind` has its data part `part` replaced
// by `count` synthetic records (writeSyntheticRecords).
inline bool makeSyntheticStore(const QString &folder, int kind, int part, int count, int size, int floats,
                               int timeOffset, FILE_INFO *entry)
{
    demo::Options o;
    o.parentFolder = folder;
    o.durationSeconds = 600;
    if (!demo::generateDemoStore(o))
        return false;
    FILE_INFO page[40];
    if (readTypeListPage(folder, page, kind, 0) <= 0)
        return false;
    *entry = page[0];
    return writeSyntheticRecords(dataPartPath(folder, *entry, uint32_t(part)), count, size, floats, timeOffset);
}

// Best of three runs of `open` (which opens views of a file and says whether
// they all came), each on an empty main window, in seconds; -1 on a failure.
inline double bestOpenTime(MainWindow &w, const std::function<bool()> &open)
{
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        closeAllViews(w);
        QElapsedTimer t;
        t.start();
        const bool opened = open();
        best = std::min(best, t.nsecsElapsed() / 1e9);
        if (!opened)
            return -1;
    }
    closeAllViews(w);
    return best;
}

// The bare reference of an all-pages export: a constant-memory workbook
// written cell by cell, the header repeated on each new sheet as the export
// does once a sheet is full.
class BareWorkbook
{
public:
    BareWorkbook(const QString &path, const QStringList &header)
    {
        lxw_workbook_options options = {};
        options.constant_memory = LXW_TRUE;
        options.use_zip64 = LXW_TRUE;
        wb = workbook_new_opt(QFile::encodeName(path).constData(), &options);
        for (const QString &h : header)
            head << h.toUtf8();
    }
    // The next row (on a new sheet past a sheet's last row).
    void startRow()
    {
        if (row + 1 >= kSheetRows || !ws) {
            ws = workbook_add_worksheet(wb, nullptr);
            for (int c = 0; c < head.size(); ++c)
                worksheet_write_string(ws, 0, lxw_col_t(c), head[c].constData(), nullptr);
            row = 0;
        }
        ++row;
        ++rows;
    }
    void text(int column, const char *s) { worksheet_write_string(ws, row, lxw_col_t(column), s, nullptr); }
    void number(int column, double v) { worksheet_write_number(ws, row, lxw_col_t(column), v, nullptr); }
    // The rows written, or -1 when the workbook could not be saved.
    qint64 close() { return workbook_close(wb) == LXW_NO_ERROR ? rows : -1; }

private:
    static constexpr lxw_row_t kSheetRows = 1048576;
    lxw_workbook *wb = nullptr;
    lxw_worksheet *ws = nullptr;
    QList<QByteArray> head;
    lxw_row_t row = 0;
    qint64 rows = 0;
};

// Answers every prompt, a file dialog with `savePath`, and keeps what was said.
struct BenchPrompts
{
    QString savePath;
    QStringList said;
    ScopedUiPromptHandler scope{[this](const UiPromptRequest &r) {
        said << r.text;
        UiPromptAnswer a;
        if (r.kind == UiPromptRequest::SaveFile)
            a.path = savePath;
        return a;
    }};
};

inline QStringList headerTexts(const QStandardItemModel *model)
{
    QStringList header;
    for (int c = 0; c < model->columnCount(); ++c)
        header << model->headerData(c, Qt::Horizontal).toString();
    return header;
}

// Times `list`'s all-pages export into folder/ours.xlsx, then
// `bareLoop(path)` (the rows it wrote, -1 on failure) into folder/bare.xlsx;
// prints both and ends with "ratio: bare / ours". 0, or 1 on a failure.
template <class BareLoop>
int compareAllPagesExport(SubWindow *list, const QString &folder, BenchPrompts &prompts, BareLoop bareLoop)
{
    prompts.savePath = folder + "/ours.xlsx";
    QElapsedTimer t;
    t.start();
    if (list->exportAllToExcel(nullptr).isEmpty()) {
        std::fprintf(stderr, "export failed: %s\n", qPrintable(prompts.said.join("; ")));
        return 1;
    }
    const double ours = t.nsecsElapsed() / 1e9;
    std::printf("our all-pages export: %.2f s, %lld bytes (%s)\n", ours, QFile(prompts.savePath).size(),
                qPrintable(prompts.said.last().replace('\n', ' ')));
    const QString barePath = folder + "/bare.xlsx";
    t.start();
    const qint64 rows = bareLoop(barePath);
    const double bare = t.nsecsElapsed() / 1e9;
    if (rows < 0)
        return 1;
    std::printf("bare libxlsxwriter loop: %.2f s, %lld rows, %lld bytes\n", bare, rows,
                QFile(barePath).size());
    std::printf("export reaches %.0f%% of the bare loop (at least 70%%)\n", 100 * bare / ours);
    std::printf("ratio: %.3f\n", bare / ours);
    return 0;
}
