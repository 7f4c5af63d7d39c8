/*
 * Draws each sample as a group of bars at the sample's position on the axis. drawSeries settles
 * the index range and hands each sample to drawSample, which asks bars for pixel rectangles and
 * passes them to drawBar in that order, so later values cover earlier ones. drawBar picks the
 * look: the sample's colour first, then the symbol set for the value index, then a plain box.
 * Legend icons go through drawBar too, with sample index -1, and so never take a sample colour.
 */
#include "views/pq/pqplotmultibarchart.h"

#include "framework/plot/plotlook.h"

#include <QPainter>
#include <QPalette>
#include <qwt_column_symbol.h>
#include <qwt_graphic.h>
#include <qwt_legend_data.h>
#include <qwt_painter.h>
#include <qwt_scale_map.h>

namespace {

// Whether stacked values grow in pixels along `map`, decided by the first
// non-zero value (as Qwt's stacked bars decide it).
bool isIncreasing(const QwtScaleMap &map, const QVector<double> &values)
{
    // On an upright y axis the map inverts (larger values have smaller pixel positions), so a
    // first value of 3 gives false and -3 gives true. With nothing but zeros the map's own
    // direction decides.
    for (double v : values)
        if (v != 0.0)
            return map.isInverting() != (v > 0.0);
    return !map.isInverting();
}

} // namespace

PQPlotMultiBarChart::PQPlotMultiBarChart(const QString &title) : PQPlotMultiBarChart(QwtText(title)) {}

PQPlotMultiBarChart::PQPlotMultiBarChart(const QwtText &title) : QwtPlotAbstractBarChart(title)
{
    // Starts with an empty series object; the series store owns it and deletes it when setSamples
    // puts another in its place.
    setData(new QwtSetSeriesData());
}

PQPlotMultiBarChart::~PQPlotMultiBarChart()
{
    // The chart owns the symbols handed to setSymbol.
    resetSymbolMap();
}

PQPlotMultiBarChart *PQPlotMultiBarChart::attachSummaryChart(QwtPlot *plot, const QwtText &title,
                                                             QwtScaleDraw *xScaleDraw)
{
    initBarPlot(plot, QwtText(QStringLiteral("%")), title, xScaleDraw);
    auto *chart = new PQPlotMultiBarChart(QString());
    // Sample widths follow from the space available on the canvas, less the spacing of 15 pixels
    // between neighbours.
    chart->setLayoutPolicy(QwtPlotAbstractBarChart::AutoAdjustSamples);
    chart->setSpacing(15);
    chart->setMargin(15);
    // From here on the plot holds the chart; the returned pointer is for filling it, not for
    // deleting it.
    chart->attach(plot);
    return chart;
}

void PQPlotMultiBarChart::setBarTitles(const QList<QwtText> &titles)
{
    m_barTitles = titles;
    itemChanged();
}

void PQPlotMultiBarChart::setSampleColors(const QList<QColor> &colors)
{
    m_sampleColors = colors;
    itemChanged();
}

void PQPlotMultiBarChart::setSamples(const QVector<QVector<double>> &samples)
{
    QVector<QwtSetSample> s;
    s.reserve(samples.size());
    // The position in the list becomes the axis value: the first sample stands at 0, the next at
    // 1. The same index selects the colour in m_sampleColors.
    for (int i = 0; i < samples.size(); ++i)
        s += QwtSetSample(i, samples[i]);
    setData(new QwtSetSeriesData(s));
}

void PQPlotMultiBarChart::setSamples(const QVector<QwtSetSample> &samples)
{
    setData(new QwtSetSeriesData(samples));
}

void PQPlotMultiBarChart::setSamples(QwtSeriesData<QwtSetSample> *data)
{
    // Ownership of `data` passes to the series store, so the caller must not delete it.
    setData(data);
}

// Takes ownership of `symbol` and replaces the one held for that value index; null removes the
// entry, and a negative index is ignored without taking ownership.
void PQPlotMultiBarChart::setSymbol(int valueIndex, QwtColumnSymbol *symbol)
{
    if (valueIndex < 0)
        return;
    auto it = m_symbols.find(valueIndex);
    if (it == m_symbols.end()) {
        if (!symbol)
            return;
        m_symbols.insert(valueIndex, symbol);
    } else {
        // Setting the same pointer again must stop here, or the delete below would destroy the
        // symbol that is being kept.
        if (it.value() == symbol)
            return;
        delete it.value();
        if (symbol)
            it.value() = symbol;
        else
            m_symbols.erase(it);
    }
    // Legend icons are drawn with these symbols, so the legend is refreshed along with the plot.
    legendChanged();
    itemChanged();
}

