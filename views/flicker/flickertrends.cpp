/*
 * Draws the 1-minute, 10-minute and 2-hour flicker lists as three plots with a curve for each
 * phase, either for one page or for the whole file. Both ways turn records into samples with
 * FlickerSampler, store them in the samples member and end in showSamples, which applies the
 * options and the time axes. The allDrawn flag tells which of the two is on screen, and a picked
 * point is looked up in the page's records or read back from the file accordingly. The index 0 to
 * 2 means the same list in the plots, samples, parts and page counts.
 */
#include "views/flicker/flickertrends.h"

#include "framework/uiprompt.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/common/trendchart.h"
#include "views/common/wiringfamily.h"
#include "views/flicker/flickerdisplayoptionsdialog.h"
#include "views/flicker/flickertrenddelegate.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <type_traits>

namespace {
// Qt::yellow, Qt::green, Qt::red: the curves of phases A, B, C.
constexpr int kPhaseColour[3] = {12, 8, 7};

// The values the plots draw of a page of one list: the record times and the
// phases of a wiring family. Reads nothing of the view (a draw's worker runs it).
class FlickerSampler
{
public:
    explicit FlickerSampler(const FlickerFamily &family)
    {
        // The family's phase numbers index m_drawn directly, so they must lie in 0 to 2. Phases
        // the family lacks stay false.
        for (int i = 0; i < family.count; ++i)
            m_drawn[family.phases[i]] = true;
    }
    bool draws(int phase) const { return m_drawn[phase]; }
    template <class R> void operator()(const QVector<R> &page, TrendSamples &into) const
    {
        // Each call appends, so pages passed in file order build up one continuous series. The
        // times and each drawn curve take one entry per record, which keeps them in step by index.
        for (const R &r : page)
            into.addTime(recordTimeX(r.time));
        for (int phase = 0; phase < 3; ++phase) {
            if (!m_drawn[phase])
                continue;
            QVector<double> &v = into.curve(phase);
            for (const R &r : page)
                v.append(double(flickerValue(r, phase)));
        }
    }

private:
    bool m_drawn[3] = {};
};

// The records of list `List` in a page.
template <int List> auto &listRecords(FlickerPage &page)
{
    // The branches return different vector types, which works because if constexpr drops the ones
    // not chosen. The result is a reference, so a caller can swap the records out of the page.
    if constexpr (List == 0)
        return page.minute;
    else if constexpr (List == 1)
        return page.pst;
    else
        return page.plt;
}

QVector<TrendPlotRow> flickerTrendRows()
{
    // Rows follow the order of kFlickerLists, which makes a plot's index in the chart its list
    // index. Each row carries the colour of phase A only; setupForm sets the other two.
    QVector<TrendPlotRow> rows;
    for (const FlickerListInfo &l : kFlickerLists)
        rows.append({QStringLiteral("qwtPlotFlicker") + l.suffix,
                     QStringLiteral("tableWidgetFlicker") + l.suffix, QString::fromUtf8(l.title),
                     QCoreApplication::translate("FlickerTrends", l.title), kPhaseColour[0], QString()});
    return rows;
}
} // namespace

FlickerTrends::FlickerTrends(QWidget *parent)
    : FlickerView(parent, tr("正在打开闪变趋势图,请稍后......"), -1, 1)
{
    setupForm();
    connectToMainWindow(parent, false);
}

FlickerTrends::FlickerTrends(QWidget *parent, const FILE_INFO &file, int source)
    : FlickerView(parent, tr("正在打开闪变趋势图,请稍后......"), source, 1)
{
    setupForm();
    // The options dialog and the chart have to exist before the first page is loaded, because
    // showSamples reads the ticked boxes and draws into the plots.
    optionsDialog = new FlickerDisplayOptionsDialog(this);
    attachOptions(optionsDialog, OptionsModality::Modeless);
    tableDelegate = new ItemDelegateForFlickerTrendTable;
    m_chart->setDelegate(tableDelegate);
    openFlicker(file, 1, 8);
    canDrawAllData = true;
    loadPage();
    // The read-outs start at record 0 of each list; pages leave them.
    for (int list = 0; list < 3; ++list)
        readOut(list, 0);
    connectToMainWindow(parent);
}

