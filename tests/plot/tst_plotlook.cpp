/*
 * Drives the plot helpers for trend, wave and bar charts and checks them against Qwt's getters,
 * pixels of the grabbed canvas, or a plain Qwt curve or scan as reference. The usual path is
 * initTrendPlot, createCurve, setCurveSamples, setTimeAxisDivision and showPlot, then canvasImage
 * or a canvas map; the layout has to be settled before a pixel position means anything. Random
 * data comes from fixed seeds, so a failure repeats. Functions ending in _data feed named rows to
 * the test of the same name, and the tests share no state.
 */
#include "tests/plot/plottest.h"

#include "framework/plot/harmoxscaledraw.h"
#include "framework/plot/plotlook.h"
#include "framework/plot/recordslider.h"
#include "framework/plot/timescaledraw.h"
#include "framework/plot/trendcurve.h"
#include "framework/plot/trendseries.h"

#include <qwt_column_symbol.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_plot_renderer.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>
#include <qwt_series_data.h>
#include <qwt_slider.h>

#include <QApplication>
#include <QPainter>
#include <QRandomGenerator>

#include <cmath>
#include <cstring>
#include <limits>

class TestPlotLook : public QObject
{
    Q_OBJECT
private slots:
    void canvasAndCurveColours();
    void lookSettings();
    void plotWithoutTimeAxisHidesIt();
    void longAxisTitleShowsWhole_data();
    void longAxisTitleShowsWhole();
    void barPlotLook();
    void timeAxisDivision_data();
    void timeAxisDivision();
    void emptyOrNonFiniteRangeLeavesAxisAlone();
    void untimedEndsOfTheData_data();
    void untimedEndsOfTheData();
    void newAxisLabelsRepaintTheAxesAlone();
    void defaultPhaseBars();
    void phaseBarTitles();
    void absentBarsAreNotDrawn_data();
    void absentBarsAreNotDrawn();
    void closestPointEdgeCases();
    void closestPointSearchMatchesScan_data();
    void closestPointSearchMatchesScan();
    void closestPointReadsFewSamples();
    void closestPointOnUnshownPlot();
    void reductionKeepsSpike();
    void reductionLooksLikeFullDrawing();
    void reductionAcrossGapIsALine();
    void reductionSkipsNonFiniteValues();
    void boundsAsQwtGivesThem_data();
    void boundsAsQwtGivesThem();
    void sliderRange();
};

namespace {

// Each value is computed from its index, not by adding step again and again, so rounding errors do
// not pile up over long ramps: ramp(3, 10, 5) gives 10, 15, 20.
QVector<double> ramp(int n, double start = 0, double step = 1)
{
    QVector<double> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = start + i * step;
    return v;
}

// A trend plot of one yellow curve over x and y, shown with y from yMin to
// yMax; the image of its canvas.
QImage drawTrend(QwtPlot *plot, const QVector<double> &x, const QVector<double> &y, double yMin, double yMax)
{
    initTrendPlot(plot, QwtText("V"));
    QwtPlotCurve *curve = nullptr;
    createCurve(plot, curve, Qt::yellow);
    setCurveSamples(curve, x, y);
    setTimeAxisDivision(plot, x);
    // The y range has to be fixed after setTimeAxisDivision, because that call puts the left axis
    // back on autoscale and would undo it.
    plot->setAxisScale(QwtPlot::yLeft, yMin, yMax);
    showPlot(plot);
    return canvasImage(plot);
}

} // namespace

void TestPlotLook::canvasAndCurveColours()
{
    QwtPlot plot;
    initTrendPlot(&plot, QwtText("V"));
    QwtPlotCurve *yellow = nullptr, *red = nullptr, *blueAsked = nullptr;
    createCurve(&plot, yellow, Qt::yellow);
    createCurve(&plot, red, Qt::red);
    createCurve(&plot, blueAsked, Qt::blue);
    // The times span 99000, so the ten ticks lie 11000 apart. The probe at 50500 from the start
    // falls between the ticks at 44000 and 55000, clear of the vertical grid lines.
    const QVector<double> x = ramp(100, 1.5e12, 1000);
    setCurveSamples(yellow, x, QVector<double>(100, 10.0));
    setCurveSamples(red, x, QVector<double>(100, 20.0));
    setCurveSamples(blueAsked, x, QVector<double>(100, 30.0));
    setTimeAxisDivision(&plot, x);
    showPlot(&plot);
    const QImage img = canvasImage(&plot);

    const double xm = x[50] + 500; // between grid lines
    QVERIFY(colourNear(img, canvasPoint(&plot, xm, 10.0), overBlack(Qt::yellow)));
    QVERIFY(colourNear(img, canvasPoint(&plot, xm, 20.0), overBlack(Qt::red)));
    // A curve asked for in blue is drawn white; the next check makes sure that no blue is left
    // there.
    QVERIFY(colourNear(img, canvasPoint(&plot, xm, 30.0), overBlack(Qt::white)));
    QVERIFY(!colourNear(img, canvasPoint(&plot, xm, 30.0), overBlack(Qt::blue), 2, 20));
    // Between the curves the canvas is black.
    QCOMPARE(img.pixelColor(canvasPoint(&plot, xm, 17.0)), QColor(Qt::black));
    // The dashed grid line at 15 in (80,80,80) at alpha 150.
    QVERIFY(colourNear(img, canvasPoint(&plot, xm, 15.0), overBlack(QColor(80, 80, 80)), 2, 3));
}

