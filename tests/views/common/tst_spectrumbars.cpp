// The bars of a spectrum plot from its phases' values: a value that is not
// finite (a damaged record's) is a bar of 0 marked absent, so it is drawn as
// nothing and leaves the y range alone; every other bar is drawn.
#include "views/common/spectrumbars.h"

#include <QtTest>
#include <limits>

class TestSpectrumBars : public QObject
{
    Q_OBJECT
private slots:
    void absentBarsAreMarked_data();
    void absentBarsAreMarked();
};

void TestSpectrumBars::absentBarsAreMarked_data()
{
    QTest::addColumn<bool>("thdGroup");
    QTest::addColumn<bool>("percent");
    QTest::newRow("values") << false << false;
    QTest::newRow("values, THD group") << true << false;
    QTest::newRow("percent") << false << true;
    QTest::newRow("percent, THD group") << true << true;
}

void TestSpectrumBars::absentBarsAreMarked()
{
    QFETCH(bool, thdGroup);
    QFETCH(bool, percent);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    SpectrumPhaseValues a, b; // B holds no value the file holds
    a.thd = 2;
    a.reference = 200;
    for (int h = 0; h <= 50; ++h) {
        a.orders[h] = h == 1 ? 200 : 2;
        b.orders[h] = float(nan);
    }
    b.thd = nan;
    b.reference = nan;
    const SpectrumPhaseValues *const phases[4] = {&a, &b, nullptr, nullptr};
    const bool shown[4] = {true, true, true, true};
    const SpectrumBarShape shape{thdGroup, false, SpectrumBarRange::Seeded};
    const SpectrumBarSet set = spectrumBars(shape, phases, shown, 0, 3, percent);
    QCOMPARE(set.titles, QStringList({"A", "B"}));
    QCOMPARE(set.groups.size(), thdGroup ? 5 : 4);
    QCOMPARE(set.absent.size(), set.groups.size());
    for (int g = 0; g < set.groups.size(); ++g) {
        QCOMPARE(set.absent[g], QVector<bool>({false, true}));
        QCOMPARE(set.groups[g][1], 0.0);
        QVERIFY(set.groups[g][0] > 0);
    }
    QCOMPARE(set.bottom, 0.0);
    QCOMPARE(set.top, percent ? 100.0 : 200.0);
}

QTEST_GUILESS_MAIN(TestSpectrumBars)
#include "tst_spectrumbars.moc"
