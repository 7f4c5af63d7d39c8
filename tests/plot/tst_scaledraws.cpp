/*
 * Checks the texts that the time, harmonic and phasor scale draws give to axis values, and the
 * space the time and measured draws reserve for their labels. Label cases are mostly table driven:
 * a value goes into a fresh draw and its text is compared. The size cases compare the overridden
 * extent with QwtScaleDraw's own result, called explicitly on the same object, so any kept
 * measurement must agree with Qwt after each change. One case also counts label calls to show that
 * two time axes share a measurement.
 */
#include "framework/plot/harmoxscaledraw.h"
#include "framework/plot/phasordiagram.h"
#include "framework/plot/timescaledraw.h"

#include <QApplication>
#include <QDateTime>
#include <QTest>
#include <functional>
#include <qwt_scale_div.h>
#include <qwt_scale_engine.h>

namespace {
// The plot value of a local wall-clock time.
double local(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    // Gives milliseconds since the epoch for a time in the zone of the machine, so a row can
    // expect the same digits in any zone.
    return double(QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime).toMSecsSinceEpoch());
}
} // namespace

class TestScaleDraws : public QObject
{
    Q_OBJECT
private slots:
    void timeLabels_data();
    void timeLabels();
    void harmoLabels_data();
    void harmoLabels();
    void harmoLabelsReplaced();
    void harmoLook();
    void phasorLabels();
    void extentAsQwtGivesIt();
    void timeAxesShareTheirMeasure();
};

void TestScaleDraws::timeLabels_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    // Rows with 0 for both ends are those where the span of the scale plays no part.
    QTest::addColumn<double>("from"); // the scale shown
    QTest::addColumn<double>("to");
    // Labels are local wall-clock times; the tests run in a zone with summer
    // time and in one without.
    QTest::newRow("local midnight 1970") << local(1970, 1, 1, 0, 0, 0) << "00:00:00" << 0.0 << 0.0;
    QTest::newRow("record time") << local(2018, 9, 13, 14, 5, 9, 120) << "14:05:09" << 0.0 << 0.0;
    // This is 0.1 ms short of the next second. Rounding would show 14:05:10, so the fraction has
    // to be dropped.
    QTest::newRow("truncated ms") << local(2018, 9, 13, 14, 5, 9, 999) + 0.9 << "14:05:09" << 0.0 << 0.0;
    // In UTC and zones ahead of it this value is negative. In UTC it is -1500 ms, and cutting that
    // toward zero to -1 s would show 23:59:59.
    QTest::newRow("before epoch") << local(1969, 12, 31, 23, 59, 58, 500) << "23:59:58" << 0.0 << 0.0;
    QTest::newRow("summer") << local(2026, 7, 1, 12, 0, 0) << "12:00:00" << 0.0 << 0.0;
    // In a zone that changes its clocks that night, midnight and 03:30 have different UTC offsets.
    // A label computed from the offset at midnight would be an hour out.
    QTest::newRow("summer time starts") << local(2026, 3, 29, 3, 30, 0) << "03:30:00" << 0.0 << 0.0;
    QTest::newRow("summer time ends") << local(2026, 10, 25, 4, 15, 0) << "04:15:00" << 0.0 << 0.0;
    // Whatever the scale spans, the time of day alone.
    const double day = 86400000.0, start = local(2024, 3, 5, 0, 0, 0);
    QTest::newRow("one day") << local(2024, 3, 5, 14, 0, 0) << "14:00:00" << start << start + day;
    QTest::newRow("a day and a second")
        << local(2024, 3, 5, 14, 0, 0) << "14:00:00" << start << start + day + 1000;
    QTest::newRow("two days") << local(2024, 3, 6, 9, 5, 59) << "09:05:59" << start << start + 2 * day;
    QTest::newRow("120 days") << local(2024, 5, 1, 0, 10, 0) << "00:10:00" << start << start + 120 * day;
    // The ends are swapped, so the span is negative; the label must not depend on its sign.
    QTest::newRow("reversed scale") << local(2024, 3, 6, 9, 5, 59) << "09:05:59" << start + 2 * day << start;
    QTest::newRow("nan over days") << qQNaN() << "" << start << start + 2 * day;
    // What a damaged record may hold: no label.
    QTest::newRow("nan") << qQNaN() << "" << 0.0 << 0.0;
    QTest::newRow("infinite") << qInf() << "" << 0.0 << 0.0;
    // Finite, yet no date can hold it, so checking for NaN and infinity does not cover this row.
    QTest::newRow("huge") << -1e300 << "" << 0.0 << 0.0;
}

