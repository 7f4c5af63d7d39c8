/*
 * Drives the picker, zoomer, magnifier and panner of a plot and checks which one is enabled after
 * a mode switch, which mouse patterns the zoomer answers to and what clicks and drags do to the
 * axis scales. The typical path is Fixture, createPlotTools, a mode switch, then reading the state
 * back from the tools or the axes. Cases that send mouse events to the canvas call showPlot first,
 * and their pixel positions refer to that shown canvas. The remaining cases call the magnifier and
 * the picker directly, through small subclasses that open up otherwise hidden methods.
 */
#include "tests/plot/plottest.h"

#include "framework/plot/canvaspicker.h"
#include "framework/plot/mouseplotmagnifier.h"
#include "framework/plot/picker.h"
#include "framework/plot/plotlook.h"
#include "framework/plot/plottools.h"
#include "framework/plot/trackertext.h"
#include "framework/plot/zoomer.h"

#include <QDateTime>
#include <qwt_plot_curve.h>
#include <qwt_plot_panner.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

class TestPlotTools : public QObject
{
    Q_OBJECT
private slots:
    void createdTools();
    void secondCreateMakesNothing();
    void threeArgumentFormWithoutTime();
    void harmoTools();
    void modeSwitches_data();
    void modeSwitches();
    void zoomerPatterns();
    void switchesWithoutToolsDoNothing();
    void localZoomDragAndRightClick();
    void restoreModeClicks();
    void zoomBaseFollowsEachLoad();
    void mousePressesReachToolsWithCanvasPicker_data();
    void mousePressesReachToolsWithCanvasPicker();
    void rescaleFactors();
    void trackerTexts();
};

namespace {

using Check = bool (*)(const PlotTools &);

// The tools struct holds plain pointers. The tools themselves are children of the canvas, so they
// are deleted with the plot and nothing here frees them.
struct Fixture
{
    CountingPlot plot;
    QwtPlotCurve *curve = nullptr;
    PlotTools tools;

