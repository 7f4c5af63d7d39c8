#pragma once
// Draw all data, page by page: the samples a draw keeps (never its records),
// the walk over the pages of a data part on the draw's worker, the run of a
// draw (one at a time; a page shown meanwhile ends it), a drawn record read
// back for its read-out, and what the draw says.

#include "framework/backgroundtask.h"
#include "store/records.h"
#include "views/common/measurementview.h"
#include "views/common/pagedread.h"

#include <QVector>
#include <algorithm>
#include <atomic>
#include <functional>

// The values the curves of a trend chart draw: each record's x and the y of
// each curve, by the family's curve number. A draw of every record builds
// one of its own on its worker and hands it over when it has ended.
struct TrendSamples
{
    QVector<double> times;
    QVector<QVector<double>> values;
    int expected = 0; // the records to make room for

    void addTime(double x)
    {
        if (times.isEmpty())
            times.reserve(expected);
        times.append(x);
    }
    // Curve c, with room for every expected sample: vectors grown page by
    // page would be copied again and again.
    QVector<double> &curve(int c)
    {
        if (values.size() <= c)
            values.resize(c + 1);
        QVector<double> &v = values[c];
        if (v.isEmpty())
            v.reserve(expected);
        return v;
    }
    // The samples of curve c; empty when it has none.
    const QVector<double> &curveAt(int c) const
    {
        static const QVector<double> none;
        return c < values.size() ? values[c] : none;
    }
};

// The pages of a data part from the first, on a draw's worker: `read(p,
// page)` reads page p into `page` (the records read, 0 or less at the end),
// `goOn(p)` before each page says whether to go on, and `take(page)` gets
// each page's records, at most `cap` in all. The records taken; -1 once
// goOn said no.
template <class R, class Read, class GoOn, class Take>
qint64 takePages(Read read, int perPage, qint64 cap, GoOn goOn, Take take)
{
    QVector<R> page;
    qint64 taken = 0;
    for (int p = 0; taken < cap; ++p) {
        if (!goOn(p))
            return -1;
        const int n = read(p, page);
        if (n <= 0)
            break;
        if (taken + n > cap)
            page.resize(int(cap - taken));
        take(qAsConst(page));
        taken += page.size();
        if (n < perPage)
            break;
    }
    return taken;
}

// The pages a draw of at most `cap` of a part's `inFile` records walks: at
// least one, for a file that grew since it was opened.
inline int drawPageCount(qint64 cap, qint64 inFile, int perPage)
{
    const qint64 known = std::min(cap, inFile);
    return int(std::max<qint64>(1, (known + perPage - 1) / perPage));
}

// One draw of every record at a time: its worker reads the pages, the window
// stays live under a cancellable progress dialog, and a page shown meanwhile
// ends the draw, which then draws nothing.
class PagedDraw
{
public:
    using GoOn = std::function<bool(int step)>;

    bool running() const { return m_running; }
    // A page is about to be shown: the running draw ends without drawing.
    void stop() { m_stop.store(true); }

    // Runs `walk(goOn)` on a worker, under a progress dialog of `steps`
    // steps over `view` (shown past `delayMs`), with one open of each data
    // part for all its pages; goOn(step) moves the progress and says false
    // once the draw is cancelled or stopped. What the walk returned, or -1
    // when the draw was cancelled or stopped (also after the walk had ended:
    // the page then shown stays).
    qint64 run(QWidget *view, int steps, int delayMs, const std::function<qint64(const GoOn &)> &walk)
    {
        m_stop.store(false);
        m_running = true;
        const qint64 n = runWithProgress(
            view, MeasurementView::tr("正在绘制所有数据..."), steps,
            [&](TaskProgress &progress) -> qint64 {
                const DataPartSession session;
                return walk([&](int step) {
                    progress.setValue(step);
                    return !progress.isCanceled() && !m_stop.load();
                });
            },
            delayMs);
        m_running = false;
        return m_stop.load() ? -1 : n;
    }

private:
    bool m_running = false;
    std::atomic<bool> m_stop{false};
};

// Record `index` of data part `part`, read back alone (the read-out of a
// point drawn from every record); false when it cannot be read.
template <class R> bool readRecordBack(const QString &root, const FILE_INFO &entry, int part, int index, R &out)
{
    uint64_t total = 0, bytes = 0;
    const int n = readRecordSpan(root, entry, uint32_t(part), sizeof(R), index, 1, total, bytes,
                                 [&out](int) { return reinterpret_cast<char *>(&out); });
    if (n != 1)
        return false;
    restoreRecords(&out, 1);
    return true;
}

// The pages a draw took, counted on its worker: the records without a valid
// time (drawn as nothing), for what the draw says and for the note of the
// view once the draw has ended (MeasurementView::countReadPage).
class DrawnPageCounts
{
public:
    // Page `page` is read next.
    void reading(int page) { m_reading = page; }
    // The records taken of the page read.
    template <class R> void take(const QVector<R> &records)
    {
        const int untimed = countUntimedRecords(records.constData(), records.size());
        m_pages.append({m_reading, records.size(), untimed});
        m_untimed += untimed;
    }
    qint64 untimed() const { return m_untimed; }
    // count(page, records, untimed) for each page taken.
    template <class Count> void countIn(Count count) const
    {
        for (const Page &p : m_pages)
            count(p.page, p.records, p.untimed);
    }

private:
    struct Page
    {
        int page, records, untimed;
    };
    QVector<Page> m_pages;
    int m_reading = 0;
    qint64 m_untimed = 0;
};

// Says what a draw put on the chart: that it drew all data when it left no
// record out, else the first `drawn` of the file's `inFile`; with `untimed`
// records taken that have no valid time (drawn as nothing), the records drawn
// and those, or that none was drawn. A draw of nothing from a file gone since
// it was opened (its data part `part`; -1 the view's) says that instead.
// The box is the one of SubWindow::drawAllData.
inline void sayRecordsDrawn(MeasurementView *view, qint64 drawn, qint64 inFile, int part = -1,
                            qint64 untimed = 0)
{
    const bool everyRecord = untimed == 0 && drawn >= inFile;
    if (drawn == 0 && !everyRecord && untimed == 0 && view->sayIfFileGone(view, part))
        return;
    QString text;
    if (untimed > 0 && drawn == 0)
        text = MeasurementView::tr("没有绘制任何记录(读取的 %1 条记录都没有有效时间)").arg(untimed);
    else if (untimed > 0)
        text =
            MeasurementView::tr("已将 %1 条记录绘制到趋势图中(文件共 %2 条, 其中 %3 条没有有效时间, 未绘制)")
                .arg(drawn)
                .arg(inFile)
                .arg(untimed);
    else if (!everyRecord)
        text = MeasurementView::tr("已将前 %1 条记录绘制到趋势图中(文件共 %2 条)").arg(drawn).arg(inFile);
    SubWindow::sayDrawn(text);
}
