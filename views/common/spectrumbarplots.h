#pragma once
// The widgets of a spectrum bar-graph browser, built from a table of its
// plots: the record time, the record slider and a scroll area of rows, each a
// bar plot (multi-bar chart, order axis) beside a nine-row value table, and
// one set of bar-plot mouse tools per plot.

#include "framework/plot/plottools.h"
#include "views/common/spectrumbars.h"
#include "views/common/trendchart.h"

#include <QRect>
#include <QSize>
#include <QVector>

class QItemDelegate;
class QTableWidget;
class QWidget;
class QwtPlot;
class QwtPlotMultiBarChart;
class QwtSlider;
class QwtTextLabel;
class HarmoXScaleDraw;

struct SpectrumBrowserShape
{
    const char *context; // translation context of the titles and table labels
    const SpectrumPlotRow *rows;
    int rowCount;
    const char *titleUnits[3][2]; // by quantity: when the voltage ratio is 1, and when not
    const char *axisUnits[3][2];  // y title out of percent; null: always "%"
    const char *tableLabels[3][9];
    SpectrumBarShape bars;
    const char *formTitle; // the window title before the file's
    QSize size;
    QRect contentsGeometry;
    int widgetMaxHeight;
};

class SpectrumBarPlots
{
public:
    // Builds the form on `view` (which gets `gridLayout_2`) with the texts
    // translated in the browser's context (`SpectrumBrowserShape::context`);
    // the plots are bar plots titled with the voltage unit of
    // `unityVoltageRatio`.
    SpectrumBarPlots(QWidget *view, const SpectrumBrowserShape &shape);
    SpectrumBarPlots(const SpectrumBarPlots &) = delete;
    SpectrumBarPlots &operator=(const SpectrumBarPlots &) = delete;

    // Plot titles and y titles once the settings are known.
    void initPlots(bool unityVoltageRatio);
    // The y titles: "%" in percent, otherwise the quantity's unit.
    void setAxisTitles(bool percent, bool unityVoltageRatio);
    void setDelegate(QItemDelegate *delegate);
    void setRowVisible(int plot, bool visible);
    // The order labels of every plot's x axis.
    void setLabels(const QStringList &labels);
    // The bars, titles and y range of one plot (redraws it).
    void showBars(int plot, const SpectrumBarSet &bars);
    // The mouse tools of every plot, once.
    void createTools();
    // Plots whose tools do not exist yet are left alone.
    void setMouseMode(MouseMode mode);

    int plotCount() const { return plots.size(); }
    QwtPlot *plot(int i) const { return plots[i]; }
    QTableWidget *table(int i) const { return tables[i]; }
    QwtPlotMultiBarChart *chart(int i) const { return charts[i]; }
    HarmoXScaleDraw *axisLabels(int i) const { return scaleDraws[i]; }
    HarmoPlotTools &tools(int i) { return plotTools[i]; }
    QwtSlider *slider() const { return recordSlider; }
    QwtTextLabel *timeLabel() const { return timeText; }
    QWidget *plotsWidget() const { return widget; }

private:
    QString text(const char *source) const;
    QTableWidget *valueTable(const SpectrumPlotRow &row);

    const SpectrumBrowserShape &shape;
    QwtTextLabel *timeText = nullptr;
    QwtSlider *recordSlider = nullptr;
    QWidget *widget = nullptr;
    QVector<QwtPlot *> plots;
    QVector<QTableWidget *> tables;
    QVector<HarmoXScaleDraw *> scaleDraws;
    QVector<QwtPlotMultiBarChart *> charts;
    QVector<HarmoPlotTools> plotTools;
};
