#pragma once

#include <QObject>
#include <QPoint>

class QwtPlot;
class QwtPlotCurve;
class QwtPlotMarker;

// Picks one sample of a plot's curves with a mouse press or the arrow keys,
// marks it with a vertical line labelled with its time (whole within the
// canvas: a smaller font where the canvas is too low) and, when enabled, up
// to four arrows with the values of the visible curves, and announces the
// sample index. Mouse presses are seen, never swallowed, so the zoomer,
// magnifier and panner of the canvas get them whatever the filter order.
class CanvasPicker : public QObject
{
    Q_OBJECT

public:
    explicit CanvasPicker(QwtPlot *plot);

    void createArrowMarkers(bool enable);
    bool isSelectedPoint(int index) const { return index == selectedPoint; }
    void refreshCursor();

    QwtPlot *plot();
    const QwtPlot *plot() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // Follows another plot's pick: the first curve at index.
    void setSelectedPoint(const int &index);

signals:
    void selectedPoint_signals(int index);

private:
    void select(const QPoint &pos);
    void shiftCurveCursor(bool up);
    void shiftPointCursor(bool up);
    void showCursor();
    // IfMoved: focus changes repeat the pick without a replot of markers
    // that stay where they are drawn.
    enum class Replot { Always, IfMoved, Never };
    // Moves the markers to the pick; replots and emits as asked.
    void moveCursor(Replot replot, bool emitSignal);
    // True when a marker moved or got another label.
    bool updateArrows(int index);
    bool isCurveOfPlot(const QwtPlotCurve *curve) const;

    QwtPlotCurve *selectedCurve = nullptr;
    int selectedPoint = -1;
    bool arrowsEnabled = false;
    QwtPlotMarker *cursorMarker = nullptr;
    QwtPlotMarker *arrowMarkers[4] = {};
    bool markersUnshown = false; // moved since the last replot
};
