#include "framework/plot/plotlook.h"

#include "framework/plot/measuredscaledraw.h"
#include "framework/plot/measuredtextengine.h"
#include "framework/plot/timescaledraw.h"
#include "framework/plot/trendcurve.h"

#include <qwt_column_symbol.h>
#include <qwt_plot.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_plot_zoomer.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>

#include <QFontMetrics>
#include <QPoint>

#include <algorithm>
#include <cmath>

namespace {

struct PhaseLook
{
    const char *title;
    Qt::GlobalColor colour;
};
constexpr PhaseLook kPhases[PlotPhaseCount] = {
    {"A", Qt::yellow}, {"B", Qt::green}, {"C", Qt::red}, {"N", Qt::white}};

constexpr int kCanvasMargin = 6;

// Qwt counts a value-axis title's lines at its layout's length for the axis,
// which can exceed the length the title is drawn along by the canvas
// margins: the lines are counted here at the shorter length, so that a title
// that breaks shows its every line.
class AxisTitleEngine : public MeasuredTextEngine
{
public:
    static constexpr auto kFormat = QwtText::TextFormat(QwtText::OtherFormat + 1);
    double heightForWidth(const QFont &font, int flags, const QString &text, double width) const override
    {
        return MeasuredTextEngine::heightForWidth(font, flags, text,
                                                  std::max(1.0, width - 2 * kCanvasMargin));
    }
};

void setCanvasLook(QwtPlot *plot)
{
    MeasuredTextEngine::install();
    plot->setAutoReplot(false);
    plot->setCanvasBackground(QBrush(Qt::black));
}

void setFloating(QwtPlot *plot)
{
    plot->axisScaleEngine(QwtPlot::yLeft)->setAttribute(QwtScaleEngine::Floating, true);
    plot->axisScaleEngine(QwtPlot::xBottom)->setAttribute(QwtScaleEngine::Floating, true);
}

void attachGrid(QwtPlot *plot)
{
    auto grid = new QwtPlotGrid;
    grid->setMajorPen(QColor(80, 80, 80, 150), 0, Qt::DashLine);
    grid->enableXMin(false);
    grid->enableYMin(false);
    grid->attach(plot);
}

} // namespace

QColor phaseColor(int phase)
{
    return phase >= 0 && phase < PlotPhaseCount ? QColor(kPhases[phase].colour) : QColor(Qt::white);
}

QwtText wrappingAxisTitle(const QwtText &title)
{
    static const bool installed = [] {
        QwtText::setTextEngine(AxisTitleEngine::kFormat, new AxisTitleEngine);
        return true;
    }();
    Q_UNUSED(installed)
    QwtText wrapping(title);
    wrapping.setText(title.text(), AxisTitleEngine::kFormat);
    wrapping.setRenderFlags(title.renderFlags() | Qt::TextWordWrap);
    return wrapping;
}

void initTrendPlot(QwtPlot *plot, const QwtText &yTitle)
{
    initPlot(plot, yTitle, true);
}

void initPlot(QwtPlot *plot, const QwtText &yTitle, bool timeAxis)
{
    setCanvasLook(plot);
    if (timeAxis) {
        plot->setAxisScaleDraw(QwtPlot::xBottom, new TimeScaleDraw);
        plot->setAxisAutoScale(QwtPlot::xBottom);
        plot->axisScaleDraw(QwtPlot::xBottom)->setLabelAlignment(Qt::AlignLeft | Qt::AlignBottom);
        QwtScaleWidget *axis = plot->axisWidget(QwtPlot::xBottom);
        axis->setMinBorderDist(0, QFontMetrics(axis->font()).height() / 2);
    } else {
        plot->setAxisAutoScale(QwtPlot::xBottom);
        plot->enableAxis(QwtPlot::xBottom, false);
    }
    plot->setAxisScaleDraw(QwtPlot::yLeft, new MeasuredScaleDraw);
    plot->setAxisTitle(QwtPlot::yLeft, wrappingAxisTitle(yTitle));
    plot->setAxisAutoScale(QwtPlot::yLeft);
    setFloating(plot);
    plot->plotLayout()->setCanvasMargin(kCanvasMargin);
    attachGrid(plot);
    // Opaque axes: new labels repaint the axis alone, not the plot and the
    // widgets behind it.
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
        plot->axisWidget(axis)->setAutoFillBackground(true);
}