FlickerTrends::~FlickerTrends()
{
    // The delegate was created without a parent, so the view that made it deletes it.
    delete tableDelegate;
}

void FlickerTrends::setupForm()
{
    if (objectName().isEmpty())
        setObjectName("FlickerTrends");
    resize(749, 533);
    m_chart = new TrendChart(this, flickerTrendRows(), "FlickerTrends", {"A", "B", "C"});
    for (int list = 0; list < 3; ++list)
        for (int phase = 1; phase < 3; ++phase)
            m_chart->setCurveColour(list, phase, kPhaseColour[phase]);
    m_chart->onPick([this](int list, int point) { pick(list, point); });
    setWindowTitle(tr("闪变趋势图"));
}

void FlickerTrends::showTableView()
{
    requestSibling(0);
}

void FlickerTrends::setMouseArrowMode()
{
    m_chart->setMouseMode(MouseMode::Arrow);
}
void FlickerTrends::setHandPointMode()
{
    m_chart->setMouseMode(MouseMode::Hand);
}
void FlickerTrends::setZoomMode()
{
    m_chart->setMouseMode(MouseMode::ZoomIn);
}
void FlickerTrends::setNarrowMode()
{
    m_chart->setMouseMode(MouseMode::ZoomOut);
}
void FlickerTrends::setLocalZoomMode()
{
    m_chart->setMouseMode(MouseMode::LocalZoom);
}
void FlickerTrends::setRegionalNarrowMode()
{
    m_chart->setMouseMode(MouseMode::RegionalNarrow);
}

bool FlickerTrends::addToPicReport()
{
    return storePicture(m_chart->container(), windowTitle());
}

