// Every unit the power and energy tables give, walked quantity by quantity:
// the list header's unit (ratio 1 and behind a voltage transformer), the
// legend, the axis titles in both languages. Each kind of quantity carries
// its own unit family (apparent VA, reactive Var, active W, energies Wh, VAh,
// Varh, voltages V, currents A, power factors none), so a unit copied from
// a neighbouring row fails here.
#include "tests/views/power/powerfixture.h"
#include "views/power/powerquantities.h"

#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

namespace {
struct Units
{
    QString unity, kilo; // "" for a quantity without unit
};

// The unit family of a quantity, told by the stem of its phase-A box.
Units unitsOfStem(const QString &stem)
{
    if (stem.endsWith("PF"))
        return {"", ""};
    if (stem.startsWith("Varh"))
        return {"Varh", "KVarh"};
    if (stem.startsWith("VAh"))
        return {"VAh", "KVAh"};
    if (stem.startsWith("Wh"))
        return {"Wh", "KWh"};
    switch (stem.at(0).toLatin1()) {
    case 'U':
        return {"V", "KV"};
    case 'I':
        return {"A", "A"};
    case 'P':
        return {"W", "KW"};
    case 'S':
        return {"VA", "KVA"};
    case 'Q':
        return {"Var", "KVar"};
    }
    return {"?", "?"};
}

// The unit words of a label, after its phase prefix when it has one: in
// parentheses ("A 视在功率(VA)", "A Active Power(KW)", "A VA fund(KVA)",
// whose words name the quantity), else words of their own ("Tot VA fund").
QStringList unitsIn(QString label, bool phasePrefix = true)
{
    if (phasePrefix)
        label.remove(QRegularExpression("^(A|B|C|总|Tot|Total) "));
    static const QRegularExpression inParentheses("\\((K?(?:V|A|W|VA|Var|Wh|VAh|Varh))\\)");
    static const QRegularExpression unit("(?:^|[\\s(])(K?(?:V|A|W|VA|Var|Wh|VAh|Varh))(?=[\\s)]|$)");
    QStringList found;
    for (auto m = (label.contains(inParentheses) ? inParentheses : unit).globalMatch(label); m.hasNext();)
        found << m.next().captured(1);
    return found;
}

QStringList expected(const QString &unit)
{
    return unit.isEmpty() ? QStringList() : QStringList{unit};
}
} // namespace

class TestPowerUnits : public QObject
{
    Q_OBJECT
private slots:
    void listUnits_data();
    void listUnits();
    void trendUnits_data();
    void trendUnits();
};

void TestPowerUnits::listUnits_data()
{
    QTest::addColumn<int>("quantity");
    for (int q = 0; q < kPowerQuantities; ++q)
        QTest::newRow(kPowerQuantity[q].stems[0]) << q;
}

// The list header "Max.<unit>" of each quantity, in both forms.
void TestPowerUnits::listUnits()
{
    QFETCH(int, quantity);
    const PowerQuantity &q = kPowerQuantity[quantity];
    const Units u = unitsOfStem(q.stems[0]);
    const QString unity = QString::fromLatin1(q.unit), kilo = QString::fromLatin1(q.unitK);
    // The list's unit texts may name the quantity after the unit ("V rms",
    // "KVA fund"); the power factors' name no unit ("PF").
    QCOMPARE(unitsIn(unity, false), expected(u.unity));
    QCOMPARE(unitsIn(kilo, false), expected(u.kilo));
}

void TestPowerUnits::trendUnits_data()
{
    QTest::addColumn<int>("plot");
    QTest::addColumn<bool>("english");
    for (bool english : {false, true})
        for (int p = 0; p < 39; ++p)
            QTest::newRow(
                qPrintable(QString("%1 %2").arg(powerPlotStem(kPowerTrendPlots[p]), english ? "en" : "zh")))
                << p << english;
}

// The legend label, the axis title and its kilo form of each plot, as the
// chart is given them in the language of the moment.
void TestPowerUnits::trendUnits()
{
    QFETCH(int, plot);
    QFETCH(bool, english);
    PowerStore s; // the main window loads the program's resources
    QTranslator catalogue;
    if (english) {
        QVERIFY(catalogue.load(QStringLiteral("://english.qm")));
        QCoreApplication::installTranslator(&catalogue);
    }
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&catalogue); });
    const PowerTrendPlot &p = kPowerTrendPlots[plot];
    const Units u = unitsOfStem(powerPlotStem(p));
    const TrendPlotRow row = powerTrendRows().at(plot);
    QCOMPARE(unitsIn(row.name), expected(u.unity));
    QCOMPARE(unitsIn(row.axisTitle), expected(u.unity));
    // A title with a kilo form names the kilo unit; one without keeps its
    // unit behind a transformer, which only a current may.
    if (row.axisTitleKV.isEmpty())
        QCOMPARE(u.kilo, u.unity);
    else
        QCOMPARE(unitsIn(row.axisTitleKV), expected(u.kilo));
    // The catalogue translates every title that is not Latin already.
    if (english)
        for (const QString &title : {row.axisTitle, row.axisTitleKV})
            QVERIFY2(!title.contains(QRegularExpression("[\\x{4e00}-\\x{9fff}]")), qPrintable(title));
}

QTEST_MAIN(TestPowerUnits)
#include "tst_powerunits.moc"
