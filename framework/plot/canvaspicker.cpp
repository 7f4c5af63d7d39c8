/*
 * Turns presses and keys on a plot's canvas into a picked curve and point, and marks the pick with
 * a time line and, once enabled, value arrows. The selecting methods change selectedCurve and
 * selectedPoint; moveCursor then places the markers, replots if asked and emits the signal. Since
 * curves can vanish between events, the stored curve pointer is looked up in the plot's item list
 * before it is dereferenced. Stepping to another curve or point first announces the old pick
 * without a replot, so that one replot shows the new one.
 */
#include "framework/plot/canvaspicker.h"

#include "framework/plot/arrowsymbol.h"
#include "framework/plot/plotlook.h"
#include "framework/plot/timescaledraw.h"

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>

#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The static_cast relies on itemList having filtered by the curve type. The list's order is the
// order in which the keys step through the curves.
QList<QwtPlotCurve *> curvesOf(const QwtPlot *plot)
{
    QList<QwtPlotCurve *> curves;
    for (QwtPlotItem *item : plot->itemList(QwtPlotItem::Rtti_PlotCurve))
        curves << static_cast<QwtPlotCurve *>(item);
    return curves;
}

// Moves a marker and sets its label; true when either changed. A point that
// is not finite (a damaged record's) hides the marker: it is drawn as nothing.
bool placeMarker(QwtPlotMarker *marker, const QPointF &at, const QwtText &label)
{
    const bool shown = std::isfinite(at.x()) && std::isfinite(at.y());
    if (!shown) {
        // Only the call that hides a visible marker counts as a change, so repeated bad points
        // cause no further replots.
        const bool changed = marker->isVisible();
        marker->setVisible(false);
        return changed;
    }
    // Compared before the setters run; afterwards the old position and label would be gone and
    // nothing would ever count as moved.
    const bool changed = !marker->isVisible() || marker->xValue() != at.x() || marker->yValue() != at.y() ||
                         marker->label() != label;
    marker->setVisible(true);
    marker->setValue(at);
    marker->setLabel(label);
    return changed;
}

// The pick's line, its time up along it from the canvas bottom: in the
// canvas font while the canvas is high enough, else in the largest smaller
// font that shows the time whole.
class TimeLineMarker : public QwtPlotMarker
{
public:
    using QwtPlotMarker::QwtPlotMarker;
    static constexpr double kSmallestPoints = 5.0, kSmallestPixels = 7.0;

protected:
    void drawLabel(QPainter *painter, const QRectF &canvasRect, const QPointF &pos) const override
    {
        // Qwt lays the label from a pixel above the bottom, its spacing
        // further up; a pixel is left at the top for the text's edge.
        const double room = canvasRect.height() - 2 - spacing();
        QFont font = painter->font();
        double length = label().textSize(font).width();
        // Qt gives -1 as the point size of a font set in pixels, so such a font is measured and
        // shrunk in pixels instead.
        const bool points = font.pointSizeF() > 0;
        double size = points ? font.pointSizeF() : font.pixelSize();
        const double smallest = points ? kSmallestPoints : kSmallestPixels;
        const auto resize = [&](double to) {
            size = std::max(to, smallest);
            points ? font.setPointSizeF(size) : font.setPixelSize(int(size));
            length = label().textSize(font).width();
        };
        // A 10 point label 120 long in a room of 90 starts at 7.5 points, rounded down to a half.
        // Text width does not scale exactly with the font size, so the loop below goes on in small
        // steps; resize never goes under the smallest size, which ends it.
        if (length > room && room > 0 && size > smallest) {
            // From the size the text scales to, down in small steps.
            resize(std::floor(size * room / length * 2) / 2);
            while (length > room && size > smallest)
                resize(size - (points ? 0.5 : 1.0));
        }
        painter->save();
        painter->setFont(font);
        QwtPlotMarker::drawLabel(painter, canvasRect, pos);
        painter->restore();
    }
};

} // namespace

