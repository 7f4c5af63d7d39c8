/*
 * Builds and drives the body of a spectrum browser: a time label, a slider and a scrolled column
 * of bar plots, each beside its table of values. The constructor creates the widgets from the
 * shape, initPlots then gives the plots their scales and bar charts, and createTools comes after
 * it. Plots, tables, scale draws, charts and tools are parallel lists, so one index names the same
 * row in each. Once set up, setLabels and showBars put the data on the plots.
 */
#include "views/common/spectrumbarplots.h"

#include "framework/plot/harmoxscaledraw.h"
#include "framework/plot/plotlook.h"
#include "views/common/harmotabledelegate.h"
#include "views/common/unitlabels.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemDelegate>
#include <QScrollArea>
#include <QTableWidget>
#include <qwt_plot.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_slider.h>
#include <qwt_text_label.h>

SpectrumBarPlots::SpectrumBarPlots(QWidget *view, const SpectrumBrowserShape &shape) : shape(shape)
{
    auto *grid2 = new QGridLayout(view);
    grid2->setObjectName("gridLayout_2");
    timeText = new QwtTextLabel(view);
    timeText->setObjectName("TextLabelDateTime");
    grid2->addWidget(timeText, 0, 0);
    recordSlider = new QwtSlider(view);
    recordSlider->setObjectName("Slider");
    recordSlider->setOrientation(Qt::Horizontal);
    recordSlider->setScalePosition(QwtSlider::NoScale);
    grid2->addWidget(recordSlider, 1, 0);
    auto *scroll = new QScrollArea(view);
    scroll->setObjectName("scrollArea");
    scroll->setWidgetResizable(true);
    // Made without a parent, since the scroll area takes ownership in setWidget below, once the
    // layout is filled.
    auto *contents = new QWidget;
    contents->setObjectName("scrollAreaWidgetContents");
    contents->setGeometry(shape.contentsGeometry);
    auto *grid = new QGridLayout(contents);
    grid->setObjectName("gridLayout");
    grid->setHorizontalSpacing(0);
    const QMargins m = grid->contentsMargins();
    // Drops the side margins alone; the style's top and bottom margins stay.
    grid->setContentsMargins(0, m.top(), 0, m.bottom());
    widget = new QWidget(contents);
    widget->setObjectName("widget");
    widget->setMaximumHeight(shape.widgetMaxHeight);
    auto *grid3 = new QGridLayout(widget);
    grid3->setObjectName("gridLayout_3");
    const QMargins m3 = grid3->contentsMargins();
    grid3->setContentsMargins(0, m3.top(), 0, m3.bottom());
    for (int i = 0; i < shape.rowCount; ++i) {
        auto *p = new QwtPlot(widget);
        p->setObjectName(shape.rows[i].plotName);
        grid3->addWidget(p, i, 0);
        plots.append(p);
        QTableWidget *t = valueTable(shape.rows[i]);
        grid3->addWidget(t, i, 1);
        tables.append(t);
    }
    grid->addWidget(widget, 0, 0);
    scroll->setWidget(contents);
    grid2->addWidget(scroll, 2, 0);
    // A placeholder that gives the label a text until a record's time is set.
    timeText->setText(QStringLiteral("2011-11-11 11:11:11"));
}

QString SpectrumBarPlots::text(const char *source) const
{
    return QCoreApplication::translate(shape.context, source);
}

QTableWidget *SpectrumBarPlots::valueTable(const SpectrumPlotRow &row)
{
    auto *t = new QTableWidget(widget);
    t->setObjectName(row.tableName);
    t->setRowCount(9);
    t->setColumnCount(2);
    t->setMinimumSize(202, 272);
    t->setMaximumSize(202, 272);
    t->horizontalHeader()->setVisible(false);
    t->verticalHeader()->setVisible(false);
    // Column 0 takes its nine labels from the row's quantity, so two plots of one quantity carry
    // the same labels.
    for (int r = 0; r < 9; ++r) {
        auto *label = new QTableWidgetItem(text(shape.tableLabels[row.quantity][r]));
        label->setTextAlignment(Qt::AlignCenter);
        label->setBackground(QColor(182, 182, 182));
        t->setItem(r, 0, label);
        auto *value = new QTableWidgetItem(QStringLiteral("0.0000"));
        value->setTextAlignment(Qt::AlignCenter);
        value->setBackground(QColor(235, 235, 235));
        t->setItem(r, 1, value);
    }
    layOutValueTable(t);
    return t;
}

