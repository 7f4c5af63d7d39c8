#pragma once

// The four mouse tools of one plot, of which the main window's mouse mode
// enables exactly one. The tools are children of the plot's canvas; a record
// only points to them. A record whose zoomer is set is complete.

class QwtPlot;
class QwtPlotPanner;
class Picker;
class Zoomer;
class PickerHarmo;
class ZoomerHarmo;
class MousePlotMagnifier;

struct PlotTools
{
    Picker *picker = nullptr;
    Zoomer *zoomer = nullptr;
    MousePlotMagnifier *magnifier = nullptr;
    QwtPlotPanner *panner = nullptr;
};

struct HarmoPlotTools
{
    PickerHarmo *picker = nullptr;
    ZoomerHarmo *zoomer = nullptr;
    MousePlotMagnifier *magnifier = nullptr;
    QwtPlotPanner *panner = nullptr;
};

// Tools of a trend plot (time tracker, left-button zoom patterns), unless the
// record is complete.
void createPlotTools(QwtPlot *plot, PlotTools *tools);
// The same with the trackers' time flag given and right-button zoom patterns
// (event lists and meter-error browser pass false).
void createPlotTools(QwtPlot *plot, PlotTools *tools, bool timeAxis);
void createHarmoPlotTools(QwtPlot *plot, HarmoPlotTools *tools);

// Mode switches. A record whose tools do not exist yet is left alone.
void usePicker(PlotTools *tools);
void usePanner(PlotTools *tools);
void useMagnifier(PlotTools *tools, bool zoomIn);
void useZoomer(PlotTools *tools, bool zoomIn);
void usePicker(HarmoPlotTools *tools);
void usePanner(HarmoPlotTools *tools);
void useMagnifier(HarmoPlotTools *tools, bool zoomIn);
void useZoomer(HarmoPlotTools *tools, bool zoomIn);

// Reference forms for callers that hold the records by value.
inline void createPlotTools(QwtPlot *plot, PlotTools &tools)
{
    createPlotTools(plot, &tools);
}
inline void createPlotTools(QwtPlot *plot, PlotTools &tools, bool timeAxis)
{
    createPlotTools(plot, &tools, timeAxis);
}
inline void createHarmoPlotTools(QwtPlot *plot, HarmoPlotTools &tools)
{
    createHarmoPlotTools(plot, &tools);
}
inline void usePicker(PlotTools &tools)
{
    usePicker(&tools);
}
inline void usePanner(PlotTools &tools)
{
    usePanner(&tools);
}
inline void useMagnifier(PlotTools &tools, bool zoomIn)
{
    useMagnifier(&tools, zoomIn);
}
inline void useZoomer(PlotTools &tools, bool zoomIn)
{
    useZoomer(&tools, zoomIn);
}
inline void usePicker(HarmoPlotTools &tools)
{
    usePicker(&tools);
}
inline void usePanner(HarmoPlotTools &tools)
{
    usePanner(&tools);
}
inline void useMagnifier(HarmoPlotTools &tools, bool zoomIn)
{
    useMagnifier(&tools, zoomIn);
}
inline void useZoomer(HarmoPlotTools &tools, bool zoomIn)
{
    useZoomer(&tools, zoomIn);
}
