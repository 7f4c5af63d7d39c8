// The measurement-view bases on synthetic records: paging, the list's export
// of all pages, the browser's slider, the trend chart's read-outs and
// draw-all, the table of plots, and page counts past 4 GiB.

#include "store/records.h"
#include "tests/support/progressprobe.h"
#include "tests/support/promptrecorder.h"
#include "tests/support/xlsxreadback.h"
#include "tests/views/common/replotcounters.h"
#include "views/common/recordviews.h"

#include <QApplication>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>
#include <qwt_slider.h>
#include <qwt_text.h>

namespace {

struct Sample
{
    float value;
    float other;
};

// The synthetic file: `fileRecords` records, record i holding i and 2i.
int fileRecords = 0;
std::atomic<int> readCalls{0}; // counted on the thread that reads
int failingPage = -100;        // the page whose read fails; -1 reads all, so none is -100
// Called by a read of a page off the window's thread (a draw page by page).
std::function<void(int page)> onWorkerPage;

int readSamples(const QString &, const FILE_INFO &, QVector<Sample> &out, int page, uint32_t,
                uint64_t &fileBytes, uint64_t &pageBytes)
{
    ++readCalls;
    if (page == failingPage)
        return kReadFailed;
    if (page >= 0 && onWorkerPage && QThread::currentThread() != QCoreApplication::instance()->thread())
        onWorkerPage(page);
    out.clear(); // a reader replaces the list's content
    constexpr int perPage = 10;
    fileBytes = uint64_t(fileRecords) * sizeof(Sample);
    const int first = page < 0 ? 0 : page * perPage;
    const int last = page < 0 ? fileRecords : std::min(fileRecords, first + perPage);
    for (int i = first; i < last; ++i)
        out.append({float(i), float(2 * i)});
    pageBytes = uint64_t(std::max(last - first, 0)) * sizeof(Sample);
    return std::max(last - first, 0);
}

class SampleList : public RecordListView<Sample>
{
public:
    SampleList() : RecordListView(nullptr, QString(), readSamples, 10)
    {
        table = new QTableView(this);
        setListTable(table, &model);
        openRecords(FILE_INFO{});
        loadPage();
    }
    void showRecords() override
    {
        setHeader({"n", "value"}, {"number", "value"});
        for (const Sample &s : records)
            model.appendRow(
                {new QStandardItem(QString::number(s.value)), new QStandardItem(QString::number(s.other))});
        showPageNumber();
    }
    QString exportAllToExcel(QWidget *) override
    {
        return exportRecordPages({"n", "twice"}, true, [this](const QVector<Sample> &page) {
            for (const Sample &s : page)
                writeExcelRow(QVector<ExcelValue>{QString::number(s.value), QString("x"), double(s.other)});
        });
    }
    using RecordListView::exportPage;
    using RecordListView::showPage;
    ~SampleList() override { delete table; } // before the model it shows
    QStandardItemModel model;
    QTableView *table = nullptr;
};

// The same pages through the lists' shared fill: a number and a text cell a
// row, the text left out of the rows of odd values when `gaps` is set.
class FilledList : public RecordListView<Sample>
{
public:
    FilledList() : RecordListView(nullptr, QString(), readSamples, 10)
    {
        table = new QTableView(this);
        setListTable(table, &model);
        openRecords(FILE_INFO{});
        loadPage();
    }
    void showRecords() override
    {
        setHeader({"n", "text"}, {"number", "text"});
        if (!fills)
            return;
        fillListRows(&model, records.size(), 2, [this](const auto &set) {
            for (int row = 0; row < records.size(); ++row) {
                const Sample &s = records[row];
                set(row, 0, numberCell(s.value));
                if (!gaps || int(s.value) % 2 == 0)
                    set(row, 1, textCell(QString("t%1").arg(s.other)));
            }
        });
    }
    using RecordListView::showPage;
    ~FilledList() override { delete table; }
    QStandardItemModel model;
    QTableView *table = nullptr;
    bool gaps = false;
    bool fills = true;
};

class SampleBrowser : public RecordBrowserView<Sample>
{
public:
    SampleBrowser() : RecordBrowserView(nullptr, QString(), readSamples, 10)
    {
        slider = new QwtSlider(this);
        setSlider(slider);
        openRecords(FILE_INFO{});
        loadPage();
    }
    void showRecord(int index) override { shown << index; }
    QwtSlider *slider = nullptr;
    QList<int> shown;
};

// A chart of two plots drawn through a page sampler: the page, and every
// record page by page into samples of the draw's own. Its entry records
// `recordedBytes` (0: none, the file's own size counts).
class SampleTrend : public RecordTrendView<Sample>
{
public:
    explicit SampleTrend(uint32_t recordedBytes = 0) : RecordTrendView(nullptr, QString(), readSamples, 10)
    {
        buildChart({{"plotValue", "tableValue", "value", "value(V)", 12, "value(KV)"},
                    {"plotOther", "tableOther", "other", "other(A)", 8, ""}},
                   "SampleTrend");
        drawAllByPages(1000);
        setDrawProgressDelay(0);
        FILE_INFO entry{};
        entry.size = recordedBytes;
        openRecords(entry);
        loadPage();
    }
    PageSampler pageSampler() override
    {
        const double scale = wideScale; // labels far wider than the first plot's
        return [scale](const QVector<Sample> &page, TrendSamples &into) {
            for (const Sample &r : page) {
                into.addTime(r.value);
                into.curve(0).append(r.other);
                into.curve(1).append(r.other * scale);
            }
        };
    }
    void showSamples() override
    {
        for (int c = 0; c < 3; ++c) {
            m_chart->setCurve(0, c, samples.times, samples.curveAt(0), true);
            m_chart->setCurve(1, c, samples.times, samples.curveAt(1), true);
        }
        for (int p = 0; replots && p < m_chart->plotCount(); ++p)
            m_chart->plot(p)->replot();
    }
    void writeReadOut(int plot, int point) override
    {
        if (const Sample *r = recordAt(point))
            m_chart->setReadOut(plot, {QString::number(plot), QString::number(r->value)});
        ++readOuts;
    }
    void pick(int plot, int point) { readOut(plot, point); }
    const TrendSamples &shown() const { return samples; }
    double wideScale = 1e7;
    bool replots = false; // the page replots the plots, as a family's does
    int readOuts = 0;
};

QString readOutText(TrendChart *chart, int plot, int row)
{
    return chart->table(plot)->item(row, 1)->text();
}

// lastPageIndex is protected; the page count is all this needs of it.
struct Pages : SubWindow
{
    static int last(uint64_t total, uint64_t perPage) { return lastPageIndex(total, perPage); }
};

} // namespace

