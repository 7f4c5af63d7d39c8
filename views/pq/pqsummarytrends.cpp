/*
 * Draws the records as eleven plots of up to three curves, driven by the constant table
 * kTrendPlots. The table gives each plot its widgets, titles, record offsets and the option that
 * shows it. A redraw has two halves: pageSampler copies the plotted fields of each page into
 * sample arrays, then showSamples hands these to the chart and decides what is visible. Both
 * number the curves as 3 * plot + curve and must keep to that. A picked point takes a separate
 * path, in which writeReadOut fetches the record itself and reads the same offsets.
 */
#include "views/pq/pqsummarytrends.h"

#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"
#include "views/common/trendchart.h"
#include "views/common/wiringfamily.h"
#include "views/pq/pqrecords.h"
#include "views/pq/pqsummarytrendsdisplayoptionsdialog.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTableWidget>
#include <array>

namespace {

const QString kAbsent = QStringLiteral("------");

// Positive, Negative and Zero are also the row numbers of the read-out table, which writeReadOut
// relies on when it compares a component with a row.
enum Component { Positive = 0, Negative = 1, Zero = 2, NoCurve = -1 };

// The position of an entry is its plot number. The selectedPoint slots in the header and the
// read-out set up for plots 8 and 10 use these numbers, so a new or moved entry means changing
// them too.
struct PqTrendPlot
{
    const char *plot, *table;
    const char *title;          // of the read-out table
    const char *axis, *axisKV;  // y-axis titles; axisKV for a voltage ratio other than 1
    bool sequence;              // curves of the sequence components, else of phases A, B, C
    int harmonic;               // 0 none, 1 the voltage order, 2 the current order (+ 4 x order)
    // Byte offsets into the record; -1 marks a curve the plot lacks. For harmonic plots this is
    // order 0, and each order adds 4. Phase A voltage starts at 84, so order 25 lies at 184, just
    // before phase B at 188.
    int offset[3];              // field of each curve
    int component[3];           // sequence plots: the component of each curve
    // Null for the two harmonic plots, which have no box and are shown when an order is chosen.
    bool PqTrendOptions::*gate; // the box that shows the plot (harmonic plots: an order)
};

// clang-format off
constexpr PqTrendPlot kTrendPlots[PQSummaryTrends::kPlots] = {
    {"qwtPlotURms", "tableWidgetURms", "Vrms(V)", "Vrms(V)", "Vrms(KV)", false, 0,
     {40, 48, 56}, {}, &PqTrendOptions::uRms},
    {"qwtPlotIRms", "tableWidgetIRms", "Arms(A)", "Arms(A)", nullptr, false, 0,
     {44, 52, 60}, {}, &PqTrendOptions::iRms},
    {"qwtPlotUDev", "tableWidgetUDev", "电压偏差(%)", "电压偏差(%)", nullptr, false, 0,
     {72, 76, 80}, {}, &PqTrendOptions::uDev},
    {"qwtPlotUHarm", "tableWidgetUHarm", "电压谐波(V)", "电压谐波(V)", "电压谐波(KV)", false, 1,
     {84, 188, 292}, {}, nullptr},
    {"qwtPlotUTHD", "tableWidgetUTHD", "电压THD (%)", "电压THD", nullptr, false, 0,
     {396, 400, 404}, {}, &PqTrendOptions::uThd},
    {"qwtPlotIHarm", "tableWidgetIHarm", "电流谐波(A)", "电流谐波(A)", nullptr, false, 2,
     {408, 512, 616}, {}, nullptr},
    {"qwtPlotITHD", "tableWidgetITHD", "电流THD(%)", "电流THD", nullptr, false, 0,
     {720, 724, 728}, {}, &PqTrendOptions::iThd},
    {"qwtPlotUMag", "tableWidgetUMag", "电压不平衡", "电压不平衡", nullptr, true, 0,
     {732, 736, 740}, {Positive, Negative, Zero}, &PqTrendOptions::uMag},
    {"qwtPlotUnbalnPst", "tableWidgetUnbalnPst", "电压不平衡度(%)", "电压不平衡度(%)", nullptr, true, 0,
     {744, 748, -1}, {Negative, Zero, NoCurve}, &PqTrendOptions::unbalance},
    {"qwtPlotIMag", "tableWidgetIMag", "电流不平衡", "电流不平衡", nullptr, true, 0,
     {752, 756, 760}, {Positive, Negative, Zero}, &PqTrendOptions::iMag},
    {"qwtPlotInbalnPst", "tableWidgetInbalnPst", "电流不平衡度(%)", "电流不平衡度(%)", nullptr, true, 0,
     {764, 768, -1}, {Negative, Zero, NoCurve}, &PqTrendOptions::currentUnbalance},
};
// clang-format on

QString tr(const char *text)
{
    return QCoreApplication::translate("PQSummaryTrends", text);
}

QVector<TrendPlotRow> trendRows()
{
    QVector<TrendPlotRow> rows;
    for (const PqTrendPlot &p : kTrendPlots) {
        // A null axisKV must not reach tr; the empty string stands for a plot with no second unit.
        TrendPlotRow r{p.plot, p.table, p.title, tr(p.axis), Qt::white, p.axisKV ? tr(p.axisKV) : QString()};
        if (p.sequence) {
            r.readOutLabels = QStringList{"正序", "负序", "零序"};
        } else {
            r.readOutLabels = QStringList{"A", "B", "C"};
            // The same colours as in ItemDelegate4PQSumaryTrends::paint, so that the square beside
            // a phase name matches its curve. Change both together.
            const int colours[3] = {Qt::yellow, Qt::green, Qt::red};
            std::copy(colours, colours + 3, r.curveColour);
        }
        rows.append(r);
    }
    return rows;
}

bool componentChecked(const PqTrendOptions &o, int component)
{
    // Whatever is neither Positive nor Negative falls through to the zero box, NoCurve included,
    // so the caller has to rule out NoCurve first.
    return component == Positive ? o.positive : component == Negative ? o.negative : o.zero;
}

} // namespace

