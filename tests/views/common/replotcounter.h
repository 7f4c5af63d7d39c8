#pragma once
// Replot counting for trend-chart tests: a pick should replot each plot once.

#include "views/common/trendchart.h"

#include <QVector>
#include <qwt_plot.h>
#include <qwt_plot_item.h>

// Counts the replots of its plot: every replot updates the axes, which tells
// each item with scale interest the new scales.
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
