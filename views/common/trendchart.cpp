/*
 * Builds a scrollable column of Qwt plots with read-out tables beside them, and keeps plots,
 * pickers, tools and tables in lists indexed by row number. The view fills curves by plot and
 * curve index and switches rows, units and mouse mode through the chart. Painting is held back
 * twice: a replot during a batch waits in m_replotsPending until endBatch, and the layout of a
 * plot out of sight waits in m_waiting until it is seen. A pick goes from a CanvasPicker to the
 * onPick handler; syncPickersFrom moves the other plots' pickers to the same point.
 */
#include "views/common/trendchart.h"

#include "framework/plot/canvaspicker.h"
#include "framework/plot/plotlook.h"
#include "framework/plot/trendcurve.h"
#include "views/common/cachedtrendcurve.h"
#include "views/common/harmotabledelegate.h"
#include "views/common/unitlabels.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemDelegate>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <memory>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <utility>

namespace {
QTableWidgetItem *cell(const QString &text, const QColor &background)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    // An invalid QColor leaves the background role unset, so the table's own background shows; the
    // name row relies on this.
    if (background.isValid())
        item->setBackground(background);
    return item;
}

QTableWidget *newTable(QWidget *parent, const TrendReadOut &readOut, const TrendChartStyle &style, int rows)
{
    auto *t = new QTableWidget(parent);
    t->setObjectName(readOut.tableName);
    t->setRowCount(rows);
    t->setColumnCount(2);
    // Equal minimum and maximum sizes fix the table, so the grid gives spare room to the plots.
    t->setMinimumSize(style.tableSize);
    t->setMaximumSize(style.tableSize);
    t->horizontalHeader()->setVisible(false);
    t->verticalHeader()->setVisible(false);
    return t;
}

// A read-out value: its text on light grey, centred.
QTableWidgetItem *valueCell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setBackground(QColor(235, 235, 235));
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return item;
}

// Whether cell (row, column) is a value cell as valueCell makes it (text,
// background and alignment, nothing else, an item's own flags): then only
// its text can differ.
bool isValueCell(const QTableWidget *table, int row, int column)
{
    // One sample cell, made on the first call and kept, is what later cells are compared with, so
    // a change in valueCell carries over to this test.
    static const std::unique_ptr<const QTableWidgetItem> look(valueCell(QString()));
    const QTableWidgetItem *item = table->item(row, column);
    if (!item || item->type() != look->type() || item->flags() != look->flags())
        return false;
    // itemData lists the roles that are set. A value cell has three: text, background and
    // alignment. A fourth, such as Qt::UserRole, makes the test fail, and setReadOut then replaces
    // the item instead of changing its text.
    const QMap<int, QVariant> roles = table->model()->itemData(table->model()->index(row, column));
    return roles.size() == 3 && roles.contains(Qt::DisplayRole) &&
           roles.value(Qt::BackgroundRole) == look->data(Qt::BackgroundRole) &&
           roles.value(Qt::TextAlignmentRole) == look->data(Qt::TextAlignmentRole);
}

// A name row across both columns, then the read-out labels.
QTableWidget *makeTitledTable(QWidget *parent, const TrendReadOut &readOut, const TrendChartStyle &style,
                              const QStringList &labels, const char *context)
{
    QTableWidget *t = newTable(parent, readOut, style, 1 + labels.size());
    if (style.tableColumnWidth > 0) {
        t->horizontalHeader()->setDefaultSectionSize(style.tableColumnWidth);
        t->horizontalHeader()->setCascadingSectionResizes(false);
        t->horizontalHeader()->setHighlightSections(true);
    }
    if (style.tableRowHeight > 0)
        t->verticalHeader()->setDefaultSectionSize(style.tableRowHeight);
    // Sorting is off while the rows are filled: in a sorting table a newly set item may move its
    // row, and the next setItem would hit the wrong one.
    const bool sorting = t->isSortingEnabled();
    t->setSortingEnabled(false);
    t->setItem(0, 0, cell(QCoreApplication::translate(context, readOut.name.toUtf8().constData()), QColor()));
    t->setItem(0, 1, new QTableWidgetItem);
    for (int r = 0; r < labels.size(); ++r) {
        t->setItem(r + 1, 0,
                   cell(QCoreApplication::translate(context, labels[r].toUtf8().constData()),
                        QColor(182, 182, 182)));
        t->setItem(r + 1, 1, cell(QCoreApplication::translate(context, "0.0000"), QColor(235, 235, 235)));
    }
    t->setSortingEnabled(sorting);
    // The name at (0, 0) covers both columns; the empty item set at (0, 1) lies under the span.
    t->setSpan(0, 0, 1, 2);
    return t;
}