Q_DECLARE_METATYPE(QVector<TrendPlotRow>)

class TestViewBases : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        fileRecords = 25;
        failingPage = -100;
        onWorkerPage = nullptr;
    }

    void listPagesOntoEmptyPages();
    void listPagesRefillTheirCells();
    void listRowHeaderSizesAsQt();
    void fixedTextAsQt_data();
    void fixedTextAsQt();
    void fixedTextSweep();
    void listExportReadsItsOwnPages();
    void listExportFailsOnAFailedRead();
    void browserBackToFirstRecordOnNewPage();
    void trendPickMovesEveryReadOut();
    void trendVoltageUnitTitles();
    void drawAllSaysHowManyWereDrawn_data();
    void drawAllSaysHowManyWereDrawn();
    void drawAllClosesItsProgressBeforeSaying();
    void plotsKeepQwtsAxisWidths();
    void plotsOutOfSightWaitForTheirLayout_data();
    void plotsOutOfSightWaitForTheirLayout();
    void pageNumberIsReadableInTheCorner_data();
    void pageNumberIsReadableInTheCorner();
    void pageNumberLeavesTheTableLaidOut();
    void drawAllReadsOffTheWindowThread_data();
    void drawAllReadsOffTheWindowThread();
    void drawAllMeetsPagingAndASecondDraw_data();
    void drawAllMeetsPagingAndASecondDraw();
    void plotTableProblems_data();
    void plotTableProblems();
    void lastPagePast4GiB_data();
    void lastPagePast4GiB();
};

void TestViewBases::listPagesOntoEmptyPages()
{
    SampleList list;
    QCOMPARE(list.model.rowCount(), 10);
    QCOMPARE(list.pageNumberLabel()->text(), QString("1"));
    list.pageDown();
    list.pageDown();
    QCOMPARE(list.currentPage(), 2);
    QCOMPARE(list.model.rowCount(), 5);
    QCOMPARE(list.pageNumberLabel()->text(), QString("3"));
    // A short page: no page after it; the view stays where it is.
    list.pageDown();
    QCOMPARE(list.currentPage(), 2);
    // The file shrank: page 2 is empty now. The list takes it without
    // records and shows what it showed; a page down does nothing, a page
    // up reloads page 1.
    fileRecords = 20;
    list.loadPage();
    QCOMPARE(list.currentPage(), 2);
    QCOMPARE(list.pageRecords().size(), 0);
    QCOMPARE(list.model.rowCount(), 5);
    QCOMPARE(list.pageNumberLabel()->text(), QString("3"));
    list.pageDown();
    QCOMPARE(list.currentPage(), 2);
    list.pageUp();
    QCOMPARE(list.currentPage(), 1);
    QCOMPARE(list.model.item(0, 0)->text(), QString("10"));
    // A full last page: the page down after it reaches the empty page.
    list.pageDown();
    QCOMPARE(list.currentPage(), 2);
    QCOMPARE(list.pageRecords().size(), 0);
    QCOMPARE(list.model.item(0, 0)->text(), QString("10"));
    QCOMPARE(list.pageNumberLabel()->text(), QString("2"));
}

