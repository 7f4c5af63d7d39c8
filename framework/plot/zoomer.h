#pragma once

#include <qwt_plot_zoomer.h>

// Zoomer whose mouse releases follow the main window's zoom mode: in zoom-in
// mode a drag zooms into the rectangle (MouseSelect6 steps forward); in
// restore mode MouseSelect2 returns to the zoom base and MouseSelect3 steps
// back once.
class ModeZoomer : public QwtPlotZoomer
{
public:
    explicit ModeZoomer(QWidget *canvas);

    bool zoomInMode = true;

protected:
    void widgetMouseReleaseEvent(QMouseEvent *event) override;
};

// The zoomer of trend and event plots, tracker with the record time when
// timeAxis is set.
class Zoomer : public ModeZoomer
{
public:
    explicit Zoomer(QWidget *canvas);

    bool timeAxis = true;

protected:
    QwtText trackerTextF(const QPointF &pos) const override;
};

// The zoomer of bar graphs; its tracker shows "value=" and the value.
class ZoomerHarmo : public ModeZoomer
{
public:
    explicit ZoomerHarmo(QWidget *canvas);

protected:
    QwtText trackerTextF(const QPointF &pos) const override;
};