// One row per read-out label of the plot's row: the label, then its value.
QTableWidget *makeLabelledTable(QWidget *parent, const TrendPlotRow &row, const TrendReadOut &readOut,
                                const TrendChartStyle &style, const char *context)
{
    QTableWidget *t = newTable(parent, readOut, style, row.readOutLabels.size());
    for (int r = 0; r < row.readOutLabels.size(); ++r) {
        t->setItem(r, 0,
                   cell(QCoreApplication::translate(context, row.readOutLabels[r].toUtf8().constData()),
                        QColor(182, 182, 182)));
        t->setItem(r, 1, cell(QCoreApplication::translate(context, "0.0000"), QColor(235, 235, 235)));
    }
    layOutValueTable(t);
    return t;
}

} // namespace

// A plot of the chart: a replot while a batch lives updates the axes at once
// and leaves the layout and the paint to the batch's end; a layout asked for
// while the plot is out of the scroll area's sight waits until it is seen.
class ChartPlot : public QwtPlot
{
public:
    ChartPlot(TrendChart *chart, QWidget *parent) : QwtPlot(parent), m_chart(chart) {}
    void replot() override
    {
        // updateAxes may post a LayoutRequest. It stays in the event queue until endBatch sends
        // it, so several replots in a batch cost one layout and one paint.
        if (m_chart && m_chart->deferReplot(this))
            updateAxes();
        else
            QwtPlot::replot();
    }
    void updateLayout() override
    {
        // A layout ends the wait whoever asked for it, since QwtPlot also calls this when it is
        // resized. Code that walks m_waiting and lays plots out must therefore walk a copy.
        QwtPlot::updateLayout();
        if (m_chart)
            m_chart->m_waiting.removeOne(this);
    }

protected:
    bool event(QEvent *e) override
    {
        // Returning true swallows the request, so QwtPlot does no layout now; m_waiting remembers
        // that one is due. m_layingOutAll lets the request through for plots out of sight while
        // layOutWaiting(true) runs.
        if (e->type() == QEvent::LayoutRequest && m_chart && !m_chart->m_layingOutAll &&
            !m_chart->isSeen(this)) {
            m_chart->waitForSight(this);
            return true;
        }
        return QwtPlot::event(e);
    }

private:
    QPointer<TrendChart> m_chart; // the view deletes the chart before its plots
};

namespace {
// A template because PlotTools and HarmoPlotTools share these steps; the use... overload is picked
// by the type of t.
template <class Tools> void switchTools(Tools &t, MouseMode mode)
{
    switch (mode) {
    case MouseMode::Arrow:
        usePicker(t);
        break;
    case MouseMode::Hand:
        usePanner(t);
        break;
    case MouseMode::ZoomIn:
        useMagnifier(t, true);
        break;
    case MouseMode::ZoomOut:
        useMagnifier(t, false);
        break;
    case MouseMode::LocalZoom:
        useZoomer(t, true);
        break;
    case MouseMode::RegionalNarrow:
        useZoomer(t, false);
        break;
    }
}
} // namespace

TrendChart::TrendChart(QWidget *view, const QVector<TrendPlotRow> &rows, const char *context,
                       const QStringList &readOutLabels)
    : QObject(view), m_rows(rows)
{
    build(view, context, readOutLabels);
}

TrendChart::TrendChart(QWidget *view, const QVector<TrendPlotRow> &rows, const char *context,
                       const TrendChartStyle &style)
    : QObject(view), m_rows(rows), m_style(style)
{
    build(view, context, kReadOutLabels);
}