void TestScaleDraws::timeLabels()
{
    QFETCH(double, value);
    QFETCH(QString, label);
    QFETCH(double, from);
    QFETCH(double, to);
    TimeScaleDraw draw;
    // The division is set before the label is asked for, so that a format depending on the span
    // would show up here.
    draw.setScaleDiv(QwtScaleDiv(from, to));
    QCOMPARE(draw.label(value).text(), label);
}

void TestScaleDraws::harmoLabels_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("0") << 0.0 << "THD";
    QTest::newRow("1.4") << 1.4 << "DC";
    // The value is rounded to the nearest label index: 0.5 becomes 1, -0.4 becomes 0, and -0.6
    // becomes -1, which has no label.
    QTest::newRow("0.5 rounds up") << 0.5 << "DC";
    QTest::newRow("-0.4") << -0.4 << "THD";
    QTest::newRow("-0.6") << -0.6 << "";
    QTest::newRow("beyond") << 2.0 << "";
    // No int can hold this value, so the range has to be settled before any conversion to an
    // index.
    QTest::newRow("huge") << 1e300 << "";
    QTest::newRow("nan") << qQNaN() << "";
}

void TestScaleDraws::harmoLabels()
{
    QFETCH(double, value);
    QFETCH(QString, label);
    QCOMPARE(HarmoXScaleDraw().label(value).text(), label);
}

void TestScaleDraws::harmoLabelsReplaced()
{
    HarmoXScaleDraw draw;
    QStringList labels{"THD", "DC"};
    for (int order = 1; order <= 3; ++order)
        labels << QString::number(order);
    draw.setLabels(labels);
    labels.clear(); // the draw keeps its own copy
    QCOMPARE(draw.label(0).text(), QString("THD"));
    QCOMPARE(draw.label(1).text(), QString("DC"));
    // The list is now THD, DC, 1, 2, 3, so harmonic n sits at index n + 1 and index 5 is one past
    // the end.
    QCOMPARE(draw.label(4).text(), QString("3"));
    QCOMPARE(draw.label(5).text(), QString());
    draw.setLabels({"X"});
    // A shorter list replaces the old one entirely; the earlier DC must not remain at index 1.
    QCOMPARE(draw.label(1).text(), QString());
}

