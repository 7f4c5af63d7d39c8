#pragma once
// The shape every trend chart shares, built from a table of plots: a scroll
// area of rows, each a trend plot (three curves: Max, Avg, Min) beside its
// read-out table, one CanvasPicker and one set of mouse tools per plot. A
// pick on any plot moves the pick of every other plot; each plot is
// replotted once and each read-out written once per pick.
//
// The view keeps its own records and says how to turn a picked index into
// read-out texts; the chart owns the widgets (children of the view).

#include "framework/plot/plottools.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class CanvasPicker;
class QGridLayout;
class QScrollArea;
class QTableWidget;
class QwtPlot;
class QwtPlotCurve;
class QWidget;
class QItemDelegate;

struct TrendPlotRow
{
    QString plotName;  // object name of the QwtPlot
    QString tableName; // object name of the read-out table
    QString name;      // text of the table's name cell
    QString axisTitle; // y-axis title
    int colour;        // Qt colour number of the curves (createCurve)
};

enum class MouseMode { Arrow, Hand, ZoomIn, ZoomOut, LocalZoom, RegionalNarrow };

class TrendChart : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCurvesPerPlot = 3;

    // Builds the widget tree on `view` (which gets `gridLayout`) with the
    // view's translation context for the fixed texts.
    TrendChart(QWidget *view, const QVector<TrendPlotRow> &rows, const char *context,
               const QStringList &readOutLabels = {"Max", "Min", "Avg"});

    int plotCount() const { return m_plots.size(); }
    QwtPlot *plot(int i) const { return m_plots[i]; }
    QTableWidget *table(int i) const { return m_tables[i]; }
    QwtPlotCurve *curve(int plot, int stat) const { return m_curves[plot * kCurvesPerPlot + stat]; }
    CanvasPicker *picker(int i) const { return m_pickers[i]; }
    PlotTools &tools(int i) { return m_tools[i]; }
    QWidget *container() const { return m_widget; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    int indexOfPicker(const QObject *picker) const;

    void setDelegate(QItemDelegate *delegate);
    void setRowVisible(int plot, bool visible);
    // Gives the curve the shared x and y vectors (no copy) and shows it.
    void setCurve(int plot, int stat, const QVector<double> &x, const QVector<double> &y, bool visible);
    // Divides the plot's time axis from the first to the last x (redraws).
    void divideTimeAxis(int plot, const QVector<double> &x);
    // Mouse tools of every plot, once (after the first curves are drawn).
    void createTools();
    void setMouseMode(MouseMode mode);

    // Writes the value cells (column 1, rows 1..) of a read-out table.
    void setReadOut(int plot, const QStringList &values);

    // Moves every picker but `sender` (a picker of this chart) to `index`,
    // without their signals; returns the sender's plot, or -1 when the
    // sender is none of the pickers (nothing moves).
    int syncPickers(const QObject *sender, int index);
    // After new curves: every picker that holds a pick shows `index` of
    // the new samples, without signals.
    void refreshPicks(int index);
    // The index the pickers hold, -1 when nothing was picked yet.
    int pickedIndex() const { return m_picked; }

private:
    QVector<QwtPlot *> m_plots;
    QVector<QTableWidget *> m_tables;
    QVector<QwtPlotCurve *> m_curves;
    QVector<CanvasPicker *> m_pickers;
    QVector<PlotTools> m_tools;
    QWidget *m_widget = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    bool m_syncing = false;
    int m_picked = -1;
};