CanvasPicker::CanvasPicker(QwtPlot *plot) : QObject(plot)
{
    cursorMarker = new TimeLineMarker(QString());
    cursorMarker->setLabel(QwtText());
    cursorMarker->setLabelAlignment(Qt::AlignLeft | Qt::AlignBottom);
    cursorMarker->setLabelOrientation(Qt::Vertical);
    cursorMarker->setLineStyle(QwtPlotMarker::VLine);
    cursorMarker->setLinePen(Qt::white, 0, Qt::DashDotLine);
    cursorMarker->setValue(0, 0);
    cursorMarker->attach(plot);

    auto canvas = qobject_cast<QwtPlotCanvas *>(plot->canvas());
    plot->canvas()->installEventFilter(this);
    plot->canvas()->setFocusPolicy(Qt::StrongFocus);
    plot->canvas()->setCursor(Qt::CrossCursor);
    if (canvas)
        canvas->setFocusIndicator(QwtPlotCanvas::ItemFocusIndicator);
    plot->canvas()->setFocus(Qt::OtherFocusReason);

    const QString mark(QChar(0xFFFD));
    plot->canvas()->setWhatsThis(
        QStringLiteral("All points can be moved using the left mouse button or with these keys:\n\n"
                       "- Up:\t\tSelect next curve\n"
                       "- Down:\t\tSelect previous curve\n"
                       "- Left, %1-%1:\tSelect next point\n"
                       "- Right, %1+%1:\tSelect previous point")
            .arg(mark));

    shiftCurveCursor(true);
    arrowsEnabled = false;
}

QwtPlot *CanvasPicker::plot()
{
    return qobject_cast<QwtPlot *>(parent());
}

const QwtPlot *CanvasPicker::plot() const
{
    return qobject_cast<const QwtPlot *>(parent());
}