void TrendChart::build(QWidget *view, const char *context, const QStringList &readOutLabels)
{
    // The order matters below: plots exist before their pickers and curves, and the event filters
    // come last, when the widgets and lists that eventFilter reads are in place.
    const QVector<TrendPlotRow> &rows = m_rows;
    auto *gridLayout = new QGridLayout(view);
    gridLayout->setObjectName(m_style.viewGrid);
    m_scrollArea = new QScrollArea(view);
    m_scrollArea->setObjectName("scrollArea");
    m_scrollArea->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(m_style.contentsName);
    contents->setGeometry(m_style.contentsGeometry);
    auto *gridLayout2 = new QGridLayout(contents);
    gridLayout2->setObjectName(m_style.contentsGrid);
    m_widget = new QWidget(contents);
    m_widget->setObjectName("widget");
    if (m_style.widgetMaxHeight > 0)
        m_widget->setMaximumHeight(m_style.widgetMaxHeight);
    auto *gridLayout3 = new QGridLayout(m_widget);
    gridLayout3->setObjectName("gridLayout_3");
    if (m_style.labelledTables) {
        // Labelled charts use the full width: the side margins of both grids and the gap between
        // the outer grid's columns go, while top and bottom margins stay.
        gridLayout2->setHorizontalSpacing(0);
        for (QGridLayout *g : {gridLayout2, gridLayout3}) {
            const QMargins m = g->contentsMargins();
            g->setContentsMargins(0, m.top(), 0, m.bottom());
        }
    }

    if (m_style.widgetMinHeight > 0)
        m_widget->setMinimumHeight(m_style.widgetMinHeight);
    // The grid holds the rows alone, so a few rows shown share its height; a
    // plot spans the grid rows of its read-out tables.
    int gridRow = 0;
    // gridRow counts grid rows, not plots. A first row with two tables takes grid rows 0 and 1 and
    // its plot spans both, so the next plot starts at grid row 2.
    for (const TrendPlotRow &row : rows) {
        QVector<QTableWidget *> tables;
        const QVector<TrendReadOut> readOuts = row.tables();
        for (int k = 0; k < readOuts.size(); ++k) {
            tables.append(
                m_style.labelledTables
                    ? makeLabelledTable(m_widget, row, readOuts[k], m_style, context)
                    : makeTitledTable(m_widget, readOuts[k], m_style,
                                      row.readOutLabels.isEmpty() ? readOutLabels : row.readOutLabels,
                                      context));
            gridLayout3->addWidget(tables.last(), gridRow + k, 1);
        }
        auto *plot = new ChartPlot(this, m_widget);
        plot->setObjectName(row.plotName);
        if (m_style.plotMaxHeight > 0)
            plot->setMaximumSize(QWIDGETSIZE_MAX, m_style.plotMaxHeight);
        // A plot without tables still takes one grid row; a span of 0 would put the next plot on
        // top of it.
        const int span = std::max(1, int(tables.size()));
        gridLayout3->addWidget(plot, gridRow, 0, span, 1);
        gridRow += span;
        m_plots.append(plot);
        // The first table, or null for a plot without one, so that m_tables keeps the same index
        // as m_plots.
        m_tables.append(tables.value(0, nullptr));
        m_readOuts.append(tables);
    }
    gridLayout2->addWidget(m_widget, 0, 0);
    m_scrollArea->setWidget(contents);
    gridLayout->addWidget(m_scrollArea, 0, 0);

    // One tool set per plot; createTools fills them later.
    m_tools.resize(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        initTrendPlot(m_plots[i], QwtText(rows[i].axisTitle));
    for (QwtPlot *p : m_plots) {
        m_pickers.append(new CanvasPicker(p));
        m_pickers.last()->createArrowMarkers(m_style.arrows);
    }
    const auto addCurve = [this](QwtPlot *plot, int colour) {
        if (m_style.cachedCurves) {
            m_curves.append(CachedTrendCurve::create(plot, colour));
            return;
        }
        auto *curve = new TrendCurve;
        setCurveLook(curve, colour);
        curve->attach(plot);
        m_curves.append(curve);
    };
    for (int i = 0; i < rows.size(); ++i) {
        // Records where the plot's curves begin in the flat list m_curves. Rows with 4, 4 and 3
        // curves give 0, 4, 8 and, from the append after the loop, 11, so entry i + 1 less entry i
        // is the number of curves of plot i, also for the last plot.
        m_firstCurve.append(m_curves.size());
        if (!rows[i].curveColours.isEmpty()) {
            for (int colour : rows[i].curveColours)
                addCurve(m_plots[i], colour);
            continue;
        }
        // Without a curveColours list the row gets kCurvesPerPlot curves; a negative curveColour
        // entry means the row's own colour.
        for (int s = 0; s < kCurvesPerPlot; ++s)
            addCurve(m_plots[i], rows[i].curveColour[s] >= 0 ? rows[i].curveColour[s] : rows[i].colour);
    }
    m_firstCurve.append(m_curves.size());
    for (QwtPlot *p : m_plots)
        p->installEventFilter(this);
    // A waiting plot comes into sight when the contents scroll, the viewport
    // grows, or the plot moves or is shown.
    contents->installEventFilter(this);
    m_scrollArea->viewport()->installEventFilter(this);
}

bool TrendChart::isSeen(const QwtPlot *plot) const
{
    // isVisible is also false while a parent is hidden, so a chart whose view is not shown yet has
    // no plot in sight.
    if (!plot->isVisible())
        return false;
    const QWidget *viewport = m_scrollArea->viewport();
    // A plot's geometry is in m_widget's coordinates, so the viewport is mapped there too. If its
    // corner maps to y = 300 and it is 400 high, it covers 300 to 699: a plot from 0 to 249 is out
    // of sight, one from 250 to 499 counts as seen.
    return plot->geometry().intersects(QRect(m_widget->mapFrom(viewport, QPoint()), viewport->size()));
}

void TrendChart::waitForSight(QwtPlot *plot)
{
    // Listed once, because updateLayout removes one entry and a second would keep the plot waiting
    // after its layout.
    if (!m_waiting.contains(plot))
        m_waiting.append(plot);
}

void TrendChart::layOutWaiting(bool all)
{
    // A copy, as updateLayout takes the plot out of m_waiting during the loop.
    const QVector<QwtPlot *> waiting = m_waiting;
    for (QwtPlot *p : waiting) {
        if (!all && !isSeen(p))
            continue;
        p->updateLayout();
        // A layout that resized the axes asks for one more: in sight the
        // event loop gives it, for a picture it is given now.
        if (all) {
            m_layingOutAll = true;
            QCoreApplication::sendPostedEvents(p, QEvent::LayoutRequest);
            m_layingOutAll = false;
        }
        // The canvas is painted after the layout, when its size and the axes are settled. canvas()
        // returns a plain QWidget, so its replot slot is called by name.
        QMetaObject::invokeMethod(p->canvas(), "replot", Qt::DirectConnection);
    }
}

void TrendChart::layOutWaitingPlots()
{
    // Takes plots out of sight too, so that the whole chart can be drawn, not just the part
    // scrolled into view.
    layOutWaiting(true);
}

bool TrendChart::waitsForLayout(int plot) const
{
    return m_waiting.contains(m_plots[plot]);
}

bool TrendChart::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
        // The plots are children of m_widget; the contents and the viewport are not, so their
        // resizes go on to the check below.
        if (watched->parent() == m_widget)
            break; // a plot lays itself out when resized
        Q_FALLTHROUGH();
    case QEvent::Move:
    case QEvent::Show:
        // Skipped during a batch, when the axes may still change; endBatch makes the same check at
        // its end.
        if (!m_waiting.isEmpty() && m_batches == 0)
            layOutWaiting(false);
        break;
    default:
        break;
    }
    // The filter only watches: false lets the event go on to its widget.
    return false;
}

