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
#include <QRect>
#include <QSize>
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

// One more read-out table beside a plot of several channels.
struct TrendReadOut
{
    QString tableName; // object name
    QString name;      // text of its name cell
};

struct TrendPlotRow
{
    QString plotName;    // object name of the QwtPlot
    QString tableName;   // object name of the read-out table
    QString name;        // text of the table's name cell
    QString axisTitle;   // y-axis title
    int colour;          // Qt colour number of the curves (createCurve)
    QString axisTitleKV; // y-axis title when voltages are shown in kV; empty: always axisTitle
    // Colours of the plot's curves one by one; -1: `colour`.
    int curveColour[3] = {-1, -1, -1};
    // Labels of the read-out rows; empty: the chart's. In a labelled table
    // (TrendChartStyle::labelledTables) its rows, one per label.
    QStringList readOutLabels = {};
    // The plot's own curves by their Qt colour numbers (e.g. one per phase);
    // empty: the three curves Max, Avg, Min.
    QVector<int> curveColours = {};
    // Read-out tables of the plot, top to bottom beside it (e.g. one per
    // channel), in place of the one table `tableName` named `name`. With
    // neither the plot has no read-out.
    QVector<TrendReadOut> readOuts = {};

    // The read-out tables of the plot, from the two forms above.
    QVector<TrendReadOut> tables() const;
};

// How the chart lays out its widgets. The defaults are the look of the
// voltage, current and frequency chart: a name row across the read-out table
// above the rows Max, Min, Avg, plots at most 150 high.
struct TrendChartStyle
{
    // Read-out tables of one row per label of the plot's row, the label in
    // column 0 and the value in column 1 (no name row), their rows filling
    // the table (layOutValueTable); false: a name row across both columns,
    // then the read-out labels.
    bool labelledTables = false;
    QSize tableSize = QSize(200, 147);
    int tableRowHeight = 29; // of a table with a name row; 0: the style's
    // Its columns' width, the header's sections not cascading but
    // highlighted; 0: the header's defaults.
    int tableColumnWidth = 99;
    int plotMaxHeight = 150; // 0: no limit
    int widgetMaxHeight = 0; // of `widget`; 0: no limit
    QRect contentsGeometry = QRect(0, 0, 736, 3930);
    // Object names of the view's grid, the scroll area's contents and its grid.
    const char *viewGrid = "gridLayout";
    const char *contentsName = "scrollAreaWidgetContents_2";
    const char *contentsGrid = "gridLayout_2";
    int widgetMinHeight = 0;  // of `widget`; 0: none
    bool arrows = false;      // arrows with the values of the picked point
    bool cachedCurves = true; // long curves keep their picture between replots
};

// The curves of a plot are Max, Avg, Min; its read-out rows show them in
// this order (Max, Min, Avg), under these labels.
inline constexpr int kCurveMax = 0, kCurveAvg = 1, kCurveMin = 2;
inline constexpr int kReadOutOrder[3] = {kCurveMax, kCurveMin, kCurveAvg};
inline const QStringList kReadOutLabels = {"Max", "Min", "Avg"};

enum class MouseMode { Arrow, Hand, ZoomIn, ZoomOut, LocalZoom, RegionalNarrow };
// Enables the tool of a mouse mode among one plot's tools (none yet: nothing).
void useMouseMode(PlotTools &tools, MouseMode mode);
void useMouseMode(HarmoPlotTools &tools, MouseMode mode);

