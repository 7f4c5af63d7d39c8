// Turning 100 pages one after another, as a user does all day, on every
// paged list and trend chart, each on the largest file of its kind in one
// demo store (600,000 records; 50,000 harmonic and interharmonic records,
// their kind's most; 60,000 power-quality summaries). Each turn is a page
// down (back up from the last page) with the window's paint.
// Per view: the mean of the last 10 turns over the mean of the first 10 (at
// most 1.1); a list page against a bare fill of the same texts (those of
// every list table the page fills) into a QStandardItemModel no view shows
// (at most 2); a chart page against one replot of its shown plots (at most
// 1.5). A chart's reference is taken
// after each turn, a list's ten times on the page shown last, after the
// turns.
// ratio: the worst of these over its limit (at most 1).
// A view over a limit is measured again on a fresh view, at most three
// times in all, and counts with its best attempt; every attempt is printed.
// A virtual machine can have phases of ten to twenty turns at 1.3 to 2
// times the usual cost, which slow any work, a fixed loop as much: one that
// falls in the last ten turns reads as growth. A cost that grows with use
// fails every attempt.
// TARN_BENCH_REPAINT set: a list also times a repaint of its table's viewport
// after each turn (outside the turn's time) and prints the mean, with the
// same repaint once the turns are done, repeated, then with cells that draw
// nothing (the table's own share).
// BENCH_TURNS: another number of turns (for a profiler's longer run).
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/subwindowtabwidget.h"
#include "app/viewdispatch.h"
#include "bench/viewbench.h"
#include "framework/settings.h"
#include "store/records.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <qwt_plot.h>

namespace {

const int kTurns = qEnvironmentVariableIsEmpty("BENCH_TURNS") ? 100 : qEnvironmentVariableIntValue("BENCH_TURNS");
constexpr int kReferences = 10;
constexpr int kAttempts = 3;
constexpr int kBig = 600000;

struct ViewCase
{
    const char *name;
    int kind;
    const char *viewClass;
    int part;       // the data part the view pages through
    int recordSize; // of that part
    int perPage;
    bool chart;
};

const ViewCase kCases[] = {
    {"VAH list", 7, "VAHTableView", 0, 352, 600, false},
    {"VAH chart", 7, "VAHTrendsView", 0, 352, 600, true},
    {"dips and swells list", 8, "DipSwellsTable", 0, 112, 600, false},
    {"dips and swells chart", 8, "DipSwellsTrends", 0, 112, 600, true},
    {"harmonic list", 9, "HarmoTable", 0, 15052, 600, false},
    {"harmonic chart", 9, "HarmoTrends", 0, 15052, 600, true},
    {"interharmonic list", 10, "HarmITable", 0, 5116, 600, false},
    {"interharmonic chart", 10, "HarmiTrends", 0, 5116, 600, true},
    {"power list", 11, "PowerEnergyTable", 0, 808, 600, false},
    {"power chart", 11, "PowerEnergyTrends", 0, 808, 600, true},
    {"unbalance list", 12, "UnbalanceTable", 0, 532, 600, false},
    {"unbalance chart", 12, "UnbalanceTrends", 0, 532, 600, true},
    {"flicker list", 13, "FlickerTable", 0, 28, 600, false},
    {"flicker chart", 13, "FlickerTrends", 0, 28, 600, true},
    {"power-quality list", 15, "PQSummaryTableView", 0, 800, 600, false},
    {"power-quality chart", 15, "PQSummaryTrends", 0, 800, 600, true},
    {"frequency list", 15, "FreqTable", 4, 28, 600, false},
    {"frequency chart", 15, "FreqTrends", 4, 28, 600, true},
    {"trigger list", 17, "TriggerTable", 0, 244, 600, false},
    {"trigger chart", 17, "TriggerTrends", 0, 244, 600, true},
    {"waveform list", 18, "WaveTable", 0, 316, 600, false},
    {"waveform chart", 18, "WaveTrends", 0, 316, 600, true},
    {"DC-charger list", 25, "DirectCurrentTable", 1, 196, 600, false},
    {"CT-ratio list", 26, "CTBBTable", 0, 60, 600, false},
};

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

double mean(const std::vector<double> &v, size_t from, size_t n)
{
    return std::accumulate(v.begin() + long(from), v.begin() + long(from + n), 0.0) / double(n);
}

// The view of class `viewClass` of `entry`, opened (a sibling asked for when
// the file does not open it) and maximized; null when none came.
QWidget *openView(MainWindow &w, const FILE_INFO &entry, const QByteArray &viewClass, SubWindow **view)
{
    closeAllViews(w);
    w.openingFile(entry);
    settle();
    QTabWidget *tabs = w.form()->tabWidget;
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (int i = 0; i < tabs->count(); ++i) {
            auto *page = qobject_cast<SubWindowTabWidget *>(tabs->widget(i));
            if (page && page->viewWidget && viewClass == page->viewWidget->metaObject()->className()) {
                tabs->setCurrentIndex(i);
                page->viewWidget->parentWidget()->showMaximized();
                settle();
                *view = page->view;
                return page->viewWidget;
            }
        }
        tabs->setCurrentIndex(0);
        settle();
        w.form()->actionTrends->trigger();
        settle();
    }
    return nullptr;
}