bool TrendChart::deferReplot(QwtPlot *plot)
{
    // Outside a batch the caller must do the full replot itself; true means that this list now
    // owes the plot its layout and paint.
    if (m_batches == 0)
        return false;
    if (!m_replotsPending.contains(plot))
        m_replotsPending.append(plot);
    return true;
}

void TrendChart::endBatch()
{
    // The rest of each deferred replot: one layout, then the canvas. A plot
    // out of sight keeps its layout waiting (ChartPlot::event) and draws its
    // canvas when seen.
    const QVector<QwtPlot *> plots = std::exchange(m_replotsPending, {});
    for (QwtPlot *p : plots) {
        // Sent now and not left to the event loop, so the canvas below is painted at its final
        // size.
        QCoreApplication::sendPostedEvents(p, QEvent::LayoutRequest);
        auto *canvas = qobject_cast<QwtPlotCanvas *>(p->canvas());
        // Dropping the backing store makes the next paint event draw the curves anew, which spares
        // the drawing until the plot is scrolled into sight.
        if (canvas && !isSeen(p))
            canvas->invalidateBackingStore();
        else
            QMetaObject::invokeMethod(p->canvas(), "replot", Qt::DirectConnection);
    }
    layOutWaiting(false); // plots that came into sight meanwhile
}

int TrendChart::indexOfPicker(const QObject *picker) const
{
    for (int i = 0; i < m_pickers.size(); ++i) {
        if (m_pickers[i] == picker)
            return i;
    }
    // Not a picker of this chart; syncPickersFrom refuses this value, so the result can be passed
    // straight on.
    return -1;
}