void TestPlotLook::lookSettings()
{
    QwtPlot plot;
    // Turned on first, so that finding it off afterwards proves that initTrendPlot switched it off
    // and not that it was off by default.
    plot.setAutoReplot(true);
    initTrendPlot(&plot, QwtText("A"));
    QVERIFY(!plot.autoReplot());
    QCOMPARE(plot.canvasBackground().color(), QColor(Qt::black));
    QCOMPARE(plot.axisTitle(QwtPlot::yLeft).text(), QString("A"));
    const QwtPlotItemList grids = plot.itemList(QwtPlotItem::Rtti_PlotGrid);
    QCOMPARE(grids.size(), 1);
    const QPen pen = static_cast<QwtPlotGrid *>(grids[0])->majorPen();
    QCOMPARE(pen.color(), QColor(80, 80, 80, 150));
    QCOMPARE(pen.style(), Qt::DashLine);
    QCOMPARE(pen.widthF(), 0.0);
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
        QCOMPARE(plot.plotLayout()->canvasMargin(axis), 6);
    QVERIFY(plot.axisScaleEngine(QwtPlot::yLeft)->testAttribute(QwtScaleEngine::Floating));
    QVERIFY(plot.axisScaleEngine(QwtPlot::xBottom)->testAttribute(QwtScaleEngine::Floating));
    QVERIFY(plot.axisEnabled(QwtPlot::xBottom));
    QVERIFY(plot.axisAutoScale(QwtPlot::xBottom));
    QVERIFY(plot.axisAutoScale(QwtPlot::yLeft));
    QVERIFY(dynamic_cast<const TimeScaleDraw *>(plot.axisScaleDraw(QwtPlot::xBottom)));
    QCOMPARE(plot.axisScaleDraw(QwtPlot::xBottom)->labelAlignment(), Qt::AlignLeft | Qt::AlignBottom);
    int start = -1, end = -1;
    const QwtScaleWidget *axis = plot.axisWidget(QwtPlot::xBottom);
    axis->getMinBorderDist(start, end);
    QCOMPARE(start, 0);
    // Half the font height is kept free at the right end of the time axis and nothing at the left.
    QCOMPARE(end, QFontMetrics(axis->font()).height() / 2);

    // A failing QCOMPARE inside a lambda returns from the lambda alone: the failure is recorded,
    // but the rest of the test still runs.
    const auto checkLook = [](const QwtPlotCurve *curve, const QColor &colour) {
        QCOMPARE(curve->style(), QwtPlotCurve::Lines);
        QVERIFY(curve->testRenderHint(QwtPlotItem::RenderAntialiased));
        QCOMPARE(curve->pen().widthF(), 2.0);
        QCOMPARE(curve->pen().style(), Qt::SolidLine);
        QCOMPARE(curve->pen().color(), colour);
    };
    QwtPlotCurve *curve = nullptr;
    // The colour goes in as an int; 8 is the value of Qt::green in Qt::GlobalColor, hence (0, 255,
    // 0) below, with alpha 150 added by the look.
    createCurve(&plot, curve, 8);
    QVERIFY(curve->title().isEmpty());
    QCOMPARE(curve->plot(), &plot);
    checkLook(curve, QColor(0, 255, 0, 150));
    // The same look on a curve of another class, which stays detached.
    QwtPlotCurve own;
    // Sets pen, style and antialiasing without attaching, so a curve on the stack can take the
    // look and is not owned by any plot.
    setCurveLook(&own, Qt::yellow);
    checkLook(&own, QColor(255, 255, 0, 150));
    QVERIFY(!own.plot());
}

void TestPlotLook::plotWithoutTimeAxisHidesIt()
{
    QwtPlot plot;
    // With false the bottom axis is hidden and keeps a plain scale draw instead of a
    // TimeScaleDraw, while the grid, the autoscaling and the floating scale engine stay the same.
    initPlot(&plot, QwtText("V wave"), false);
    QVERIFY(!plot.axisEnabled(QwtPlot::xBottom));
    QVERIFY(plot.axisAutoScale(QwtPlot::xBottom));
    QVERIFY(plot.axisScaleEngine(QwtPlot::xBottom)->testAttribute(QwtScaleEngine::Floating));
    QVERIFY(!dynamic_cast<const TimeScaleDraw *>(plot.axisScaleDraw(QwtPlot::xBottom)));
    QCOMPARE(plot.itemList(QwtPlotItem::Rtti_PlotGrid).size(), 1);
}

void TestPlotLook::longAxisTitleShowsWhole_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("short") << "A W";
    QTest::newRow("a little longer than the axis") << "Tot VA fund(KVA)";
    QTest::newRow("two lines") << "Total active power(KW)";
    QTest::newRow("three lines") << "Total Fund active power(KW)";
    QTest::newRow("chinese") << "总 基波视在功率(KVA)";
}

