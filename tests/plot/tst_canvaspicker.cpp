#include "tests/plot/plottest.h"

#include "framework/plot/arrowsymbol.h"
#include "framework/plot/canvaspicker.h"
#include "framework/plot/plotlook.h"
#include "tests/support/paintrecorder.h"

#include <QDateTime>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>

#include <QFocusEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QVBoxLayout>

class TestCanvasPicker : public QObject
{
    Q_OBJECT
private slots:
    void constructorSetsUpCanvas();
    void pressPicksWithinTwentyPixels_data();
    void pressPicksWithinTwentyPixels();
    void equalDistanceTakesFirstCurve();
    void pressesSelectOnMarkedPlot();
    void pointKeysWrapAround();
    void curveKeysCycleInAttachOrder();
    void keyPressReplotsOnce();
    void pickOnAnotherPlotReplotsEachOnce();
    void setSelectedPointRules();
    void focusRepeatsSignal();
    void arrowsSkipHiddenCurves();
    void deletedCurveIsNotUsed();
    void arrowSymbolShape();
    void timeLabelWithinTheCanvas_data();
    void timeLabelWithinTheCanvas();
};

namespace {

// A plot whose x scale has one unit per canvas pixel from the left margin,
// with curves of samples at x = offset + 100 k.
struct PickFixture
{
    CountingPlot plot;
    QList<QwtPlotCurve *> curves;
    double x0 = 0; // canvas pixel of x = 0

    explicit PickFixture(const QList<int> &sizes, const QList<double> &offsets = {})
    {
        initTrendPlot(&plot, QwtText("V"));
        for (int c = 0; c < sizes.size(); ++c) {
            QwtPlotCurve *curve = nullptr;
            createCurve(&plot, curve, Qt::yellow);
            QVector<double> x, y;
            for (int i = 0; i < sizes[c]; ++i) {
                x << (offsets.isEmpty() ? 0.0 : offsets[c]) + 100 * i;
                y << 10 * c + i;
            }
            curve->setSamples(x, y);
            curves << curve;
        }
        plot.setAxisScale(QwtPlot::yLeft, -10, 100);
        showPlot(&plot);
        const QwtScaleMap map = plot.canvasMap(QwtPlot::xBottom);
        plot.setAxisScale(QwtPlot::xBottom, 0, map.p2() - map.p1());
        plot.replot();
        x0 = plot.canvasMap(QwtPlot::xBottom).p1();
    }

    QPoint at(double x) const { return QPoint(int(x0 + x), 50); }
    QWidget *canvas() { return plot.canvas(); }
};

QList<int> signalArgs(const QSignalSpy &spy)
{
    QList<int> out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toInt();
    return out;
}

QList<QwtPlotMarker *> markersOf(const QwtPlot &plot)
{
    QList<QwtPlotMarker *> out;
    for (QwtPlotItem *item : plot.itemList(QwtPlotItem::Rtti_PlotMarker))
        out << static_cast<QwtPlotMarker *>(item);
    return out;
}

} // namespace