void TrendChart::setDelegate(QItemDelegate *delegate)
{
    // The tables share the one delegate and do not own it: QTableWidget takes no ownership, so the
    // caller keeps it alive while they use it and deletes it afterwards.
    for (const QVector<QTableWidget *> &tables : m_readOuts)
        for (QTableWidget *t : tables)
            t->setItemDelegate(delegate);
}

void TrendChart::setCurveColour(int plot, int stat, int colour)
{
    setCurveLook(curve(plot, stat), colour);
}

void TrendChart::setRowVisible(int plot, bool visible)
{
    for (QTableWidget *t : m_readOuts[plot])
        t->setVisible(visible);
    setPlotVisible(plot, visible);
}

void TrendChart::setPlotVisible(int plot, bool visible)
{
    // The plot alone; its read-out tables keep their state, unlike in setRowVisible.
    m_plots[plot]->setVisible(visible);
}

void TrendChart::setReadOutVisible(int plot, int k, bool visible)
{
    // k must be a table the plot has, counted from 0 in the order of TrendPlotRow::tables().
    m_readOuts[plot][k]->setVisible(visible);
}

void TrendChart::setCurve(int plot, int stat, const QVector<double> &x, const QVector<double> &y,
                          bool visible)
{
    QwtPlotCurve *c = curve(plot, stat);
    // The samples go in even when the curve is to be hidden, so setCurveVisible can show it later
    // without new data.
    setCurveSamples(c, x, y);
    c->setVisible(visible);
}

void TrendChart::setCurveVisible(int plot, int index, bool visible)
{
    curve(plot, index)->setVisible(visible);
}

void TrendChart::divideTimeAxis(int plot, const QVector<double> &x)
{
    setTimeAxisDivision(m_plots[plot], x);
}

void TrendChart::divideTimeAxis(int plot, double from, double to)
{
    setTimeAxisDivision(m_plots[plot], from, to);
}

void TrendChart::createTools()
{
    // m_tools was sized with the rows in build, so index i pairs a plot with its tools.
    for (int i = 0; i < m_plots.size(); ++i)
        createPlotTools(m_plots[i], m_tools[i]);
}

void useMouseMode(PlotTools &t, MouseMode mode)
{
    switchTools(t, mode);
}

void useMouseMode(HarmoPlotTools &t, MouseMode mode)
{
    switchTools(t, mode);
}

void TrendChart::setMouseMode(MouseMode mode)
{
    for (PlotTools &t : m_tools)
        useMouseMode(t, mode);
}

void TrendChart::setReadOut(int plot, int k, const QStringList &values)
{
    // A plot without a table k is passed over, so a caller may write to every plot alike.
    if (k < 0 || k >= m_readOuts[plot].size())
        return;
    QTableWidget *t = m_readOuts[plot][k];
    // A titled table has its name in row 0, so values[0] goes to row 1; a labelled table starts at
    // row 0. With nine rows, a labelled table takes nine values in rows 0 to 8. Surplus values are
    // dropped, and rows without a new value keep their old text.
    const int first = m_style.labelledTables ? 0 : 1;
    for (int r = 0; r < values.size() && r + first < t->rowCount(); ++r) {
        // A value cell as this writes it takes the new text in place (a
        // cell of its own each time was a new item for the model per pick).
        if (isValueCell(t, r + first, 1))
            t->item(r + first, 1)->setText(values[r]);
        else
            t->setItem(r + first, 1, valueCell(values[r]));
    }
}

void TrendChart::setReadOutLabel(int plot, int row, const QString &text)
{
    // Labels go to the plot's first table only, and row counts from the table's top, with a titled
    // table's name row as 0.
    QTableWidget *t = m_tables[plot];
    if (!t || row < 0 || row >= t->rowCount())
        return;
    // The label names its plot's unit (setVoltageUnit).
    auto *item =
        new QTableWidgetItem(ratioUnitLabel(text, m_unityVoltage || m_rows[plot].axisTitleKV.isEmpty()));
    // The text as given is kept beside the one shown, which may name another unit; setVoltageUnit
    // reads this role when it compares a table's name.
    item->setData(Qt::UserRole, text);
    item->setBackground(QColor(235, 235, 235));
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    t->setItem(row, 0, item);
    // A changed unit can make the label wider, so the columns are laid out again.
    if (m_style.labelledTables && !m_unityVoltage)
        layOutValueTable(t);
}