// A plot 150 pixels high (a trend chart's) breaks a title longer than its
// axis over lines and reserves every line as drawn: none is cut.
void TestPlotLook::longAxisTitleShowsWhole()
{
    QFETCH(QString, title);
    QwtPlot plot;
    initTrendPlot(&plot, QwtText(title));
    plot.resize(600, 150);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    plot.replot();
    QApplication::processEvents();
    QCOMPARE(plot.axisTitle(QwtPlot::yLeft).text(), title);
    const QwtScaleWidget *axis = plot.axisWidget(QwtPlot::yLeft);
    // The length along the axis that the title may use: the widget's height less the border
    // distances at both ends.
    const int drawn = axis->height() - axis->startBorderDist() - axis->endBorderDist();
    const QFontMetricsF metrics(axis->font());
    const int flags = plot.axisTitle(QwtPlot::yLeft).renderFlags();
    // Lays the title out in a box as wide as the axis is long and practically without limit in
    // height, using the title's own wrap flags. The height that comes out is what all its lines
    // need.
    const int needed =
        int(std::ceil(metrics.boundingRect(QRectF(0, 0, drawn, 10000), flags, title).height()));
    // One line when it fits, more when it is longer than the axis.
    QCOMPARE(needed > metrics.height() + 1, metrics.horizontalAdvance(title) > drawn);
    // The width the axis gives its title: all of it but the scale's part.
    const int reserved =
        axis->width() - axis->dimForLength(10000, axis->font()) + axis->titleHeightForWidth(10000);
    // At a length of 10000 the title stays on one line, so dimForLength is the scale's part plus
    // one title line, and adding that line back leaves the scale's part to subtract. With a width
    // of 85, a scale part of 40 and a line of 15: 85 - 55 + 15 = 45 pixels for the title, enough
    // for three lines.
    QVERIFY2(reserved >= needed, qPrintable(QString("%1 of %2 pixels").arg(reserved).arg(needed)));
}

void TestPlotLook::barPlotLook()
{
    QwtPlot plot;
    // Created without a parent or a delete: QwtPlot owns the scale draws it is given, and the
    // pointer comparison below shows that the plot holds this very object.
    auto draw = new HarmoXScaleDraw;
    initBarPlot(&plot, QwtText("%"), QwtText("U harmonics"), draw);
    QCOMPARE(plot.title().text(), QString("U harmonics"));
    QCOMPARE(plot.axisScaleDraw(QwtPlot::xBottom), static_cast<QwtScaleDraw *>(draw));
    QCOMPARE(plot.axisMaxMinor(QwtPlot::xBottom), 1);
    QCOMPARE(plot.plotLayout()->canvasMargin(QwtPlot::yLeft), 5);
    QVERIFY(plot.plotLayout()->alignCanvasToScale(QwtPlot::xBottom));
    QVERIFY(plot.plotLayout()->alignCanvasToScale(QwtPlot::xTop));
    QCOMPARE(plot.canvasBackground().color(), QColor(Qt::black));
    QVERIFY(!plot.autoReplot());
    QVERIFY(plot.axisScaleEngine(QwtPlot::yLeft)->testAttribute(QwtScaleEngine::Floating));
    QVERIFY(plot.axisScaleEngine(QwtPlot::xBottom)->testAttribute(QwtScaleEngine::Floating));
    QCOMPARE(plot.axisTitle(QwtPlot::yLeft).text(), QString("%"));
    QCOMPARE(plot.itemList(QwtPlotItem::Rtti_PlotGrid).size(), 1);
}

void TestPlotLook::timeAxisDivision_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QList<double>>("ticks");
    // Ten ticks mean nine equal steps: 9000 / 9 = 1000. A range that does not rise gets just its
    // two ends as ticks, as the next rows show, even if they are equal or run backwards.
    QTest::newRow("rising") << 0.0 << 9000.0
                            << QList<double>{0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000};
    QTest::newRow("equal") << 5.0 << 5.0 << QList<double>{5, 5};
    QTest::newRow("backwards") << 10.0 << 0.0 << QList<double>{10, 0};
}

void TestPlotLook::timeAxisDivision()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QList<double>, ticks);
    CountingPlot plot;
    initTrendPlot(&plot, QwtText("V"));
    setTimeAxisDivision(&plot, min, max);
    const QwtScaleDiv div = plot.axisScaleDiv(QwtPlot::xBottom);
    QCOMPARE(div.ticks(QwtScaleDiv::MajorTick), ticks);
    QVERIFY(div.ticks(QwtScaleDiv::MinorTick).isEmpty());
    QVERIFY(div.ticks(QwtScaleDiv::MediumTick).isEmpty());
    QCOMPARE(div.lowerBound(), min);
    QCOMPARE(div.upperBound(), max);
    // One change of range costs one replot, however many axis settings it touches.
    QCOMPARE(plot.replots, 1);
}

void TestPlotLook::emptyOrNonFiniteRangeLeavesAxisAlone()
{
    CountingPlot plot;
    initTrendPlot(&plot, QwtText("V"));
    // Gives the axis a known division first, so that the refused calls below have something to
    // disturb.
    setTimeAxisDivision(&plot, 100.0, 1000.0);
    const QwtScaleDiv before = plot.axisScaleDiv(QwtPlot::xBottom);
    const int replots = plot.replots;
    // Three refusals in a row: no samples, a NaN start and an infinite end. None may change the
    // ticks or bounds, and none may replot.
    setTimeAxisDivision(&plot, QVector<double>());
    setTimeAxisDivision(&plot, std::numeric_limits<double>::quiet_NaN(), 5.0);
    setTimeAxisDivision(&plot, 0.0, std::numeric_limits<double>::infinity());
    QVERIFY(plot.axisScaleDiv(QwtPlot::xBottom) == before);
    QCOMPARE(plot.replots, replots);

    // Record times of a day: ten ticks, the last exactly the last time.
    const double t0 = 1536818709120.0, t1 = t0 + 86399777.0;
    // Only the outer samples set the range; the one 5 after the start has no effect. The ticks lie
    // 86399777 / 9, about 9599975.2, apart.
    setTimeAxisDivision(&plot, QVector<double>{t0, t0 + 5, t1});
    const QList<double> ticks = plot.axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick);
    QCOMPARE(ticks.size(), 10);
    QCOMPARE(ticks.first(), t0);
    QCOMPARE(ticks.last(), t1);
}