// A page turn refills the cells it finds, with the new page's texts and sort
// values; cells a page leaves out are empty, rows past a short page go, and
// a page that fills nothing shows no rows of the page before.
void TestViewBases::listPagesRefillTheirCells()
{
    FilledList list;
    const QStandardItem *kept = list.model.item(3, 0);
    QVERIFY(kept);
    QSignalSpy removed(&list.model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&list.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&list.model, &QAbstractItemModel::dataChanged);
    list.pageDown();
    QCOMPARE(list.model.rowCount(), 10);
    // The same items, refilled: no row goes or comes, one change of all cells.
    QCOMPARE(removed.count(), 0);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(list.model.item(3, 0), kept);
    QCOMPARE(kept->text(), QString("13.0000"));
    QCOMPARE(kept->data(StandardItemModelForVAHTable::SortRole).toDouble(), 13.0);
    QCOMPARE(list.model.item(3, 1)->text(), QString("t26"));

    list.gaps = true;
    list.pageDown(); // the short page: 20..24
    QCOMPARE(list.model.rowCount(), 5);
    QCOMPARE(list.model.item(0, 1)->text(), QString("t40"));
    QVERIFY(!list.model.item(1, 1) || list.model.item(1, 1)->text().isEmpty());
    QCOMPARE(list.model.item(1, 0)->text(), QString("21.0000"));

    list.gaps = false;
    list.pageUp(); // back to ten rows, every cell filled again
    QCOMPARE(list.model.rowCount(), 10);
    for (int r = 0; r < 10; ++r)
        QCOMPARE(list.model.item(r, 1)->text(), QString("t%1").arg(2 * (10 + r)));

    list.fills = false;
    list.pageUp();
    QCOMPARE(list.model.rowCount(), 0);
}

// The list's row header keeps the sizes of the numbers it measured; its
// width follows the row count as a plain header's does, and a font change
// measures again.
void TestViewBases::listRowHeaderSizesAsQt()
{
    QStandardItemModel model(10, 2);
    QTableView plain, list;
    ListRowHeader::install(&list);
    QVERIFY(dynamic_cast<ListRowHeader *>(list.verticalHeader()));
    plain.setModel(&model);
    list.setModel(&model);
    for (int rows : {10, 10000, 5, 150, 10000}) {
        model.setRowCount(rows);
        QCOMPARE(list.verticalHeader()->sizeHint(), plain.verticalHeader()->sizeHint());
    }
    QFont big = plain.font();
    big.setPointSize(big.pointSize() * 3);
    plain.verticalHeader()->setFont(big);
    list.verticalHeader()->setFont(big);
    QVERIFY(list.verticalHeader()->sizeHint().width() > 0);
    QCOMPARE(list.verticalHeader()->sizeHint(), plain.verticalHeader()->sizeHint());

    // A page's new cell texts leave the row numbers' sizes measured.
    struct CountingHeader : ListRowHeader
    {
        mutable int measured = 0;
        QSize sectionSizeFromContents(int logicalIndex) const override
        {
            ++measured;
            return ListRowHeader::sectionSizeFromContents(logicalIndex);
        }
    };
    auto *counting = new CountingHeader;
    QTableView table;
    table.setVerticalHeader(counting);
    table.setModel(&model);
    QVERIFY(counting->sizeHint().width() > 0);
    counting->measured = 0;
    emit model.dataChanged(model.index(0, 0), model.index(model.rowCount() - 1, 1));
    counting->sizeHint();
    QCOMPARE(counting->measured, 0);
    // Rows that fit their contents still follow them, as in a plain table.
    for (QTableView *t : {&plain, &table})
        t->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    model.setRowCount(3);
    model.setItem(1, 0, new QStandardItem("one\ntwo\nthree"));
    QCoreApplication::processEvents();
    QCOMPARE(table.rowHeight(1), plain.rowHeight(1));
    QVERIFY(table.rowHeight(1) > table.rowHeight(0));
}

