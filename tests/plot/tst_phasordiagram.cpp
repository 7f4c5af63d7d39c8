/*
 * Checks the dial's set-up, palette and needle lengths, the needles drawn for several wiring
 * codes, and that equal values set again still repaint. Drawing is judged by colour: needles()
 * grabs the dial to an image, hueAt turns an angle and a fraction of the radius into a pixel
 * position, and hueOf sorts the colours found there. The data rows carry lists of Probe points,
 * all tested on one image per row. Each test builds its own dial, so the tests share no state.
 */
#include "framework/plot/phasordiagram.h"

#include <qwt_dial_needle.h>
#include <qwt_scale_div.h>

#include <QTest>

#include <cmath>

class TestPhasorDiagram : public QObject
{
    Q_OBJECT
private slots:
    void dialSetup();
    void needles_data();
    void needles();
    void needleLengths();
    void palette();
    void repeatedValuesRepaint();
};

namespace {

enum Hue { None, Yellow, Green, Red };

// The gap between 80 and 150 sends blended edge pixels to None instead of a wrong hue: (120, 120,
// 0) has low blue but neither strong red nor strong green. Greys end at the blue test, as (85, 85,
// 85) does.
Hue hueOf(const QColor &c)
{
    const bool r = c.red() > 150, g = c.green() > 150, lowB = c.blue() < 80;
    if (!lowB)
        return None;
    if (r && g)
        return Yellow;
    if (g && c.red() < 80)
        return Green;
    if (r && c.green() < 80)
        return Red;
    return None;
}

// Whether the pixels within one pixel of angle a (degrees clockwise from
// 3 o'clock) at fraction f of the radius show hue (for None: all of them).
bool hueAt(const QImage &img, const PhasorDiagram &dial, double a, double f, Hue hue)
{
    // Image y grows downwards, so adding the sine turns clockwise: 90 degrees lands below the
    // centre and 270 above it.
    const QRectF inner = dial.scaleInnerRect();
    const double r = inner.width() / 2 * f, rad = a * M_PI / 180;
    const QPoint p = (inner.center() + QPointF(r * std::cos(rad), r * std::sin(rad))).toPoint();
    bool any = false, all = true;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const bool match = hueOf(img.pixelColor(p + QPoint(dx, dy))) == hue;
            any = any || match;
            all = all && match;
        }
    }
    // A hue needs one of the nine pixels, which forgives rounding and soft needle edges. None
    // needs all nine, so a needle that only grazes the spot still fails the probe.
    return hue == None ? all : any;
}

struct Probe
{
    double angle;
    double fraction;
    Hue hue;
};

} // namespace

// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace. The test rows need it to store the list in a QVariant.
Q_DECLARE_METATYPE(QList<Probe>)

void TestPhasorDiagram::dialSetup()
{
    PhasorDiagram dial;
    QVERIFY(dial.wrapping());
    QVERIFY(dial.isReadOnly());
    QCOMPARE(dial.origin(), 0.0);
    QCOMPARE(dial.totalSteps(), 360u);
    const QwtScaleDiv div = dial.scaleDraw()->scaleDiv();
    QCOMPARE(div.ticks(QwtScaleDiv::MajorTick).size(), 12);
    QCOMPARE(div.ticks(QwtScaleDiv::MajorTick)[1], 30.0);
    // Four minor ticks in each of the twelve 30 degree steps make 48.
    QCOMPARE(div.ticks(QwtScaleDiv::MinorTick).size(), 48);
    QCOMPARE(div.ticks(QwtScaleDiv::MinorTick).mid(0, 4), (QList<double>{6, 12, 18, 24}));
    QVERIFY(div.ticks(QwtScaleDiv::MediumTick).isEmpty());
    QVERIFY(!dial.scaleDraw()->hasComponent(QwtAbstractScaleDraw::Backbone));
    QCOMPARE(dial.scaleDraw()->tickLength(QwtScaleDiv::MajorTick), 8.0);
    QCOMPARE(dial.scaleDraw()->spacing(), 8.0);
    for (int i = 0; i < PhasorDiagram::NeedleCount; ++i)
        QVERIFY(dial.needle(i));
    QVERIFY(!dial.needle(9));
    QVERIFY(!dial.needle(-1));
    // Needle directions run against the dial's angles: 360 - 30 = 330.
    QCOMPARE(dial.needleDirection(30.0), 330.0);
}