void TestCanvasPicker::constructorSetsUpCanvas()
{
    PickFixture f({3});
    auto picker = new CanvasPicker(&f.plot);
    QCOMPARE(picker->parent(), &f.plot);
    QCOMPARE(f.canvas()->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(f.canvas()->cursor().shape(), Qt::CrossCursor);
    QVERIFY(f.canvas()->whatsThis().startsWith("All points can be moved"));
    QVERIFY(f.canvas()->whatsThis().contains(QString("Left, %1-%1:\tSelect next point").arg(QChar(0xFFFD))));
    const QList<QwtPlotMarker *> markers = markersOf(f.plot);
    QCOMPARE(markers.size(), 1);
    QCOMPARE(markers[0]->lineStyle(), QwtPlotMarker::VLine);
    QCOMPARE(markers[0]->linePen().style(), Qt::DashDotLine);
    QCOMPARE(markers[0]->linePen().color(), QColor(Qt::white));
    // The first curve is picked at sample 0 from the start.
    QVERIFY(picker->isSelectedPoint(0));
    // Its label is the local wall-clock time of x = 0.
    QCOMPARE(markers[0]->label().text(), QDateTime::fromMSecsSinceEpoch(0).toString("MM-dd hh:mm:ss.zzz"));
    // A time a damaged record may hold: the line moves, without a label.
    f.curves[0]->setSamples(QVector<double>{0, 1e300, 200}, QVector<double>{1, 2, 3});
    picker->setSelectedPoint(1);
    QCOMPARE(markers[0]->xValue(), 1e300);
    QVERIFY(markers[0]->label().text().isEmpty());
}

void TestCanvasPicker::pressPicksWithinTwentyPixels_data()
{
    QTest::addColumn<double>("pressX");
    QTest::addColumn<int>("expected"); // -1: nothing emitted
    QTest::newRow("on sample 2") << 200.0 << 2;
    QTest::newRow("19 px right of 2") << 219.0 << 2;
    QTest::newRow("19 px left of 3") << 281.0 << 3;
    QTest::newRow("25 px right of 2") << 225.0 << -1;
    QTest::newRow("right of the last, 19 px") << 419.0 << 4;
}

void TestCanvasPicker::pressPicksWithinTwentyPixels()
{
    QFETCH(double, pressX);
    QFETCH(int, expected);
    PickFixture f({5});
    CanvasPicker picker(&f.plot);
    QSignalSpy spy(&picker, &CanvasPicker::selectedPoint_signals);
    QTest::mouseClick(f.canvas(), Qt::LeftButton, Qt::NoModifier, f.at(pressX));
    if (expected < 0) {
        QCOMPARE(spy.count(), 0);
        // The selection is cleared: a key now starts again at the first curve.
        QVERIFY(!picker.isSelectedPoint(0));
        QVERIFY(picker.isSelectedPoint(-1));
        return;
    }
    QCOMPARE(signalArgs(spy), QList<int>{expected});
    QCOMPARE(markersOf(f.plot)[0]->xValue(), 100.0 * expected);
    // The cursor line is drawn in white at the sample.
    const QImage img = canvasImage(&f.plot);
    bool white = false;
    for (int y = 5; y < img.height() - 5; ++y)
        white = white || img.pixelColor(int(f.x0 + 100 * expected), y) == QColor(Qt::white);
    QVERIFY(white);
}

void TestCanvasPicker::equalDistanceTakesFirstCurve()
{
    // Curve 0 has x = 0, 100, ...; curve 1 has x = -1000, 30, 130 ...: a press
    // at 15 is 15 px from sample 0 of curve 0 and from sample 1 of curve 1.
    PickFixture f({3, 3}, {0.0, 0.0});
    f.curves[1]->setSamples(QVector<double>{-1000, 30, 130}, QVector<double>{1, 2, 3});
    CanvasPicker picker(&f.plot);
    picker.setSelectedPoint(2);
    QSignalSpy spy(&picker, &CanvasPicker::selectedPoint_signals);
    QTest::mouseClick(f.canvas(), Qt::LeftButton, Qt::NoModifier, f.at(15));
    QCOMPARE(signalArgs(spy), QList<int>{0});
}

void TestCanvasPicker::pressesSelectOnMarkedPlot()
{
    // Any button picks; an empty plot picks nothing.
    PickFixture f({5});
    CanvasPicker picker(&f.plot);
    QSignalSpy spy(&picker, &CanvasPicker::selectedPoint_signals);
    QTest::mouseClick(f.canvas(), Qt::RightButton, Qt::NoModifier, f.at(305));
    QCOMPARE(signalArgs(spy), QList<int>{3});

    QwtPlot empty;
    CanvasPicker none(&empty);
    QSignalSpy noneSpy(&none, &CanvasPicker::selectedPoint_signals);
    QTest::mouseClick(empty.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::keyClick(empty.canvas(), Qt::Key_Right);
    QCOMPARE(noneSpy.count(), 0);
}

void TestCanvasPicker::pointKeysWrapAround()
{
    PickFixture f({4});
    CanvasPicker picker(&f.plot);
    QSignalSpy spy(&picker, &CanvasPicker::selectedPoint_signals);
    QTest::keyClick(f.canvas(), Qt::Key_Left);  // 0 -> 3
    QTest::keyClick(f.canvas(), Qt::Key_Right); // 3 -> 0
    QTest::keyClick(f.canvas(), Qt::Key_Plus);  // 0 -> 1
    QTest::keyClick(f.canvas(), Qt::Key_Minus); // 1 -> 0
    QCOMPARE(signalArgs(spy), (QList<int>{0, 3, 3, 0, 0, 1, 1, 0}));
    spy.clear();
    QTest::keyClick(f.canvas(), Qt::Key_A); // not ours
    QCOMPARE(spy.count(), 0);

    // A single sample: the pick stays, nothing is emitted.
    PickFixture one({1});
    CanvasPicker single(&one.plot);
    QSignalSpy singleSpy(&single, &CanvasPicker::selectedPoint_signals);
    QTest::keyClick(one.canvas(), Qt::Key_Right);
    QCOMPARE(singleSpy.count(), 0);
}

void TestCanvasPicker::curveKeysCycleInAttachOrder()
{
    // Curves of 5, 3 and 4 samples: Left from sample 0 shows which is picked.
    PickFixture f({5, 3, 4});
    CanvasPicker picker(&f.plot);
    QSignalSpy spy(&picker, &CanvasPicker::selectedPoint_signals);
    const auto step = [&](Qt::Key key) {
        spy.clear();
        QTest::keyClick(f.canvas(), key);
        QTest::keyClick(f.canvas(), Qt::Key_Left);
        return signalArgs(spy);
    };
    QCOMPARE(step(Qt::Key_Up), (QList<int>{0, 0, 0, 2}));
    QCOMPARE(step(Qt::Key_Up), (QList<int>{2, 0, 0, 3}));
    QCOMPARE(step(Qt::Key_Up), (QList<int>{3, 0, 0, 4}));
    QCOMPARE(step(Qt::Key_Down), (QList<int>{4, 0, 0, 3}));
    QCOMPARE(step(Qt::Key_Down), (QList<int>{3, 0, 0, 2}));
}

void TestCanvasPicker::keyPressReplotsOnce()
{
    PickFixture f({5, 5});
    CanvasPicker picker(&f.plot);
    f.plot.replots = 0;
    QTest::keyClick(f.canvas(), Qt::Key_Right);
    QCOMPARE(f.plot.replots, 1);
    QTest::keyClick(f.canvas(), Qt::Key_Up);
    QCOMPARE(f.plot.replots, 2);
    QTest::mouseClick(f.canvas(), Qt::LeftButton, Qt::NoModifier, f.at(300));
    QCOMPARE(f.plot.replots, 3);
}

void TestCanvasPicker::pickOnAnotherPlotReplotsEachOnce()
{
    // Two plots that follow each other's pick, as a view connects them. A
    // press on the plot without focus moves the focus (out of one, into the
    // other) and picks: each plot is replotted once.
    QWidget window;
    auto layout = new QVBoxLayout(&window);
    CountingPlot plots[2];
    CanvasPicker *pickers[2];
    for (int k = 0; k < 2; ++k) {
        initTrendPlot(&plots[k], QwtText("V"));
        QwtPlotCurve *curve = nullptr;
        createCurve(&plots[k], curve, Qt::yellow);
        QVector<double> x, y;
        for (int i = 0; i < 5; ++i) {
            x << 100 * i;
            y << i;
        }
        setCurveSamples(curve, x, y);
        plots[k].setAxisScale(QwtPlot::xBottom, 0, 400);
        layout->addWidget(&plots[k]);
        pickers[k] = new CanvasPicker(&plots[k]);
    }
    // setSelectedPoint is a slot of the meta-object: views may connect by name.
    for (int k = 0; k < 2; ++k)
        QVERIFY(connect(pickers[k], SIGNAL(selectedPoint_signals(int)), pickers[1 - k],
                        SLOT(setSelectedPoint(int))));
    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    plots[0].canvas()->setFocus();
    QTRY_VERIFY(plots[0].canvas()->hasFocus());
    QSignalSpy spy(pickers[1], &CanvasPicker::selectedPoint_signals);
    plots[0].replots = plots[1].replots = 0;

    QTest::mouseClick(plots[1].canvas(), Qt::LeftButton, Qt::NoModifier, canvasPoint(&plots[1], 300, 2));
    QVERIFY(plots[1].canvas()->hasFocus());
    QCOMPARE(signalArgs(spy), (QList<int>{0, 3})); // the focus repeats the old pick, the press picks
    QVERIFY(pickers[0]->isSelectedPoint(3));
    QCOMPARE(plots[0].replots, 1);
    QCOMPARE(plots[1].replots, 1);
}

void TestCanvasPicker::setSelectedPointRules()
{
    PickFixture f({5, 5});
    CanvasPicker picker(&f.plot);
    QSignalSpy spy(&picker, &CanvasPicker::selectedPoint_signals);
    picker.setSelectedPoint(0); // already picked
    QCOMPARE(spy.count(), 0);
    picker.setSelectedPoint(3);
    QCOMPARE(signalArgs(spy), QList<int>{3});
    QCOMPARE(markersOf(f.plot)[0]->xValue(), 300.0);
    spy.clear();
    picker.setSelectedPoint(9); // beyond the data: stored, not shown
    QCOMPARE(spy.count(), 0);
    QVERIFY(picker.isSelectedPoint(9));
    QCOMPARE(markersOf(f.plot)[0]->xValue(), 300.0);
    picker.setSelectedPoint(9);
    QCOMPARE(spy.count(), 0);
    // Up from the second curve would differ: setSelectedPoint takes the first.
    QTest::keyClick(f.canvas(), Qt::Key_Up);
    QTest::keyClick(f.canvas(), Qt::Key_Left);
    spy.clear();
    picker.setSelectedPoint(2);
    QTest::keyClick(f.canvas(), Qt::Key_Down); // from curve 0 down wraps to curve 1
    QCOMPARE(signalArgs(spy), (QList<int>{2, 2, 0}));
}

void TestCanvasPicker::focusRepeatsSignal()
{
    PickFixture f({5});
    CanvasPicker picker(&f.plot);
    picker.setSelectedPoint(2);
    QSignalSpy spy(&picker, &CanvasPicker::selectedPoint_signals);
    QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
    QApplication::sendEvent(f.canvas(), &in);
    QApplication::sendEvent(f.canvas(), &out);
    QCOMPARE(signalArgs(spy), (QList<int>{2, 2}));
    // The markers stay where they are drawn: no replot. With new samples the
    // repeat shows the index in the new data.
    f.plot.replots = 0;
    QApplication::sendEvent(f.canvas(), &in);
    QCOMPARE(f.plot.replots, 0);
    f.curves[0]->setSamples(QVector<double>{5, 15, 25, 35, 45}, QVector<double>{1, 2, 3, 4, 5});
    QApplication::sendEvent(f.canvas(), &out);
    QCOMPARE(f.plot.replots, 1);
    QCOMPARE(markersOf(f.plot)[0]->xValue(), 25.0);
    QCOMPARE(signalArgs(spy), (QList<int>{2, 2, 2, 2}));
}

void TestCanvasPicker::arrowsSkipHiddenCurves()
{
    PickFixture f({4, 4, 4, 4, 4, 4});
    f.curves[1]->setVisible(false);
    CanvasPicker picker(&f.plot);
    picker.createArrowMarkers(true);
    QList<QwtPlotMarker *> markers = markersOf(f.plot);
    QCOMPARE(markers.size(), 5);
    for (int i = 1; i < 5; ++i) {
        QVERIFY(dynamic_cast<const ArrowSymbol *>(markers[i]->symbol()));
        QCOMPARE(markers[i]->labelAlignment(), Qt::AlignRight | Qt::AlignBottom);
    }
    picker.setSelectedPoint(2);
    // Visible curves 0, 2, 3, 4 get arrows 0..3; curve 5 gets none.
    const int curveOfArrow[] = {0, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        const double y = 10 * curveOfArrow[i] + 2;
        QCOMPARE(markers[1 + i]->value(), QPointF(200, y));
        QCOMPARE(markers[1 + i]->label().text(), QString::number(y, 'f', 4));
        QCOMPARE(markers[1 + i]->label().backgroundBrush().color(), QColor(Qt::blue));
        QCOMPARE(markers[1 + i]->label().color(), QColor(Qt::white));
    }
    // The arrow of curve 0 is drawn blue near its sample.
    const QImage img = canvasImage(&f.plot);
    QVERIFY(colourNear(img, canvasPoint(&f.plot, 200, 2) + QPoint(2, 4), QColor(Qt::blue), 3, 60));
}

void TestCanvasPicker::deletedCurveIsNotUsed()
{
    PickFixture f({5, 5});
    CanvasPicker picker(&f.plot);
    QSignalSpy spy(&picker, &CanvasPicker::selectedPoint_signals);
    delete f.curves[0];
    QTest::keyClick(f.canvas(), Qt::Key_Right);
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(f.canvas(), &in);
    QCOMPARE(spy.count(), 0);
    QTest::keyClick(f.canvas(), Qt::Key_Up); // picks the remaining curve
    QCOMPARE(signalArgs(spy), QList<int>{0});
}

void TestCanvasPicker::arrowSymbolShape()
{
    ArrowSymbol arrow;
    QCOMPARE(arrow.style(), QwtSymbol::Path);
    QCOMPARE(arrow.brush().color(), QColor(Qt::blue));
    QCOMPARE(arrow.brush().style(), Qt::SolidPattern);
    QCOMPARE(arrow.pen().color(), QColor(Qt::blue));
    QCOMPARE(arrow.pen().widthF(), 0.0);
    QCOMPARE(arrow.pen().style(), Qt::SolidLine);
    QCOMPARE(arrow.pen().capStyle(), Qt::SquareCap);
    QCOMPARE(arrow.pen().joinStyle(), Qt::MiterJoin);
    QCOMPARE(arrow.pinPoint(), QPointF(0, 0));
    QVERIFY(arrow.isPinPointEnabled());
    QCOMPARE(arrow.size(), QSize(10, 14));
    // The shaft end (0, 8) turned by -30 degrees.
    const QPointF end = arrow.path().elementAt(0);
    QVERIFY(qAbs(end.x() - 4.0) < 1e-9);
    QVERIFY(qAbs(end.y() - 8 * std::cos(M_PI / 6)) < 1e-9);
}

QTEST_MAIN(TestCanvasPicker)
#include "tst_canvaspicker.moc"

void TestCanvasPicker::timeLabelWithinTheCanvas_data()
{
    QTest::addColumn<int>("height"); // of the plot
    QTest::newRow("a high plot") << 400;
    QTest::newRow("a trend chart's plot") << 150;
    QTest::newRow("a lower plot") << 120;
}

// The picked point's time, drawn up along its line from the canvas bottom,
// lies whole inside the canvas: in the canvas font where the canvas is high
// enough for it, smaller where it is not.
void TestCanvasPicker::timeLabelWithinTheCanvas()
{
    QFETCH(int, height);
    PickFixture f({3});
    auto picker = new CanvasPicker(&f.plot);
    f.plot.resize(600, height);
    f.plot.updateLayout();
    picker->setSelectedPoint(1);
    QwtPlotMarker *line = markersOf(f.plot)[0];
    const QString time = line->label().text();
    QCOMPARE(time, QDateTime::fromMSecsSinceEpoch(100).toString("MM-dd hh:mm:ss.zzz"));

    // The canvas as the plot draws it.
    const QRectF canvas = f.canvas()->contentsRect();
    PaintRecorder recorder(f.canvas()->width(), f.canvas()->height());
    QPainter painter(&recorder);
    painter.setFont(f.canvas()->font());
    line->draw(&painter, f.plot.canvasMap(QwtPlot::xBottom), f.plot.canvasMap(QwtPlot::yLeft), canvas);
    painter.end();
    QString drawn;
    QRectF box;
    for (const PaintRecorder::Text &t : recorder.texts()) {
        drawn += t.text;
        box |= t.box;
    }
    QCOMPARE(drawn.remove(' '), QString(time).remove(' '));
    const QString at = QString("the time at (%1, %2, %3 x %4) in a canvas of %5 x %6")
                           .arg(box.x())
                           .arg(box.y())
                           .arg(box.width())
                           .arg(box.height())
                           .arg(canvas.width())
                           .arg(canvas.height());
    QVERIFY2(canvas.contains(box), qPrintable(at));
    // Drawn upright along the line, as long as the canvas font makes it
    // where that fits.
    QVERIFY(box.height() > box.width());
    const double full = QFontMetricsF(f.canvas()->font()).horizontalAdvance(time);
    QVERIFY2(std::abs(box.height() - full) < 2 || full > canvas.height() - 2, qPrintable(at));
}