void initBarPlot(QwtPlot *plot, const QwtText &yTitle, const QwtText &title, QwtScaleDraw *xScaleDraw)
{
    setCanvasLook(plot);
    plot->setTitle(title);
    plot->setAxisScaleDraw(QwtPlot::xBottom, xScaleDraw);
    plot->setAxisAutoScale(QwtPlot::xBottom);
    plot->setAxisMaxMinor(QwtPlot::xBottom, 1);
    plot->setAxisTitle(QwtPlot::yLeft, yTitle);
    plot->setAxisAutoScale(QwtPlot::yLeft);
    setFloating(plot);
    plot->plotLayout()->setAlignCanvasToScale(QwtPlot::xTop, true);
    plot->plotLayout()->setAlignCanvasToScale(QwtPlot::xBottom, true);
    plot->plotLayout()->setCanvasMargin(5, QwtPlot::yLeft);
    attachGrid(plot);
}

QColor curveColor(int qtColor)
{
    switch (qtColor) {
    case Qt::yellow:
    case Qt::green:
    case Qt::red:
        return QColor(Qt::GlobalColor(qtColor));
    default:
        return QColor(Qt::white);
    }
}

void createCurve(QwtPlot *plot, QwtPlotCurve *&curve, int qtColor)
{
    curve = new TrendCurve;
    setCurveLook(curve, qtColor);
    curve->attach(plot);
}

void setCurveLook(QwtPlotCurve *curve, int qtColor)
{
    curve->setStyle(QwtPlotCurve::Lines);
    curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
    QColor colour = curveColor(qtColor);
    colour.setAlpha(150);
    curve->setPen(colour, 2, Qt::SolidLine);
}

void setCurveSamples(QwtPlotCurve *curve, const QVector<double> &x, const QVector<double> &y)
{
    curve->setData(new TrendSeries(x, y));
}

namespace {
// New data: the y axis fits it again, the plot shows it, and "restore"
// returns to this view.
void showNewData(QwtPlot *plot)
{
    plot->setAxisAutoScale(QwtPlot::yLeft);
    plot->replot();
    resetZoomBase(plot);
}
} // namespace

void setTimeAxisDivision(QwtPlot *plot, double min, double max)
{
    if (!std::isfinite(min) || !std::isfinite(max))
        return;
    // Ticks from multiples of the step, so rounding never adds a tick next to max.
    const double step = (max - min) / 9;
    QList<double> ticks{min};
    if (step > 0) {
        for (int k = 1; k < 9; ++k)
            ticks << min + k * step;
    }
    ticks << max;
    QwtScaleDiv div(ticks.first(), ticks.last());
    div.setTicks(QwtScaleDiv::MajorTick, ticks);
    plot->setAxisScaleDiv(QwtPlot::xBottom, div);
    showNewData(plot);
}

void setTimeAxisDivision(QwtPlot *plot, const QVector<double> &x)
{
    if (x.isEmpty())
        return;
    const auto timed = [](double v) { return std::isfinite(v); };
    const auto first = std::find_if(x.cbegin(), x.cend(), timed);
    if (first == x.cend()) {
        // Not one time: the axis shows none (neither ticks nor the times
        // of the data before), and the curves of this data are shown.
        const QwtScaleDiv before = plot->axisScaleDiv(QwtPlot::xBottom);
        plot->setAxisScaleDiv(QwtPlot::xBottom, QwtScaleDiv(before.lowerBound(), before.upperBound()));
        showNewData(plot);
        return;
    }
    const auto last = std::find_if(x.crbegin(), x.crend(), timed);
    setTimeAxisDivision(plot, *first, *last);
}