void TestPlotLook::untimedEndsOfTheData_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QList<double>>("ticks");
    // The NaN tail is passed over and 9000 is the last time: (9000 - 900) / 9 = 900 between ticks.
    QTest::newRow("last untimed") << QVector<double>{900, 1800, 2700, 9000, nan, nan, nan}
                                  << QList<double>{900, 1800, 2700, 3600, 4500, 5400, 6300, 7200, 8100, 9000};
    QTest::newRow("first untimed") << QVector<double>{nan, 0, 4500, 9000}
                                   << QList<double>{0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000};
    QTest::newRow("both ends, one timed") << QVector<double>{nan, 5, nan} << QList<double>{5, 5};
    // A page with samples but no times clears the ticks. That differs from an empty vector, which
    // leaves the axis as it was.
    QTest::newRow("none timed") << QVector<double>{nan, nan} << QList<double>();
}

// Untimed records at either end of a page: the time axis runs from its
// first to its last timed record; a page of untimed records alone shows no
// time. Either way the y axis fits the page and the plot shows it.
void TestPlotLook::untimedEndsOfTheData()
{
    QFETCH(QVector<double>, x);
    QFETCH(QList<double>, ticks);
    CountingPlot plot;
    initTrendPlot(&plot, QwtText("V"));
    setTimeAxisDivision(&plot, 1536818709120.0, 1536818709120.0 + 3600e3); // the page before
    // Pins the y axis to 0..1, so that finding it on autoscale afterwards shows that the call
    // released it. The hour set just before plays the same part for the time axis.
    plot.setAxisScale(QwtPlot::yLeft, 0, 1);
    const int replots = plot.replots;
    setTimeAxisDivision(&plot, x);
    const QwtScaleDiv div = plot.axisScaleDiv(QwtPlot::xBottom);
    QCOMPARE(div.ticks(QwtScaleDiv::MajorTick), ticks);
    if (!ticks.isEmpty()) {
        QCOMPARE(div.lowerBound(), ticks.first());
        QCOMPARE(div.upperBound(), ticks.last());
    }
    QVERIFY(plot.axisAutoScale(QwtPlot::yLeft));
    // Exactly one more replot in each row, including the one without any time, or the new page
    // would not appear.
    QCOMPARE(plot.replots, replots + 1);
}

// A page's new time range repaints the axes; the plot behind them, and
// every widget behind that, stay as they were.
void TestPlotLook::newAxisLabelsRepaintTheAxesAlone()
{
    QWidget window;
    auto *plot = new QwtPlot(&window);
    initTrendPlot(plot, QwtText("V"));
    window.resize(600, 300);
    plot->resize(600, 300);
    setTimeAxisDivision(plot, 1536818709120.0, 1536818709120.0 + 3600e3);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Counts paint events for each watched object. A local class cannot hold Q_OBJECT, and
    // overriding eventFilter does not need it; returning false lets each widget paint as usual.
    struct Paints : QObject
    {
        QHash<QObject *, int> seen;
        bool eventFilter(QObject *watched, QEvent *e) override
        {
            seen[watched] += e->type() == QEvent::Paint;
            return false;
        }
    } paints;
    // The filters go on once the window is exposed, so paints made up to then are not counted. The
    // plot stands between the window and the axis, which shows how far back a repaint reaches.
    for (QWidget *w :
         {&window, static_cast<QWidget *>(plot), static_cast<QWidget *>(plot->axisWidget(QwtPlot::xBottom))})
        w->installEventFilter(&paints);
    setTimeAxisDivision(plot, 1536818709120.0 + 7200e3, 1536818709120.0 + 9000e3);
    // Updates are posted, not painted at once, so the event loop has to run before the counts mean
    // anything.
    QApplication::processEvents();
    QVERIFY(paints.seen.value(plot->axisWidget(QwtPlot::xBottom)) > 0);
    QCOMPARE(paints.seen.value(plot), 0);
    QCOMPARE(paints.seen.value(&window), 0);
}

