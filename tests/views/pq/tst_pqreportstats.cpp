// The figures of the power-quality report on their own: the statistics of
// one row against a lower or an upper limit (NaN and infinite values
// included), the voltage levels, the scaling of the allowable harmonic
// currents, the deviation limits and the report's file name.
#include "views/pq/pqreport.h"
#include "views/pq/pqreportstats.h"

#include <QtTest>
#include <cmath>

using namespace pq;

Q_DECLARE_METATYPE(QVector<float>)

namespace {
// The values come in descending order: oneTo(3) is 3, 2, 1. A calculation that relied on ascending
// input would give wrong figures in the rows built from it.
QVector<float> oneTo(int n)
{
    QVector<float> v;
    for (int i = n; i >= 1; --i) // any order
        v << float(i);
    return v;
}
// The tables hold this as an expected value too. QCOMPARE and QTEST take two NaN as equal, which
// == does not, so such a row can pass.
const float NaN = std::nanf("");
} // namespace

class TestPqReportStats : public QObject
{
    Q_OBJECT
private slots:
    void stats_data();
    void stats();
    void withoutConclusionOrPassRate();
    void nanLimit();
    void largeListAgreesWithSorting();
    void voltageLevels();
    void unknownLevel();
    void currentLimits_data();
    void currentLimits();
    void currentLimitsWithoutSupply();
    void limitTexts();
    void deviationLimits_data();
    void deviationLimits();
    void fileStem_data();
    void fileStem();
};

void TestPqReportStats::stats_data()
{
    QTest::addColumn<QVector<float>>("values");
    QTest::addColumn<float>("limit");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("avg");
    QTest::addColumn<float>("p95");
    QTest::addColumn<QString>("conclusion");
    QTest::addColumn<float>("passRate");

    // With no values the four figures are 0, yet the row passes with a rate of 100 % on either
    // side of the limit. An empty list must not reach a division by its size.
    QTest::newRow("empty upper") << QVector<float>() << 1.f << true << 0.f << 0.f << 0.f << 0.f << "合格"
                                 << 100.f;
    QTest::newRow("empty lower") << QVector<float>() << 1.f << false << 0.f << 0.f << 0.f << 0.f << "合格"
                                 << 100.f;
    QTest::newRow("one value upper") << QVector<float>{2.5f} << 3.f << true << 2.5f << 2.5f << 2.5f << 2.5f
                                     << "合格" << 100.f;
    // The lower 95 % value of one value is that value: it passes a limit below it.
    QTest::newRow("one value lower") << QVector<float>{2.5f} << 2.f << false << 2.5f << 2.5f << 2.5f << 2.5f
                                     << "合格" << 100.f;
    // The 95 % value is the one at place ceil(0.95 n) in ascending order: 0.95 x 20 = 19, so 19,
    // which exceeds 18.5 and fails. The pass rate is counted apart from it: 18 of the 20 values
    // are within, 90 %.
    QTest::newRow("1..20 upper 18.5")
        << oneTo(20) << 18.5f << true << 20.f << 1.f << 10.5f << 19.f << "不合格" << 90.f;
    // 19 of the 20 values are at or above 2; 17 are above 3, 18 above 2.
    QTest::newRow("1..20 lower 3") << oneTo(20) << 3.f << false << 20.f << 1.f << 10.5f << 2.f << "不合格"
                                   << 85.f;
    QTest::newRow("1..20 lower 2") << oneTo(20) << 2.f << false << 20.f << 1.f << 10.5f << 2.f << "合格"
                                   << 90.f;
    QTest::newRow("1..21 upper") << oneTo(21) << 30.f << true << 21.f << 1.f << 11.f << 20.f << "合格"
                                 << 100.f;
    QTest::newRow("1..100 upper 95") << oneTo(100) << 95.f << true << 100.f << 1.f << 50.5f << 95.f << "合格"
                                     << 95.f;
    // For a lower limit the place is counted from the top: the 95th largest of 1..100 is 6. It
    // meets the limit of 6, while the rate takes in just the 94 values above 6.
    QTest::newRow("1..100 lower 6") << oneTo(100) << 6.f << false << 100.f << 1.f << 50.5f << 6.f << "合格"
                                    << 94.f;
    QTest::newRow("all at upper limit")
        << QVector<float>{4, 4, 4} << 4.f << true << 4.f << 4.f << 4.f << 4.f << "合格" << 100.f;
    // A value at a lower limit passes the conclusion, not the pass rate.
    QTest::newRow("all at lower limit") << QVector<float>{-10, -10} << -10.f << false << -10.f << -10.f
                                        << -10.f << -10.f << "合格" << 0.f;
    // Every value counts as it is; one that is no number is the largest.
    QTest::newRow("NaN upper") << QVector<float>{NaN, 1, 3} << 2.f << true << NaN << 1.f << NaN << NaN << ""
                               << float(100.0 / 3);
    // In ascending order the list is -12, -3, NaN, and the third from the top is -12, which breaks
    // the limit. NaN spoils the maximum and the average but not this side's 95 % value. It is not
    // above the limit either, so just -3 counts: one of three.
    QTest::newRow("NaN lower") << QVector<float>{NaN, -12, -3} << -10.f << false << NaN << -12.f << NaN
                               << -12.f << "不合格" << float(100.0 / 3);
    // The sum of both infinities is NaN, so the average is too, while the maximum and the 95 %
    // value stay infinite. Infinity can be compared with the limit, so unlike NaN it gets a
    // conclusion.
    QTest::newRow("infinite") << QVector<float>{1, INFINITY, 3, -INFINITY} << 2.f << true << INFINITY
                              << -INFINITY << NaN << INFINITY << "不合格" << 50.f;
    QTest::newRow("only NaN") << QVector<float>{NaN, NaN} << 2.f << true << NaN << NaN << NaN << NaN << ""
                              << 0.f;
}

