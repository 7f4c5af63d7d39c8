#pragma once
// Counts the replots of every plot of a trend chart: each replot updates the
// axes, which tells each item with scale interest the new scales. Counts the
// layouts of a plot (CountingLayout).

#include "views/common/trendchart.h"

#include <QVector>
#include <qwt_plot.h>
#include <qwt_plot_item.h>
#include <qwt_plot_layout.h>
#include <qwt_scale_div.h>

class ReplotCounter : public QwtPlotItem
{
public:
    ReplotCounter() { setItemInterest(QwtPlotItem::ScaleInterest, true); }
    void draw(QPainter *, const QwtScaleMap &, const QwtScaleMap &, const QRectF &) const override {}
    void updateScaleDiv(const QwtScaleDiv &, const QwtScaleDiv &) override { ++count; }
    int count = 0;
};

// One counter on each plot of the chart; take() gives the counts and resets.
struct ReplotCounters
{
    explicit ReplotCounters(const TrendChart *chart)
    {
        for (int p = 0; p < chart->plotCount(); ++p) {
            counters.append(new ReplotCounter);
            counters.last()->attach(chart->plot(p));
        }
    }
    QVector<int> take()
    {
        QVector<int> n;
        for (ReplotCounter *c : counters) {
            n << c->count;
            c->count = 0;
        }
        return n;
    }
    QVector<ReplotCounter *> counters; // owned by their plots
};

// A plot layout that counts its passes: put on a plot with the margin of the
// layout it replaces (countLayouts).
class CountingLayout : public QwtPlotLayout
{
public:
    int passes = 0;
    void activate(const QwtPlot *plot, const QRectF &rect, Options options) override
    {
        ++passes;
        QwtPlotLayout::activate(plot, rect, options);
    }
};

// A CountingLayout on each plot of the chart, none counted yet.
inline QVector<CountingLayout *> countLayouts(const TrendChart *chart)
{
    QVector<CountingLayout *> layouts;
    for (int p = 0; p < chart->plotCount(); ++p) {
        layouts << new CountingLayout;
        layouts.last()->setCanvasMargin(chart->plot(p)->plotLayout()->canvasMargin(QwtPlot::yLeft));
        chart->plot(p)->setPlotLayout(layouts.last());
        layouts.last()->passes = 0;
    }
    return layouts;
}