void TestViewBases::fixedTextAsQt_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::newRow("tie up") << 3011.25 << 1;
    QTest::newRow("negative tie") << -3011.25 << 1;
    QTest::newRow("tie at four") << 1.03125 << 4;
    QTest::newRow("negative tie at four") << -26.15625 << 4;
    QTest::newRow("tie at none") << 2.5 << 0;
    QTest::newRow("zero") << 0.0 << 4;
    QTest::newRow("negative zero") << -0.0 << 4;
    QTest::newRow("small negative") << -0.00001 << 4;
    QTest::newRow("negative half unit") << -0.00005 << 4;
    QTest::newRow("large") << 123456789012345.0 << 4;
    QTest::newRow("past the fast range") << 1e17 << 2;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 4;
    QTest::newRow("infinity") << -std::numeric_limits<double>::infinity() << 4;
    QTest::newRow("float") << double(230.1f) << 4;
    QTest::newRow("many decimals") << 0.1 << 17;
    QTest::newRow("six digits half-way") << 1234565.0 << 0;
    QTest::newRow("half-way carry") << 99.5 << 0;
    QTest::newRow("negative half-way carry") << -0.5 << 0;
    QTest::newRow("half-way past a double's step") << -77884075650.9453125 << 6;
    QTest::newRow("negative six digits half-way") << -0.1234565 << 7;
}

void TestViewBases::fixedTextAsQt()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QCOMPARE(fixedText(value, decimals), QString::number(value, 'f', decimals));
    QCOMPARE(generalText(value), QString::number(value));
    QCOMPARE(generalText(value * 1e6), QString::number(value * 1e6));
    QCOMPARE(generalText(value / 1e6), QString::number(value / 1e6));
    // Written in place, into the text buffer of a cell of another page; a
    // value that is not finite as Qt writes it too ("nan", "inf", "-inf").
    QScopedPointer<QStandardItem> cell(makeListItem(textCell(QStringLiteral("a longer text, another page"))));
    QCOMPARE(refillListItem(cell.data(), generalCell(value)), QString::number(value).size());
    QCOMPARE(cell->text(), QString::number(value));
    QCOMPARE(cell->data(StandardItemModelForVAHTable::SortRole).toDouble(), value);
    refillListItem(cell.data(), fixedCell(value, decimals));
    QCOMPARE(cell->text(), QString::number(value, 'f', decimals));
    QCOMPARE(valueText(value), QString::number(value, 'f', 4));
    refillListItem(cell.data(), numberCell(value, QStringLiteral("given")));
    QCOMPARE(cell->text(), QStringLiteral("given"));
    QScopedPointer<QStandardItem> made(makeListItem(generalCell(value * 1e6)));
    QCOMPARE(made->text(), QString::number(value * 1e6));
}

// Floats as the analyser stores them, many half-way between two texts, and
// doubles across magnitudes.
void TestViewBases::fixedTextSweep()
{
    quint32 seed = 12345;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    int differing = 0;
    QString first;
    for (int i = 0; i < 300000; ++i) {
        const int decimals = int(next() % 7);
        const int scale = int(next() % 30) - 12;
        double value = double(next()) / 4294967296.0 * std::pow(10.0, scale);
        if (next() % 2)
            value = -value;
        if (i % 3 == 0)
            value = double(float(value));
        if (i % 5 == 0) // on a tie: an odd multiple of 2^-(decimals + 1)
            value = std::ldexp(double(2 * (next() % 100000) + 1), -(decimals + 1));
        const QString fast = fixedText(value, decimals), qt = QString::number(value, 'f', decimals);
        if (fast != qt && differing++ == 0)
            first = QString("%1 at %2: %3, Qt %4").arg(value, 0, 'g', 17).arg(decimals).arg(fast, qt);
        // The number the text reads as, without the text.
        const double read = qt.toDouble(), fastRead = fixedTextValue(value, decimals);
        if (std::memcmp(&read, &fastRead, sizeof read) != 0 && !(read == 0 && fastRead == 0) &&
            differing++ == 0)
            first = QString("%1 at %2 reads %3, Qt %4")
                        .arg(value, 0, 'g', 17)
                        .arg(decimals)
                        .arg(fastRead, 0, 'g', 17)
                        .arg(read, 0, 'g', 17);
        // Six significant digits, at magnitudes where either notation wins.
        const double general =
            i % 7 == 0 ? std::ldexp(double(2 * (next() % 1000000) + 1), -int(next() % 20)) : value;
        const QString fastGeneral = generalText(general), qtGeneral = QString::number(general);
        if (fastGeneral != qtGeneral && differing++ == 0)
            first = QString("%1 general: %2, Qt %3").arg(general, 0, 'g', 17).arg(fastGeneral, qtGeneral);
    }
    QVERIFY2(differing == 0, qPrintable(QString("%1 differ; first: %2").arg(differing).arg(first)));
}