void TestPlotLook::defaultPhaseBars()
{
    QwtPlot plot;
    QwtPlotMultiBarChart *chart = nullptr;
    createBarChart(chart, &plot);
    QCOMPARE(chart->plot(), &plot);
    QVERIFY(chart->title().isEmpty());
    QCOMPARE(chart->layoutPolicy(), QwtPlotMultiBarChart::AutoAdjustSamples);
    QCOMPARE(chart->spacing(), 5);
    QCOMPARE(chart->margin(), 5);
    // Going through a pointer to const selects the const overload of symbol().
    const QwtPlotMultiBarChart *cchart = chart;
    const QList<QwtText> titles = chart->barTitles();
    QCOMPARE(titles.size(), 4);
    const QColor colours[] = {Qt::yellow, Qt::green, Qt::red, Qt::white};
    for (int i = 0; i < 4; ++i) {
        // Takes one letter per bar from the string, so the titles and the colour array share an
        // order: A yellow, B green, C red, N white.
        QCOMPARE(titles[i].text(), QString("ABCN").mid(i, 1));
        const QwtColumnSymbol *s = cchart->symbol(i);
        QVERIFY(s);
        QCOMPARE(s->style(), QwtColumnSymbol::Box);
        QCOMPARE(s->lineWidth(), 2);
        QCOMPARE(s->frameStyle(), QwtColumnSymbol::Raised);
        QCOMPARE(s->palette().color(QPalette::Button), colours[i]);
    }
}

void TestPlotLook::phaseBarTitles()
{
    QwtPlot plot;
    QwtPlotMultiBarChart *chart = nullptr;
    createBarChart(chart, &plot);
    // Bars 0 and 3 get colours outside the phase set, so it shows whether the titles below leave
    // them alone.
    setBarColor(chart, 0, Qt::blue);
    setBarColor(chart, 3, Qt::magenta);
    // A title that names a phase recolours its bar: bar 1 becomes C's red and bar 2 A's yellow.
    // The lower-case "a" is no phase name, so bar 0 stays blue, and bar 3, now without a title,
    // stays magenta.
    setPhaseBarTitles(chart, {QwtText("a"), QwtText("C"), QwtText("A")});
    const QwtPlotMultiBarChart *cchart = chart;
    QCOMPARE(chart->barTitles().size(), 3);
    QCOMPARE(cchart->symbol(0)->palette().color(QPalette::Button), QColor(Qt::blue));
    QCOMPARE(cchart->symbol(1)->palette().color(QPalette::Button), QColor(Qt::red));
    QCOMPARE(cchart->symbol(2)->palette().color(QPalette::Button), QColor(Qt::yellow));
    QCOMPARE(cchart->symbol(3)->palette().color(QPalette::Button), QColor(Qt::magenta));
}

void TestPlotLook::absentBarsAreNotDrawn_data()
{
    QTest::addColumn<bool>("absentA");
    QTest::newRow("A of 0 drawn") << false;
    QTest::newRow("A absent") << true;
}

// A bar of value 0 still shows its frame at the foot; a value the file does
// not hold (its bar marked absent) shows nothing, and the other bars stay.
void TestPlotLook::absentBarsAreNotDrawn()
{
    QFETCH(bool, absentA);
    QwtPlot plot;
    QwtPlotMultiBarChart *chart = nullptr;
    createBarChart(chart, &plot);
    setPhaseBarTitles(chart, {QwtText("A"), QwtText("B")});
    chart->setSamples(QVector<QVector<double>>{{0.0, 5.0}, {0.0, 5.0}});
    // One list per sample, one flag per bar. The second list is shorter than its sample and gives
    // no flag for B.
    setAbsentBars(chart, {{absentA, false}, {absentA}});
    plot.setAxisScale(QwtPlot::yLeft, 0, 10);
    // The samples sit at x 0 and 1; a scale from -1 to 2 leaves room for whole bars on both sides.
    plot.setAxisScale(QwtPlot::xBottom, -1, 2);
    showPlot(&plot, 600, 300);
    const QImage image = plot.canvas()->grab().toImage();
    int yellow = 0, green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The limits lie well under full brightness, because the raised frame shades the bar's
            // colour. Yellow needs red above 120 and green needs it below 80, so no pixel counts
            // for both.
            yellow += c.red() > 120 && c.green() > 120 && c.blue() < 80;
            green += c.green() > 120 && c.red() < 80 && c.blue() < 80;
        }
    QVERIFY(green > 0);
    if (absentA)
        QCOMPARE(yellow, 0);
    else
        QVERIFY(yellow > 0);
}

void TestPlotLook::closestPointEdgeCases()
{
    QwtPlot plot;
    initTrendPlot(&plot, QwtText("V"));
    QwtPlotCurve *curve = nullptr;
    createCurve(&plot, curve, Qt::yellow);
    // A marker value: a curve without samples gives -1 and must leave the distance unwritten.
    double d = -7;
    QCOMPARE(closestPointX(curve, QPoint(10, 10), &d), -1);
    QCOMPARE(d, -7.0);

    setCurveSamples(curve, {0, 10, 20, 30}, {1, 2, 3, 4});
    showPlot(&plot, 400, 200);
    // One scale unit per pixel, so the midpoint between samples is exact.
    QwtScaleMap map = plot.canvasMap(QwtPlot::xBottom);
    // Makes the scale as long as the canvas is in pixels, a factor of 1. The map is a copy, so it
    // has to be fetched again after the replot.
    plot.setAxisScale(QwtPlot::xBottom, 0, map.p2() - map.p1());
    plot.replot();
    map = plot.canvasMap(QwtPlot::xBottom);
    const int mid = int(map.transform(15));
    QCOMPARE(map.transform(15), double(mid));
    // x 15 is 5 away from both sample 1 at 10 and sample 2 at 20; a tie goes to the lower index.
    QCOMPARE(closestPointX(curve, QPoint(mid, 3), &d), 1);
    QCOMPARE(closestPointX(curve, QPoint(qRound(map.transform(20)), 99), &d), 2);
    QCOMPARE(d, 0.0);
    // Three pixels on is x 18: 2 from sample 2 and 8 from sample 1. The y of the point plays no
    // part, as 3 and 99 both show.
    QCOMPARE(closestPointX(curve, QPoint(mid + 3, 99), &d), 2);
    QCOMPARE(d, 2.0);
    // Far left of the canvas the first sample is still the closest, and the distance may be left
    // out by passing null.
    QCOMPARE(closestPointX(curve, QPoint(-500, 0), nullptr), 0);

    // Without a plot there is no scale to turn samples into pixels, so even a curve that holds a
    // sample gives -1.
    QwtPlotCurve detached;
    detached.setSamples(QVector<double>{1}, QVector<double>{1});
    QCOMPARE(closestPointX(&detached, QPoint(0, 0), &d), -1);
}

