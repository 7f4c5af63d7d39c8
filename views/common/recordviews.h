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
#include "views/common/listgrid.h"
#include "views/common/listpage.h"
#include "views/common/listrowheader.h"
#include "views/common/measurementview.h"
#include "views/common/pagedraw.h"
#include "views/common/pagedread.h"
#include "views/common/pagenumberlabel.h"
#include "views/common/recordtime.h"
#include "views/common/sharedpageread.h"
#include "views/common/statcolumns.h"
#include "views/common/trendchart.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPointer>
#include <QStandardItemModel>
#include <QTableView>
#include <QVector>
#include <algorithm>
#include <functional>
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

// The view's page of records: loadPage, pageUp and pageDown read a page,
// then showRecords() shows it. A page that holds no records (past the end,
// or a file gone since it was opened) changes nothing shown but a browser's
// slider (showEmptyPage): the view moves onto it, its records then none
// (emptyPagesTaken), so a page down from it does nothing and a page up
// reads the page before it again.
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
    bool firstPage() override
    {
        return this->turnPage([this] { return SubWindow::firstPage(); });
    }
    bool lastPage() override
    {
        return this->turnPage([this] { return SubWindow::lastPage(); });
    }

    int currentPage() const { return page; }
    const QVector<R> &pageRecords() const { return records; }
    int recordsPerPage() const { return perPage; }

protected:
    RecordView(QWidget *parent, const QString &openingText, Reader reader, int recordsPerPage,
               bool fromTask = false, int taskPart = 0)
        : MeasurementView(parent, openingText, fromTask, taskPart), reader(reader), perPage(recordsPerPage)
    {
        this->emptyPagesTaken = true;
    }

    void openRecords(const FILE_INFO &entry, int code = -1)
    {
        openEntry(entry, perPage, sizeof(R), code);
        this->noteMissingRecords(sizeof(R));
    }

    // Page p (below zero: every record) becomes the view's page when it
    // holds records, or when empty pages are taken; false when it holds none
    // (what is shown stays as it was, but for showEmptyPage).
    bool showPage(int p)
    {
        if (!showsRecords() || !pageMayChange())
            return false;
        // Into the storage of the page shown before (no new room to zero).
        QVector<R> read;
        read.swap(spare);
        if (readInto(p, read, fileBytes, pageBytes) == 0) {
            this->missedPage = true;
            if (!emptyPagesTaken) {
                spare.swap(read);
                return false;
            }
            page = p;
            records.swap(read);
            spare.swap(read);
            showEmptyPage();
            return false;
        }
        page = p;
        records.swap(read);
        if (read.capacity() <= perPage)
            spare.swap(read); // a page's room, not that of every record
        showTakenPage();
        return true;
    }
    // Reads page p into `out` without touching the view's page; the byte
    // counters take what the reader reports, so lastPage counts the file.
    int readPage(int p, QVector<R> &out) { return readInto(p, out, fileBytes, pageBytes); }
    // The views of one file, opened together, read each page once
    // (sharedpageread.h). Views that hold their records as read opt in.
    void sharePageReads() { sharedReads = true; }
    // A record page that starts from the view's counters, for an export.
    RecordPage<R> exportPage() const { return RecordPage<R>{{}, fileBytes, pageBytes}; }

    // Shows `records` (the page just taken).
    virtual void showRecords() = 0;
    // What an empty page taken changes of what is shown: nothing.
    virtual void showEmptyPage() {}
    // The same, for a page turn: a list keeps what the user set on it.
    virtual void showTakenPage() { showRecords(); }
    // False refuses a new page now (a chart that is drawing every record).
    virtual bool pageMayChange() { return true; }
    // False while the view would show nothing of any page (a trend chart with
    // no statistic ticked): no page is read then, so the records stay those
    // that are drawn and a pick reads the record it points at.
    virtual bool showsRecords() const { return true; }

    const Reader reader;
    const int perPage;
    QVector<R> records;

private:
    int readInto(int p, QVector<R> &out, uint64_t &total, uint64_t &bytes)
    {
        int untimed = 0;
        const int n =
            sharedReads ? SharedPageRead<R>::read(reader, storePath(), file, out, p, partNumber, total, bytes,
                                                  untimed)
                        : readViewPage(reader, storePath(), file, out, p, partNumber, total, bytes, &untimed);
        if (n > 0)
            this->countReadPage(partNumber, p, n, untimed);
        return n;
    }
    bool sharedReads = false;
    QVector<R> spare; // the records of the page shown before, for their storage
};

