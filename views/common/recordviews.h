#pragma once
// The records of a measurement view and the three shapes that show them: a
// paged list, a browser of one record of the page, and a trend chart.
//
// A family gives its record type, its reader (which replaces the content of
// the list it is given with the page) and the page size; the bases page,
// export, draw and pick, and call the family's fill functions.

#include "framework/backgroundtask.h"
#include "framework/plot/recordslider.h"
#include "framework/uiprompt.h"
#include "views/common/measurementview.h"
#include "views/common/pagedread.h"
#include "views/common/pagenumberlabel.h"
#include "views/common/recordtime.h"
#include "views/common/trendchart.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPointer>
#include <QProgressDialog>
#include <QStandardItemModel>
#include <QTableView>
#include <QVector>
#include <algorithm>
#include <memory>
#include <qwt_slider.h>

// A page of records read apart from the view's own (an export's pages), with
// its byte counters. Not a QObject: a plain value a loop can own.
template <class R> struct RecordPage
{
    using Reader = int (*)(const QString &, const FILE_INFO &, QVector<R> &, int, uint32_t, uint64_t &,
                           uint64_t &);
    QVector<R> records;
    uint64_t fileBytes = 1;
    uint64_t pageBytes = 1;

    // The records read, 0 past the end, below 0 when the page could not be read.
    int read(Reader reader, const QString &root, const FILE_INFO &file, int page, int part)
    {
        records.clear();
        return reader(root, file, records, page, uint32_t(part), fileBytes, pageBytes);
    }
};

// The view's page of records: loadPage, pageUp and pageDown move to a page
// only when it holds records, then showRecords() shows them.
template <class R> class RecordView : public MeasurementView
{
public:
    using Record = R;
    using Reader = typename RecordPage<R>::Reader;

    void loadPage() override { showPage(page); }
    void pageUp() override
    {
        if (page > 0)
            showPage(page - 1);
    }
    void pageDown() override
    {
        if (records.size() >= perPage)
            showPage(page + 1);
    }

    int currentPage() const { return page; }
    const QVector<R> &pageRecords() const { return records; }
    int recordsPerPage() const { return perPage; }

protected:
    RecordView(QWidget *parent, const QString &openingText, Reader reader, int recordsPerPage,
               bool fromTask = false, int taskPart = 0)
        : MeasurementView(parent, openingText, fromTask, taskPart), reader(reader), perPage(recordsPerPage)
    {
    }

    void openRecords(const FILE_INFO &entry, int code = -1) { openEntry(entry, perPage, sizeof(R), code); }

    // Page p (below zero: every record) becomes the view's page only when it
    // holds records; false leaves the page, records and what is shown as they were.
    bool showPage(int p)
    {
        if (!takeViewPage(reader, storePath(), file, p, partNumber, page, records, fileBytes, pageBytes))
            return false;
        showRecords();
        return true;
    }
    // Reads page p into `out` without touching the view's page.
    int readPage(int p, QVector<R> &out)
    {
        uint64_t total = fileBytes, bytes = pageBytes;
        return readViewPage(reader, storePath(), file, out, p, partNumber, total, bytes);
    }
    // A record page that starts from the view's counters, for an export.
    RecordPage<R> exportPage() const { return RecordPage<R>{{}, fileBytes, pageBytes}; }

    // Shows `records` (the page just taken).
    virtual void showRecords() = 0;

    const Reader reader;
    const int perPage;
    QVector<R> records;
};