void TestPqReportStats::stats()
{
    QFETCH(QVector<float>, values);
    QFETCH(float, limit);
    QFETCH(bool, upper);
    const ReportStats s = reportStats(values, limit, upper ? LimitSide::Upper : LimitSide::Lower, true, true);
    QTEST(s.max, "max");
    QTEST(s.min, "min");
    QTEST(s.avg, "avg");
    QTEST(s.p95, "p95");
    QTEST(s.conclusion, "conclusion");
    QTEST(s.passRate, "passRate");
}

void TestPqReportStats::withoutConclusionOrPassRate()
{
    QVector<float> v = oneTo(20);
    // The two false arguments leave the conclusion empty and the rate at 100. Counted, the rate
    // would be 15 %, since just 1, 2 and 3 of the 20 values are within 3. The other figures are
    // worked out all the same.
    const ReportStats s = reportStats(v, 3, LimitSide::Upper, false, false);
    QCOMPARE(s.conclusion, QString());
    QCOMPARE(s.passRate, 100.f);
    QCOMPARE(s.p95, 19.f);
    // No values: "合格" whatever was asked.
    QVector<float> none;
    QCOMPARE(reportStats(none, 3, LimitSide::Upper, false, false).conclusion, QString("合格"));
}

void TestPqReportStats::nanLimit()
{
    QVector<float> v{1, 2, 3};
    const ReportStats s = reportStats(v, NaN, LimitSide::Upper, true, true);
    QCOMPARE(s.conclusion, QString());
    QVERIFY(std::isnan(s.passRate));
    QCOMPARE(s.max, 3.f);
}

