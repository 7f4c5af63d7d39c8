/*
 * Rescales the enabled axes of the plot around the canvas on a mouse press. The press handler
 * picks the factor or its inverse by the zoom direction, and rescale applies it to the plot found
 * through the canvas's parent.
 */
#include "framework/plot/mouseplotmagnifier.h"

#include <qwt_plot.h>
#include <qwt_scale_div.h>

#include <cmath>

struct MousePlotMagnifier::PrivateData
{
    double factor = 0.9;
    bool axisEnabled[QwtPlot::axisCnt] = {true, true, true, true};
};

MousePlotMagnifier::MousePlotMagnifier(QWidget *canvas) : QwtMagnifier(canvas), d(new PrivateData) {}

MousePlotMagnifier::~MousePlotMagnifier() = default;

void MousePlotMagnifier::setZoomIn(bool on)
{
    zoomIn = on;
}

bool MousePlotMagnifier::isZoomIn() const
{
    return zoomIn;
}

void MousePlotMagnifier::setFactor(double factor)
{
    d->factor = factor;
}

void MousePlotMagnifier::setAxisEnabled(int axis, bool on)
{
    if (axis >= 0 && axis < QwtPlot::axisCnt)
        d->axisEnabled[axis] = on;
}

bool MousePlotMagnifier::isAxisEnabled(int axis) const
{
    // An index outside the axes reads as enabled, though setAxisEnabled ignores it.
    return axis >= 0 && axis < QwtPlot::axisCnt ? d->axisEnabled[axis] : true;
}

QWidget *MousePlotMagnifier::canvas()
{
    return parentWidget();
}

const QWidget *MousePlotMagnifier::canvas() const
{
    return parentWidget();
}

QwtPlot *MousePlotMagnifier::plot()
{
    QWidget *w = canvas();
    // Null when the canvas has no parent or its parent is no QwtPlot; rescale then does nothing.
    return w ? qobject_cast<QwtPlot *>(w->parentWidget()) : nullptr;
}

const QwtPlot *MousePlotMagnifier::plot() const
{
    const QWidget *w = canvas();
    return w ? qobject_cast<const QwtPlot *>(w->parentWidget()) : nullptr;
}

void MousePlotMagnifier::rescale(double factor)
{
    QwtPlot *p = plot();
    if (!p)
        return;
    // The sign is dropped; 1 would change nothing and 0 would collapse the axes to a point.
    factor = std::abs(factor);
    if (factor == 1.0 || factor == 0.0)
        return;
    const bool autoReplot = p->autoReplot();
    // Held off so that up to four axis changes cost one replot; the plot's own setting is restored
    // below.
    p->setAutoReplot(false);
    bool changed = false;
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        if (!d->axisEnabled[axis])
            continue;
        const QwtScaleDiv &div = p->axisScaleDiv(axis);
        // An axis from 0 to 100 with factor 0.9 has centre 50 and half 45, giving 5 to 95; the
        // inverse factor then brings back 0 to 100. Both values are taken before the axis is set,
        // as div refers to the plot's own division.
        const double centre = div.lowerBound() + div.range() / 2;
        const double half = div.range() / 2 * factor;
        p->setAxisScale(axis, centre - half, centre + half);
        changed = true;
    }
    p->setAutoReplot(autoReplot);
    if (changed)
        p->replot();
}

void MousePlotMagnifier::widgetMousePressEvent(QMouseEvent *)
{
    if (isEnabled())
        rescale(zoomIn ? d->factor : 1.0 / d->factor);
}

// Empty overrides keep QwtMagnifier's own drag, wheel and key zooming from running.
void MousePlotMagnifier::widgetMouseReleaseEvent(QMouseEvent *) {}
void MousePlotMagnifier::widgetMouseMoveEvent(QMouseEvent *) {}
void MousePlotMagnifier::widgetWheelEvent(QWheelEvent *) {}
void MousePlotMagnifier::widgetKeyPressEvent(QKeyEvent *) {}