const QwtColumnSymbol *PQPlotMultiBarChart::symbol(int valueIndex) const
{
    return m_symbols.value(valueIndex, nullptr);
}

void PQPlotMultiBarChart::resetSymbolMap()
{
    qDeleteAll(m_symbols);
    m_symbols.clear();
}

QRectF PQPlotMultiBarChart::boundingRect() const
{
    if (dataSize() == 0)
        return QwtPlotSeriesItem::boundingRect();
    QRectF r = QwtPlotSeriesItem::boundingRect();
    // Bars start at the baseline, so the rectangle is stretched to include it. Values from 5 to 20
    // with a baseline of 0 give a top of 0 and a height of 15 + 5 - 0 = 20.
    const double b = baseline();
    if (b > r.y() + r.height())
        r.setHeight(b - r.y());
    if (b < r.y()) {
        // The height is set before moveTop, because it is computed from the old top.
        r.setHeight(r.height() + r.y() - b);
        r.moveTop(b);
    }
    // Horizontal charts place the samples along the y axis, so the two axes trade places.
    if (orientation() == Qt::Horizontal && r.width() > 0 && r.height() > 0)
        r = QRectF(r.y(), r.x(), r.height(), r.width());
    return r;
}

QList<QwtLegendData> PQPlotMultiBarChart::legendData() const
{
    QList<QwtLegendData> list;
    // One legend entry per bar title; its index is also the value index whose symbol the icon
    // shows.
    for (int i = 0; i < m_barTitles.size(); ++i) {
        QwtLegendData data;
        data.setValue(QwtLegendData::TitleRole, QVariant::fromValue(m_barTitles[i]));
        if (!legendIconSize().isEmpty())
            data.setValue(QwtLegendData::IconRole, QVariant::fromValue(legendIcon(i, legendIconSize())));
        list += data;
    }
    return list;
}

QwtGraphic PQPlotMultiBarChart::legendIcon(int index, const QSizeF &size) const
{
    QwtColumnRect column;
    column.hInterval = QwtInterval(0.0, size.width() - 1.0);
    column.vInterval = QwtInterval(0.0, size.height() - 1.0);
    QwtGraphic icon;
    icon.setDefaultSize(size);
    icon.setRenderHint(QwtGraphic::RenderPensUnscaled, true);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing, testRenderHint(QwtPlotItem::RenderAntialiased));
    drawBar(&painter, -1, index, column);
    return icon;
}

void PQPlotMultiBarChart::drawSeries(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                                     const QRectF &canvasRect, int from, int to) const
{
    // A negative `to` stands for the last sample. With no samples it becomes -1, below `from`, and
    // nothing is drawn.
    if (to < 0)
        to = int(dataSize()) - 1;
    if (from < 0)
        from = 0;
    if (from > to)
        return;
    // Taken from the series itself rather than from boundingRect(), which may swap the axes: here
    // left and right have to be the sample positions in both orientations.
    const QRectF br = data()->boundingRect();
    const QwtInterval interval(br.left(), br.right());
    painter->save();
    for (int i = from; i <= to; ++i)
        drawSample(painter, xMap, yMap, canvasRect, interval, i, sample(i));
    painter->restore();
}

void PQPlotMultiBarChart::drawSample(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                                     const QRectF &canvasRect, const QwtInterval &boundingInterval, int index,
                                     const QwtSetSample &sample) const
{
    if (sample.set.isEmpty())
        return;
    const double width = orientation() == Qt::Vertical
                             ? sampleWidth(xMap, canvasRect.width(), boundingInterval.width(), sample.value)
                             : sampleWidth(yMap, canvasRect.height(), boundingInterval.width(), sample.value);
    for (const Bar &bar : bars(xMap, yMap, width, sample))
        drawBar(painter, index, bar.valueIndex, bar.rect);
}