void TestPqReportStats::largeListAgreesWithSorting()
{
    // The selection gives what a full sort gives, at every size around the
    // multiples of 20 where the rounding of 0.95 n matters.
    for (int n : {19, 20, 21, 39, 40, 41, 99, 100, 101, 1000, 1003}) {
        QVector<float> v;
        // 7919 and 1009 share no factor, so for i below 1009 the values are all different and out
        // of order: 0, 85.6, 70.3 and so on. With no duplicates, a selection one place off gives
        // another number and is caught.
        for (int i = 0; i < n; ++i)
            v << float((i * 7919) % 1009) / 10.0f;
        QVector<float> sorted = v;
        std::sort(sorted.begin(), sorted.end());
        // The 1e-9 keeps a product that should be whole, as 0.95 x 20 = 19, from being rounded up
        // a place by a tiny excess. For n = 21 the index is ceil(19.95) - 1 = 19, counted from 0.
        const int k = int(std::ceil(0.95 * n - 1e-9)) - 1;
        QVector<float> a = v, b = v;
        QCOMPARE(reportStats(a, 50, LimitSide::Upper, true, true).p95, sorted[k]);
        QCOMPARE(reportStats(b, 50, LimitSide::Lower, true, true).p95, sorted[n - 1 - k]);
    }
}

void TestPqReportStats::voltageLevels()
{
    const VoltageLevel *l = voltageLevelOf("0.38 KV");
    QVERIFY(l);
    const QStringList v = voltageHarmonicLimitTexts(l->thd, l->odd, l->even);
    QCOMPARE(v.size(), 25);
    // Index i holds order i + 2, so the orders 2 to 25 fill the indices 0 to 23 and one more entry
    // follows them.
    QCOMPARE(v.mid(0, 4), (QStringList{"2.0", "4.0", "2.0", "4.0"}));
    QCOMPARE(v[23], QString("4.0")); // order 25
    QCOMPARE(v[24], QString("5.0"));
    QCOMPARE(voltageLevelOf("220 KV")->currentRow, 5);
    QCOMPARE(voltageLevelOf("220 KV")->baseCapacity, 2000.0);
    QCOMPARE(voltageLevelOf("10 KV")->currentRow, 2);
}

void TestPqReportStats::unknownLevel()
{
    QVERIFY(!voltageLevelOf("10 kV")); // letter case matters
    QVERIFY(!voltageLevelOf(""));
}

void TestPqReportStats::currentLimits_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("agreed");
    QTest::addColumn<QString>("supply");
    QTest::addColumn<QStringList>("first");
    QTest::newRow("10 KV 50 2 8") << "10 KV"
                                  << "50"
                                  << "2"
                                  << "8" << QStringList{"6.5", "2.836", "3.25", "3.15"};
    QTest::newRow("220 KV at base") << "220 KV"
                                    << "2000"
                                    << "3"
                                    << "3" << QStringList{"12", "9.6", "6", "9.6"};
    QTest::newRow("0.38 KV at base") << "0.38 KV"
                                     << "10"
                                     << "1"
                                     << "1" << QStringList{"78", "62", "39", "62"};
    // Text that is no number counts as 0, so the limits are "0". The supply is not 0 here, as a 0
    // there gives "--" instead.
    QTest::newRow("no numbers") << "6 KV"
                                << "x"
                                << ""
                                << "1" << QStringList{"0", "0", "0", "0"};
}

void TestPqReportStats::currentLimits()
{
    QFETCH(QString, level);
    const VoltageLevel *l = voltageLevelOf(level);
    QVERIFY(l);
    QFETCH(QString, minimum);
    QFETCH(QString, agreed);
    QFETCH(QString, supply);
    const QStringList limits = currentHarmonicLimitTexts(
        l->baseCapacity, HarmonicCurrentLimitTable[l->currentRow], minimum, agreed, supply);
    QCOMPARE(limits.size(), 25);
    QTEST(QStringList(limits.mid(0, 4)), "first");
    QCOMPARE(limits[24], QString());
    if (level == "10 KV")
        QCOMPARE(limits[7], QString("1.7")); // order 9: exponent 0.5
    if (level == "220 KV")
        QCOMPARE(limits.mid(22, 2), (QStringList{"1", "1.9"}));
}