QVector<TrendReadOut> TrendPlotRow::tables() const
{
    // Three cases in order: an explicit readOuts list wins; a row with curveColours but no table
    // name has no table; any other row has one table from tableName and name. A row with none of
    // these still gets a table with an empty name, which rowProblems reports.
    if (!readOuts.isEmpty())
        return readOuts;
    if (tableName.isEmpty() && !curveColours.isEmpty())
        return {};
    return {{tableName, name}};
}

QStringList TrendChart::rowProblems(const QVector<TrendPlotRow> &rows)
{
    QStringList problems;
    // Kept across the rows, since plots and tables share one widget as parent: a table named like
    // another row's plot is a duplicate too.
    QSet<QString> names;
    for (int i = 0; i < rows.size(); ++i) {
        const TrendPlotRow &r = rows[i];
        const QString at = QStringLiteral("row %1: ").arg(i);
        QStringList objectNames{r.plotName};
        // One flag for the axis title and the table names, so a row lacking several of them is
        // reported once.
        bool titled = !r.axisTitle.isEmpty();
        for (const TrendReadOut &t : r.tables()) {
            objectNames << t.tableName;
            titled = titled && !t.name.isEmpty();
        }
        for (const QString &name : objectNames) {
            if (name.isEmpty())
                problems << at + "an object name is empty";
            else if (names.contains(name))
                problems << at + name + " is named twice";
            names.insert(name);
        }
        if (!titled)
            problems << at + "no title";
        // The range runs from Qt::color0 (0) to Qt::darkYellow (18), so 19, Qt::transparent, is
        // reported. Only the row's colour is tested, not curveColour or curveColours.
        if (r.colour < Qt::color0 || r.colour > Qt::darkYellow)
            problems << at + QStringLiteral("colour %1 is no Qt colour").arg(r.colour);
    }
    return problems;
}

void TrendChart::onPick(std::function<void(int, int)> handler)
{
    // Each connection holds its own copy of the handler and its plot number. A second call adds a
    // handler and leaves the first in place.
    for (int i = 0; i < m_pickers.size(); ++i)
        connect(m_pickers[i], &CanvasPicker::selectedPoint_signals, this,
                [handler, i](int point) { handler(i, point); });
}

void TrendChart::setVoltageUnit(bool unity)
{
    // Stored before the rows are walked, because setReadOutLabel uses it for labels written later.
    m_unityVoltage = unity;
    for (int i = 0; i < m_rows.size(); ++i) {
        // A row without a kV title does not depend on the ratio; its title and tables stay as they
        // are.
        if (m_rows[i].axisTitleKV.isEmpty())
            continue;
        m_plots[i]->setAxisTitle(
            QwtPlot::yLeft, wrappingAxisTitle(QwtText(unity ? m_rows[i].axisTitle : m_rows[i].axisTitleKV)));
        // The read-outs of the plot name its unit as its title does; one
        // named as the plot's axis keeps the axis's wording.
        for (QTableWidget *t : m_readOuts[i]) {
            setRatioUnitCells(t, unity);
            QTableWidgetItem *name = m_style.labelledTables ? nullptr : t->item(0, 0);
            // The name is compared by the text stored under Qt::UserRole if there is one,
            // otherwise by the text shown. A table named otherwise than the axis title is left
            // alone here.
            const QVariant first = name ? name->data(Qt::UserRole) : QVariant();
            if (name && (first.isValid() ? first.toString() : name->text()) == m_rows[i].axisTitle)
                name->setText(unity ? m_rows[i].axisTitle : m_rows[i].axisTitleKV);
            if (m_style.labelledTables)
                layOutValueTable(t); // column 0 as wide as its labels
        }
    }
}

int TrendChart::syncPickersFrom(int from, int index)
{
    // A call made while a sync is running is refused, and so is a plot number out of range. The -1
    // tells the caller to write no read-outs, and m_picked keeps its old value.
    if (from < 0 || from >= m_pickers.size() || m_syncing)
        return -1;
    m_picked = index;
    // One pass from the picked plot: every other plot moves and replots once;
    // their signals stay quiet, the caller writes their read-outs.
    m_syncing = true;
    for (int i = 0; i < m_pickers.size(); ++i) {
        if (i == from)
            continue;
        // The blocker lives for one turn of the loop, so the picker signals again as soon as it
        // has moved. While blocked it does not reach the onPick handlers.
        const QSignalBlocker block(m_pickers[i]);
        m_pickers[i]->setSelectedPoint(index);
    }
    m_syncing = false;
    return from;
}