// A paged list: a table of the page's rows with the page number in its
// corner, sorted by a header click, exported page by page or whole.
template <class R> class RecordListView : public RecordView<R>
{
    using Base = RecordView<R>;

public:
    // The rows whose texts give a column its width.
    static constexpr int kWidthRows = 30;
    PageNumberLabel *pageNumberLabel() const { return pageLabel; }
    QString exportPageToExcel(QWidget *, QStandardItemModel *) override
    {
        return listModel ? this->exportShownPage({listModel}) : QString();
    }

protected:
    using Base::Base;
    ~RecordListView() override // the corner widget; deleting detaches it
    {
        if (pageLabel)
            delete pageLabel->parentWidget();
    }

    // The table and model the list shows; the view keeps owning them.
    void setListTable(QTableView *table, QStandardItemModel *model)
    {
        listTable = table;
        listModel = model;
        ListRowHeader::install(table);
        ListGrid::install(table);
        this->canExportExcel = true;
        pageLabel = PageNumberLabel::inCorner(table);
        // A column's rows are alike: the first of them tell its width, and a
        // page does not measure every text it shows.
        table->horizontalHeader()->setResizeContentsPrecision(kWidthRows);
        QObject::connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this,
                         [this](int column) { sortByColumn(column); });
    }
    void sortByColumn(int column)
    {
        listTable->sortByColumn(column, listTable->horizontalHeader()->sortIndicatorOrder());
    }
    // A fresh header on the list: the model is cleared, unless the header
    // is the one shown. Then only its rows go, or, when fillListRows made
    // them, they stay for the next fill to refill in place (a page that
    // fills none drops them).
    void setHeader(const QStringList &headers, const QStringList &tips)
    {
        if (showsHeader(headers, tips)) {
            if (rowsFromListFill(listModel))
                listModel->setProperty(kRowsToRefillProperty, true);
            else
                listModel->removeRows(0, listModel->rowCount());
            return;
        }
        listModel->clear();
        listModel->setHorizontalHeaderLabels(headers);
        setHeaderLabels(listModel, tips);
        showListModel(listTable, listModel);
    }
    // A fresh header in the list's look, `delegate` on the table. Returns
    // the number of columns.
    int showListHeader(const StatColumns &columns, QAbstractItemDelegate *delegate)
    {
        setHeader(columns.headers, columns.tips);
        listTable->setItemDelegate(delegate);
        return columns.headers.size();
    }
    // giveHeaderWidths (listpage.h) on the list's table.
    void headerWidths() { giveHeaderWidths(listTable); }
    bool showsHeader(const QStringList &headers, const QStringList &tips) const
    {
        return listTable->model() == listModel && hasListHeader(listModel, headers, tips);
    }
    void showPageNumber() { pageLabel->setPageText(QString::number(this->page + 1)); }
    // The sort state outlives the page, the picked cell does not (listpage.h).
    void showTakenPage() override
    {
        const ListPageState kept(listTable);
        this->showRecords();
        if (listModel->property(kRowsToRefillProperty).toBool()) {
            listModel->removeRows(0, listModel->rowCount());
            listModel->setProperty(kRowsToRefillProperty, false);
        }
        kept.restore();
    }

    // Every page from the first into a workbook under `header`: `writeRows`
    // gets each page's records (a snapshot the caller made of the options
    // goes with it) on the export's worker thread, where it writes rows and
    // touches no widget. `writes` false: the pages are read and no row is
    // written (the header alone is saved). A list that never built its
    // header (no page held records) writes none.
    template <class WriteRows>
    QString exportRecordPages(const QStringList &header, bool writes, WriteRows writeRows)
    {
        return this->exportAllPages(this, listModel->columnCount() > 0 ? header : QStringList(),
                                    exportPageCount(), exportPageReader(writes, writeRows));
    }
    // The same into a text file: `writeLines(records, stream)` appends the
    // lines of each page (on the export's worker thread, as `writeRows`).
    template <class WriteLines> QString exportRecordPagesToText(bool writes, WriteLines writeLines)
    {
        QTextStream *stream = nullptr;
        const auto readPage = exportPageReader(
            writes, [&](const QVector<R> &pageRecords) { writeLines(pageRecords, *stream); });
        return this->exportAllPagesToText(this, exportPageCount(), [&](int p, QTextStream &out) {
            stream = &out;
            return readPage(p);
        });
    }

    QTableView *listTable = nullptr;
    QStandardItemModel *listModel = nullptr;
    QPointer<PageNumberLabel> pageLabel; // null once the table took it down