void ItemDelegate4PQSumaryTrends::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    // Only the names below the first row are drawn by hand; the first row and the value columns
    // keep the standard painting.
    if (index.column() != 0 || index.row() < 1) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    const QRect r = option.rect;
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->fillRect(r, QColor(182, 182, 182));
    // Other texts, such as the sequence names, give an invalid colour and so get no square.
    const QColor square = text == QLatin1String("A")   ? QColor(Qt::yellow)
                          : text == QLatin1String("B") ? QColor(Qt::green)
                          : text == QLatin1String("C") ? QColor(Qt::red)
                                                       : QColor();
    if (square.isValid())
        painter->fillRect(QRect(r.x(), r.y(), 8, 8), square);
    // The point is the left end of the text's baseline, at a fixed distance from the cell's
    // corner, which leaves the square clear.
    painter->drawText(QPoint(r.x() + 38, r.y() + 18), text);
}

PQSummaryTrends::PQSummaryTrends(QWidget *parent, const FILE_INFO &file, int source)
    : RecordTrendView(parent, tr("正在打开电能质量趋势图,请稍后......"), readPQSummaryRecords,
                      kRecordsPerPage),
      m_source(source)
{
    if (objectName().isEmpty())
        setObjectName("PQSummaryTrends");
    resize(726, 456);
    // The chart has to exist before the delegate and the read-outs below are set on it.
    buildChart(trendRows(), "PQSummaryTrends");
    // Every record drawn keeps only its values: a read-out reads its record again.
    drawAllByPages(recordKindInfo(RecordKind::PQSummary).readAllCap);
    setWindowTitle(tr("电能质量趋势图"));
    optionsDialog = new PQSummaryTrendsDisplayOptionsDialog(this);
    // Modeless, so the chart can still be used while the options are open.
    attachOptions(optionsDialog, OptionsModality::Modeless);
    delegate = new ItemDelegate4PQSumaryTrends(this);
    m_chart->setDelegate(delegate);
    // The positive-sequence row of the unbalance factors has no value.
    for (int plot : {8, 10})
        m_chart->setReadOut(plot, {kAbsent});
    // A task keeps its power-quality summaries in part 8.
    partNumber = source == 2 ? 8 : 0;
    openRecords(file, 1);
    m_chart->setVoltageUnit(isUnityVoltageRatio());
    loadPage();
    connectToMainWindow(parent);
}

PQSummaryTrends::~PQSummaryTrends() = default;

int PQSummaryTrends::curveOffset(int plot, int curve, const PqTrendOptions &o) const
{
    const PqTrendPlot &p = kTrendPlots[plot];
    // Tested before the order is added, or -1 would turn into a valid-looking offset: -1 + 4 * 3
    // is 11.
    if (p.offset[curve] < 0)
        return -1;
    if (p.harmonic == 0)
        return p.offset[curve];
    // Voltage order 3 on phase B gives 188 + 4 * 3 = 200. A negative order gives -1 for all three
    // curves.
    const int order = p.harmonic == 1 ? o.voltageOrder : o.currentOrder;
    return order < 0 ? -1 : p.offset[curve] + 4 * order;
}

void PQSummaryTrends::buildCurves()
{
    // The array follows the family order, 8 before 7, as in the table view.
    dispatchWiringFamily(wiringCode(), this,
                         std::array<void (PQSummaryTrends::*)(), 5>{
                             &PQSummaryTrends::buildCurvesWiring2, &PQSummaryTrends::buildCurvesWiring4,
                             &PQSummaryTrends::buildCurvesWiring8, &PQSummaryTrends::buildCurvesWiring7,
                             &PQSummaryTrends::buildCurvesWiring9});
}