// A paged list: a table of the page's rows with the page number in its
// corner, sorted by a header click, exported page by page or whole.
template <class R> class RecordListView : public RecordView<R>
{
    using Base = RecordView<R>;

public:
    PageNumberLabel *pageNumberLabel() const { return pageLabel; }
    QString exportPageToExcel(QWidget *, QStandardItemModel *) override
    {
        return SubWindow::exportPageToExcel(this, listModel);
    }

protected:
    using Base::Base;
    ~RecordListView() override { delete pageLabel; } // the corner widget; deleting detaches it

    // The table and model the list shows; the view keeps owning them.
    void setListTable(QTableView *table, QStandardItemModel *model)
    {
        listTable = table;
        listModel = model;
        this->canExportExcel = true;
        pageLabel = new PageNumberLabel;
        table->setCornerWidget(pageLabel);
        QObject::connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this,
                         [this](int column) { sortByColumn(column); });
    }
    void sortByColumn(int column)
    {
        listTable->sortByColumn(column, listTable->horizontalHeader()->sortIndicatorOrder());
    }
    // A fresh header on the list: the model is cleared.
    void setHeader(const QStringList &headers, const QStringList &tips)
    {
        listModel->clear();
        listModel->setHorizontalHeaderLabels(headers);
        setHeaderLabels(listModel, tips);
        listTable->setModel(listModel);
    }
    void showPageNumber() { pageLabel->setPageText(QString::number(this->page + 1)); }

    // Every page from the first into a workbook under `header`: `writeRows`
    // gets each page's records (a snapshot the caller made of the options
    // goes with it) on the export's worker thread, where it writes rows and
    // touches no widget. `writes` false: the export finds no rows to write.
    template <class WriteRows>
    QString exportRecordPages(const QStringList &header, bool writes, WriteRows writeRows)
    {
        const int last = SubWindow::lastPageIndex(this->fileBytes, this->fullPageBytes);
        RecordPage<R> pageRead = this->exportPage();
        const QString root = this->storePath();
        const FILE_INFO entry = this->file;
        const int part = this->partNumber;
        return this->exportAllPages(this, header, last + 1, [&, writes](int p) {
            if (!writes)
                return 0;
            const int n = pageRead.read(this->reader, root, entry, p, part);
            if (n > 0)
                writeRows(pageRead.records);
            return n; // below 0: a read failure ends the export as failed
        });
    }

    QTableView *listTable = nullptr;
    QStandardItemModel *listModel = nullptr;
    QPointer<PageNumberLabel> pageLabel; // null once the table took it down
};

// A browser of one record of the page, picked with a slider.
template <class R> class RecordBrowserView : public RecordView<R>
{
    using Base = RecordView<R>;

protected:
    using Base::Base;

    void setSlider(QwtSlider *slider)
    {
        browserSlider = slider;
        QObject::connect(slider, &QwtSlider::valueChanged, this, [this](double v) { pickRecord(v); });
    }
    // The record at slider value `value`, when the page has it.
    void pickRecord(double value)
    {
        const int index = int(value);
        if (index >= 0 && index < this->records.size())
            showRecord(index);
    }
    // A new page goes back to its record 0, so the slider and the record agree.
    void showRecords() override
    {
        const QSignalBlocker block(browserSlider);
        setSliderRange(browserSlider, this->records.size());
        browserSlider->setValue(0);
        showRecord(0);
    }
    virtual void showRecord(int index) = 0;

    // Shows the label and table of each statistic group (Max, Avg, Min)
    // chosen in `shown`, hides the others, and fixes the height of `box` to
    // heights[n - 1] for n groups shown (kept when none is). Returns n.
    static int showStatGroups(QWidget *const labels[3], QWidget *const tables[3], const bool shown[3],
                              QWidget *box, const int heights[3])
    {
        int n = 0;
        for (int s = 0; s < 3; ++s) {
            labels[s]->setVisible(shown[s]);
            tables[s]->setVisible(shown[s]);
            n += shown[s];
        }
        if (n > 0) {
            box->setMinimumHeight(heights[n - 1]);
            box->setMaximumHeight(heights[n - 1]);
        }
        return n;
    }

    QwtSlider *browserSlider = nullptr;
};

