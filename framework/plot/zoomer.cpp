/*
 * Maps mouse releases to steps on the zoom stack according to zoomInMode, and gives the two
 * concrete zoomers their tracker text through the shared label functions.
 */
#include "framework/plot/zoomer.h"

#include "framework/plot/trackertext.h"

#include <QMouseEvent>

ModeZoomer::ModeZoomer(QWidget *canvas) : QwtPlotZoomer(canvas, true) {}

void ModeZoomer::widgetMouseReleaseEvent(QMouseEvent *event)
{
    // Releases that match no step here, MouseSelect2 and MouseSelect3 in zoom-in mode included,
    // fall through to QwtPicker.
    if (zoomInMode) {
        if (mouseMatch(MouseSelect6, event)) {
            zoom(+1);
            return;
        }
    } else if (mouseMatch(MouseSelect2, event)) {
        // For QwtPlotZoomer an offset of 0 means the stack's base, not "no move".
        zoom(0);
        return;
    } else if (mouseMatch(MouseSelect3, event)) {
        zoom(-1);
        return;
    }
    // The zoomer's own release rule is bypassed on purpose.
    QwtPicker::widgetMouseReleaseEvent(event);
}

Zoomer::Zoomer(QWidget *canvas) : ModeZoomer(canvas) {}

QwtText Zoomer::trackerTextF(const QPointF &pos) const
{
    return trackerLabel(trackerValueText(pos, timeAxis), rubberBandPen().color());
}

ZoomerHarmo::ZoomerHarmo(QWidget *canvas) : ModeZoomer(canvas) {}

QwtText ZoomerHarmo::trackerTextF(const QPointF &pos) const
{
    return trackerLabel(barValueText(pos.y()), rubberBandPen().color());
}
