#pragma once

// Setup of every trend, event and bar plot: one look (black canvas, dim dashed
// grid, half-transparent antialiased curves, phase colours) for all views.

#include <qwt_text.h>

#include <QColor>
#include <QList>
#include <QVector>

class QPoint;
class QwtPlot;
class QwtPlotCurve;
class QwtPlotMultiBarChart;
class QwtScaleDraw;

// Phase colours on the black canvas: A yellow, B green, C red, N white.
enum PlotPhase { PlotPhaseA, PlotPhaseB, PlotPhaseC, PlotPhaseN, PlotPhaseCount };
QColor phaseColor(int phase);

// A value-axis title that breaks at its blanks where it is longer than its
// axis, so that it shows whole beside a low plot. initPlot sets its title so.
QwtText wrappingAxisTitle(const QwtText &title);
// Trend plot look with the time axis (record times in ms since the epoch).
void initTrendPlot(QwtPlot *plot, const QwtText &yTitle);
// As initTrendPlot when timeAxis is true; otherwise the bottom axis is
// autoscaled and hidden (event and waveform plots).
void initPlot(QwtPlot *plot, const QwtText &yTitle, bool timeAxis = true);
// Bar plot look; the plot takes ownership of xScaleDraw.
void initBarPlot(QwtPlot *plot, const QwtText &yTitle, const QwtText &title, QwtScaleDraw *xScaleDraw);

// Qt global colour number 12, 8, 7 gives yellow, green, red; any other white.
QColor curveColor(int qtColor);
// Creates a line curve in the plot look, stores it in curve, attaches it.
void createCurve(QwtPlot *plot, QwtPlotCurve *&curve, int qtColor);
// The look of createCurve for a curve of the caller's own class (lines,
// antialiased, solid pen of width 2 in curveColor at alpha 150).
void setCurveLook(QwtPlotCurve *curve, int qtColor);
// Gives the curve the caller's vectors without a deep copy.
void setCurveSamples(QwtPlotCurve *curve, const QVector<double> &x, const QVector<double> &y);

// Bottom axis from min to max in 9 equal steps, y autoscaled again, replot,
// and the zoom base taken from the new scales. Non-finite bounds change nothing.
void setTimeAxisDivision(QwtPlot *plot, double min, double max);
// The same from the first to the last finite x (an untimed record's x is
// none); x without a finite value: an axis without ticks, y autoscaled,
// replot. An empty x leaves the plot alone.
void setTimeAxisDivision(QwtPlot *plot, const QVector<double> &x);
// The zoomers of the plot take its current scales as their zoom base.
void resetZoomBase(QwtPlot *plot);

// A chart whose bars can be marked absent: a value the file does not hold
// is drawn as nothing, not as a bar of height 0.
void createBarChart(QwtPlotMultiBarChart *&chart, QwtPlot *plot);
// absent[sample][bar] true: that bar of the chart's samples is drawn as
// nothing; shorter or empty lists leave the rest drawn. A chart not made by
// createBarChart draws every bar.
void setAbsentBars(QwtPlotMultiBarChart *chart, const QVector<QVector<bool>> &absent);
void setDefaultPhaseBars(QwtPlotMultiBarChart *chart);
void setPhaseBarTitles(QwtPlotMultiBarChart *chart, const QList<QwtText> &titles);
void setBarColor(QwtPlotMultiBarChart *chart, int bar, const QColor &colour);

// Index of the sample nearest to a canvas position by x alone (lowest index
// on ties), or -1; distance receives that distance in pixels when not null.
int closestPointX(const QwtPlotCurve *curve, const QPoint &pos, double *distance = nullptr);