void TestPhasorDiagram::needles_data()
{
    QTest::addColumn<int>("wiring");
    QTest::addColumn<QList<Probe>>("probes");
    // Angles: current A 30, B 150, C 270, voltage B 120, C 240.
    QTest::newRow("2: phase voltages")
        << 2 << QList<Probe>{{0, 0.5, Yellow},  {120, 0.5, Green}, {240, 0.5, Red}, // voltages
                             {30, 0.3, Yellow}, {150, 0.3, Green}, {270, 0.3, Red}, // currents
                             {30, 0.8, None},   {90, 0.5, None}};                   // currents are short
    // Adding 330 wraps at 360: voltage B gives 120 + 330 - 360 = 90. Current A lands on 0, where
    // the yellow reference already lies, so no probe could tell it apart.
    QTest::newRow("0: line voltages, 30 degrees back")
        << 0 << QList<Probe>{{0, 0.85, Yellow},  {120, 0.85, Green}, {240, 0.85, Red}, // references
                             {330, 0.5, Yellow}, {90, 0.5, Green},   {210, 0.5, Red},  // voltages + 330
                             {120, 0.3, Green},  {240, 0.3, Red},                      // currents B, C + 330
                             {30, 0.5, None}};
    QTest::newRow("7: one voltage, one current")
        << 7
        << QList<Probe>{
               {0, 0.5, Yellow}, {30, 0.3, Yellow}, {120, 0.5, None}, {240, 0.5, None}, {150, 0.3, None}};
    QTest::newRow("9: two voltages, two currents")
        << 9 << QList<Probe>{{0, 0.5, Yellow},  {120, 0.5, Green}, {30, 0.3, Yellow},
                             {150, 0.3, Green}, {240, 0.5, None},  {270, 0.3, None}};
    QTest::newRow("10: nothing") << 10 << QList<Probe>{{0, 0.5, None}, {30, 0.3, None}};
    QTest::newRow("-1: nothing") << -1 << QList<Probe>{{0, 0.5, None}, {120, 0.5, None}};
}

void TestPhasorDiagram::needles()
{
    QFETCH(int, wiring);
    QFETCH(QList<Probe>, probes);
    PhasorDiagram dial;
    dial.setPalette(PhasorDiagram::dialPalette(QColor(Qt::darkGray).darker(150)));
    dial.resize(300, 300);
    // Currents A, B and C come first, then voltages B and C. Voltage A has no angle argument; the
    // rows look for it at 0, or at 330 when turned back.
    dial.setPhasors(wiring, 30, 150, 270, 120, 240, 11, 12);
    const QImage img = dial.grab().toImage();
    for (const Probe &p : probes)
        QVERIFY2(hueAt(img, dial, p.angle, p.fraction, p.hue),
                 qPrintable(QString("angle %1 at %2").arg(p.angle).arg(p.fraction)));
}

void TestPhasorDiagram::needleLengths()
{
    QCOMPARE(PhasorDiagram::needleLength(3, 100), 62.0);
    QCOMPARE(PhasorDiagram::needleLength(5, 100), 62.0);
    QCOMPARE(PhasorDiagram::needleLength(0, 100), 100.0);
    QCOMPARE(PhasorDiagram::needleLength(8, 100), 100.0);
    PhasorDiagram dial;
    QCOMPARE(dial.needle(0)->palette().color(QPalette::Mid), QColor(Qt::yellow).darker(120));
    QCOMPARE(dial.needle(4)->palette().color(QPalette::Base), QColor(Qt::green));
    QCOMPARE(dial.needle(8)->palette().color(QPalette::Base), QColor(Qt::red));
}

void TestPhasorDiagram::palette()
{
    const QColor base = QColor(Qt::darkGray).darker(150);
    const QPalette p = PhasorDiagram::dialPalette(base);
    QCOMPARE(p.color(QPalette::Base), base);
    // Asking for the Inactive and Disabled groups catches a palette filled for the active group
    // alone.
    QCOMPARE(p.color(QPalette::Inactive, QPalette::Window), base.darker(150));
    QCOMPARE(p.color(QPalette::Mid), base.darker(110));
    QCOMPARE(p.color(QPalette::Light), base.lighter(170));
    QCOMPARE(p.color(QPalette::Disabled, QPalette::Dark), base.darker(170));
    // The two factors do not cancel: 85 halves to about 42, and eight times that is capped at 255,
    // so the text is white.
    QCOMPARE(p.color(QPalette::Text), base.darker(200).lighter(800));
    QCOMPARE(p.color(QPalette::WindowText), base.darker(200));
}

namespace {
struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The comparison adds 1 or 0; returning false passes the event on, so the dial still
        // paints.
        paints += e->type() == QEvent::Paint;
        return false;
    }
};
} // namespace

void TestPhasorDiagram::repeatedValuesRepaint()
{
    PhasorDiagram dial;
    dial.resize(200, 200);
    dial.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dial));
    PaintCounter counter;
    dial.installEventFilter(&counter);
    for (int i = 0; i < 400; ++i) { // past the end of the 0..360 value range
        // Read anew each round, so that only a paint after this call can end the wait. QTRY_VERIFY
        // runs the event loop, which delivers the posted repaint.
        const int before = counter.paints;
        dial.setPhasors(2, 1, 2, 3, 4, 5, 6, 7);
        QTRY_VERIFY(counter.paints > before);
    }
}

QTEST_MAIN(TestPhasorDiagram)
#include "tst_phasordiagram.moc"