// Call it once, before setLabels, showBars or createTools: it appends to the scale draws and
// charts, and a second call would leave entries that no longer match the plot index.
void SpectrumBarPlots::initPlots(bool unity)
{
    for (int i = 0; i < plots.size(); ++i) {
        const SpectrumPlotRow &row = shape.rows[i];
        // Entry 0 is the unity unit, entry 1 the other; a null unit leaves the title without a
        // suffix.
        const char *unit = shape.titleUnits[row.quantity][unity ? 0 : 1];
        auto *draw = new HarmoXScaleDraw;
        scaleDraws.append(draw);
        initBarPlot(plots[i], QwtText(QStringLiteral("%")),
                    QwtText(text(row.title) + (unit ? QLatin1String(unit) : QLatin1String())), draw);
        // createBarChart hands the new chart back through c.
        QwtPlotMultiBarChart *c = nullptr;
        createBarChart(c, plots[i]);
        charts.append(c);
        // The value table names the unit of its plot's title.
        setRatioUnitCells(tables[i], unity);
        layOutValueTable(tables[i]);
    }
    // Sized here because createTools indexes this list by plot.
    plotTools.resize(plots.size());
}

void SpectrumBarPlots::setAxisTitles(bool percent, bool unity)
{
    for (int i = 0; i < plots.size(); ++i) {
        // Percent wins over the unit, and a quantity with a null unit falls back to "%" even when
        // percent is false.
        const char *unit = shape.axisUnits[shape.rows[i].quantity][unity ? 0 : 1];
        plots[i]->setAxisTitle(QwtPlot::yLeft,
                               QwtText(percent || !unit ? QStringLiteral("%") : QLatin1String(unit)));
    }
}

// One delegate serves every table, and Qt's views do not take ownership of it, so it must outlive
// them.
void SpectrumBarPlots::setDelegate(QItemDelegate *delegate)
{
    for (QTableWidget *t : tables)
        t->setItemDelegate(delegate);
}

void SpectrumBarPlots::setRowVisible(int plot, bool visible)
{
    plots[plot]->setVisible(visible);
    tables[plot]->setVisible(visible);
}

void SpectrumBarPlots::setLabels(const QStringList &labels)
{
    for (int i = 0; i < scaleDraws.size(); ++i) {
        // Allows a major step for each label, 50 labels giving 50; an empty list still asks for
        // one.
        plots[i]->setAxisMaxMajor(QwtPlot::xBottom, std::max(1, int(labels.size())));
        scaleDraws[i]->setLabels(labels);
    }
}

void SpectrumBarPlots::showBars(int plot, const SpectrumBarSet &bars)
{
    QList<QwtText> titles;
    for (const QString &t : bars.titles)
        titles << QwtText(t);
    QwtPlotMultiBarChart *c = charts[plot];
    setPhaseBarTitles(c, titles);
    c->setSamples(bars.groups);
    setAbsentBars(c, bars.absent);
    QwtPlot *p = plots[plot];
    // The scale is chosen anew on each call, as a fixed range set for earlier bars would otherwise
    // stay.
    if (bars.autoScale)
        p->setAxisAutoScale(QwtPlot::yLeft, true);
    else
        p->setAxisScale(QwtPlot::yLeft, bars.bottom, bars.top); // autoscale off
    p->replot();
}

void SpectrumBarPlots::createTools()
{
    for (int i = 0; i < plots.size(); ++i)
        createHarmoPlotTools(plots[i], plotTools[i]);
}

void SpectrumBarPlots::setMouseMode(MouseMode mode)
{
    for (HarmoPlotTools &t : plotTools)
        useMouseMode(t, mode);
}