void TestViewBases::listExportReadsItsOwnPages()
{
    QTemporaryDir dir;
    PromptRecorder prompts;
    prompts.nextPath = dir.filePath("all.xlsx");
    SampleList list;
    list.pageDown();
    const QString path = list.exportAllToExcel(nullptr);
    QCOMPARE(path, prompts.nextPath);
    const QStringList rows = readXlsx(path);
    QCOMPARE(rows.size(), 1 + 25);
    QCOMPARE(rows[0], QString("s:n|s:twice|"));
    QCOMPARE(rows[1], QString("s:0|s:x|n:0.0@General"));
    QCOMPARE(rows[25], QString("s:24|s:x|n:48.0@General"));
    // The view's page and records are as they were.
    QCOMPARE(list.currentPage(), 1);
    QCOMPARE(list.pageRecords().first().value, 10.0f);
    QCOMPARE(list.exportPage().fileBytes, uint64_t(25 * sizeof(Sample)));
}

void TestViewBases::listExportFailsOnAFailedRead()
{
    QTemporaryDir dir;
    PromptRecorder prompts;
    prompts.nextPath = dir.filePath("part.xlsx");
    SampleList list;
    failingPage = 1; // page 0 is written, then the file cannot be read
    QCOMPARE(list.exportAllToExcel(nullptr), QString());
    QCOMPARE(prompts.count(UiPromptRequest::Critical), 1);
    QVERIFY(prompts.saw("保存失败"));
    QVERIFY(!prompts.saw("保存成功"));
    QVERIFY(!QFile::exists(prompts.nextPath));
}

// A new page shows its record 0; the slider keeps its place.
void TestViewBases::browserBackToFirstRecordOnNewPage()
{
    SampleBrowser b;
    QCOMPARE(b.shown, QList<int>{0});
    b.slider->setValue(7);
    QCOMPARE(b.shown.last(), 7);
    b.pageDown();
    QCOMPARE(b.shown.last(), 0);
    QCOMPARE(b.slider->value(), 7.0);
    b.slider->setValue(9); // page 1 holds 10 records
    QCOMPARE(b.shown.last(), 9);
}

void TestViewBases::trendPickMovesEveryReadOut()
{
    SampleTrend t;
    TrendChart *chart = t.chart();
    QCOMPARE(readOutText(chart, 1, 2), QString("0"));
    t.readOuts = 0;
    t.pick(1, 4);
    QCOMPARE(t.readOuts, 2); // each read-out written once
    QCOMPARE(readOutText(chart, 0, 2), QString("4"));
    QCOMPARE(readOutText(chart, 1, 2), QString("4"));
    QCOMPARE(chart->pickedIndex(), 4);
    // A pick past the page's records changes nothing.
    t.pick(0, 10);
    QCOMPARE(readOutText(chart, 0, 2), QString("4"));
    // A page load writes no read-out; the next pick reads the new page.
    t.pageDown();
    QCOMPARE(readOutText(chart, 0, 2), QString("4"));
    t.pick(0, 4);
    QCOMPARE(readOutText(chart, 0, 2), QString("14"));
    QCOMPARE(chart->table(0)->item(2, 0)->text(), QString("Min"));
}

void TestViewBases::trendVoltageUnitTitles()
{
    SampleTrend t;
    t.chart()->setVoltageUnit(false);
    QCOMPARE(t.chart()->plot(0)->axisTitle(QwtPlot::yLeft).text(), QString("value(KV)"));
    QCOMPARE(t.chart()->plot(1)->axisTitle(QwtPlot::yLeft).text(), QString("other(A)"));
    t.chart()->setVoltageUnit(true);
    QCOMPARE(t.chart()->plot(0)->axisTitle(QwtPlot::yLeft).text(), QString("value(V)"));
}

void TestViewBases::drawAllSaysHowManyWereDrawn_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("recorded"); // by the entry (0: no size)
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QString>("text");
    QTest::newRow("all") << 25 << 0 << 0 << 25 << "已经将所有数据绘制到趋势图中";
    QTest::newRow("all recorded") << 25 << 25 << 0 << 25 << "已经将所有数据绘制到趋势图中";
    QTest::newRow("limited") << 25 << 0 << 12 << 12 << "已将前 12 条记录绘制到趋势图中(文件共 25 条)";
    // A data part shorter than its entry records: what it holds, of what was recorded.
    QTest::newRow("cut short") << 25 << 40 << 0 << 25 << "已将前 25 条记录绘制到趋势图中(文件共 40 条)";
}