class TrendChart : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCurvesPerPlot = 3;

    // Builds the widget tree on `view` (which gets `gridLayout`) with the
    // view's translation context for the fixed texts.
    TrendChart(QWidget *view, const QVector<TrendPlotRow> &rows, const char *context,
               const QStringList &readOutLabels = kReadOutLabels);
    TrendChart(QWidget *view, const QVector<TrendPlotRow> &rows, const char *context,
               const TrendChartStyle &style);

    // What is wrong with a table of plots: empty or repeated object names, an
    // empty title, a colour that is no Qt colour. Empty when the rows are sound.
    static QStringList rowProblems(const QVector<TrendPlotRow> &rows);

    int plotCount() const { return m_plots.size(); }
    QwtPlot *plot(int i) const { return m_plots[i]; }
    // The (first) read-out table of plot i; null for a plot without one.
    QTableWidget *table(int i) const { return m_tables[i]; }
    int readOutCount(int plot) const { return m_readOuts[plot].size(); }
    QTableWidget *readOutTable(int plot, int k) const { return m_readOuts[plot][k]; }
    // Curve `index` of a plot: Max, Avg, Min, or the row's curveColours in order.
    QwtPlotCurve *curve(int plot, int index) const { return m_curves[m_firstCurve[plot] + index]; }
    int curveCount(int plot) const { return m_firstCurve[plot + 1] - m_firstCurve[plot]; }
    CanvasPicker *picker(int i) const { return m_pickers[i]; }
    PlotTools &tools(int i) { return m_tools[i]; }
    QWidget *container() const { return m_widget; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    int indexOfPicker(const QObject *picker) const;

    void setDelegate(QItemDelegate *delegate);
    // Another Qt colour number for one curve (charts whose curves differ by phase).
    void setCurveColour(int plot, int stat, int colour);
    // The plot and its read-out tables.
    void setRowVisible(int plot, bool visible);
    void setPlotVisible(int plot, bool visible);
    void setReadOutVisible(int plot, int k, bool visible);
    // Gives the curve the shared x and y vectors (no copy) and shows it.
    void setCurve(int plot, int stat, const QVector<double> &x, const QVector<double> &y, bool visible);
    void setCurveVisible(int plot, int index, bool visible);
    // Divides the plot's time axis from the first to the last x (redraws).
    void divideTimeAxis(int plot, const QVector<double> &x);
    // The same from `from` to `to` (plots that share one time range).
    void divideTimeAxis(int plot, double from, double to);
    // Mouse tools of every plot, once (after the first curves are drawn).
    void createTools();
    void setMouseMode(MouseMode mode);

    // Writes the value cells of a read-out table (column 1, from the first
    // value row: row 1 under a name row, row 0 in a labelled table).
    void setReadOut(int plot, const QStringList &values) { setReadOut(plot, 0, values); }
    // The same for read-out table k of the plot.
    void setReadOut(int plot, int k, const QStringList &values);
    // Rewrites the label of row `row` (column 0) of a read-out table.
    void setReadOutLabel(int plot, int row, const QString &text);

    // While one lives (a page being drawn), a replot updates the plot's axes
    // at once; its layout and paint follow once, when the last ends: for the
    // plots in the scroll area's sight then, the rest when they come into it
    // (layOutWaitingPlots).
    class Batch
    {
    public:
        explicit Batch(TrendChart *chart) : m_chart(chart) { ++m_chart->m_batches; }
        ~Batch()
        {
            if (--m_chart->m_batches == 0)
                m_chart->endBatch();
        }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        TrendChart *m_chart;
    };

    // Lays out the plots whose layout waits until they are seen (a picture
    // of the whole container shows them all).
    void layOutWaitingPlots();
    // Whether plot i waits for its layout until it is seen.
    bool waitsForLayout(int plot) const;

    // A pick on plot i calls `handler(i, point)`.
    void onPick(std::function<void(int plot, int point)> handler);
    // The y titles of the rows with a kV form: kV when `unity` is false; the
    // labels of their read-outs (now and later ones) name kV, kW... with them.
    void setVoltageUnit(bool unity);

    // Moves every picker but the one of plot `from` to `index`, without
    // their signals; returns `from`, or -1 while a move is under way or when
    // `from` is no plot (nothing moves).
    int syncPickersFrom(int from, int index);
    // The index the pickers hold, -1 when nothing was picked yet.
    int pickedIndex() const { return m_picked; }

private:
    void build(QWidget *view, const char *context, const QStringList &readOutLabels);

    QVector<TrendPlotRow> m_rows;
    TrendChartStyle m_style;
    QVector<int> m_firstCurve; // index of each plot's first curve, then the curve count
    QVector<QwtPlot *> m_plots;
    QVector<QTableWidget *> m_tables;            // the first of each plot, or null
    QVector<QVector<QTableWidget *>> m_readOuts; // every table of each plot
    QVector<QwtPlotCurve *> m_curves;
    QVector<CanvasPicker *> m_pickers;
    QVector<PlotTools> m_tools;
    QWidget *m_widget = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    bool m_syncing = false;
    int m_batches = 0;
    // Within a batch: marks `plot` to be laid out and painted when the batch
    // ends, and says true (the plot then only updates its axes).
    bool deferReplot(QwtPlot *plot);
    void endBatch();
    QVector<QwtPlot *> m_replotsPending;
    // Whether some part of the plot is in the scroll area's viewport.
    bool isSeen(const QwtPlot *plot) const;
    // The plot's layout waits until it is seen; its canvas draws anew then.
    void waitForSight(QwtPlot *plot);
    // Lays out the waiting plots now seen (`all`: every waiting plot).
    void layOutWaiting(bool all);
    bool eventFilter(QObject *watched, QEvent *event) override;
    QVector<QwtPlot *> m_waiting; // plots whose layout waits until they are seen
    bool m_layingOutAll = false;  // every waiting plot, seen or not
    friend class ChartPlot;
    int m_picked = -1;
    bool m_unityVoltage = true;
};