    // A trend plot with 101 samples from 0 to 100, y from 0 to 10.
    Fixture()
    {
        initTrendPlot(&plot, QwtText("V"));
        createCurve(&plot, curve, Qt::yellow);
        QVector<double> x, y;
        for (int i = 0; i <= 100; ++i) {
            x << i;
            // The divisor is a double on purpose: sample 15 gets y 1.5, where an integer division
            // would give 1 and turn the line into steps.
            y << i / 10.0;
        }
        setCurveSamples(curve, x, y);
        setTimeAxisDivision(&plot, x);
    }
};

QwtEventPattern::MousePattern pattern(const QwtPlotZoomer *z, int code)
{
    // Qwt keeps the patterns in a list indexed by the selection code, so MouseSelect2 reads the
    // second entry.
    return z->mousePattern()[code];
}

// A failing QCOMPARE returns from this helper only. The failure is recorded, but the calling test
// runs on, so later checks in it must not rely on this one having passed.
void checkPattern(const QwtPlotZoomer *z, int code, Qt::MouseButton b,
                  Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QCOMPARE(pattern(z, code).button, b);
    QCOMPARE(pattern(z, code).modifiers, m);
}

// QTest::mouseMove only moves the cursor for widgets; the moves of a drag
// are sent as events so that the canvas filters see them.
void mouseMoveWithButton(QWidget *w, QPoint pos, Qt::MouseButton b)
{
    // A move is caused by no button, so the first button argument is NoButton and the held button
    // goes into the second one. Without it the receiver would see a move with nothing pressed.
    QMouseEvent move(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, b, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

void drag(QWidget *w, QPoint from, QPoint to, Qt::MouseButton b = Qt::LeftButton)
{
    QTest::mousePress(w, b, Qt::NoModifier, from);
    // The halfway move makes the gesture arrive as a real drag: from (200, 60) to (400, 200) it
    // passes (300, 130) before the end point.
    mouseMoveWithButton(w, (from + to) / 2, b);
    mouseMoveWithButton(w, to, b);
    QTest::mouseRelease(w, b, Qt::NoModifier, to);
}

QwtInterval xRange(const QwtPlot &p)
{
    // This is the interval of the last computed scale division. After setAxisScale it changes only
    // once the plot has updated its axes, for example by replot().
    return p.axisInterval(QwtPlot::xBottom);
}

// The using-declarations repeat the constructors and make rescale public, so a test can pass
// factors directly without going through mouse events.
struct ExposedMagnifier : MousePlotMagnifier
{
    using MousePlotMagnifier::MousePlotMagnifier;
    using MousePlotMagnifier::rescale;
};

// Makes the text function callable with plot coordinates, so no cursor position or shown window is
// needed.
struct ExposedPicker : Picker
{
    using Picker::Picker;
    using Picker::trackerTextF;
};

} // namespace

void TestPlotTools::createdTools()
{
    Fixture f;
    createPlotTools(&f.plot, &f.tools);
    const PlotTools &t = f.tools;
    QVERIFY(t.picker && t.zoomer && t.magnifier && t.panner);
    // The four pointers have different types, and a braced list in a range-for needs one common
    // type, hence the casts.
    for (QObject *o : {static_cast<QObject *>(t.picker), static_cast<QObject *>(t.zoomer),
                       static_cast<QObject *>(t.magnifier), static_cast<QObject *>(t.panner)})
        QCOMPARE(o->parent(), f.plot.canvas());
    // Right after creation only the picker is active; the other three wait for a mode switch.
    QVERIFY(t.picker->isEnabled());
    QVERIFY(!t.zoomer->isEnabled());
    QVERIFY(!t.magnifier->isEnabled());
    QVERIFY(!t.panner->isEnabled());
    QVERIFY(t.zoomer->timeAxis && t.zoomer->zoomInMode && t.picker->timeAxis);
    QCOMPARE(t.zoomer->trackerMode(), QwtPicker::ActiveOnly);
    QCOMPARE(t.zoomer->rubberBandPen().color(), QColor(Qt::blue));
    QCOMPARE(t.zoomer->trackerPen().color(), QColor(Qt::blue));
    // In Qwt's zoomer MouseSelect2 returns to the zoom base and MouseSelect3 goes one step back.
    // Here both sit on the left button and differ only by the Ctrl key.
    checkPattern(t.zoomer, QwtEventPattern::MouseSelect2, Qt::LeftButton, Qt::ControlModifier);
    checkPattern(t.zoomer, QwtEventPattern::MouseSelect3, Qt::LeftButton);
    QCOMPARE(t.picker->trackerMode(), QwtPicker::AlwaysOn);
    QCOMPARE(t.picker->rubberBand(), QwtPicker::CrossRubberBand);
    QCOMPARE(t.picker->rubberBandPen().color(), QColor(Qt::blue));
    QCOMPARE(t.picker->trackerPen().color(), QColor(Qt::blue));
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    t.panner->getMouseButton(button, modifiers);
    QCOMPARE(button, Qt::LeftButton);
    QCOMPARE(modifiers, Qt::KeyboardModifiers(Qt::NoModifier));
    QVERIFY(t.magnifier->isZoomIn());
}

void TestPlotTools::secondCreateMakesNothing()
{
    Fixture f;
    createPlotTools(&f.plot, &f.tools);
    // Copies the pointer values, so a second creation that replaced a tool would show up as a
    // different address below.
    const PlotTools first = f.tools;
    const int children = f.plot.canvas()->children().size();
    createPlotTools(&f.plot, &f.tools);
    // Asking for a plot without time must not alter existing tools either. This call passes the
    // struct by reference, the one before it by pointer.
    createPlotTools(&f.plot, f.tools, false);
    QCOMPARE(f.plot.canvas()->children().size(), children);
    QCOMPARE(f.tools.picker, first.picker);
    QCOMPARE(f.tools.zoomer, first.zoomer);
}

void TestPlotTools::threeArgumentFormWithoutTime()
{
    Fixture f;
    createPlotTools(&f.plot, &f.tools, false);
    // The flag reaches both the zoomer and the picker, since each formats x values on its own.
    QVERIFY(!f.tools.zoomer->timeAxis);
    QVERIFY(!f.tools.picker->timeAxis);
    QVERIFY(f.tools.zoomer->zoomInMode);
    // Here the patterns are those of useZoomer(..., true): left selects a rectangle, right steps
    // back and Ctrl with right goes to the base. The two-argument form starts with the last two on
    // the left button instead.
    checkPattern(f.tools.zoomer, QwtEventPattern::MouseSelect1, Qt::LeftButton);
    checkPattern(f.tools.zoomer, QwtEventPattern::MouseSelect2, Qt::RightButton, Qt::ControlModifier);
    checkPattern(f.tools.zoomer, QwtEventPattern::MouseSelect3, Qt::RightButton);
}

void TestPlotTools::harmoTools()
{
    QwtPlot plot;
    HarmoPlotTools tools;
    createHarmoPlotTools(&plot, &tools);
    QVERIFY(tools.picker && tools.zoomer && tools.magnifier && tools.panner);
    QVERIFY(tools.picker->isEnabled());
    QVERIFY(!tools.zoomer->isEnabled());
    // The bar tools go through the same switch functions as the trend tools, with false again
    // meaning the restore mode.
    useZoomer(&tools, false);
    QVERIFY(tools.zoomer->isEnabled());
    QVERIFY(!tools.zoomer->zoomInMode);
    QVERIFY(!tools.picker->isEnabled());
    usePicker(tools);
    QVERIFY(tools.picker->isEnabled());
    QVERIFY(!tools.zoomer->isEnabled());
}

void TestPlotTools::modeSwitches_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("harmo");
    QTest::addColumn<QString>("enabled"); // picker, zoomer, magnifier, panner
    // The position in this list is the mode number that applyMode switches on, so the two must
    // keep the same order.
    const char *names[] = {"picker", "panner", "zoom in", "narrow", "local zoom", "restore"};
    // One digit per tool, so "0001" means that only the panner is enabled. Modes 2 and 3 share
    // "0010" because they differ only in the zoom direction, which the test checks separately.
    const char *states[] = {"1000", "0001", "0010", "0010", "0100", "0100"};
    for (int harmo = 0; harmo < 2; ++harmo)
        for (int m = 0; m < 6; ++m)
            QTest::newRow(qPrintable(QString(names[m]) + (harmo ? " (bars)" : "")))
                << m << bool(harmo) << QString(states[m]);
}

// A template, so that one switch serves both tool structs and also typed null pointers. A mode
// outside 0 to 5 does nothing.
template <typename Tools> static void applyMode(Tools *t, int mode)
{
    switch (mode) {
    case 0:
        usePicker(t);
        break;
    case 1:
        usePanner(t);
        break;
    case 2:
        useMagnifier(t, true);
        break;
    case 3:
        useMagnifier(t, false);
        break;
    case 4:
        useZoomer(t, true);
        break;
    case 5:
        useZoomer(t, false);
        break;
    }
}

void TestPlotTools::modeSwitches()
{
    QFETCH(int, mode);
    QFETCH(bool, harmo);
    QFETCH(QString, enabled);
    Fixture f;
    HarmoPlotTools bars;
    QString got;
    bool zoomIn = false;
    // From every other mode first, so the last switch alone decides.
    for (int from = 0; from < 6; ++from) {
        if (harmo) {
            createHarmoPlotTools(&f.plot, &bars);
            applyMode(&bars, from);
            applyMode(&bars, mode);
            got = QString("%1%2%3%4")
                      .arg(bars.picker->isEnabled())
                      .arg(bars.zoomer->isEnabled())
                      .arg(bars.magnifier->isEnabled())
                      .arg(bars.panner->isEnabled());
            zoomIn = bars.magnifier->isZoomIn();
        } else {
            // Only the first pass makes tools; later passes find them set and go on with the state
            // the previous pass left.
            createPlotTools(&f.plot, &f.tools);
            applyMode(&f.tools, from);
            applyMode(&f.tools, mode);
            // Each bool is formatted as 0 or 1, so picker mode yields "1000", to be compared with
            // the expected string.
            got = QString("%1%2%3%4")
                      .arg(f.tools.picker->isEnabled())
                      .arg(f.tools.zoomer->isEnabled())
                      .arg(f.tools.magnifier->isEnabled())
                      .arg(f.tools.panner->isEnabled());
            zoomIn = f.tools.magnifier->isZoomIn();
        }
        QCOMPARE(got, enabled);
        // The zoom direction is compared only for the two magnifier modes; the other rows make no
        // statement about it.
        if (mode == 2 || mode == 3)
            QCOMPARE(zoomIn, mode == 2);
    }
}

void TestPlotTools::zoomerPatterns()
{
    Fixture f;
    createPlotTools(&f.plot, &f.tools);
    Zoomer *z = f.tools.zoomer;
    useZoomer(&f.tools, false);
    // In restore mode the rectangle selection moves to the right button, which frees the left one
    // for stepping back and, with Ctrl, for returning to the base.
    checkPattern(z, QwtEventPattern::MouseSelect1, Qt::RightButton);
    checkPattern(z, QwtEventPattern::MouseSelect2, Qt::LeftButton, Qt::ControlModifier);
    checkPattern(z, QwtEventPattern::MouseSelect3, Qt::LeftButton);
    QVERIFY(!z->zoomInMode);
    // With tracker and rubber band both off, a drag in this mode draws nothing on the canvas.
    QCOMPARE(z->trackerMode(), QwtPicker::AlwaysOff);
    QCOMPARE(z->rubberBand(), QwtPicker::NoRubberBand);
    useZoomer(&f.tools, true);
    // Switching to local zoom has to undo each setting of the restore mode, not just the patterns,
    // as the same zoomer object serves both.
    checkPattern(z, QwtEventPattern::MouseSelect1, Qt::LeftButton);
    checkPattern(z, QwtEventPattern::MouseSelect2, Qt::RightButton, Qt::ControlModifier);
    checkPattern(z, QwtEventPattern::MouseSelect3, Qt::RightButton);
    QVERIFY(z->zoomInMode);
    QCOMPARE(z->trackerMode(), QwtPicker::ActiveOnly);
    QCOMPARE(z->rubberBand(), QwtPicker::RectRubberBand);
}

void TestPlotTools::switchesWithoutToolsDoNothing()
{
    PlotTools empty;
    HarmoPlotTools emptyBars;
    for (int mode = 0; mode < 6; ++mode) {
        applyMode(&empty, mode);
        applyMode(&emptyBars, mode);
        // The cast gives the null pointer a type. A bare nullptr would leave the template
        // parameter of applyMode undeducible.
        applyMode(static_cast<PlotTools *>(nullptr), mode);
        applyMode(static_cast<HarmoPlotTools *>(nullptr), mode);
    }
    usePicker(empty);
    useZoomer(emptyBars, true);
    QVERIFY(!empty.picker && !empty.zoomer && !empty.magnifier && !empty.panner);
    // Without a plot there is no canvas to own the tools, so the struct must stay empty.
    createPlotTools(nullptr, &empty);
    QVERIFY(!empty.zoomer);
}

void TestPlotTools::localZoomDragAndRightClick()
{
    Fixture f;
    createPlotTools(&f.plot, &f.tools);
    showPlot(&f.plot);
    useZoomer(&f.tools, true);
    QWidget *canvas = f.plot.canvas();
    const QwtInterval before = xRange(f.plot);
    // A right click is a step back in this mode. At the base there is nowhere to go, so the index
    // stays 0 and the scale must not move.
    QTest::mouseClick(canvas, Qt::RightButton, Qt::NoModifier, QPoint(200, 100));
    QCOMPARE(f.tools.zoomer->zoomRectIndex(), 0u);
    QCOMPARE(xRange(f.plot), before);

    drag(canvas, QPoint(200, 60), QPoint(400, 200));
    QCOMPARE(f.tools.zoomer->zoomRectIndex(), 1u);
    const QwtScaleMap map = f.plot.canvasMap(QwtPlot::xBottom);
    Q_UNUSED(map);
    const QwtInterval zoomed = xRange(f.plot);
    // The drag spans 200 pixels, which is less than half of any canvas wider than 400 pixels, so
    // the x range must shrink by more than half.
    QVERIFY(zoomed.width() < before.width() / 2);
    QVERIFY(zoomed.minValue() > before.minValue());
}

void TestPlotTools::restoreModeClicks()
{
    Fixture f;
    createPlotTools(&f.plot, &f.tools);
    showPlot(&f.plot);
    QWidget *canvas = f.plot.canvas();
    useZoomer(&f.tools, true);
    // Each drag pushes one rectangle onto the zoom stack, so two of them give index 2 and leave
    // room for two separate steps back.
    drag(canvas, QPoint(100, 50), QPoint(600, 250));
    drag(canvas, QPoint(100, 50), QPoint(600, 250));
    QCOMPARE(f.tools.zoomer->zoomRectIndex(), 2u);

    useZoomer(&f.tools, false);
    // Modifiers have to match exactly: Shift with left fits neither the plain left pattern nor the
    // one with Ctrl, so the index stays 2.
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::ShiftModifier, QPoint(300, 100));
    QCOMPARE(f.tools.zoomer->zoomRectIndex(), 2u);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
    QCOMPARE(f.tools.zoomer->zoomRectIndex(), 1u);
    drag(canvas, QPoint(100, 50), QPoint(600, 250), Qt::LeftButton); // no rectangle: a step back
    QCOMPARE(f.tools.zoomer->zoomRectIndex(), 0u);
    // The left button selects rectangles only in local zoom, so the mode has to change before the
    // stack can be filled again.
    useZoomer(&f.tools, true);
    drag(canvas, QPoint(100, 50), QPoint(600, 250));
    drag(canvas, QPoint(100, 50), QPoint(600, 250));
    useZoomer(&f.tools, false);
    // Ctrl with left drops from index 2 to 0 in one click, where a plain click would stop at 1.
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::ControlModifier, QPoint(300, 100));
    QCOMPARE(f.tools.zoomer->zoomRectIndex(), 0u);
    QCOMPARE(xRange(f.plot), QwtInterval(0, 100));
}