// The list's table: the one with the most rows (a flicker list has three).
QTableView *listTable(QWidget *view)
{
    QTableView *best = nullptr;
    for (QTableView *t : view->findChildren<QTableView *>())
        if (qobject_cast<QStandardItemModel *>(t->model()) && t->isVisible() &&
            (!best || t->model()->rowCount() > best->model()->rowCount()))
            best = t;
    return best;
}

// Seconds to fill a model no view shows with the texts `table` shows.
double bareFill(const QTableView *table)
{
    const QAbstractItemModel *shown = table->model();
    const int rows = shown->rowCount(), columns = shown->columnCount();
    QVector<QString> texts;
    texts.reserve(rows * columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            texts << shown->index(r, c).data().toString();
    QElapsedTimer t;
    t.start();
    QStandardItemModel bare;
    bare.setRowCount(rows);
    bare.setColumnCount(columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            bare.setItem(r, c, new QStandardItem(texts[r * columns + c]));
    return t.nsecsElapsed() / 1e9;
}

// The same for every list table the view shows: a flicker page fills three.
double bareFillAll(const QWidget *view)
{
    double seconds = 0;
    for (const QTableView *t : view->findChildren<QTableView *>())
        if (qobject_cast<QStandardItemModel *>(t->model()) && t->isVisible())
            seconds += bareFill(t);
    return seconds;
}

// A delegate that draws nothing.
class BlankCells : public QAbstractItemDelegate
{
public:
    void paint(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const override {}
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return QSize(); }
};

// Seconds of a repaint of the table's viewport, the mean of a few.
double repaintTime(QTableView *table)
{
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    constexpr int kRepaints = 20;
    for (int i = 0; i < kRepaints; ++i)
        table->viewport()->repaint();
    return t.nsecsElapsed() / 1e9 / kRepaints;
}

// The same with blank cells.
double blankRepaint(QTableView *table)
{
    QAbstractItemDelegate *kept = table->itemDelegate();
    BlankCells blank;
    table->setItemDelegate(&blank);
    const double seconds = repaintTime(table);
    table->setItemDelegate(kept);
    return seconds;
}

// Seconds of one replot of every shown plot of the view, with the paint.
double replotShown(QWidget *view)
{
    QElapsedTimer t;
    t.start();
    for (QwtPlot *p : view->findChildren<QwtPlot *>())
        if (p->isVisible())
            p->replot();
    QApplication::processEvents();
    return t.nsecsElapsed() / 1e9;
}

// With BENCH_PAINTS set: the paint events of each widget (class and object
// name) during the turns of a view, printed per turn after the view's line.
class PaintCounter : public QObject
{
public:
    bool counting = false;
    std::map<QString, int> paints;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A list grid passes its viewport's paint on again, not spontaneous:
        // that is the same paint.
        if (counting && event->type() == QEvent::Paint && event->spontaneous())
            ++paints[QString::fromLatin1(watched->metaObject()->className()) + " " + watched->objectName()];
        return false;
    }
    double commandSeconds = 0; // of the page commands alone, before their paint
    void print(int turns)
    {
        std::printf("    page command %.1f ms of the turn, then per turn the paints of:\n",
                    commandSeconds / turns * 1e3);
        commandSeconds = 0;
        for (const auto &p : paints)
            std::printf("    %6.2f  %s\n", double(p.second) / turns, qPrintable(p.first));
        paints.clear();
    }
};

// Turns the pages of case `c` on a freshly opened view of `entry` and
// prints its line; returns the worst of its figures over their limits, or
// -1 when the view did not open.
double turnPages(MainWindow &window, const ViewCase &c, const FILE_INFO &entry, qint64 records,
                 PaintCounter &paintCounter, bool countPaints, int attempt)
{
    const int pages = int((records + c.perPage - 1) / c.perPage);
    SubWindow *view = nullptr;
    QWidget *widget = openView(window, entry, c.viewClass, &view);
    if (!widget || pages < 2) {
        std::fprintf(stderr, "%s: no view, or a file of one page (%lld records)\n", c.name, records);
        return -1;
    }
    QTableView *table = c.chart ? nullptr : listTable(widget);
    if (!c.chart && !table) {
        std::fprintf(stderr, "%s: no table\n", c.name);
        return -1;
    }
    std::vector<double> turns, refs, repaints;
    const bool timeRepaint = table && !qEnvironmentVariableIsEmpty("TARN_BENCH_REPAINT");
    int at = 0, step = 1;
    for (int i = 0; i < kTurns; ++i) {
        if (at + step < 0 || at + step >= pages)
            step = -step; // back from the last page
        QElapsedTimer t;
        paintCounter.counting = countPaints;
        t.start();
        if (step > 0)
            view->pageDown();
        else
            view->pageUp();
        paintCounter.commandSeconds += t.nsecsElapsed() / 1e9;
        QApplication::processEvents();
        turns.push_back(t.nsecsElapsed() / 1e9);
        paintCounter.counting = false;
        at += step;
        if (timeRepaint) {
            QElapsedTimer r;
            r.start();
            table->viewport()->repaint();
            repaints.push_back(r.nsecsElapsed() / 1e9);
        }
        if (c.chart)
            refs.push_back(replotShown(widget));
    }
    // A list's reference on the page shown last, after the turns: a
    // bare fill between turns would leave the allocator's heap
    // fragmented by its cells and slow every later turn.
    for (int i = 0; !c.chart && i < kReferences; ++i)
        refs.push_back(bareFillAll(widget));
    const double first = mean(turns, 0, 10), last = mean(turns, turns.size() - 10, 10);
    const double turn = mean(turns, 0, turns.size()), ref = mean(refs, 0, refs.size());
    const double growth = last / first, vsRef = turn / ref;
    const double limit = c.chart ? 1.5 : 2.0;
    const QByteArray again = attempt > 1 ? QByteArray(", attempt ") + QByteArray::number(attempt) : QByteArray();
    std::printf("%-24s %8lld %7.1fms %7.1fms %7.1fms %10.2f %7.2f (against %s %.1f ms, at most %.1f)%s\n",
                c.name, records, first * 1e3, last * 1e3, turn * 1e3, growth, vsRef,
                c.chart ? "a replot" : "a bare fill", ref * 1e3, limit, again.constData());
    if (countPaints)
        paintCounter.print(kTurns);
    // With BENCH_GRAB set to a folder: the view as the last turn left it.
    if (!qEnvironmentVariableIsEmpty("BENCH_GRAB"))
        widget->grab().save(qEnvironmentVariable("BENCH_GRAB") + "/" + QString::fromLatin1(c.name) + ".png");
    if (timeRepaint)
        std::printf("%-24s repaint of the table's viewport %.2f ms after a turn, %.2f ms again, "
                    "%.2f ms with blank cells\n",
                    c.name, mean(repaints, 0, repaints.size()) * 1e3, repaintTime(table) * 1e3,
                    blankRepaint(table) * 1e3);
    std::fflush(stdout);
    return std::max(growth / 1.1, vsRef / limit);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Arguments (both optional): a folder to keep the store in (made once,
    // used again by later runs), and a part of the view names to run.
    QTemporaryDir dir;
    // The program keeps its files (parentPath.dat) in the working folder.
    QDir::setCurrent(dir.path());
    const QString kept = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    demo::Options o;
    o.parentFolder = (kept.isEmpty() ? dir.path() : kept) + "/";
    const bool made = QFileInfo::exists(o.parentFolder + "MYDB");
    o.durationSeconds = 600;
    o.screenshots = 0;
    for (int *count : {&o.vahRecords, &o.powerRecords, &o.unbalanceRecords, &o.flickerRecords, &o.triggerRecords,
                       &o.waveRecords})
        *count = kBig;
    o.spectrumRecords = recordKindInfo(RecordKind::Harmonic).readAllCap;
    o.pqSummaryRecords = 60000;
    QElapsedTimer making;
    making.start();
    if (!made && !demo::generateDemoStore(o)) {
        std::fprintf(stderr, "demo store failed\n");
        return 1;
    }
    // The kinds whose count the generator does not take: synthetic records.
    struct Synthetic
    {
        int kind, part, size, floats, timeOffset;
    };
    for (const Synthetic &s : {Synthetic{8, 0, 112, 24, 104}, Synthetic{25, 1, 196, 18, 180},
                               Synthetic{26, 0, 60, 13, 52}}) {
        FILE_INFO page[40];
        if (made)
            break;
        if (readTypeListPage(o.parentFolder, page, s.kind, 0) <= 0 ||
            !writeSyntheticRecords(dataPartPath(o.parentFolder, page[0], uint32_t(s.part)), kBig, s.size,
                                   s.floats, s.timeOffset)) {
            std::fprintf(stderr, "synthetic records of kind %d failed\n", s.kind);
            return 1;
        }
    }
    if (!made)
        std::printf("demo store made in %.1f s\n", making.nsecsElapsed() / 1e9);

    BenchPrompts prompts;
    registerViews();
    keepFreedHeap();
    storeParentPath = o.parentFolder;
    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    settle();

    PaintCounter paintCounter;
    const bool countPaints = !qEnvironmentVariableIsEmpty("BENCH_PAINTS");
    if (countPaints)
        app.installEventFilter(&paintCounter);

    double worst = 0;
    std::printf("%-24s %8s %9s %9s %9s %10s %7s\n", "view", "records", "first 10", "last 10", "mean",
                "last/first", "vs ref");
    for (const ViewCase &c : kCases) {
        if (!only.isEmpty() && !QString::fromLatin1(c.name).contains(only))
            continue;
        FILE_INFO page[40];
        if (readTypeListPage(o.parentFolder, page, c.kind, 0) <= 0) {
            std::fprintf(stderr, "%s: no file\n", c.name);
            return 1;
        }
        const FILE_INFO entry = page[0];
        const qint64 records =
            QFileInfo(dataPartPath(o.parentFolder, entry, uint32_t(c.part))).size() / c.recordSize;
        double best = 0;
        for (int attempt = 1; attempt <= kAttempts; ++attempt) {
            const double score = turnPages(window, c, entry, records, paintCounter, countPaints, attempt);
            if (score < 0)
                return 1;
            best = attempt == 1 ? score : std::min(best, score);
            if (best <= 1)
                break;
        }
        worst = std::max(worst, best);
    }
    closeAllViews(window);
    std::printf("ratio: %.2f\n", worst);
    return 0;
}
