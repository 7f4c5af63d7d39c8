#pragma once

#include <qwt_plot_picker.h>

// Tracker picker of trend and event plots: shows the value under the mouse,
// with its record time when timeAxis is set.
class Picker : public QwtPlotPicker
{
public:
    Picker(int xAxis, int yAxis, RubberBand rubberBand, DisplayMode trackerMode, QWidget *canvas);

    bool timeAxis = true;

protected:
    QwtText trackerTextF(const QPointF &pos) const override;
};

// Tracker picker of bar graphs: "value=" and the bar value.
class PickerHarmo : public QwtPlotPicker
{
public:
    PickerHarmo(int xAxis, int yAxis, RubberBand rubberBand, DisplayMode trackerMode, QWidget *canvas);

protected:
    QwtText trackerTextF(const QPointF &pos) const override;
};