void TestViewBases::drawAllSaysHowManyWereDrawn()
{
    QFETCH(int, records);
    QFETCH(int, recorded);
    QFETCH(int, limit);
    QFETCH(int, drawn);
    QFETCH(QString, text);
    fileRecords = records;
    PromptRecorder prompts;
    SampleTrend t(uint32_t(recorded) * sizeof(Sample));
    t.setReadAllLimit(limit);
    t.drawAllData();
    QCOMPARE(t.shown().times.size(), drawn);
    QCOMPARE(int(t.chart()->curve(1, 0)->dataSize()), drawn);
    QCOMPARE(t.currentPage(), 0); // the page number stays
    QCOMPARE(prompts.texts(), QStringList{text});
}

void TestViewBases::drawAllClosesItsProgressBeforeSaying()
{
    fileRecords = 2000;
    PromptRecorder prompts;
    SampleTrend t;
    ProgressProbe probe(&t);
    onWorkerPage = [&](int p) {
        if (p == 1)
            waitFor(probe.shown);
    };
    QStringList shownAtMessage;
    prompts.onAsk = [&](const UiPromptRequest &) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog *>(w) && w->isVisible())
                shownAtMessage << w->windowTitle();
        for (QProgressDialog *d : t.findChildren<QProgressDialog *>())
            if (d->isVisible())
                shownAtMessage << QString::number(d->value());
    };
    t.show();
    t.drawAllData();
    QVERIFY(probe.shown); // the draw did show its progress
    QCOMPARE(prompts.count(UiPromptRequest::Information), 1);
    QCOMPARE(shownAtMessage, QStringList());
}

void TestViewBases::plotsKeepQwtsAxisWidths()
{
    SampleTrend t;
    t.resize(900, 500);
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    QApplication::processEvents();
    TrendChart *chart = t.chart();
    const auto canvasX = [chart](int plot) {
        return chart->plot(plot)->canvas()->mapTo(chart->container(), QPoint(0, 0)).x();
    };
    const auto asQwtGivesIt = [chart] {
        for (int p = 0; p < chart->plotCount(); ++p)
            if (chart->plot(p)->axisWidget(QwtPlot::yLeft)->scaleDraw()->minimumExtent() != 0)
                return false;
        return true;
    };
    // The second plot's labels are far wider: its canvas starts further right.
    QVERIFY(chart->plot(1)->axisScaleDiv(QwtPlot::yLeft).upperBound() > 1e7);
    QVERIFY(asQwtGivesIt());
    QVERIFY2(canvasX(0) < canvasX(1), qPrintable(QString("%1, %2").arg(canvasX(0)).arg(canvasX(1))));
    // A page of the first plot's labels in both: one width again.
    t.wideScale = 1;
    t.replots = true;
    t.pageDown();
    QApplication::processEvents();
    QVERIFY(asQwtGivesIt());
    QCOMPARE(chart->plot(1)->axisScaleDiv(QwtPlot::yLeft).upperBound(), 38.0);
    QCOMPARE(canvasX(1), canvasX(0));
}

void TestViewBases::plotsOutOfSightWaitForTheirLayout_data()
{
    QTest::addColumn<QString>("how"); // the waiting plot comes into sight
    QTest::newRow("scrolled to") << "scroll";
    QTest::newRow("view grown") << "grow";
    QTest::newRow("picture") << "picture";
}

// A page lays out the plots the scroll area shows; one out of its sight
// takes the page's scales when it is seen, or when a picture of the chart
// is taken.
void TestViewBases::plotsOutOfSightWaitForTheirLayout()
{
    QFETCH(QString, how);
    SampleTrend t;
    t.resize(700, 150); // the first plot in sight, the second below it
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    QApplication::processEvents();
    TrendChart *chart = t.chart();
    const QVector<CountingLayout *> layouts = countLayouts(chart);
    QwtScaleWidget *axis = chart->plot(1)->axisWidget(QwtPlot::yLeft);
    const int wide = axis->width();
    t.wideScale = 1; // page 1: labels far narrower than page 0's
    t.replots = true;
    t.pageDown();
    QApplication::processEvents();
    QCOMPARE(layouts[0]->passes, 1);
    QCOMPARE(layouts[1]->passes, 0);
    QVERIFY(chart->waitsForLayout(1) && !chart->waitsForLayout(0));
    if (how == "scroll")
        chart->scrollArea()->verticalScrollBar()->setValue(
            chart->scrollArea()->verticalScrollBar()->maximum());
    else if (how == "grow")
        t.resize(700, 600);
    else
        chart->layOutWaitingPlots();
    QApplication::processEvents();
    QCOMPARE(layouts[1]->passes, 1);
    QVERIFY(!chart->waitsForLayout(1));
    QVERIFY(axis->width() < wide);
    QCOMPARE(chart->plot(1)->axisScaleDiv(QwtPlot::yLeft).upperBound(), 38.0);
}