void TestPqReportStats::currentLimitsWithoutSupply()
{
    // A supply of 0 leaves agreed / supply without a usable value. The text is then "--", which
    // limitOfText() turns into NaN, and nanLimit() shows that such a limit gives neither a
    // conclusion nor a rate. Other text without a number gives 0.
    const QStringList limits = currentHarmonicLimitTexts(100, HarmonicCurrentLimitTable[2], "50", "2", "0");
    QCOMPARE(limits.size(), 25);
    QCOMPARE(limits[0], QString("--"));
    QVERIFY(std::isnan(limitOfText(limits[0])));
}

void TestPqReportStats::limitTexts()
{
    QCOMPARE(limitOfText("4.0"), 4.0f);
    QCOMPARE(limitOfText(""), 0.0f);
    QCOMPARE(limitOfText("abc"), 0.0f);
    QCOMPARE(numberOfText(" 93.8 "), 93.8);
    QCOMPARE(numberOfText("nan"), 0.0);
}

void TestPqReportStats::deviationLimits_data()
{
    QTest::addColumn<int>("wiring");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    // Codes 8 and 9 have an upper limit of 7 at level 6, where code 2 has 10. At level 5 code 8
    // has 10 as well, so the two arguments have to be looked at together.
    QTest::newRow("code 8 220 KV") << 8 << 6 << 7 << -10;
    QTest::newRow("code 9 220 KV") << 9 << 6 << 7 << -10;
    QTest::newRow("code 2 220 KV") << 2 << 6 << 10 << -10;
    QTest::newRow("code 2 35 KV") << 2 << 3 << 10 << -10;
    QTest::newRow("code 8 110 KV") << 8 << 5 << 10 << -10;
    QTest::newRow("code 2 10 KV") << 2 << 2 << 7 << -7;
    QTest::newRow("code 8 0.38 KV") << 8 << 0 << 7 << -7;
}

void TestPqReportStats::deviationLimits()
{
    QFETCH(int, wiring);
    QFETCH(int, level);
    // Inside this slot the bare name would find the slot itself, so the function needs its
    // namespace.
    const DeviationLimits l = pq::deviationLimits(wiring, level);
    QTEST(l.upper, "upper");
    QTEST(l.lower, "lower");
}

void TestPqReportStats::fileStem_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("stem");
    QTest::newRow("plain") << "A1"
                           << "A1";
    QTest::newRow("chinese") << "一号变电站"
                             << "一号变电站";
    QTest::newRow("separators") << "../../etc/passwd"
                                << "etcpasswd";
    QTest::newRow("backslashes") << "..\\..\\x"
                                 << "x";
    // Only what leads out of the folder is left out.
    QTest::newRow("control") << QString("a\nb\tc") << QString("a\nb\tc");
    QTest::newRow("windows") << "a:b*c?d\"e<f>g|h"
                             << "a:b*c?d\"e<f>g|h";
    // A pair ".." is taken out and single dots stay: three dots lose one pair and leave one.
    QTest::newRow("dots") << "..."
                          << ".";
    QTest::newRow("hidden") << ".x."
                            << ".x.";
    QTest::newRow("blanks") << " a "
                            << " a ";
    // Separators have to go before the dots: "./." becomes ".." and then nothing. In the other
    // order the ".." formed by removing the "/" would stay.
    QTest::newRow("dots apart") << "./."
                                << "";
}

void TestPqReportStats::fileStem()
{
    QFETCH(QString, location);
    QTEST(reportFileStem(location), "stem");
}

// This main makes a QCoreApplication, which needs no display. A test added here that makes a
// widget or a pixmap would need QTEST_MAIN instead.
QTEST_GUILESS_MAIN(TestPqReportStats)
#include "tst_pqreportstats.moc"