void FlickerTrends::drawAllData()
{
    // Works on local copies while the pages are read, and hands them to the members only after the
    // run has ended without a stop. A cancelled draw therefore leaves the curves, sizes and counts
    // as they were.
    if (draw.running())
        return; // one draw at a time
    const int familyIndex = familyIndexOf(wiringCode());
    // Integer division counts whole records only; a partial record at the end is left out.
    const qint64 minutes = qint64(fileBytes / uint64_t(kFlickerLists[0].recordSize));
    if (familyIndex < 0 || m_source < 0 || m_source > 2) {
        // No wiring family draws no curve and leaves no record out; a view of
        // no flicker lists draws none of the file's.
        sayRecordsDrawn(this, 0, familyIndex < 0 ? 0 : minutes, m_parts[0]);
        return;
    }
    const FlickerSampler take(kFlickerFamilies[familyIndex]);
    // readListPage gets these copies in place of the size members, which are replaced after a
    // completed run.
    uint64_t total[3] = {fileBytes, fileBytes2, fileBytes3};
    qint64 caps[3], inFile[3];
    // Running sums that place the three lists on one progress scale. With 3, 2 and 1 pages to draw
    // they become 0, 3, 5 and 6: page 1 of the second list is step 4, and the total is 6 steps.
    int firstStep[4] = {0};
    TrendSamples drawn[3];
    for (int list = 0; list < 3; ++list) {
        const FlickerListInfo &l = kFlickerLists[list];
        caps[list] = recordKindInfo(list == 0   ? RecordKind::Flicker1M
                                    : list == 1 ? RecordKind::FlickerPst
                                                : RecordKind::FlickerPlt)
                         .readAllCap;
        inFile[list] = qint64(total[list] / uint64_t(l.recordSize));
        // The lesser of the list's cap and its records in the file: with a cap of 1000, a list of
        // 400 records expects 400 and one of 5000 expects 1000.
        drawn[list].expected = int(std::min(caps[list], inFile[list]));
        firstStep[list + 1] = firstStep[list] + drawPageCount(caps[list], inFile[list], l.perPage);
    }
    qint64 taken[3] = {};
    DrawnPageCounts counts[3];
    const qint64 count = draw.run(this, firstStep[3], progressDelay, [&](const PagedDraw::GoOn &goOn) {
        FlickerPage read;
        // The pages of one list into its samples; its steps follow the lists before it.
        const auto walk = [&](auto list) -> bool {
            // The list number arrives as a type, so it is a compile-time constant here and can
            // select the record type R, which differs from list to list.
            constexpr int l = decltype(list)::value;
            using R = typename std::decay_t<decltype(listRecords<l>(read))>::value_type;
            const auto readPage = [&](int p, QVector<R> &page) {
                counts[l].reading(p);
                const int n = readListPage(l, p, read, total[l]);
                // Swapping hands the records over without copying them.
                page.swap(listRecords<l>(read));
                return n;
            };
            taken[l] = takePages<R>(
                readPage, kFlickerLists[l].perPage, caps[l], [&](int p) { return goOn(firstStep[l] + p); },
                [&](const QVector<R> &page) {
                    take(page, drawn[l]);
                    counts[l].take(page);
                });
            // A negative count means that the walk was stopped or failed. The && and || chain
            // below then skips the remaining lists and the whole run returns -1.
            return taken[l] >= 0;
        };
        if (!walk(std::integral_constant<int, 0>()) || !walk(std::integral_constant<int, 1>()) ||
            !walk(std::integral_constant<int, 2>()))
            return qint64(-1);
        return taken[0] + taken[1] + taken[2];
    });
    if (count < 0)
        return; // cancelled, or another page asked for: the curves are as they were
    // From here on the run is complete, and its results may replace the members.
    fileBytes = total[0];
    fileBytes2 = total[1];
    fileBytes3 = total[2];
    // The page counts were held back during the run, so that a cancelled draw adds nothing to
    // them.
    for (int list = 0; list < 3; ++list)
        counts[list].countIn([&](int p, int n, int untimed) { countReadPage(m_parts[list], p, n, untimed); });
    // Against what the entry records: a list cut short draws fewer.
    qint64 recorded[3];
    for (int list = 0; list < 3; ++list)
        recorded[list] = recordedRecords(file, uint32_t(m_parts[list]), total[list],
                                         uint32_t(kFlickerLists[list].recordSize));
    // With no record taken from any list the present curves stay, and only the message follows. If
    // at least one list gave records, all three are replaced, including an empty one.
    if (count > 0) {
        const TrendChart::Batch onePass(m_chart);
        for (int list = 0; list < 3; ++list) {
            samples[list] = std::move(drawn[list]);
            drawnCount[list] = int(taken[list]);
        }
        // Points now number the records of the whole list, no longer those of the page in m_lists,
        // so pickedValues has to read them from the file.
        allDrawn = true;
        showSamples(familyIndex);
        m_chart->createTools();
    }
    // The records of the three lists together.
    qint64 drawnAll = 0, recordedAll = 0, untimedAll = 0;
    for (int list = 0; list < 3; ++list) {
        // Records without a usable time were taken but do not count as drawn. With 100 taken and 3
        // untimed, 97 are reported as drawn and 3 as untimed.
        drawnAll += taken[list] - counts[list].untimed();
        recordedAll += recorded[list];
        untimedAll += counts[list].untimed();
    }
    sayRecordsDrawn(this, drawnAll, recordedAll, m_parts[0], untimedAll);
}

bool FlickerTrends::pageMayChange()
{
    // A running draw is stopped before the page changes, and the change itself is never refused.
    draw.stop();
    return true;
}

void FlickerTrends::slot_displayOptionChange()
{
    loadPage();
}

void FlickerTrends::showLists()
{
    // The curves are about to hold one page again, so picked points must index m_lists.
    allDrawn = false;
    const TrendChart::Batch onePass(m_chart); // the axes aligned once for the page
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (FlickerTrends::*)(), 5>{
                             &FlickerTrends::buildCurvesWiring2, &FlickerTrends::buildCurvesWiring4,
                             &FlickerTrends::buildCurvesWiring8, &FlickerTrends::buildCurvesWiring7,
                             &FlickerTrends::buildCurvesWiring9});
    m_chart->createTools();
}