// A trend chart of the page's records: the chart's mouse modes, read-outs
// that follow a pick on any plot, and a draw of every record of the file.
template <class R> class RecordTrendView : public RecordView<R>
{
    using Base = RecordView<R>;

public:
    void setMouseArrowMode() override { m_chart->setMouseMode(MouseMode::Arrow); }
    void setHandPointMode() override { m_chart->setMouseMode(MouseMode::Hand); }
    void setZoomMode() override { m_chart->setMouseMode(MouseMode::ZoomIn); }
    void setNarrowMode() override { m_chart->setMouseMode(MouseMode::ZoomOut); }
    void setLocalZoomMode() override { m_chart->setMouseMode(MouseMode::LocalZoom); }
    void setRegionalNarrowMode() override { m_chart->setMouseMode(MouseMode::RegionalNarrow); }

    // Draws every record of the file (up to the reader's limit, or the one
    // set here) under a cancellable progress dialog, then says how many.
    void drawAllData() override
    {
        QVector<R> all;
        if (!readAllRecords(all))
            return; // cancelled while reading: the page shown stays, nothing said
        auto progress = std::make_unique<QProgressDialog>(MeasurementView::tr("正在绘制所有数据..."),
                                                          MeasurementView::tr("取消"), 0, 100, this);
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(progressDelay);
        drawProgress = progress.get();
        drawCancelled = false;
        const int kept = this->page;
        this->page = -1;
        // A failed read leaves the page shown before: then no record of the
        // file was drawn, and the message must not say otherwise.
        const bool read = !all.isEmpty();
        if (read) {
            this->records.swap(all);
            showRecords();
        }
        this->page = kept;
        drawProgress = nullptr;
        progress.reset(); // gone before anything is said
        if (drawCancelled) {
            this->loadPage(); // back to the page shown before, nothing said
            return;
        }
        const qint64 inFile = qint64(this->fileBytes / sizeof(R));
        const qint64 drawn = read ? this->records.size() : 0;
        const QString text =
            !read || drawn < inFile
                ? MeasurementView::tr("已将前 %1 条记录绘制到趋势图中(文件共 %2 条)").arg(drawn).arg(inFile)
                : MeasurementView::tr("已经将所有数据绘制到趋势图中");
        UiPrompt::information(this, MeasurementView::tr("提示"), text);
    }
    // At most this many records in one draw of all data; 0 (the default)
    // leaves the reader's own limit. Tests lower it.
    void setReadAllLimit(int limit) { readAllLimit = std::max(limit, 0); }
    // Milliseconds before the draw-all progress shows (800 by default).
    void setDrawProgressDelay(int ms) { progressDelay = std::max(ms, 0); }

    TrendChart *chart() const { return m_chart; }

protected:
    using Base::Base;

    // The chart of `rows` on this view, read-outs connected: a pick on plot i
    // calls readOut(i, point).
    void buildChart(const QVector<TrendPlotRow> &rows, const char *context)
    {
        m_chart = new TrendChart(this, rows, context);
        m_chart->onPick([this](int plot, int point) { readOut(plot, point); });
        this->canDrawAllData = true;
    }

    // The read-out of plot `plot` at record `point` of the page.
    virtual void writeReadOut(int plot, int point) = 0;
    // Builds the curves of the page; draw-all progress goes through goOn().
    virtual void buildCurves() = 0;

    // A pick on plot `plot`: its read-out, then every other plot's.
    void readOut(int plot, int point)
    {
        if (point < 0 || point >= this->records.size())
            return;
        writeReadOut(plot, point);
        if (m_chart->syncPickersFrom(plot, point) < 0)
            return;
        for (int i = 0; i < m_chart->plotCount(); ++i) {
            if (i != plot)
                writeReadOut(i, point);
        }
    }
    // Every read-out at record `point`, nothing moved (the first page).
    void writeReadOuts(int point)
    {
        for (int i = 0; i < m_chart->plotCount(); ++i)
            writeReadOut(i, point);
    }

    void showRecords() override
    {
        if (this->page < 0 && readAllLimit > 0 && this->records.size() > readAllLimit)
            this->records.resize(readAllLimit);
        buildCurves();
        m_chart->createTools();
        // The picks and read-outs follow the new page.
        const int picked = m_chart->pickedIndex();
        const int index = picked < 0 ? 0 : std::min(picked, int(this->records.size()) - 1);
        m_chart->refreshPicks(index);
        writeReadOuts(index);
    }

    // While drawing all data: moves the progress to `step` of `steps`; false
    // once cancelled (the curves then stay as they were).
    bool goOn(int step, int steps)
    {
        if (!drawProgress)
            return true;
        drawProgress->setValue(step * 100 / std::max(steps, 1));
        drawCancelled = drawProgress->wasCanceled();
        return !drawCancelled;
    }
    // The x value of every record, in 50 progress steps of `steps`; false
    // once cancelled.
    bool collectRecordTimes(QVector<double> &times, int steps)
    {
        const int n = this->records.size();
        times.clear();
        times.reserve(n);
        const int chunk = std::max(1, (n + 49) / 50);
        for (int first = 0; first < n; first += chunk) {
            if (!goOn(first / chunk, steps))
                return false;
            for (int k = first; k < std::min(n, first + chunk); ++k)
                times.append(recordTimeX(this->records[k].time));
        }
        return true;
    }

    TrendChart *m_chart = nullptr;
    QProgressDialog *drawProgress = nullptr;
    bool drawCancelled = false;
    int readAllLimit = 0;
    int progressDelay = 800;

private:
    // Reads every record (page -1) into `all` on a worker thread, the window
    // live under a cancellable progress dialog; the view's counters take what
    // the read reports. False when cancelled.
    bool readAllRecords(QVector<R> &all)
    {
        const QString root = this->storePath();
        const FILE_INFO entry = this->file;
        const int part = this->partNumber;
        uint64_t total = this->fileBytes, bytes = this->pageBytes;
        const qint64 n = runWithProgress(
            this, MeasurementView::tr("正在绘制所有数据..."), 0,
            [&](TaskProgress &progress) -> qint64 {
                const int read = readViewPage(this->reader, root, entry, all, -1, part, total, bytes);
                return progress.isCanceled() ? -1 : read;
            },
            progressDelay);
        if (n < 0)
            return false;
        this->fileBytes = total;
        this->pageBytes = bytes;
        return true;
    }
};