void TestPlotLook::closestPointSearchMatchesScan_data()
{
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<bool>("inverted");
    QTest::newRow("sorted") << true << false;
    QTest::newRow("sorted, inverted axis") << true << true;
    QTest::newRow("unsorted") << false << false;
}

void TestPlotLook::closestPointSearchMatchesScan()
{
    QFETCH(bool, sorted);
    QFETCH(bool, inverted);
    QwtPlot plot;
    initTrendPlot(&plot, QwtText("V"));
    QwtPlotCurve *fast = nullptr;
    createCurve(&plot, fast, Qt::yellow);
    // Once attached, the curve belongs to the plot, which deletes it.
    auto plain = new QwtPlotCurve; // no search: the reference scan
    plain->attach(&plot);
    QRandomGenerator rng(7);
    QVector<double> x(2000), y(2000, 0.0);
    double v = 0;
    for (double &xi : x) {
        v += rng.bounded(3); // steps of 0, 1 or 2: runs of equal x
        xi = v;
    }
    // One swap is enough to break the order that a binary search relies on. The result must then
    // still equal the scan's.
    if (!sorted)
        std::swap(x[10], x[1500]);
    setCurveSamples(fast, x, y);
    plain->setSamples(x, y);
    // The swap leaves the last element alone, so it is the largest x in every row. The 50 units on
    // each side put some pixels outside the data; the larger bound comes first to invert the axis.
    if (inverted)
        plot.setAxisScale(QwtPlot::xBottom, x.last() + 50, -50);
    else
        plot.setAxisScale(QwtPlot::xBottom, -50, x.last() + 50);
    showPlot(&plot, 600, 200);
    // Runs 20 pixels past both edges of the canvas, so positions outside it are compared too.
    for (int px = -20; px < plot.canvas()->width() + 20; ++px) {
        double d1 = 0, d2 = 0;
        const int a = closestPointX(fast, QPoint(px, 5), &d1);
        const int b = closestPointX(plain, QPoint(px, 5), &d2);
        QCOMPARE(a, b);
        QCOMPARE(d1, d2);
    }
}

namespace {
// Curve data that counts the samples read through the series interface.
class CountingSeries : public TrendSeries
{
public:
    using TrendSeries::TrendSeries;
    // Mutable because sample() is const. Only reads through sample() are counted, not those taken
    // straight from the arrays.
    mutable int reads = 0;
    QPointF sample(size_t i) const override
    {
        ++reads;
        return TrendSeries::sample(i);
    }
};
} // namespace

void TestPlotLook::closestPointReadsFewSamples()
{
    // Sorted x: a search, not a scan over the 600,000 samples.
    QwtPlot plot;
    initTrendPlot(&plot, QwtText("V"));
    QwtPlotCurve *curve = nullptr;
    createCurve(&plot, curve, Qt::yellow);
    const int n = 600000;
    // The curve takes ownership with setData; the pointer is kept just to read the counter.
    auto series = new CountingSeries(ramp(n), QVector<double>(n, 1.0));
    curve->setData(series);
    plot.setAxisScale(QwtPlot::xBottom, 0, n - 1);
    showPlot(&plot);
    const QwtScaleMap map = plot.canvasMap(QwtPlot::xBottom);
    const int p1 = int(std::ceil(map.p1()));
    for (int px : {p1, p1 + 100, p1 + 333, int(map.p2())}) {
        // Drawing may read samples as well, so the count starts afresh before each search.
        series->reads = 0;
        double d = -1;
        const int i = closestPointX(curve, QPoint(px, 5), &d);
        // Halving 600,000 samples takes about 20 steps, since 2 to the power 20 is 1,048,576. With
        // at most 8 counted reads, most of the search has to get its x values without calling
        // sample().
        QVERIFY(series->reads <= 8);
        // In this ramp x equals the index, so the index can be mapped directly. Samples lie closer
        // together than pixels, so the nearest is at most half a pixel away.
        QVERIFY(qAbs(map.transform(i) - px) <= 0.5);
        QVERIFY(d <= 0.5);
    }
}

