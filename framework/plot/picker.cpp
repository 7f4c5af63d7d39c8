/*
 * Supplies the tracker text for two kinds of plot: picking itself stays with QwtPlotPicker, and
 * each class overrides only the label, which is coloured by the rubber band pen and not by the
 * tracker pen.
 */
#include "framework/plot/picker.h"

#include "framework/plot/trackertext.h"

Picker::Picker(int xAxis, int yAxis, RubberBand rubberBand, DisplayMode trackerMode, QWidget *canvas)
    : QwtPlotPicker(xAxis, yAxis, rubberBand, trackerMode, canvas)
{
}

QwtText Picker::trackerTextF(const QPointF &pos) const
{
    return trackerLabel(trackerValueText(pos, timeAxis), rubberBandPen().color());
}

PickerHarmo::PickerHarmo(int xAxis, int yAxis, RubberBand rubberBand, DisplayMode trackerMode,
                         QWidget *canvas)
    : QwtPlotPicker(xAxis, yAxis, rubberBand, trackerMode, canvas)
{
}

QwtText PickerHarmo::trackerTextF(const QPointF &pos) const
{
    return trackerLabel(barValueText(pos.y()), rubberBandPen().color());
}