void PQSummaryTrends::buildCurves(int)
{
    // The family index is not needed, because pageSampler and showSamples look the family up from
    // the wiring code themselves.
    sampleCurves();
}

PQSummaryTrends::PageSampler PQSummaryTrends::pageSampler()
{
    if (!familyLayoutOf(wiringCode()))
        return nullptr;
    // Where each curve's value lies, for the orders chosen now.
    const PqTrendOptions o = optionsDialog->options();
    // One slot for each curve of each plot, 33 in all; curve 2 of plot 7 is slot 23. The check
    // boxes play no part here, so hidden plots are sampled too, apart from harmonic plots without
    // an order.
    QVector<int> offsets(3 * kPlots);
    for (int plot = 0; plot < kPlots; ++plot)
        for (int c = 0; c < 3; ++c)
            offsets[3 * plot + c] = curveOffset(plot, c, o);
    // The function is used after this method has returned, so it holds its own copy of the
    // offsets. Every page is thus read with the same orders, even if the dialog changes meanwhile.
    return [offsets](const QVector<PQSummaryRecord> &page, TrendSamples &into) {
        // One time for each record, matched below by one value in each sampled curve. This keeps
        // point i of a curve at time i however many pages are added.
        for (const PQSummaryRecord &r : page)
            into.addTime(recordTimeX(r.time));
        for (int k = 0; k < offsets.size(); ++k) {
            // The slot stays empty but keeps its number, so later curves are still found at 3 *
            // plot + c.
            if (offsets[k] < 0)
                continue;
            QVector<double> &v = into.curve(k);
            for (const PQSummaryRecord &r : page)
                v.append(double(pq::floatAt(r, size_t(offsets[k]))));
        }
    };
}

void PQSummaryTrends::showSamples()
{
    const WiringFamilyLayout *family = familyLayoutOf(wiringCode());
    if (!family)
        return;
    const PqTrendOptions o = optionsDialog->options();
    for (int plot = 0; plot < kPlots; ++plot) {
        const PqTrendPlot &p = kTrendPlots[plot];
        // The gate is a pointer to a member of the options, so o.*p.gate reads that plot's own
        // box.
        const bool shown = p.gate ? o.*p.gate : curveOffset(plot, 0, o) >= 0;
        m_chart->setRowVisible(plot, shown);
        for (int c = 0; c < 3; ++c) {
            // Phases the family does not draw, components not chosen, and
            // the unused third curve of the unbalance factors stay hidden.
            const bool drawn = p.sequence ? p.component[c] != NoCurve && componentChecked(o, p.component[c])
                                          : o.phase[c] && familyHasPhase(*family, c);
            // Undrawn curves are passed on as well, with the flag false, so that one drawn earlier
            // is switched off.
            m_chart->setCurve(plot, c, samples.times, samples.curveAt(3 * plot + c), drawn);
        }
        // Dividing the axis needs at least one time, and a hidden plot does not need it.
        if (shown && !samples.times.isEmpty())
            m_chart->divideTimeAxis(plot, samples.times);
    }
}

void PQSummaryTrends::writeReadOut(int plot, int point)
{
    // Without a record for this point the previous read-out stays.
    const PQSummaryRecord *r = recordAt(point);
    if (!r)
        return;
    const PqTrendOptions o = optionsDialog->options();
    const PqTrendPlot &p = kTrendPlots[plot];
    if (p.harmonic != 0 && curveOffset(plot, 0, o) < 0)
        return; // no order chosen: the plot and its read-out are hidden
    QStringList values;
    for (int row = 0; row < 3; ++row) {
        // A sequence row shows the curve of its component, if the plot has one.
        int curve = row;
        if (p.sequence) {
            // For plot 8, with components Negative, Zero and NoCurve, row 0 finds no curve and
            // shows dashes, row 1 finds curve 0 at offset 744 and row 2 finds curve 1 at 748.
            // NoCurve is -1 and matches no row.
            curve = -1;
            for (int c = 0; c < 3; ++c)
                if (p.component[c] == row)
                    curve = c;
        }
        // The offset comes from the same function as the curves, so for equal options the read-out
        // shows the field that was plotted.
        const int offset = curve < 0 ? -1 : curveOffset(plot, curve, o);
        values << (offset < 0 ? kAbsent : valueText(double(pq::floatAt(*r, size_t(offset)))));
    }
    m_chart->setReadOut(plot, values);
}

bool PQSummaryTrends::addToPicReport()
{
    return storePicture(m_chart->container(), windowTitle());
}