void TestPlotTools::zoomBaseFollowsEachLoad()
{
    Fixture f;
    createPlotTools(&f.plot, &f.tools);
    showPlot(&f.plot);
    QCOMPARE(f.tools.zoomer->zoomBase().left(), 0.0);
    QCOMPARE(f.tools.zoomer->zoomBase().right(), 100.0);
    useZoomer(&f.tools, true);
    // Zooms in first, so that the load below has a nonzero index and an old y range to get rid of.
    drag(f.plot.canvas(), QPoint(100, 50), QPoint(600, 250));
    QCOMPARE(f.tools.zoomer->zoomRectIndex(), 1u);

    // The next page: x from 1000 to 2000, y up to 500.
    QVector<double> x, y;
    for (int i = 0; i <= 100; ++i) {
        // The last sample, at i = 100, is x = 2000 and y = 500, which gives the limits checked
        // below.
        x << 1000 + 10 * i;
        y << 5 * i;
    }
    setCurveSamples(f.curve, x, y);
    setTimeAxisDivision(&f.plot, x);
    const QRectF base = f.tools.zoomer->zoomBase();
    QCOMPARE(f.tools.zoomer->zoomRectIndex(), 0u);
    QCOMPARE(base.left(), 1000.0);
    QCOMPARE(base.right(), 2000.0);
    // In plot coordinates the bottom of the rectangle is its largest y value. The check allows
    // more than 500 because autoscaling may round the limit up.
    QVERIFY(base.bottom() >= 500.0); // y fits the new data again, not the old zoom
    QVERIFY(f.plot.axisInterval(QwtPlot::yLeft).maxValue() >= 500.0);

    // "restore" returns to the new data, not to the scale before it.
    drag(f.plot.canvas(), QPoint(100, 50), QPoint(600, 250));
    useZoomer(&f.tools, false);
    QTest::mouseClick(f.plot.canvas(), Qt::LeftButton, Qt::ControlModifier, QPoint(300, 100));
    QCOMPARE(xRange(f.plot), QwtInterval(1000, 2000));
}

