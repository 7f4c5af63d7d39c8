/*
 * Creates the mouse tools on a plot's canvas and switches between them. The two kinds of record
 * differ in their zoomer and picker classes, so creation is a template over those types, while
 * switching copies the pointers into a ToolSet and runs one shared path for both. Creation fills
 * the record with the picker enabled and the rest off; a later switch acts only on a set that
 * holds all four tools. Both end by putting the canvas pickers back in front.
 */
#include "framework/plot/plottools.h"

#include "framework/plot/canvaspicker.h"
#include "framework/plot/mouseplotmagnifier.h"
#include "framework/plot/picker.h"
#include "framework/plot/zoomer.h"

#include <qwt_plot.h>
#include <qwt_plot_panner.h>

namespace {

// Both kinds of record seen through the tools' common bases.
struct ToolSet
{
    QwtPlotPicker *picker;
    ModeZoomer *zoomer;
    MousePlotMagnifier *magnifier;
    QwtPlotPanner *panner;

    bool complete() const { return picker && zoomer && magnifier && panner; }
};

ToolSet toolSet(PlotTools *t)
{
    // A null record gives a set of null pointers, which complete() rejects, so the mode switches
    // accept null without a check of their own.
    return t ? ToolSet{t->picker, t->zoomer, t->magnifier, t->panner} : ToolSet{};
}

ToolSet toolSet(HarmoPlotTools *t)
{
    return t ? ToolSet{t->picker, t->zoomer, t->magnifier, t->panner} : ToolSet{};
}

// Enabling a tool installs its event filter in front of the others. The point
// pickers go in front again: they must see a press before a tool rescales the
// plot (they pick under the cursor as drawn), and they never consume it.
void keepCanvasPickersFirst(QWidget *canvas)
{
    auto plot = canvas ? qobject_cast<QwtPlot *>(canvas->parentWidget()) : nullptr;
    if (!plot)
        return;
    // Qt calls the filter installed last first, and installing one again moves it to the front
    // without adding it twice.
    for (CanvasPicker *p : plot->findChildren<CanvasPicker *>(QString(), Qt::FindDirectChildrenOnly))
        canvas->installEventFilter(p);
}

void setPens(QwtPicker *tool)
{
    // The trackers of Picker and PickerHarmo take their text colour from this pen, so it matters
    // even where no band is drawn.
    tool->setRubberBandPen(QPen(Qt::blue));
    tool->setTrackerPen(QPen(Qt::blue));
}

// Creates the zoomer, panner, picker and magnifier in that order; the zoomer
// takes the plot's current scales as its zoom base.
template <typename Tools, typename ZoomerType, typename PickerType>
void createTools(QwtPlot *plot, Tools *tools)
{
    QWidget *canvas = plot->canvas();
    auto zoomer = new ZoomerType(canvas);
    zoomer->setTrackerMode(QwtPicker::ActiveOnly);
    setPens(zoomer);
    // QwtPlotZoomer takes MouseSelect2 as a return to the zoom base and MouseSelect3 as one step
    // back in the zoom stack.
    zoomer->setMousePattern(QwtEventPattern::MouseSelect2, Qt::LeftButton, Qt::ControlModifier);
    zoomer->setMousePattern(QwtEventPattern::MouseSelect3, Qt::LeftButton);
    zoomer->setEnabled(false);
    tools->zoomer = zoomer;

    auto panner = new QwtPlotPanner(canvas);
    panner->setMouseButton(Qt::LeftButton, Qt::NoModifier);
    panner->setEnabled(false);
    tools->panner = panner;

    auto picker = new PickerType(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand,
                                 QwtPicker::AlwaysOn, canvas);
    setPens(picker);
    picker->setEnabled(true);
    tools->picker = picker;

    auto magnifier = new MousePlotMagnifier(canvas);
    magnifier->setEnabled(false);
    tools->magnifier = magnifier;
    keepCanvasPickersFirst(canvas);
}

void switchTools(const ToolSet &t, bool picker, bool zoomer, bool magnifier, bool panner)
{
    // The pointers are used unchecked, so callers test complete() first.
    t.picker->setEnabled(picker);
    t.zoomer->setEnabled(zoomer);
    t.magnifier->setEnabled(magnifier);
    t.panner->setEnabled(panner);
    keepCanvasPickersFirst(t.picker->canvas());
}

void usePickerOn(const ToolSet &t)
{
    if (t.complete())
        switchTools(t, true, false, false, false);
}

void usePannerOn(const ToolSet &t)
{
    if (t.complete())
        switchTools(t, false, false, false, true);
}

void useMagnifierOn(const ToolSet &t, bool zoomIn)
{
    if (!t.complete())
        return;
    switchTools(t, false, false, true, false);
    t.magnifier->setZoomIn(zoomIn);
}

void setZoomInPatterns(QwtPlotZoomer *z)
{
    z->setMousePattern(QwtEventPattern::MouseSelect1, Qt::LeftButton);
    z->setMousePattern(QwtEventPattern::MouseSelect2, Qt::RightButton, Qt::ControlModifier);
    z->setMousePattern(QwtEventPattern::MouseSelect3, Qt::RightButton);
}

void useZoomerOn(const ToolSet &t, bool zoomIn)
{
    if (!t.complete())
        return;
    t.picker->setEnabled(false);
    t.zoomer->setEnabled(true);
    ModeZoomer *z = t.zoomer;
    // Each direction sets all three patterns, because the zoomer keeps those of the mode before.
    // Zooming in selects with the left button and steps back with the right; zooming out gives the
    // left button the step back and moves MouseSelect1 to the right, so that a left click does not
    // match both.
    if (zoomIn) {
        setZoomInPatterns(z);
        z->setTrackerMode(QwtPicker::ActiveOnly);
        z->setRubberBand(QwtPicker::RectRubberBand);
    } else {
        z->setMousePattern(QwtEventPattern::MouseSelect1, Qt::RightButton);
        z->setMousePattern(QwtEventPattern::MouseSelect2, Qt::LeftButton, Qt::ControlModifier);
        z->setMousePattern(QwtEventPattern::MouseSelect3, Qt::LeftButton);
        z->setTrackerMode(QwtPicker::AlwaysOff);
        z->setRubberBand(QwtPicker::NoRubberBand);
    }
    z->zoomInMode = zoomIn;
    t.magnifier->setEnabled(false);
    t.panner->setEnabled(false);
    keepCanvasPickersFirst(t.picker->canvas());
}

} // namespace