void TestPlotLook::closestPointOnUnshownPlot()
{
    // A canvas squeezed to its margins maps every sample to one pixel and no
    // pixel back to a scale value: the lowest index, as the scan gives.
    QwtPlot plot;
    initPlot(&plot, QwtText("V"), false);
    QwtPlotCurve *curve = nullptr;
    createCurve(&plot, curve, Qt::yellow);
    setCurveSamples(curve, ramp(50), ramp(50));
    plot.setAxisScale(QwtPlot::xBottom, 0, 49);
    // The plot is never shown here, so the scale is passed on to the axes by hand.
    plot.updateAxes();
    const QwtScaleMap map = plot.canvasMap(QwtPlot::xBottom);
    // With the bottom axis hidden, the canvas margins bound the map. For a margin m the width 2m +
    // 1 has its last pixel at 2m, and taking m off both ends puts p1 and p2 on the same pixel.
    plot.canvas()->resize(int(map.p1() * 2 + 1), 10);
    QCOMPARE(plot.canvasMap(QwtPlot::xBottom).pDist(), 0.0);
    for (int px : {-10, 0, 10, 30}) {
        double d = -1;
        QCOMPARE(closestPointX(curve, QPoint(px, 0), &d), 0);
        // Every sample sits on p1, so the distance is the same for all of them and index 0 wins
        // the tie.
        QCOMPARE(d, qAbs(map.p1() - px));
    }
}

void TestPlotLook::reductionKeepsSpike()
{
    QwtPlot plot;
    initTrendPlot(&plot, QwtText("V"));
    QwtPlotCurve *curve = nullptr;
    createCurve(&plot, curve, Qt::green);
    const int n = 600000;
    const QVector<double> x = ramp(n, 1.5e12, 100);
    QVector<double> y(n);
    for (int i = 0; i < n; ++i)
        y[i] = std::sin(i * 0.001);
    // Sample 200,000 of 600,000: many samples share each pixel column, so a reduction that merely
    // skipped samples would most likely drop it.
    y[n / 3] = 50.0; // one sample high above the rest
    setCurveSamples(curve, x, y);
    setTimeAxisDivision(&plot, x);
    showPlot(&plot);
    const QImage img = canvasImage(&plot);
    // The sine stays within -1 and 1, so at 40 and 49 only the line up to the spike can give
    // green. The last check makes sure that the ordinary part of the curve is drawn too.
    QVERIFY(colourNear(img, canvasPoint(&plot, x[n / 3], 40.0), overBlack(Qt::green)));
    QVERIFY(colourNear(img, canvasPoint(&plot, x[n / 3], 49.0), overBlack(Qt::green)));
    QVERIFY(colourNear(img, canvasPoint(&plot, x[n / 2], y[n / 2]), overBlack(Qt::green)));
}

void TestPlotLook::reductionLooksLikeFullDrawing()
{
    // The same random walk drawn reduced and in full differs in few pixels.
    const int n = 40000;
    const QVector<double> x = ramp(n);
    QVector<double> y(n);
    QRandomGenerator rng(3);
    double v = 0;
    for (double &yi : y) {
        v += rng.generateDouble() - 0.5;
        yi = v;
    }
    QImage images[2];
    for (int k = 0; k < 2; ++k) {
        QwtPlot plot;
        initTrendPlot(&plot, QwtText("V"));
        QwtPlotCurve *curve = nullptr;
        if (k == 0) {
            createCurve(&plot, curve, Qt::yellow);
        } else {
            // Set up by hand with the pen and antialiasing that createCurve gives, so that the way
            // of drawing is the one difference between the two images.
            curve = new QwtPlotCurve; // drawn in full
            curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
            curve->setPen(QColor(255, 255, 0, 150), 2);
            curve->attach(&plot);
        }
        // Called on both curves, so each holds Qwt's own point data and not the series that
        // setCurveSamples would set.
        curve->setSamples(x, y);
        setTimeAxisDivision(&plot, x);
        showPlot(&plot);
        images[k] = canvasImage(&plot);
    }
    QCOMPARE(images[0].size(), images[1].size());
    // Overlapping segments of the full drawing add up alpha, so only whether
    // a pixel is drawn is compared, allowing one pixel for antialiased edges.
    const auto drawn = [](const QImage &img, int px, int py) {
        // One yellow layer at alpha 150 over black gives red 150 and passes. A grid line gives 80
        // * 150 / 255, about 47, and does not count as curve.
        const QColor c = img.pixelColor(px, py);
        return c.red() > 70 && c.blue() < 40;
    };
    const auto drawnNear = [&](const QImage &img, int px, int py) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (img.rect().contains(px + dx, py + dy) && drawn(img, px + dx, py + dy))
                    return true;
        return false;
    };
    int lit = 0, differ = 0;
    for (int py = 0; py < images[0].height(); ++py) {
        for (int px = 0; px < images[0].width(); ++px) {
            lit += drawn(images[1], px, py);
            // Counts both ways: pixels that only the reduced image has, and pixels that it lacks.
            // A pixel with a drawn neighbour in the other image is no difference.
            differ += (drawn(images[0], px, py) && !drawnNear(images[1], px, py)) ||
                      (drawn(images[1], px, py) && !drawnNear(images[0], px, py));
        }
    }
    // Without this, two blank images would agree perfectly. The next check then allows less than
    // one percent: with 2,500 lit pixels, fewer than 25 may differ.
    QVERIFY(lit > 2000);
    QVERIFY2(differ < lit / 100, qPrintable(QString("%1 of %2").arg(differ).arg(lit)));
}

