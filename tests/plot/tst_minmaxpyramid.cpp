/*
 * Checks the indices MinMaxPyramid gives for the smallest and largest sample of a range against a
 * plain scan, with ties and runs of NaN.
 */
#include "framework/plot/minmaxpyramid.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

class TestMinMaxPyramid : public QObject
{
    Q_OBJECT
private slots:
    void matchesScan_data();
    void matchesScan();
};

void TestMinMaxPyramid::matchesScan_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("nanRun"); // a run of NaN of this length, 0 for none
    for (int n : {1, 2, 31, 32, 33, 64, 65, 1000, 4097}) {
        QTest::addRow("%d", n) << n << 0;
        // The run starts at n / 4 and still fits; for n = 1 it covers the only sample.
        QTest::addRow("%d with NaN", n) << n << std::max(1, n / 3);
    }
}

void TestMinMaxPyramid::matchesScan()
{
    QFETCH(int, n);
    QFETCH(int, nanRun);
    QRandomGenerator rng{quint32(n)};
    QVector<double> y(n);
    for (double &v : y)
        v = rng.bounded(100); // whole numbers: many ties
    for (int i = 0; i < nanRun; ++i)
        y[n / 4 + i] = std::numeric_limits<double>::quiet_NaN();
    const MinMaxPyramid pyramid(y.constData(), n);
    // Every range of the small sizes, random ranges of the large ones.
    const bool all = n <= 65;
    const int queries = all ? n * (n + 1) / 2 : 5000;
    int from = 0, to = -1;
    for (int q = 0; q < queries; ++q) {
        if (all) {
            // For n = 2 this gives [0, 0], [0, 1], [1, 1], the 3 ranges counted above.
            if (++to == n)
                to = ++from;
        } else {
            from = rng.bounded(n);
            to = from + rng.bounded(n - from);
        }
        double low = qQNaN(), high = qQNaN();
        for (int i = from; i <= to; ++i) {
            // Comparisons with NaN are false, so a NaN never replaces a number, and low stays NaN
            // only when the whole range is.
            if (y[i] < low || std::isnan(low))
                low = y[i];
            if (y[i] > high || std::isnan(high))
                high = y[i];
        }
        int iMin = -1, iMax = -1;
        pyramid.query(from, to, &iMin, &iMax);
        // A failure returns here, before a bad index reaches y.
        QVERIFY2(iMin >= from && iMin <= to && iMax >= from && iMax <= to,
                 qPrintable(QString("[%1, %2]").arg(from).arg(to)));
        if (std::isnan(low)) {
            QVERIFY(std::isnan(y[iMin]) && std::isnan(y[iMax]));
        } else {
            // Ties allow several indices, so the values are compared.
            QCOMPARE(y[iMin], low);
            QCOMPARE(y[iMax], high);
        }
    }
}

QTEST_MAIN(TestMinMaxPyramid)
#include "tst_minmaxpyramid.moc"