void TestViewBases::pageNumberIsReadableInTheCorner_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pixels"); // of the table's font; 0: the default
    QTest::newRow("1") << 0 << 0;
    QTest::newRow("9") << 8 << 0;
    QTest::newRow("9, a smaller font") << 8 << 12;
    QTest::newRow("144") << 143 << 0;
    QTest::newRow("1000") << 999 << 0;
}

void TestViewBases::pageNumberIsReadableInTheCorner()
{
    QFETCH(int, page);
    QFETCH(int, pixels);
    fileRecords = (page + 1) * 10;
    SampleList list;
    if (pixels > 0) {
        QFont font = list.table->font();
        font.setPixelSize(pixels);
        list.table->setFont(font);
    }
    list.resize(120, 90); // both scroll bars show: the corner is a scroll bar wide
    list.table->resize(120, 90);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QVERIFY(list.showPage(page));
    QApplication::processEvents();
    PageNumberLabel *label = list.pageNumberLabel();
    QVERIFY(label->isVisible());
    const QString number = QString::number(page + 1);
    QCOMPARE(label->text(), number);
    // A plain label's alignment; the whole number as tool tip only where it
    // is drawn narrowed.
    QCOMPARE(label->alignment(), QLabel().alignment());
    QCOMPARE(label->toolTip(), label->horizontalScale() < 1.0 ? number : QString());
    // At the font it inherits while the number fits the corner's width,
    // whatever its line height; no tool tip then.
    const QFont inherited = label->parentWidget()->font();
    if (QFontMetrics(inherited).horizontalAdvance(number) <= label->contentsRect().width()) {
        QCOMPARE(QFontInfo(label->font()).pixelSize(), QFontInfo(inherited).pixelSize());
        QCOMPARE(label->horizontalScale(), 1.0);
        QCOMPARE(label->toolTip(), QString());
    }
    // Drawn whole, at a readable size, inside the corner.
    QVERIFY(QFontInfo(label->font()).pixelSize() >= PageNumberLabel::kSmallestPixelSize);
    const double drawn = label->fontMetrics().horizontalAdvance(number) * label->horizontalScale();
    QVERIFY2(drawn <= label->contentsRect().width() &&
                 label->horizontalScale() >= PageNumberLabel::kNarrowest,
             qPrintable(QString("%1 px in %2 px").arg(drawn).arg(label->contentsRect().width())));
}

// A new page number asks no layout of the table: the table would lay out its
// children again and repaint both scroll bars and everything behind them.
void TestViewBases::pageNumberLeavesTheTableLaidOut()
{
    fileRecords = 100;
    SampleList list;
    list.resize(120, 90);
    list.table->resize(120, 90);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    PageNumberLabel *label = list.pageNumberLabel();
    QCOMPARE(label->parentWidget(), list.table->cornerWidget());
    struct LayoutRequests : QObject
    {
        int seen = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            seen += e->type() == QEvent::LayoutRequest;
            return false;
        }
    } requests;
    list.table->installEventFilter(&requests);
    for (int page = 1; page <= 3; ++page) {
        QVERIFY(list.showPage(page));
        QApplication::processEvents();
        QCOMPARE(label->text(), QString::number(page + 1));
        QCOMPARE(label->geometry(), label->parentWidget()->rect());
    }
    QCOMPARE(requests.seen, 0);
}

void TestViewBases::drawAllReadsOffTheWindowThread_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("drawn") << false;
    QTest::newRow("cancelled while reading") << true;
}

// A read that takes long leaves the window live under the progress dialog;
// its cancel leaves the page as it was, nothing said.
void TestViewBases::drawAllReadsOffTheWindowThread()
{
    QFETCH(bool, cancel);
    PromptRecorder prompts;
    SampleTrend t;
    ProgressProbe probe(&t);
    std::atomic<bool> offThread{false};
    // Cancelled while the worker reads its first page.
    probe.cancelWhen([&](QProgressDialog *) { return cancel && offThread; });
    onWorkerPage = [&](int p) { // called for reads off the window's thread only
        offThread = true;
        if (p == 0)
            waitFor(cancel ? probe.pressed : probe.shown);
    };
    t.drawAllData();
    QVERIFY(offThread);
    QVERIFY(probe.shown);
    if (cancel) {
        QCOMPARE(t.shown().times.size(), 10);
        QCOMPARE(t.pageRecords().size(), 10);
        QCOMPARE(prompts.texts(), QStringList());
    } else {
        QCOMPARE(t.shown().times.size(), 25);
        QCOMPARE(prompts.texts(), QStringList{"已经将所有数据绘制到趋势图中"});
    }
    QCOMPARE(t.currentPage(), 0);
}