void createPlotTools(QwtPlot *plot, PlotTools *tools)
{
    // Testing the zoomer is enough: createTools fills the whole record in one call, so a second
    // call here keeps the existing tools.
    if (!plot || !tools || tools->zoomer)
        return;
    createTools<PlotTools, Zoomer, Picker>(plot, tools);
}

void createPlotTools(QwtPlot *plot, PlotTools *tools, bool timeAxis)
{
    if (!plot || !tools || tools->zoomer)
        return;
    createTools<PlotTools, Zoomer, Picker>(plot, tools);
    tools->zoomer->timeAxis = timeAxis;
    tools->picker->timeAxis = timeAxis;
    // Replaces the left-button patterns that createTools has just set, so it has to follow
    // creation.
    setZoomInPatterns(tools->zoomer);
}

void createHarmoPlotTools(QwtPlot *plot, HarmoPlotTools *tools)
{
    if (!plot || !tools || tools->zoomer)
        return;
    // These tools keep the left-button patterns of createTools until useZoomer sets its own.
    createTools<HarmoPlotTools, ZoomerHarmo, PickerHarmo>(plot, tools);
}

void usePicker(PlotTools *tools)
{
    usePickerOn(toolSet(tools));
}
void usePanner(PlotTools *tools)
{
    usePannerOn(toolSet(tools));
}
void useMagnifier(PlotTools *tools, bool zoomIn)
{
    useMagnifierOn(toolSet(tools), zoomIn);
}
void useZoomer(PlotTools *tools, bool zoomIn)
{
    useZoomerOn(toolSet(tools), zoomIn);
}
void usePicker(HarmoPlotTools *tools)
{
    usePickerOn(toolSet(tools));
}
void usePanner(HarmoPlotTools *tools)
{
    usePannerOn(toolSet(tools));
}
void useMagnifier(HarmoPlotTools *tools, bool zoomIn)
{
    useMagnifierOn(toolSet(tools), zoomIn);
}
void useZoomer(HarmoPlotTools *tools, bool zoomIn)
{
    useZoomerOn(toolSet(tools), zoomIn);
}