void TestPlotTools::mousePressesReachToolsWithCanvasPicker_data()
{
    QTest::addColumn<int>("order"); // 0 picker first, 1 picker after tools, 2 after mode switch
    QTest::newRow("picker before tools") << 0;
    QTest::newRow("picker after tools") << 1;
    // Qwt tools install their event filter on the canvas when they are enabled, and Qt calls the
    // filter installed last first. The moment of the mode switch therefore matters as well as the
    // order of creation.
    QTest::newRow("picker after mode switch") << 2;
}

void TestPlotTools::mousePressesReachToolsWithCanvasPicker()
{
    QFETCH(int, order);
    Fixture f;
    // Fixed scales from 0 to 100 on both axes keep the expected limits below easy to work out.
    f.plot.setAxisScale(QwtPlot::xBottom, 0, 100);
    f.plot.setAxisScale(QwtPlot::yLeft, 0, 100);
    CanvasPicker *picker = nullptr;
    if (order == 0)
        picker = new CanvasPicker(&f.plot);
    createPlotTools(&f.plot, &f.tools);
    if (order == 2)
        useMagnifier(&f.tools, true);
    if (order != 0)
        picker = new CanvasPicker(&f.plot);
    showPlot(&f.plot);
    // For orders 0 and 1 this is the first time the magnifier is switched on, so that happens
    // after the canvas picker was made. For order 2 it was already on before.
    useMagnifier(&f.tools, true);
    QSignalSpy picked(picker, &CanvasPicker::selectedPoint_signals);
    QWidget *canvas = f.plot.canvas();

    const QPoint at = canvasPoint(&f.plot, 30, 50);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, at);
    // The zoom is about the middle of the scale, not about the clicked x of 30: half the width,
    // 50, times 0.9 is 45, which gives 5 to 95.
    QCOMPARE(xRange(f.plot).minValue(), 5.0);
    QCOMPARE(xRange(f.plot).maxValue(), 95.0);
    QCOMPARE(f.plot.axisInterval(QwtPlot::yLeft), QwtInterval(5, 95));
    QVERIFY(!picked.isEmpty());
    // Sample i has x = i, so a click at x 30 must report 30, even though it lies at y 50 and that
    // sample at y 3.
    QCOMPARE(picked.last().at(0).toInt(), 30);

    useMagnifier(&f.tools, false);
    f.plot.setAxisScale(QwtPlot::xBottom, 0, 100);
    f.plot.replot();
    QTest::mouseClick(canvas, Qt::RightButton, Qt::NoModifier, at);
    // Zooming out divides by 0.9: 50 / 0.9 is about 55.5556 on either side of 50. The value has no
    // exact decimal form, hence the tolerance.
    QVERIFY(qAbs(xRange(f.plot).minValue() + 5.5556) < 1e-3);
    QVERIFY(qAbs(xRange(f.plot).maxValue() - 105.5556) < 1e-3);

    // The panner drags the plot with the left button.
    usePanner(&f.tools);
    f.plot.setAxisScale(QwtPlot::xBottom, 0, 100);
    f.plot.replot();
    // Dragging 100 pixels to the left pulls higher x values into view, so the lower limit must
    // rise.
    drag(canvas, QPoint(400, 150), QPoint(300, 150));
    QVERIFY(xRange(f.plot).minValue() > 1.0);

    // The local zoomer gets its drag too.
    useZoomer(&f.tools, true);
    drag(canvas, QPoint(100, 50), QPoint(600, 250));
    QCOMPARE(f.tools.zoomer->zoomRectIndex(), 1u);
}