// The families differ only in the phases they draw.
void FlickerTrends::buildCurvesWiring2()
{
    buildCurves(0);
}
void FlickerTrends::buildCurvesWiring4()
{
    buildCurves(1);
}
void FlickerTrends::buildCurvesWiring8()
{
    buildCurves(2);
}
void FlickerTrends::buildCurvesWiring7()
{
    buildCurves(3);
}
void FlickerTrends::buildCurvesWiring9()
{
    buildCurves(4);
}

void FlickerTrends::buildCurves(int familyIndex)
{
    const FlickerSampler take(kFlickerFamilies[familyIndex]);
    // Filled completely before samples is touched, with the sampler that drawAllData also uses, so
    // a page and a whole draw treat records alike.
    TrendSamples page[3];
    for (int list = 0; list < 3; ++list)
        page[list].expected = m_lists.size(list);
    take(m_lists.minute, page[0]);
    take(m_lists.pst, page[1]);
    take(m_lists.plt, page[2]);
    for (int list = 0; list < 3; ++list)
        samples[list] = std::move(page[list]);
    showSamples(familyIndex);
}

void FlickerTrends::showSamples(int familyIndex)
{
    // Expects samples to be filled for the same family: a phase drawn here must have been sampled
    // before.
    const FlickerOptions o = optionsDialog->options();
    const FlickerSampler family(kFlickerFamilies[familyIndex]);
    for (int list = 0; list < 3; ++list) {
        // The plot shows while one of its boxes is ticked; its table stays.
        m_chart->plot(list)->setVisible(o.any(list));
        for (int phase = 0; phase < 3; ++phase) {
            // The family decides first and the tick box second: a phase outside the family is
            // hidden even if its box is ticked.
            if (family.draws(phase))
                m_chart->setCurve(list, phase, samples[list].times, samples[list].curveAt(phase),
                                  o.box[list][phase]);
            else
                m_chart->curve(list, phase)->setVisible(false);
        }
    }
    // Each plot from the first to the last time of its own list (none: as it was).
    for (int list = 0; list < 3; ++list)
        m_chart->divideTimeAxis(list, samples[list].times);
}

bool FlickerTrends::pickedValues(int list, int point, float values[3])
{
    // Rejects points outside the drawn records, so an empty list has no valid point, not even 0.
    // On false the caller must not use values, which may be unset.
    if (point < 0 || point >= pickCount(list))
        return false;
    if (!allDrawn) {
        for (int phase = 0; phase < 3; ++phase)
            values[phase] = m_lists.value(list, point, phase);
        return true;
    }
    // The argument is an empty record that selects the type to read and also serves as the buffer
    // for it.
    const auto readBack = [&](auto record) {
        if (!readRecordBack(storePath(), file, m_parts[list], point, record))
            return false;
        for (int phase = 0; phase < 3; ++phase)
            values[phase] = flickerValue(record, phase);
        return true;
    };
    return list == 0   ? readBack(FlickerRecord1M{})
           : list == 1 ? readBack(FlickerRecordPst{})
                       : readBack(FlickerRecordPlt{});
}

// The picked record's three phases, whatever the family shows.
void FlickerTrends::readOut(int list, int point)
{
    float values[3];
    // Without values the table keeps its previous texts.
    if (!pickedValues(list, point, values))
        return;
    QStringList texts;
    for (float v : values)
        texts << valueText(double(v));
    m_chart->setReadOut(list, texts);
}

void FlickerTrends::pick(int list, int point)
{
    // Chart clicks and the three public slots all come through here, so both update the read-out
    // in the same way.
    readOut(list, point);
}

void FlickerTrends::selectedPointFlicker1M_slot(int point)
{
    pick(0, point);
}
void FlickerTrends::selectedPointFlicker10M_slot(int point)
{
    pick(1, point);
}
void FlickerTrends::selectedPointFlicker2H_slot(int point)
{
    pick(2, point);
}