private:
    int exportPageCount() const { return SubWindow::lastPageIndex(this->fileBytes, this->fullPageBytes) + 1; }
    // Reads page p of an export into records of its own and hands them to
    // `use` (unless nothing is written); the records read, 0 at the end,
    // below 0 when the page could not be read (the export fails).
    // It runs on the export's worker thread: it reads with values taken here.
    template <class Use> std::function<int(int)> exportPageReader(bool writes, Use use)
    {
        auto pageRead = std::make_shared<RecordPage<R>>(this->exportPage());
        const typename RecordPage<R>::Reader read = this->reader;
        const QString root = this->storePath();
        const FILE_INFO entry = this->file;
        const int part = this->partNumber;
        return [=](int p) {
            // Every page is read, also when it gets no rows (a wiring code of
            // no family): a part that cannot be read fails the export.
            const int n = pageRead->read(read, root, entry, p, part);
            if (n > 0 && writes)
                use(pageRead->records);
            return n;
        };
    }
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
    // A new page shows its record 0; the slider keeps its place where the
    // page has a record there.
    void showRecords() override
    {
        const QSignalBlocker block(browserSlider);
        setSliderRange(browserSlider, this->records.size());
        showRecord(0);
    }
    // An empty page: the slider fixed at 0, the record shown before stays.
    void showEmptyPage() override
    {
        if (!browserSlider)
            return; // a form without a file
        const QSignalBlocker block(browserSlider);
        setSliderRange(browserSlider, 0);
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

    // Draws every record of the file (up to the cap of drawAllByPages, or
    // the limit set here) page by page under a cancellable progress dialog,
    // then says how many of those its entry records.
    void drawAllData() override
    {
        if (pagedDraw.running())
            return; // one draw at a time
        if (!this->showsRecords()) {
            sayNothingToDraw(); // the page shown stays
            return;
        }
        drawPageByPage();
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
        buildChart(rows, context, TrendChartStyle());
    }
    void buildChart(const QVector<TrendPlotRow> &rows, const char *context, const TrendChartStyle &style)
    {
        m_chart = new TrendChart(this, rows, context, style);
        m_chart->onPick([this](int plot, int point) { readOut(plot, point); });
        this->canDrawAllData = true;
    }

    // The read-out of plot `plot` at record `point` of the page.
    virtual void writeReadOut(int plot, int point) = 0;
    // Builds the curves of the page (by default through the page sampler).
    virtual void buildCurves() { sampleCurves(); }

    // Draw all data reads the data part page by page and keeps only the
    // drawn values, never every record: the family's page sampler turns
    // each page into samples of the draw's own, shown at the end
    // (showSamples). A read-out of a drawn point reads its one record
    // (recordAt). The page itself goes the same way (buildCurves).
    // At most `cap` records are drawn (the reader's limit for one read of all).
    void drawAllByPages(int cap) { byPagesCap = cap; }
    // Appends the values of a page of records to samples.
    using PageSampler = std::function<void(const QVector<R> &page, TrendSamples &into)>;
    // A sampler of the options as they are now, made on the window's
    // thread; it runs on the draw's worker and reads nothing of the view.
    // Null: nothing would be drawn, the curves stay as they are.
    virtual PageSampler pageSampler() { return nullptr; }
    // Puts `samples` on the chart (a page, or every drawn record).
    virtual void showSamples() {}
    // The page's curves through the sampler.
    void sampleCurves()
    {
        const PageSampler take = pageSampler();
        if (!take)
            return;
        TrendSamples page;
        page.expected = this->records.size();
        take(qAsConst(this->records), page);
        samples = std::move(page);
        showSamples();
    }
    TrendSamples samples; // what the curves show
    // Puts the samples of every drawn record on the chart, picks followed.
    virtual void showAllDrawn()
    {
        const TrendChart::Batch onePass(m_chart);
        showSamples();
        followPicks();
    }

    // The records a pick can name: the page's, or every drawn one.
    int pickCount() const { return allDrawn ? drawnCount : this->records.size(); }
    // Record `point` of what the curves show, or null past the end (or when
    // it cannot be read again).
    const R *recordAt(int point)
    {
        if (point < 0 || point >= pickCount())
            return nullptr;
        if (!allDrawn)
            return this->records.constData() + point;
        if (oneIndex != point) {
            oneIndex = -1;
            if (!readRecordBack(this->storePath(), this->file, this->partNumber, point, oneRecord))
                return nullptr;
            oneIndex = point;
        }
        return &oneRecord;
    }

    // A pick on plot `plot`: its read-out, then every other plot's.
    void readOut(int plot, int point)
    {
        if (point < 0 || point >= pickCount())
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

    // While every record is read a new page ends the draw, which then draws nothing.
    bool pageMayChange() override
    {
        pagedDraw.stop();
        return true;
    }
    void showRecords() override
    {
        allDrawn = false;
        const TrendChart::Batch onePass(m_chart); // the axes aligned once for the page
        buildCurves();
        followPicks();
    }
    // The tools exist. The first page fills every read-out from its record
    // 0; a later page or a draw of every record leaves the read-outs and
    // the picks as they are, until the next pick.
    void followPicks()
    {
        m_chart->createTools();
        if (readOutsStarted)
            return;
        readOutsStarted = true;
        writeReadOuts(0);
    }
    // An empty first page fills no read-out, nor does a later page.
    void showEmptyPage() override { readOutsStarted = true; }

    TrendChart *m_chart = nullptr;
    bool readOutsStarted = false; // the first page's read-outs are written
    int readAllLimit = 0;
    int progressDelay = 800;

private:
    // Page after page into samples of the draw's own, keeping no page: the
    // pages are read and sampled on a worker thread, the window live under a
    // cancellable progress dialog; a new page meanwhile ends the draw. The
    // samples go to the chart once the worker has ended.
    void drawPageByPage()
    {
        const PageSampler take = pageSampler(); // here: it reads the options
        if (!take) {
            sayNothingToDraw();
            return;
        }
        const int cap = readAllLimit > 0 ? readAllLimit : byPagesCap;
        const typename RecordView<R>::Reader read = this->reader;
        const int perPage = this->perPage;
        const QString root = this->storePath();
        const FILE_INFO entry = this->file;
        const int part = this->partNumber;
        uint64_t total = this->fileBytes, bytes = this->pageBytes;
        TrendSamples drawn;
        drawn.expected = int(std::min<qint64>(cap, qint64(this->fileBytes / sizeof(R))));
        DrawnPageCounts counts;
        const qint64 count =
            pagedDraw.run(this, drawPageCount(cap, qint64(this->fileBytes / sizeof(R)), perPage),
                          progressDelay, [&](const PagedDraw::GoOn &goOn) {
                              return takePages<R>(
                                  [&](int p, QVector<R> &page) {
                                      counts.reading(p);
                                      return readViewPage(read, root, entry, page, p, part, total, bytes);
                                  },
                                  perPage, cap, goOn,
                                  [&](const QVector<R> &page) {
                                      take(page, drawn);
                                      counts.take(page);
                                  });
                          });
        if (count < 0)
            return; // cancelled, or another page asked for: the curves are as they were
        this->fileBytes = total;
        counts.countIn([this, part](int p, int n, int untimed) { this->countReadPage(part, p, n, untimed); });
        if (count == 0) {
            sayDrawn(0); // nothing read: the page shown stays
            return;
        }
        samples = std::move(drawn);
        allDrawn = true;
        drawnCount = int(count);
        oneIndex = -1;
        showAllDrawn();
        sayDrawn(count, counts.untimed());
    }

    // How many of the records the entry records the curves show (a data
    // part cut short draws fewer, and a record with no valid time is drawn
    // as nothing: `untimed` of the `taken` records).
    void sayDrawn(qint64 taken, qint64 untimed = 0)
    {
        const qint64 recorded =
            recordedRecords(this->file, uint32_t(this->partNumber), this->fileBytes, uint32_t(sizeof(R)));
        sayRecordsDrawn(this, taken - untimed, recorded, -1, untimed);
    }
    // Options that draw no curve (no statistic ticked, no wiring family):
    // every record is drawn as they say, none left out.
    void sayNothingToDraw() { sayRecordsDrawn(this, 0, 0); }

    PagedDraw pagedDraw;
    int byPagesCap = 0;
    bool allDrawn = false; // the curves show every drawn record, not the page
    int drawnCount = 0;
    R oneRecord{};
    int oneIndex = -1;
};