void TestViewBases::drawAllMeetsPagingAndASecondDraw_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("samples");      // shown after the draw
    QTest::addColumn<QStringList>("said"); // after the draw
    const QStringList drawn{"已经将所有数据绘制到趋势图中"};
    // A new page ends the draw first: the page is shown, nothing is said.
    QTest::newRow("page down") << "pageDown" << 1 << 10 << QStringList();
    QTest::newRow("options closed") << "loadPage" << 0 << 10 << QStringList();
    QTest::newRow("last page") << "lastPage" << 2 << 5 << QStringList();
    // A second draw is refused: the first one ends as it would.
    QTest::newRow("second draw") << "drawAllData" << 0 << 25 << drawn;
}

// While the draw's worker reads, the view's samples are the page's, and a
// page turn, the options or a second draw meet no shared arrays.
void TestViewBases::drawAllMeetsPagingAndASecondDraw()
{
    QFETCH(QString, action);
    QFETCH(int, page);
    QFETCH(int, samples);
    QFETCH(QStringList, said);
    PromptRecorder prompts;
    SampleTrend t;
    QCOMPARE(t.shown().times.size(), 10);
    const QMap<QString, std::function<void()>> actions{{"pageDown", [&] { t.pageDown(); }},
                                                       {"loadPage", [&] { t.loadPage(); }},
                                                       {"lastPage", [&] { t.lastPage(); }},
                                                       {"drawAllData", [&] { t.drawAllData(); }}};
    std::atomic<bool> acted{false};
    int pageSamplesMeanwhile = -1;
    ProgressProbe probe(&t);
    probe.onTurn([&](QProgressDialog *) {
        if (acted)
            return;
        pageSamplesMeanwhile = t.shown().times.size();
        actions[action]();
        acted = true;
    });
    // The worker holds on after its first page until the window acted.
    onWorkerPage = [&](int p) {
        if (p == 1)
            waitFor(acted);
    };
    t.drawAllData();
    QVERIFY(acted);
    QCOMPARE(pageSamplesMeanwhile, 10); // the worker's samples are its own
    QCOMPARE(t.currentPage(), page);
    QCOMPARE(t.shown().times.size(), samples);
    QCOMPARE(int(t.chart()->curve(0, 0)->dataSize()), samples);
    QCOMPARE(prompts.texts(), said);
}

void TestViewBases::plotTableProblems_data()
{
    QTest::addColumn<QVector<TrendPlotRow>>("rows");
    QTest::addColumn<int>("problems");
    const TrendPlotRow a{"plotA", "tableA", "A", "A(V)", 12, ""};
    const TrendPlotRow b{"plotB", "tableB", "B", "B(V)", 8, "B(KV)"};
    QTest::newRow("sound") << QVector<TrendPlotRow>{a, b} << 0;
    QTest::newRow("name twice") << QVector<TrendPlotRow>{a, a} << 2;
    QTest::newRow("no name") << QVector<TrendPlotRow>{{"", "tableC", "C", "C", 7, ""}} << 1;
    QTest::newRow("no title") << QVector<TrendPlotRow>{{"plotC", "tableC", "C", "", 7, ""}} << 1;
    QTest::newRow("no colour") << QVector<TrendPlotRow>{{"plotC", "tableC", "C", "C", 40, ""}} << 1;
}

void TestViewBases::plotTableProblems()
{
    QFETCH(QVector<TrendPlotRow>, rows);
    QFETCH(int, problems);
    QCOMPARE(TrendChart::rowProblems(rows).size(), problems);
}

void TestViewBases::lastPagePast4GiB_data()
{
    QTest::addColumn<quint64>("total");
    QTest::addColumn<quint64>("perPage");
    QTest::addColumn<int>("last");
    const quint64 page = 600 * 352;
    QTest::newRow("one page") << quint64(100) << page << 0;
    QTest::newRow("exact") << 3 * page << page << 2;
    QTest::newRow("5 GiB") << (quint64(5) << 30) << page << int(((quint64(5) << 30) + page - 1) / page) - 1;
    QTest::newRow("no page size") << quint64(100) << quint64(0) << -1;
}

void TestViewBases::lastPagePast4GiB()
{
    QFETCH(quint64, total);
    QFETCH(quint64, perPage);
    QFETCH(int, last);
    QCOMPARE(Pages::last(total, perPage), last);
}

QTEST_MAIN(TestViewBases)
#include "tst_viewbases.moc"