void TestPlotLook::reductionAcrossGapIsALine()
{
    // Two dense runs of records at 0 and at 100 with a pause between them:
    // the line crosses the pause, no column stands up at its edges.
    const int n = 30000;
    QVector<double> x = ramp(n), y(n, 0.0);
    // The first run ends at x 29999 and the second starts at 60000.
    x << ramp(n, 2 * n);
    y << QVector<double>(n, 100.0);
    QwtPlot plot;
    const QImage img = drawTrend(&plot, x, y, -10, 110);
    const QColor line = overBlack(Qt::yellow);
    // x 45000 is halfway across the pause, where a straight line from 0 to 100 passes 50.
    QVERIFY(colourNear(img, canvasPoint(&plot, 1.5 * n, 50), line));
    // At each edge of the pause the line has to be at its own level, 0 or 100, with nothing at 50,
    // where an upright column would show.
    for (double at : {double(n - 1), double(2 * n)}) {
        QVERIFY(colourNear(img, canvasPoint(&plot, at, at < n ? 0 : 100), line));
        QVERIFY2(!colourNear(img, canvasPoint(&plot, at, 50), line, 2, 60), qPrintable(QString::number(at)));
    }
}

void TestPlotLook::reductionSkipsNonFiniteValues()
{
    // Values a damaged record may hold: the rest of the line is drawn.
    const int n = 60000;
    const QVector<double> x = ramp(n);
    QVector<double> y(n, 10.0);
    for (int i = 0; i < 2000; ++i)
        y[20000 + i] = std::numeric_limits<double>::quiet_NaN();
    // Neighbouring samples of opposite sign: taken as values, they would draw a column over the
    // full height of the canvas.
    y[40000] = std::numeric_limits<double>::infinity();
    y[40001] = -std::numeric_limits<double>::infinity();
    QwtPlot plot;
    const QImage img = drawTrend(&plot, x, y, 0, 20);
    const QColor line = overBlack(Qt::yellow);
    // The probes lie before the NaN block at 20000 to 21999, between it and the infinities at
    // 40000, and after both.
    for (double at : {1000.0, 30000.0, 50000.0})
        QVERIFY(colourNear(img, canvasPoint(&plot, at, 10), line));
    QVERIFY(!colourNear(img, canvasPoint(&plot, 10000, 15), line, 2, 60));
}

void TestPlotLook::sliderRange()
{
    QwtSlider slider;
    slider.setScale(0, 10);
    slider.setTotalSteps(10);
    slider.setValue(7);
    // A count of 5 gives the positions 0 to 4, so the value 7 is cut back to 4. The second call
    // finds 2 inside the range and keeps it.
    setSliderRange(&slider, 5);
    QCOMPARE(slider.value(), 4.0);
    QCOMPARE(slider.maximum(), 4.0);
    QCOMPARE(slider.totalSteps(), 4u);
    slider.setValue(2);
    setSliderRange(&slider, 5);
    QCOMPARE(slider.value(), 2.0);
    // A count of 0 makes the range 0 to 0 and not 0 to -1.
    setSliderRange(&slider, 0);
    QCOMPARE(slider.value(), 0.0);
    QCOMPARE(slider.minimum(), 0.0);
    QCOMPARE(slider.maximum(), 0.0);
}

void TestPlotLook::boundsAsQwtGivesThem_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("none") << QVector<double>() << QVector<double>();
    QTest::newRow("one") << QVector<double>{5} << QVector<double>{-2};
    QTest::newRow("ramp") << ramp(600, 1.7e12, 1000.5) << ramp(600, 230.25, -0.0625);
    QTest::newRow("NaN first") << QVector<double>{nan, 1, 2} << QVector<double>{3, nan, 1};
    // Only (1, 3) and (0, -1) are finite in both coordinates, so the bounds run from 0 to 1 in x
    // and from -1 to 3 in y.
    QTest::newRow("NaN later") << QVector<double>{1, nan, 2, 0} << QVector<double>{3, 4, nan, -1};
    // Each point has an infinite coordinate, so none is left and the bounds have to match those of
    // an empty series.
    QTest::newRow("infinities") << QVector<double>{-inf, 1, inf} << QVector<double>{2, -inf, 0.1};
    QTest::newRow("not in order") << QVector<double>{3, -1, 7, 2} << QVector<double>{0.3, 1e9, -1e-9, 4};
}

// The bounds a trend series gives from its arrays are Qwt's own from its
// samples, bit for bit; a sample that is no finite point bounds nothing.
void TestPlotLook::boundsAsQwtGivesThem()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    const TrendSeries series(x, y);
    QVector<double> finiteX, finiteY;
    for (int i = 0; i < x.size(); ++i) {
        // A point counts only if both coordinates are finite; a good x beside a NaN y must not
        // widen the x range.
        if (std::isfinite(x[i]) && std::isfinite(y[i])) {
            finiteX << x[i];
            finiteY << y[i];
        }
    }
    const QRectF ours = series.boundingRect();
    const QRectF qwt = qwtBoundingRect(TrendSeries(finiteX, finiteY));
    const double a[4] = {ours.x(), ours.y(), ours.width(), ours.height()};
    const double b[4] = {qwt.x(), qwt.y(), qwt.width(), qwt.height()};
    // Compares bytes because QCOMPARE lets nearly equal doubles pass. Here the last bit counts,
    // and even 0 and -0 differ.
    QVERIFY(std::memcmp(a, b, sizeof a) == 0);
}

QTEST_MAIN(TestPlotLook)
#include "tst_plotlook.moc"