void resetZoomBase(QwtPlot *plot)
{
    if (!plot->canvas())
        return;
    const auto zoomers = plot->canvas()->findChildren<QwtPlotZoomer *>(QString(), Qt::FindDirectChildrenOnly);
    for (QwtPlotZoomer *zoomer : zoomers)
        zoomer->setZoomBase(false);
}

namespace {
class PhaseBarChart : public QwtPlotMultiBarChart
{
public:
    using QwtPlotMultiBarChart::QwtPlotMultiBarChart;
    QVector<QVector<bool>> absent;

protected:
    // Qwt draws with this symbol instead and deletes it.
    QwtColumnSymbol *specialSymbol(int sampleIndex, int valueIndex) const override
    {
        if (sampleIndex < absent.size() && valueIndex < absent[sampleIndex].size() &&
            absent[sampleIndex][valueIndex])
            return new QwtColumnSymbol(QwtColumnSymbol::NoStyle);
        return nullptr;
    }
};
} // namespace

void setAbsentBars(QwtPlotMultiBarChart *chart, const QVector<QVector<bool>> &absent)
{
    if (auto *bars = dynamic_cast<PhaseBarChart *>(chart))
        bars->absent = absent;
}

void createBarChart(QwtPlotMultiBarChart *&chart, QwtPlot *plot)
{
    chart = new PhaseBarChart(QwtText());
    chart->setLayoutPolicy(QwtPlotMultiBarChart::AutoAdjustSamples);
    chart->setSpacing(5);
    chart->setMargin(5);
    chart->attach(plot);
    setDefaultPhaseBars(chart);
}

void setDefaultPhaseBars(QwtPlotMultiBarChart *chart)
{
    QList<QwtText> titles;
    for (const PhaseLook &p : kPhases)
        titles << QwtText(QString::fromLatin1(p.title));
    setPhaseBarTitles(chart, titles);
}

void setPhaseBarTitles(QwtPlotMultiBarChart *chart, const QList<QwtText> &titles)
{
    chart->setBarTitles(titles);
    for (int i = 0; i < titles.size(); ++i) {
        for (const PhaseLook &p : kPhases) {
            if (titles[i].text() == QLatin1String(p.title)) {
                setBarColor(chart, i, p.colour);
                break;
            }
        }
    }
}

void setBarColor(QwtPlotMultiBarChart *chart, int bar, const QColor &colour)
{
    auto symbol = new QwtColumnSymbol(QwtColumnSymbol::Box);
    symbol->setLineWidth(2);
    symbol->setFrameStyle(QwtColumnSymbol::Raised);
    symbol->setPalette(QPalette(colour));
    chart->setSymbol(bar, symbol);
}

int closestPointX(const QwtPlotCurve *curve, const QPoint &pos, double *distance)
{
    const int n = int(curve->dataSize());
    if (!curve->plot() || n == 0)
        return -1;
    const QwtScaleMap map = curve->plot()->canvasMap(curve->xAxis());
    const double px = pos.x();
    double best = 1e10;
    int index = -1;
    const auto consider = [&](int i) {
        const double d = map.transform(curve->sample(size_t(i)).x()) - px;
        if (d * d < best) {
            best = d * d;
            index = i;
        }
    };
    XYArrays a;
    auto trend = dynamic_cast<const TrendCurve *>(curve);
    // A canvas without width maps no pixel back to a scale value.
    const double target = map.invTransform(px);
    if (trend && std::isfinite(target) && trend->sortedArrays(&a)) {
        // Sorted x and a monotonic map: the nearest sample is one of the two
        // neighbours of the position; on equal x the first of the run wins.
        // Candidates in index order; an inverted axis or rounding may put the
        // search one sample off, so the outer neighbours are asked as well.
        const int hi = lowerBoundX(a, target);
        for (int i = hi - 2; i <= hi + 1; ++i) {
            if (i >= 0 && i < n)
                consider(i < hi ? lowerBoundX(a, a.x[i]) : i);
        }
    } else {
        for (int i = 0; i < n; ++i)
            consider(i);
    }
    if (distance)
        *distance = std::sqrt(best);
    return index;
}