bool CanvasPicker::eventFilter(QObject *watched, QEvent *event)
{
    // plot() is null once the parent is no longer a QwtPlot, as while its QObject base deletes its
    // children; the canvas must not be asked for then.
    QwtPlot *p = plot();
    if (!p || watched != p->canvas())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        select(static_cast<QMouseEvent *>(event)->localPos().toPoint());
        // Not consumed: the mouse tools of the canvas need the press too.
        return false;
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
            shiftCurveCursor(true);
            return true;
        case Qt::Key_Down:
            shiftCurveCursor(false);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Plus:
            // Without a picked curve there is no point to step from, so either direction first
            // picks a curve.
            selectedCurve ? shiftPointCursor(true) : shiftCurveCursor(true);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Minus:
            selectedCurve ? shiftPointCursor(false) : shiftCurveCursor(true);
            return true;
        default:
            break;
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A press on another plot moves the focus before it picks: the
        // pick alone replots.
        moveCursor(Replot::IfMoved, true);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CanvasPicker::select(const QPoint &pos)
{
    QwtPlot *p = plot();
    if (p->itemList().isEmpty()) {
        selectedCurve = nullptr;
        selectedPoint = -1;
        return;
    }
    QwtPlotCurve *curve = nullptr;
    int index = -1;
    double best = 1e11;
    for (QwtPlotCurve *c : curvesOf(p)) {
        double d = 1e11;
        const int i = closestPointX(c, pos, &d);
        // The strict comparison keeps the earlier curve when two are equally near; a negative
        // index means the curve offers no point.
        if (i >= 0 && d < best) {
            curve = c;
            index = i;
            best = d;
        }
    }
    selectedCurve = nullptr;
    selectedPoint = -1;
    // A press with no point nearer than 20 clears the pick but calls no showCursor: the markers
    // stay where they were and no signal goes out.
    if (curve && best < 20) {
        selectedCurve = curve;
        selectedPoint = index;
        showCursor();
    }
}

void CanvasPicker::shiftCurveCursor(bool up)
{
    const QList<QwtPlotCurve *> curves = curvesOf(plot());
    if (curves.isEmpty())
        return;
    QwtPlotCurve *next = curves.first();
    if (selectedCurve) {
        const int n = curves.size();
        // A curve no longer in the list gives -1 and is treated as the first. The steps wrap
        // round: with 3 curves, down from 0 gives (0 - 1 + 3) % 3 = 2.
        const int at = std::max(0, int(curves.indexOf(selectedCurve)));
        next = curves[up ? (at + 1) % n : (at - 1 + n) % n];
    }
    // The old pick is announced first, as before; one replot shows the new one.
    moveCursor(Replot::Never, true);
    selectedPoint = 0;
    selectedCurve = next;
    showCursor();
}

void CanvasPicker::shiftPointCursor(bool up)
{
    if (!selectedCurve || !isCurveOfPlot(selectedCurve))
        return;
    const unsigned n = unsigned(selectedCurve->dataSize());
    if (n == 0)
        return;
    const unsigned current = unsigned(selectedPoint);
    // Adding n keeps the step down from 0 in range: with 5 points, 0 - 1 + 5 gives 4, and up from
    // 4 gives 10 % 5 = 0. A curve of one point yields the same index, so nothing is announced.
    const int index = int(up ? (current + 1 + n) % n : (current - 1 + n) % n);
    if (index != selectedPoint) {
        moveCursor(Replot::Never, true);
        selectedPoint = index;
        showCursor();
    }
}

void CanvasPicker::setSelectedPoint(const int &index)
{
    // Setting the current index again does nothing, so a listener that hands the signalled index
    // back does not start an endless round.
    if (index == selectedPoint)
        return;
    const QList<QwtPlotCurve *> curves = curvesOf(plot());
    if (curves.isEmpty()) {
        selectedCurve = nullptr;
        selectedPoint = -1;
    } else {
        selectedCurve = curves.first();
        // The index is not checked here; moveCursor ignores one past the curve's end, without a
        // replot or a signal.
        selectedPoint = index;
    }
    showCursor();
}

void CanvasPicker::showCursor()
{
    moveCursor(Replot::Always, true);
}

void CanvasPicker::refreshCursor()
{
    // For a pick that stayed the same while the plot around it changed: markers are placed anew
    // and drawn, but listeners are not told.
    moveCursor(Replot::Always, false);
}

void CanvasPicker::moveCursor(Replot replot, bool emitSignal)
{
    // The order matters: the curve must be known to the plot before its size is read. As unsigned,
    // the -1 of "no point" becomes a huge number and fails the same range test.
    if (!selectedCurve || !isCurveOfPlot(selectedCurve) ||
        unsigned(selectedPoint) >= selectedCurve->dataSize())
        return;
    const double x = selectedCurve->data() ? selectedCurve->sample(size_t(selectedPoint)).x() : 0.0;
    const QDateTime t = localTimeOfMsecs(x);
    bool moved =
        placeMarker(cursorMarker, QPointF(x, 0.0), QwtText(t.toString(QStringLiteral("MM-dd hh:mm:ss.zzz"))));
    // updateArrows stands on the left of the ||, or a moved time line would keep the arrows from
    // being updated.
    moved = updateArrows(selectedPoint) || moved;
    // Remembers moves made under Replot::Never or IfMoved until a replot has drawn them, so a
    // later IfMoved call still sees them.
    markersUnshown = markersUnshown || moved;
    if (replot == Replot::Always || (replot == Replot::IfMoved && markersUnshown)) {
        plot()->replot();
        markersUnshown = false;
    }
    // Emitted last, when markers and replot are done, so a slot that changes the pick again does
    // not get its result overwritten by this call.
    if (emitSignal)
        emit selectedPoint_signals(selectedPoint);
}

bool CanvasPicker::updateArrows(int index)
{
    const QwtPlot *p = plot();
    // The marker pointers are used only while arrows are enabled, which createArrowMarkers does as
    // it fills them.
    if (!arrowsEnabled || p->itemList().isEmpty())
        return false;
    const unsigned at = unsigned(index);
    bool moved = false;
    int i = 0;
    for (QwtPlotCurve *curve : curvesOf(p)) {
        // Hidden curves use up no arrow: i counts visible ones only, so with the first of three
        // curves hidden, the second gets arrow 0.
        if (!curve->isVisible())
            continue;
        if (at >= curve->dataSize())
            break;
        const QPointF s = curve->sample(at);
        QwtText label(QString::number(s.y(), 'f', 4));
        label.setColor(Qt::white);
        label.setBackgroundBrush(QBrush(Qt::blue, Qt::SolidPattern));
        moved = placeMarker(arrowMarkers[i], s, label) || moved;
        // Stops after the fourth visible curve, index 3; further curves get no arrow.
        if (++i > 3)
            break;
    }
    return moved;
}

void CanvasPicker::createArrowMarkers(bool enable)
{
    QwtPlot *p = plot();
    if (!p)
        return;
    arrowsEnabled = enable;
    if (!enable)
        return;
    for (QwtPlotMarker *&marker : arrowMarkers) {
        marker = new QwtPlotMarker(QString());
        marker->setLabel(QwtText());
        marker->setLabelAlignment(Qt::AlignRight | Qt::AlignBottom);
        marker->setRenderHint(QwtPlotItem::RenderAntialiased, true);
        marker->setValue(0, 0);
        // The marker takes ownership of its symbol, so each one needs an ArrowSymbol of its own.
        marker->setSymbol(new ArrowSymbol);
        marker->attach(p);
        marker->setVisible(true);
    }
}

bool CanvasPicker::isCurveOfPlot(const QwtPlotCurve *curve) const
{
    // Views may delete a curve; a stale pointer is never dereferenced.
    return plot()->itemList(QwtPlotItem::Rtti_PlotCurve).contains(const_cast<QwtPlotCurve *>(curve));
}