QList<PQPlotMultiBarChart::Bar> PQPlotMultiBarChart::bars(const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                                                          double width, const QwtSetSample &sample) const
{
    if (orientation() == Qt::Horizontal)
        return stackedBars(xMap, yMap, width, sample);
    QList<Bar> result;
    const int n = sample.set.size();
    if (n == 0)
        return result;
    const bool increasing = isIncreasing(yMap, sample.set);
    const double x0 = xMap.transform(sample.value) - 0.5 * width;
    const double y1 = yMap.transform(baseline());
    for (int i = 0; i < n; ++i) {
        const double v = sample.set[i];
        if (v == 0.0)
            continue;
        // Each value index moves both edges in by a fifth of the width. For a width of 100 from x0
        // = 0 the bars span 0 to 100, 20 to 80 and 40 to 60; index 3 would give 60 to 40 and
        // becomes a bar one pixel wide. Zero values are skipped but still count in the index, so a
        // value keeps its width whatever its neighbours are.
        const double left = x0 + i * 0.2 * width;
        double right = x0 + width - i * 0.2 * width;
        if (right <= left)
            right = left + 1;
        QwtColumnRect rect;
        rect.hInterval = QwtInterval(left, right).normalized();
        if (i > 0)
            rect.hInterval.setBorderFlags(QwtInterval::ExcludeMinimum);
        const double y2 = yMap.transform(v);
        rect.vInterval = QwtInterval(y1, y2).normalized();
        // Pixels grow downwards, so a larger y2 means the bar hangs below the baseline.
        rect.direction = y1 < y2 ? QwtColumnRect::TopToBottom : QwtColumnRect::BottomToTop;
        // Bars after the first leave out the edge on the baseline side, which is the minimum when
        // pixels grow with the values and the maximum otherwise.
        if (!result.isEmpty())
            rect.vInterval.setBorderFlags(increasing ? QwtInterval::ExcludeMinimum
                                                     : QwtInterval::ExcludeMaximum);
        result += Bar{i, rect};
    }
    return result;
}

QList<PQPlotMultiBarChart::Bar> PQPlotMultiBarChart::stackedBars(const QwtScaleMap &xMap,
                                                                 const QwtScaleMap &yMap, double width,
                                                                 const QwtSetSample &sample) const
{
    // As Qwt's multi-bar chart stacks horizontally.
    QList<Bar> result;
    const double y1 = yMap.transform(sample.value) - 0.5 * width;
    const bool increasing = isIncreasing(xMap, sample.set);
    double sum = baseline();
    for (int i = 0; i < sample.set.size(); ++i) {
        const double v = sample.set[i];
        if (v == 0.0)
            continue;
        const double x1 = xMap.transform(sum);
        const double x2 = xMap.transform(sum + v);
        // The direction comes from the first non-zero value. A value that runs the other way is
        // left out and does not enter the sum: with baseline 0, the values 3, -1, 2 give bars from
        // 0 to 3 and from 3 to 5.
        if ((x2 > x1) != increasing)
            continue; // stacked bars run one way
        QwtColumnRect rect;
        rect.direction = increasing ? QwtColumnRect::LeftToRight : QwtColumnRect::RightToLeft;
        rect.vInterval = QwtInterval(y1, y1 + width).normalized();
        rect.hInterval = QwtInterval(x1, x2).normalized();
        if (!result.isEmpty())
            rect.hInterval.setBorderFlags(increasing ? QwtInterval::ExcludeMinimum
                                                     : QwtInterval::ExcludeMaximum);
        sum += v;
        result += Bar{i, rect};
    }
    return result;
}

// Returns a new symbol that the caller must delete, or null when the sample has no colour. The
// value index plays no part, so all bars of a sample look alike.
QwtColumnSymbol *PQPlotMultiBarChart::specialSymbol(int sampleIndex, int valueIndex) const
{
    Q_UNUSED(valueIndex)
    if (sampleIndex < 0 || sampleIndex >= m_sampleColors.size())
        return nullptr;
    auto *s = new QwtColumnSymbol(QwtColumnSymbol::Box);
    s->setLineWidth(2);
    s->setFrameStyle(QwtColumnSymbol::Raised);
    s->setPalette(QPalette(m_sampleColors[sampleIndex]));
    return s;
}

void PQPlotMultiBarChart::drawBar(QPainter *painter, int sampleIndex, int valueIndex,
                                  const QwtColumnRect &rect) const
{
    QwtColumnSymbol *special = sampleIndex >= 0 ? specialSymbol(sampleIndex, valueIndex) : nullptr;
    const QwtColumnSymbol *s = special ? special : symbol(valueIndex);
    if (s) {
        s->draw(painter, rect);
    } else {
        QwtColumnSymbol plain(QwtColumnSymbol::Box);
        plain.setLineWidth(1);
        plain.setFrameStyle(QwtColumnSymbol::Plain);
        plain.draw(painter, rect);
    }
    // specialSymbol creates a symbol for each bar, so it is released once drawn; symbols from the
    // map stay with the chart.
    delete special;
}