void TestScaleDraws::harmoLook()
{
    HarmoXScaleDraw draw;
    // Nothing is set on the draw beforehand, so these are the values its constructor leaves.
    QCOMPARE(draw.tickLength(QwtScaleDiv::MinorTick), 0.0);
    QCOMPARE(draw.tickLength(QwtScaleDiv::MediumTick), 0.0);
    QCOMPARE(draw.tickLength(QwtScaleDiv::MajorTick), 5.0);
    QVERIFY(!draw.hasComponent(QwtAbstractScaleDraw::Backbone));
    QCOMPARE(draw.labelAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

void TestScaleDraws::phasorLabels()
{
    PhasorDiagramScaleDraw draw;
    // Angles are shown as whole degrees rounded to the nearest, 29.6 giving 30 and 0.4 giving 0.
    QCOMPARE(draw.label(29.6).text(), QString("30"));
    QCOMPARE(draw.label(330.0).text(), QString("330"));
    QCOMPARE(draw.label(0.4).text(), QString("0"));
}

// The kept label size gives QwtScaleDraw's own extent through changes of
// scale, font, side, label placement and the other parts of the sum.
void TestScaleDraws::extentAsQwtGivesIt()
{
    TimeScaleDraw time;
    MeasuredScaleDraw value;
    QFont big = QApplication::font();
    big.setPointSize(big.pointSize() * 2);
    const QwtScaleDiv hours =
        QwtLinearScaleEngine().divideScale(local(2018, 9, 13, 10, 0, 0), local(2018, 9, 13, 14, 0, 0), 8, 0);
    const QwtScaleDiv days =
        QwtLinearScaleEngine().divideScale(local(2018, 9, 13, 0, 0, 0), local(2018, 9, 20, 0, 0, 0), 8, 0);
    const QwtScaleDiv small = QwtLinearScaleEngine().divideScale(0, 1, 5, 5);
    const QwtScaleDiv large = QwtLinearScaleEngine().divideScale(-250000, 250000, 5, 5);
    // The steps add up: each acts on the state left by the ones before it. The first is empty, so
    // the starting state is measured too. The second must change the division and tells the time
    // draw from the value draw by the division it currently has, because it only sees the base
    // class.
    const QList<std::function<void(QwtScaleDraw &)>> steps = {
        [](QwtScaleDraw &) {},
        [&](QwtScaleDraw &d) { d.setScaleDiv(d.scaleDiv() == hours || d.scaleDiv() == days ? days : large); },
        [](QwtScaleDraw &d) { d.setAlignment(QwtScaleDraw::LeftScale); },
        [](QwtScaleDraw &d) { d.setLabelRotation(-30); },
        [](QwtScaleDraw &d) { d.setLabelAlignment(Qt::AlignLeft | Qt::AlignBottom); },
        [](QwtScaleDraw &d) { d.setAlignment(QwtScaleDraw::TopScale); },
        [](QwtScaleDraw &d) { d.setSpacing(9); },
        [](QwtScaleDraw &d) { d.setTickLength(QwtScaleDiv::MajorTick, 12); },
        [](QwtScaleDraw &d) { d.setPenWidth(3); },
        [](QwtScaleDraw &d) { d.enableComponent(QwtAbstractScaleDraw::Backbone, false); },
        [](QwtScaleDraw &d) { d.enableComponent(QwtAbstractScaleDraw::Ticks, false); },
        [](QwtScaleDraw &d) { d.setMinimumExtent(80); },
        [](QwtScaleDraw &d) { d.setMinimumExtent(0); },
        [](QwtScaleDraw &d) { d.enableComponent(QwtAbstractScaleDraw::Labels, false); },
    };
    for (QwtScaleDraw *d : {static_cast<QwtScaleDraw *>(&time), static_cast<QwtScaleDraw *>(&value)}) {
        d->setScaleDiv(d == &time ? hours : small);
        for (int i = 0; i < steps.size(); ++i) {
            steps[i](*d);
            // Returning to the first font after the big one would expose a size kept without
            // regard to the font.
            for (const QFont &font : {QApplication::font(), big, QApplication::font()}) {
                // The first call is virtual and may use a kept size, while the qualified one
                // bypasses the override and measures as Qwt does. They must be exactly equal,
                // without tolerance.
                QVERIFY2(d->extent(font) == d->QwtScaleDraw::extent(font),
                         qPrintable(QString("step %1: %2, not %3")
                                        .arg(i)
                                        .arg(d->extent(font))
                                        .arg(d->QwtScaleDraw::extent(font))));
            }
        }
    }
}

// Time axes of one scale, font and label placement measure their labels
// once; another scale or font is measured anew, as Qwt measures it.
void TestScaleDraws::timeAxesShareTheirMeasure()
{
    // Counts how often label texts are requested. The counter is mutable because label is const.
    struct Counting : TimeScaleDraw
    {
        mutable int labels = 0;
        QwtText label(double value) const override
        {
            ++labels;
            return TimeScaleDraw::label(value);
        }
    };
    const QwtScaleDiv hours =
        QwtLinearScaleEngine().divideScale(local(2018, 9, 13, 10, 0, 0), local(2018, 9, 13, 14, 0, 0), 8, 0);
    const QwtScaleDiv days =
        QwtLinearScaleEngine().divideScale(local(2018, 9, 13, 0, 0, 0), local(2018, 9, 20, 0, 0, 0), 8, 0);
    QFont big = QApplication::font();
    big.setPointSize(big.pointSize() * 2);
    Counting first, second;
    first.setScaleDiv(hours);
    second.setScaleDiv(hours);
    const double extent = first.extent(QApplication::font());
    QVERIFY(first.labels > 0);
    QCOMPARE(second.extent(QApplication::font()), extent);
    // No label was requested from the second draw, so its extent came from the measurement made by
    // the first. This has to be checked before the direct Qwt calls below, which may request
    // labels themselves.
    QCOMPARE(second.labels, 0);
    QCOMPARE(second.extent(big), second.QwtScaleDraw::extent(big));
    // Changes the scale while the font stays big, so a measurement looked up by font alone would
    // give the wrong size.
    second.setScaleDiv(days);
    QCOMPARE(second.extent(big), second.QwtScaleDraw::extent(big));
    // The first keeps its own measure.
    QCOMPARE(first.extent(QApplication::font()), first.QwtScaleDraw::extent(QApplication::font()));
}

QTEST_MAIN(TestScaleDraws)
#include "tst_scaledraws.moc"
