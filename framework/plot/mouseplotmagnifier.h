#pragma once

#include <qwt_magnifier.h>

#include <memory>

class QwtPlot;

// Click magnifier: every mouse press on the canvas narrows (zoom in) or
// widens (zoom out) each enabled axis about its centre by factor 0.9.
// Wheel, keys, moves and releases do nothing.
class MousePlotMagnifier : public QwtMagnifier
{
    Q_OBJECT

public:
    explicit MousePlotMagnifier(QWidget *canvas);
    ~MousePlotMagnifier() override;

    void setZoomIn(bool zoomIn);
    bool isZoomIn() const;
    void setFactor(double factor);
    void setAxisEnabled(int axis, bool on);
    bool isAxisEnabled(int axis) const;

    QWidget *canvas();
    const QWidget *canvas() const;
    QwtPlot *plot();
    const QwtPlot *plot() const;

protected:
    void rescale(double factor) override;
    void widgetMousePressEvent(QMouseEvent *event) override;
    void widgetMouseReleaseEvent(QMouseEvent *event) override;
    void widgetMouseMoveEvent(QMouseEvent *event) override;
    void widgetWheelEvent(QWheelEvent *event) override;
    void widgetKeyPressEvent(QKeyEvent *event) override;

private:
    struct PrivateData;
    bool zoomIn = true;
    std::unique_ptr<PrivateData> d;
};