void TestPlotTools::rescaleFactors()
{
    QwtPlot plot;
    plot.setAxisScale(QwtPlot::xBottom, 0, 100);
    plot.setAxisScale(QwtPlot::yLeft, 0, 100);
    // setAxisScale only marks the division as outdated. The replot computes it, and the magnifier
    // and the checks below both read the computed one.
    plot.replot();
    // The canvas is the parent and deletes the magnifier, so there is no delete here.
    auto m = new ExposedMagnifier(plot.canvas());
    QCOMPARE(m->plot(), &plot);
    QCOMPARE(m->canvas(), plot.canvas());
    // Factors of 1 and 0 leave the scale alone, and the sign makes no difference.
    m->rescale(1.0);
    m->rescale(-1.0);
    m->rescale(0.0);
    QCOMPARE(plot.axisInterval(QwtPlot::xBottom), QwtInterval(0, 100));
    m->setAxisEnabled(QwtPlot::yLeft, false);
    // There is no axis 17. The call must be ignored without touching memory, and such an axis goes
    // on reporting enabled.
    m->setAxisEnabled(17, false);
    QVERIFY(!m->isAxisEnabled(QwtPlot::yLeft));
    QVERIFY(m->isAxisEnabled(17));
    // The negative factor works like 0.9 and turns 0 to 100 into 5 to 95. The y axis was disabled
    // and keeps its range.
    m->rescale(-0.9);
    QCOMPARE(plot.axisInterval(QwtPlot::xBottom), QwtInterval(5, 95));
    QCOMPARE(plot.axisInterval(QwtPlot::yLeft), QwtInterval(0, 100));
    m->setFactor(0.5);
    m->rescale(0.5);
    // The width of 90 is halved once to 45 about the centre 50, which gives 27.5 to 72.5.
    QCOMPARE(plot.axisInterval(QwtPlot::xBottom), QwtInterval(27.5, 72.5));
}

