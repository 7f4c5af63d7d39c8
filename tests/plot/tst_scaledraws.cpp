#include "framework/plot/harmoxscaledraw.h"
#include "framework/plot/phasordiagram.h"
#include "framework/plot/timescaledraw.h"

#include <QDateTime>
#include <QTest>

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
};

void TestScaleDraws::timeLabels_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    // The tests run in Asia/Shanghai (UTC+8, no daylight saving).
    QTest::newRow("epoch") << 0.0 << "08:00:00";
    QTest::newRow("record time") << 1536818709120.0 << "14:05:09";
    QTest::newRow("truncated ms") << 1536818709999.9 << "14:05:09";
    QTest::newRow("before epoch") << -1500.0 << "07:59:58";
    // What a damaged record may hold: no label.
    QTest::newRow("nan") << qQNaN() << "";
    QTest::newRow("infinite") << qInf() << "";
    QTest::newRow("huge") << -1e300 << "";
}

void TestScaleDraws::timeLabels()
{
    QFETCH(double, value);
    QFETCH(QString, label);
    QCOMPARE(TimeScaleDraw().label(value).text(), label);
}

void TestScaleDraws::harmoLabels_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("0") << 0.0 << "THD";
    QTest::newRow("1.4") << 1.4 << "DC";
    QTest::newRow("0.5 rounds up") << 0.5 << "DC";
    QTest::newRow("-0.4") << -0.4 << "THD";
    QTest::newRow("-0.6") << -0.6 << "";
    QTest::newRow("beyond") << 2.0 << "";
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
    QCOMPARE(draw.label(4).text(), QString("3"));
    QCOMPARE(draw.label(5).text(), QString());
    draw.setLabels({"X"});
    QCOMPARE(draw.label(1).text(), QString());
}

void TestScaleDraws::harmoLook()
{
    HarmoXScaleDraw draw;
    QCOMPARE(draw.tickLength(QwtScaleDiv::MinorTick), 0.0);
    QCOMPARE(draw.tickLength(QwtScaleDiv::MediumTick), 0.0);
    QCOMPARE(draw.tickLength(QwtScaleDiv::MajorTick), 5.0);
    QVERIFY(!draw.hasComponent(QwtAbstractScaleDraw::Backbone));
    QCOMPARE(draw.labelAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

void TestScaleDraws::phasorLabels()
{
    PhasorDiagramScaleDraw draw;
    QCOMPARE(draw.label(29.6).text(), QString("30"));
    QCOMPARE(draw.label(330.0).text(), QString("330"));
    QCOMPARE(draw.label(0.4).text(), QString("0"));
}

QTEST_MAIN(TestScaleDraws)
#include "tst_scaledraws.moc"