void TestPlotTools::trackerTexts()
{
    QwtPlot plot;
    // The picker lives on the stack but has the canvas as its parent. Declared after the plot, it
    // is destroyed first and leaves the canvas's child list; the other way round it would be
    // deleted twice.
    ExposedPicker picker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand, QwtPicker::AlwaysOn,
                         plot.canvas());
    picker.setRubberBandPen(QPen(Qt::blue));
    // Built from local time, so the expected hour is 08:00 in whatever zone the test runs.
    const double eight = double(QDateTime(QDate(1970, 1, 1), QTime(8, 0), Qt::LocalTime).toMSecsSinceEpoch());
    const QwtText text = picker.trackerTextF(QPointF(eight, 230.12344));
    QVERIFY2(text.text().startsWith(QString::fromUtf8("1970年")), qPrintable(text.text()));
    // The y value is cut to four decimals, 230.12344 becoming 230.1234.
    QVERIFY2(text.text().endsWith(QString::fromUtf8("01日 08:00:00.000 , 230.1234")),
             qPrintable(text.text()));
    QCOMPARE(text.color(), QColor(Qt::white));
    QCOMPARE(text.borderPen().color(), QColor(Qt::blue));
    QCOMPARE(text.borderRadius(), 6.0);
    // The background takes its colour from the rubber band pen too, made translucent with alpha
    // 170.
    QCOMPARE(text.backgroundBrush().color(), QColor(0, 0, 255, 170));
    // No date for an x that is no record time.
    QCOMPARE(picker.trackerTextF(QPointF(qQNaN(), 2.0)).text(), QString("2.0000"));
    // 1e300 is finite but far beyond any date, so a test for NaN alone would not be enough. Only
    // the y value is shown.
    QCOMPARE(picker.trackerTextF(QPointF(1e300, 2.0)).text(), QString("2.0000"));
    picker.timeAxis = false;
    // 5e12 would be a valid time in milliseconds, so it is the flag alone that removes the date
    // here.
    QCOMPARE(picker.trackerTextF(QPointF(5e12, -1.5)).text(), QString("-1.5000"));
    QCOMPARE(barValueText(2.5), QString("value=2.5000"));
}

QTEST_MAIN(TestPlotTools)
#include "tst_plottools.moc"
