// Behind a voltage transformer the analyser stores kV and kW: every label of
// a view that names a voltage or power unit says so, on screen and in the
// header of its Excel export, as its plot titles do; reactive power is Var.
// A label written without a unit stays without one.

#include "framework/subwindow.h"
#include "tests/views/common/viewfixture.h"
#include "tests/views/dips/dipsfixture.h"
#include "tests/views/harmonics/harmonicsfixture.h"
#include "tests/views/interharmonics/interharmonicsfixture.h"
#include "tests/views/power/powerfixture.h"
#include "tests/views/pq/pqfixture.h"
#include "tests/views/unbalance/unbalancefixture.h"
#include "tests/views/vah/vahfixture.h"
#include "tests/views/wave/wavefixture.h"
#include "views/common/trendchart.h"
#include "views/common/unitlabels.h"

#include <QCheckBox>
#include <QDialog>
#include <QHash>
#include <QSet>
#include <QTableView>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>
#include <qwt_plot.h>

namespace {
// Picks which label list of a view a row reads: Screen maps to the key ending in /screen, Export
// to the one ending in /export. The test table carries it as an int.
enum Source { Screen, Export };

// The plot and axis titles.
QStringList axisLabels(const QWidget *view)
{
    QStringList labels;
    // Each plot adds two entries, its title and then its left axis title. A title that is not set
    // still adds an empty string.
    for (QwtPlot *p : view->findChildren<QwtPlot *>())
        labels << p->title().text() << p->axisTitle(QwtPlot::yLeft).text();
    return labels;
}

// Header texts and tool tips of the lists, cells of the value and read-out
// tables, plot and axis titles.
QStringList screenLabels(const QWidget *view)
{
    QStringList labels;
    // A QTableWidget is a QTableView too, so this search finds both kinds. The widgets are left
    // out here because the second loop reads them cell by cell. A view without a model has no
    // headers to read.
    for (QTableView *t : view->findChildren<QTableView *>()) {
        if (t->model() && !qobject_cast<QTableWidget *>(t))
            labels << modelHeaders(t->model()) << modelHeaders(t->model(), Qt::ToolTipRole);
    }
    for (QTableWidget *t : view->findChildren<QTableWidget *>()) {
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (t->item(r, c))
                    labels << t->item(r, c)->text();
    }
    return labels + axisLabels(view);
}

// The header rows of the page export and of the all-pages export.
QStringList exportLabels(ViewStore &s, QWidget *widget, const QString &name)
{
    // A widget that is not a SubWindow gives null here, and the loop then skips both exports and
    // returns an empty list.
    auto *view = dynamic_cast<SubWindow *>(widget);
    QStringList labels;
    // The plain name stands for the page export and the name with -all for the export of all
    // pages. When both succeed, a column's header is in the result twice, and the tests that
    // expect a count of 2 rely on this.
    for (const QString &file : {name, name + "-all"}) {
        // The path has to be set before each export call. It carries no extension, while the file
        // is read back with .xlsx added.
        s.prompts.nextPath = s.tempPath(file);
        // An empty result from the export means there is no file to read, so its header is left
        // out. The count of 2 in the tests then fails rather than passing on one file.
        if (!view ||
            (file == name ? view->exportPageToExcel(nullptr, nullptr) : view->exportAllToExcel(nullptr))
                .isEmpty())
            continue;
        const QStringList rows = readXlsx(s.tempPath(file + ".xlsx"));
        // Row 0 is the header, its cells joined by | and text cells marked with a leading s:. The
        // row s:Max.U(V)|s:Avg.P(W) therefore gives the labels Max.U(V) and Avg.P(W).
        if (!rows.isEmpty())
            labels << rows[0].split('|').replaceInStrings(QRegularExpression("^s:"), "");
    }
    return labels;
}
// Checks the boxes of `names` in the options of `view` and closes them, which
// loads the page again.
void checkBoxes(QWidget *view, const QStringList &names)
{
    // A set, because several boxes can sit in the same dialog, which should be shown and closed
    // just once.
    QSet<QDialog *> options;
    for (const QString &name : names)
        for (QCheckBox *box : view->findChildren<QCheckBox *>(name)) {
            box->setChecked(true);
            // window() is the top-level widget that holds the box. A box that does not sit in a
            // dialog is still checked, but there is nothing to close for it.
            if (auto *dialog = qobject_cast<QDialog *>(box->window()))
                options << dialog;
        }
    for (QDialog *d : options) {
        // The dialog must be visible when it closes: QDialog rejects itself on a close event only
        // while it is shown, so without show() the close would not emit rejected() or finished().
        d->show();
        d->close();
    }
}

// The labels of every view a file of `kind` opens, with the option boxes of
// `boxes` checked, by "class/source", read once per file, ratio, language
// and boxes.
QHash<QString, QStringList> viewLabels(int kind, int code, const QByteArray &records, float ratio,
                                       bool english = false, const QStringList &boxes = {})
{
    // Lives as long as the program, so the rows of different tests share what was read. Opening a
    // file and exporting its views is the costly part, and many rows ask about the same file.
    static QHash<QString, QHash<QString, QStringList>> cache;
    // An unbalance file at ratio 100 in Chinese with the current angle box checked has the key
    // 12/2/100/0/checkBoxIAng. The records are not part of the key, so rows with the same kind,
    // code, ratio, language and boxes must also pass the same records, or they get the labels of
    // whichever came first.
    const QString key = QStringLiteral("%1/%2/%3/%4/%5")
                            .arg(kind)
                            .arg(code)
                            .arg(double(ratio))
                            .arg(english)
                            .arg(boxes.join(','));
    if (cache.contains(key))
        return cache[key];
    // This inserts the entry at once and fills it through the reference. A QHash reference may
    // dangle after another insertion, so nothing between here and the return may add a key to the
    // cache.
    QHash<QString, QStringList> &labels = cache[key];
    ViewStore s; // the main window loads the program's resources
    QTranslator catalogue;
    // The translator has to be in place before the file is opened, because the views take their
    // texts while they are built. If the catalogue does not load, the views stay in Chinese and
    // the rows that look for English labels fail.
    if (english && catalogue.load(QStringLiteral("://english.qm")))
        QCoreApplication::installTranslator(&catalogue);
    // Declared after the translator, so it runs before the translator is destroyed, on any way
    // out. It keeps English from reaching the next call, which may want Chinese. Removing a
    // translator that was not installed does nothing.
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&catalogue); });
    s.window()->openingFile(s.addEntry(kind, records, setFile(code, ratio)));
    // Numbers the export files 0, 0-all, 1, 1-all and so on, so that one view's export does not
    // overwrite another's in the same store.
    int exports = 0;
    for (QWidget *w : s.window()->findChildren<QWidget *>()) {
        auto *view = dynamic_cast<SubWindow *>(w);
        if (!view)
            continue;
        // The class name is the first half of the key, as in WaveTable/screen. If a window held
        // two views of one class, the later one would replace the labels of the earlier.
        const QString name = QString::fromLatin1(w->metaObject()->className());
        // The boxes come first because closing their options loads the page again. Labels read
        // before that would not show what the boxes change.
        checkBoxes(w, boxes);
        labels[name + "/screen"] = screenLabels(w);
        labels[name + "/axes"] = axisLabels(w);
        // The export key exists only for views that can export. The tests use its presence to
        // decide whether there are exports to check.
        if (view->isExcelExportable())
            labels[name + "/export"] = exportLabels(s, w, QString::number(exports++));
    }
    return labels;
}
} // namespace

// kiloUnits calls ratioUnitLabel directly; the other tests open a recorded file in the main window
// and read the labels its views show. Qt Test pairs each slot with the one of the same name ending
// in _data and runs it once for each row that slot adds.
class TestUnitLabels : public QObject
{
    Q_OBJECT
private slots:
    void kiloUnits_data();
    void kiloUnits();
    void labelsFollowTheVoltageRatio_data();
    void labelsFollowTheVoltageRatio();
    void eachLabelNamesItsUnit_data();
    void eachLabelNamesItsUnit();
    void labelsWithoutAUnit_data();
    void labelsWithoutAUnit();
    void powerTitlesBehindATransformer_data();
    void powerTitlesBehindATransformer();
    void readOutsNameTheirPlotsAsTheAxes_data();
    void readOutsNameTheirPlotsAsTheAxes();
};

void TestUnitLabels::kiloUnits_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("kilo");
    // Passed on as the third argument of ratioUnitLabel. With true, a unit standing as a word of
    // its own is converted too; with false, only a unit in parentheses.
    QTest::addColumn<bool>("words");
    QTest::newRow("voltage") << "Max.U(V)"
                             << "Max.U(KV)" << true;
    QTest::newRow("after a blank") << "Ua (V)"
                                   << "Ua (KV)" << true;
    QTest::newRow("power") << "A 有功功率(W)"
                           << "A 有功功率(KW)" << true;
    QTest::newRow("apparent") << "A 视在功率(VA)"
                              << "A 视在功率(KVA)" << true;
    QTest::newRow("reactive") << "Max.ΣQ(Var)"
                              << "Max.ΣQ(KVar)" << true;
    QTest::newRow("tip") << "总无功功率(Var).最小值"
                         << "总无功功率(KVar).最小值" << true;
    // The unit needs no parentheses here. The leading A is a phase and stays as it is.
    QTest::newRow("a word of its own") << "A Var"
                                       << "A KVar" << true;
    QTest::newRow("a word inside") << "Tot VA fund"
                                   << "Tot KVA fund" << true;
    // A voltage transformer scales volts and the powers made from them. Amperes, percent and hertz
    // keep their unit, as this row and the next two expect.
    QTest::newRow("current") << "A Arms(A)"
                             << "A Arms(A)" << true;
    QTest::newRow("percent") << "εU 负序 (%)"
                             << "εU 负序 (%)" << true;
    QTest::newRow("frequency") << "Fund(Hz)"
                               << "Fund(Hz)" << true;
    // The V here is only the first letter of Vrms, so it is no unit and must not turn into KVrms.
    QTest::newRow("a word beginning with V") << "A Vrms"
                                             << "A Vrms" << true;
    // Both cases in one label: the V before the dash names the quantity and stays, the one in
    // parentheses is the unit and becomes KV.
    QTest::newRow("V before a dash") << "V-Positive (V)"
                                     << "V-Positive (KV)" << true;
    // A label that is in kilo units already must not gain a second K.
    QTest::newRow("kilo already") << "A Vrms(KV)"
                                  << "A Vrms(KV)" << true;
    // Energy stays as written: the W in Wh is part of a longer word, just as the V in Vrms is.
    QTest::newRow("energy") << "Max.Wh"
                            << "Max.Wh" << true;
    // Only the units in parentheses, when the words name a quantity.
    QTest::newRow("parentheses: a quantity word") << "V negative unbalance(%)"
                                                  << "V negative unbalance(%)" << false;
    QTest::newRow("parentheses: a voltage") << "V positive(V)"
                                            << "V positive(KV)" << false;
    QTest::newRow("parentheses: after a blank") << "ΣQ (Var)"
                                                << "ΣQ (KVar)" << false;
    // The same text as in the row named a word inside, which expects Tot KVA fund. Only the last
    // column differs, so the two rows together pin down what it does.
    QTest::newRow("parentheses: a word of its own") << "Tot VA fund"
                                                    << "Tot VA fund" << false;
}

void TestUnitLabels::kiloUnits()
{
    QFETCH(QString, label);
    QFETCH(QString, kilo);
    QFETCH(bool, words);
    // The second argument chooses the unit: false gives the kilo label, true must return the text
    // untouched, including labels that have nothing to convert.
    QCOMPARE(ratioUnitLabel(label, false, words), kilo);
    QCOMPARE(ratioUnitLabel(label, true, words), label);
}

void TestUnitLabels::labelsFollowTheVoltageRatio_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("unity");
    QTest::addColumn<QString>("kilo");
    const QByteArray wave = waveRecords(2, 3), unbalance = unbalanceRecords(3);
    // Rows give the label at ratio 1 and the label at ratio 100; the test runs both ratios for
    // each row.
    const auto row = [](const char *name, int kind, int code, const QByteArray &records, const char *view,
                        Source source, const char *unity, const char *kilo) {
        // Qt Test requires the streamed type to be the column's type, so the enum goes in as an
        // int.
        QTest::newRow(name) << kind << code << records << QString(view) << int(source) << QString(unity)
                            << QString(kilo);
    };
    // The rows of one kind share their readings: all wave rows use kind 18 and code 2, so the file
    // is opened once at ratio 1 and once at ratio 100, whether a row asks for the list, the trends
    // or the browser.
    row("wave list voltage", 18, 2, wave, "WaveTable", Screen, "Max.U(V)", "Max.U(KV)");
    row("wave list voltage tip", 18, 2, wave, "WaveTable", Screen, "电压(V).最大值", "电压(KV).最大值");
    row("wave list power", 18, 2, wave, "WaveTable", Screen, "Avg.P(W)", "Avg.P(KW)");
    row("wave list total reactive", 18, 2, wave, "WaveTable", Screen, "Max.ΣQ(Var)", "Max.ΣQ(KVar)");
    row("wave list total reactive tip", 18, 2, wave, "WaveTable", Screen, "总无功功率(Var).最小值",
        "总无功功率(KVar).最小值");
    row("wave export voltage", 18, 2, wave, "WaveTable", Export, "Min.U(V)", "Min.U(KV)");
    row("wave export total reactive", 18, 2, wave, "WaveTable", Export, "Min.ΣQ(Var)", "Min.ΣQ(KVar)");
    // Labels are compared as whole strings. The plot's 电压 (V) and the read-out's A 电压 (V) are
    // separate entries, and finding one does not stand for the other.
    row("wave trend plot", 18, 2, wave, "WaveTrends", Screen, "电压 (V)", "电压 (KV)");
    row("wave trend read-out", 18, 2, wave, "WaveTrends", Screen, "A 电压 (V)", "A 电压 (KV)");
    row("wave browser voltage", 18, 2, wave, "WaveTable2", Screen, "U(V)", "U(KV)");
    row("wave browser reactive", 18, 2, wave, "WaveTable2", Screen, "Q(Var)", "Q(KVar)");
    row("unbalance list voltage", 12, 2, unbalance, "UnbalanceTable", Screen, "Max.U(V)", "Max.U(KV)");
    row("unbalance list fundamental", 12, 2, unbalance, "UnbalanceTable", Screen, "Avg.U基波(V)",
        "Avg.U基波(KV)");
    row("unbalance list total reactive", 12, 2, unbalance, "UnbalanceTable", Screen, "Max.ΣQ(Var)",
        "Max.ΣQ(KVar)");
    row("unbalance export total reactive", 12, 2, unbalance, "UnbalanceTable", Export, "Avg.ΣQ(Var)",
        "Avg.ΣQ(KVar)");
    row("unbalance export power", 12, 2, unbalance, "UnbalanceTable", Export, "Avg.P(W)", "Avg.P(KW)");
    row("unbalance trend plot", 12, 2, unbalance, "UnbalanceTrends", Screen, "Ua (V)", "Ua (KV)");
    row("unbalance trend power plot", 12, 2, unbalance, "UnbalanceTrends", Screen, "Pa (W)", "Pa (KW)");
    row("unbalance trend read-out", 12, 2, unbalance, "UnbalanceTrends", Screen, "A Vrms(V)", "A Vrms(KV)");
    row("unbalance trend reactive read-out", 12, 2, unbalance, "UnbalanceTrends", Screen, "A Q(Var)",
        "A Q(KVar)");
    row("unbalance trend total reactive", 12, 2, unbalance, "UnbalanceTrends", Screen, "Σ Q(Var)",
        "Σ Q(KVar)");
    row("harmonic bars voltage", 9, 2, harmonicRecords(2, 3), "HarmoTable2", Screen, "A H1(V)", "A H1(KV)");
    row("harmonic bars power", 9, 2, harmonicRecords(2, 3), "HarmoTable2", Screen, "N H1(W)", "N H1(KW)");
    row("harmonic trend read-out", 9, 2, harmonicRecords(2, 3), "HarmoTrends", Screen, "A H1(V)", "A H1(KV)");
    row("interharmonic bars voltage", 10, 2, interharmonicRecords(2, 3), "HarmITable2", Screen, "A Fund(V)",
        "A Fund(KV)");
    row("power trend read-out", 11, 2, powerRecords(3), "PowerEnergyTrends", Screen, "A Vrms(V)",
        "A Vrms(KV)");
    row("power trend reactive read-out", 11, 2, powerRecords(3), "PowerEnergyTrends", Screen,
        "A 无功功率(Var)", "A 无功功率(KVar)");
    row("dips trend read-out", 8, 2, dipsRecords(3), "DipSwellsTrends", Screen, "A Vrms(V)", "A Vrms(KV)");
    row("vah trend read-out", 7, 2, vahRecords(2, 3), "VAHTrendsView", Screen, "A Vrms(V)", "A Vrms(KV)");
}

void TestUnitLabels::labelsFollowTheVoltageRatio()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QByteArray, records);
    QFETCH(QString, view);
    QFETCH(int, source);
    QFETCH(QString, unity);
    QFETCH(QString, kilo);
    for (float ratio : {1.0f, 100.0f}) {
        const QString at = view + (source == Screen ? "/screen" : "/export");
        const QHash<QString, QStringList> all = viewLabels(kind, code, records, ratio);
        // Checked first, because a missing key would read as an empty list and be reported as a
        // missing label instead of a view that did not open or cannot export.
        QVERIFY2(all.contains(at), qPrintable(at + " not opened"));
        const QStringList labels = all[at];
        // The row's two labels swap roles with the ratio. For Max.U(V) and Max.U(KV), ratio 1 must
        // show the first and not the second, ratio 100 the second and not the first.
        const QString shown = ratio == 1.0f ? unity : kilo, other = ratio == 1.0f ? kilo : unity;
        QVERIFY2(
            labels.contains(shown),
            qPrintable(QString("ratio %1: no %2 in %3").arg(double(ratio)).arg(shown, labels.join(", "))));
        // Finding the right label is not enough: a view with several tables could still show the
        // other unit in one of them.
        QVERIFY2(!labels.contains(other), qPrintable(QString("ratio %1: %2").arg(double(ratio)).arg(other)));
    }
}

void TestUnitLabels::eachLabelNamesItsUnit_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("view");
    QTest::addColumn<bool>("english");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("wrong");
    const QByteArray power = powerRecords(3), vah = vahRecords(2, 3), summary = summaryRecords(3);
    // The code is 2 for all these rows. The parameter is a float, so the plain 1 and 100 in the
    // rows reach the float column with the right type.
    const auto row = [](const char *name, int kind, const QByteArray &records, const char *view, bool english,
                        float ratio, const char *shown, const char *wrong) {
        QTest::newRow(name) << kind << 2 << records << QString(view) << english << ratio << QString(shown)
                            << QString(wrong);
    };
    // Apparent power is VA, not W.
    row("power fundamental apparent", 11, power, "PowerEnergyTrends", false, 1, "A 基波视在功率(VA)",
        "A 基波视在功率(W)");
    row("power fundamental apparent kilo", 11, power, "PowerEnergyTrends", false, 100, "总 基波视在功率(KVA)",
        "总 基波视在功率(KW)");
    // The English text holds VA in its words and shows no unit in parentheses at ratio 1. Behind a
    // transformer it gains (KVA), while the VA in the words stays, as the row after next expects.
    row("power fundamental apparent en", 11, power, "PowerEnergyTrends", true, 1, "Tot VA fund",
        "Tot VA fund(W)");
    row("power fundamental apparent kilo en", 11, power, "PowerEnergyTrends", true, 100, "Tot VA fund(KVA)",
        "Tot VA fund(KW)");
    // Reactive power is Var.
    row("power reactive kilo en", 11, power, "PowerEnergyTrends", true, 100, "Total reactive power(KVar)",
        "Total reactive power(KW)");
    // Here V names the measured quantity and only the unit in parentheses turns kilo. The wrong
    // label is what converting every V would give.
    row("vah peak read-out kilo", 7, vah, "VAHTrendsView", true, 100, "A V pk(KV)", "A KV pk(KV)");
    // Harmonic and unbalance powers are kVA behind a transformer, as their list says.
    row("power harmonic kilo", 11, power, "PowerEnergyTrends", false, 100, "A 谐波功率(KVA)",
        "A 谐波功率(VA)");
    // This label has no parentheses, so its unit is the word itself and VA turns into KVA inside
    // the text.
    row("power harmonic kilo en", 11, power, "PowerEnergyTrends", true, 100, "A KVA har", "A VA har");
    row("power unbalance kilo en", 11, power, "PowerEnergyTrends", true, 100, "Unbalance P(KVA)",
        "Unbalance P(VA)");
    // A crest factor is a ratio; a peak voltage is kV behind a transformer.
    row("vah voltage crest factor", 7, vah, "VAHTrendsView", false, 1, "A V CF", "A V CF(V)");
    row("vah current crest factor", 7, vah, "VAHTrendsView", false, 1, "N A CF", "N A CF(A)");
    row("vah peak kilo", 7, vah, "VAHTrendsView", false, 100, "A V pk(KV)", "A V pk(V)");
    // The browser writes the unit as the first word, so V rms becomes KV rms, unlike the read-out
    // of the same file, which keeps A V pk and changes only the parentheses.
    row("vah browser rms kilo", 7, vah, "VAHTableView2", false, 100, "KV rms", "V rms");
    row("vah browser peak kilo", 7, vah, "VAHTableView2", false, 100, "KV pk", "V pk");
    // Unbalance factors are percent behind a transformer too.
    row("pq list negative unbalance kilo en", 15, summary, "PQSummaryTableView", true, 100,
        "V Negative Unbalance(%)", "KV Negative Unbalance(%)");
    row("pq list zero unbalance kilo en", 15, summary, "PQSummaryTableView", true, 100, "V zero Unbalance(%)",
        "KV zero Unbalance(%)");
}

// Each corrected label shows, and the one it replaced does not.
void TestUnitLabels::eachLabelNamesItsUnit()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QByteArray, records);
    QFETCH(QString, view);
    QFETCH(bool, english);
    QFETCH(float, ratio);
    QFETCH(QString, shown);
    QFETCH(QString, wrong);
    const QHash<QString, QStringList> all = viewLabels(kind, code, records, ratio, english);
    QVERIFY2(all.contains(view + "/screen"), qPrintable(view + " not opened"));
    const QStringList labels = all[view + "/screen"];
    QVERIFY2(labels.contains(shown), qPrintable(QString("no %1 in %2").arg(shown, labels.join(", "))));
    QVERIFY2(!labels.contains(wrong), qPrintable(wrong));
    // A list's exports name its units as its screen does.
    if (all.contains(view + "/export")) {
        const QStringList exported = all[view + "/export"];
        // One copy from the page export and one from the export of all pages. A count of 1 means
        // that one of them lacks the label or was not written, and more than 2 that a header
        // repeats it.
        QVERIFY2(exported.count(shown) == 2, qPrintable(shown + " in " + exported.join(", ")));
        QVERIFY2(!exported.contains(wrong), qPrintable(wrong + " exported"));
    }
}

void TestUnitLabels::labelsWithoutAUnit_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("view");
    QTest::addColumn<bool>("axes"); // only the plot titles, beside read-outs that name a unit
    QTest::addColumn<bool>("english");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("withUnit");
    const QByteArray wave = waveRecords(2, 3), unbalance = unbalanceRecords(3), summary = summaryRecords(3);
    const auto row = [](const char *view, int kind, const QByteArray &records, bool axes, bool english,
                        float ratio, const QStringList &boxes, const QString &label,
                        const QString &withUnit) {
        // The row name is built from view, label, language and ratio, for example UnbalanceTable
        // ΦIc kilo, so that a failing row can be told from its siblings.
        QTest::addRow("%s %s%s%s", view, qPrintable(label), english ? " en" : "", ratio == 1 ? "" : " kilo")
            << kind << records << QString(view) << axes << english << ratio << boxes << label << withUnit;
    };
    // viewLabels checks this box before it reads the labels. The box is part of the cache key, so
    // these rows open the file anew rather than using the reading without it.
    const QStringList currentAngles{"checkBoxIAng"};
    // The current angle columns of the lists.
    for (const char *phase : {"a", "b", "c"}) {
        const QString label = QString("ΦI") + phase;
        row("WaveTable", 18, wave, false, false, 1, currentAngles, label, label + "(°)");
        row("UnbalanceTable", 12, unbalance, false, false, 1, currentAngles, label, label + "(°)");
    }
    // The ratio leaves angles alone, so the label and the form that must not appear are the same
    // as at ratio 1.
    row("UnbalanceTable", 12, unbalance, false, false, 100, currentAngles, "ΦIc", "ΦIc(°)");
    // The unbalance trend titles: angles, sequence components, unbalance factors.
    for (const char *angle : {"Φ Ua", "Φ Ub", "Φ Uc", "Φ Ia", "Φ Ib", "Φ Ic"})
        row("UnbalanceTrends", 12, unbalance, true, false, 1, {}, angle, QString(angle) + "(°)");
    // A label in both languages, each without and with the unit added.
    struct Named
    {
        // The unit is the same for both languages and is appended to each label to make the text
        // that must not show.
        const char *label, *unit, *english;
    };
    // Adds two rows for each entry, Chinese and English, both at ratio 1. The ten unbalance trend
    // entries below thus give twenty rows. Kilo rows are added one by one, since their unwanted
    // unit differs.
    const auto both = [&row](const char *view, int kind, const QByteArray &records, bool axes,
                             const std::initializer_list<Named> &labels) {
        for (const Named &n : labels) {
            // One side has to be a QString, because two character pointers cannot be added.
            row(view, kind, records, axes, false, 1, {}, n.label, n.label + QString(n.unit));
            row(view, kind, records, axes, true, 1, {}, n.english, n.english + QString(n.unit));
        }
    };
    both("UnbalanceTrends", 12, unbalance, true,
         {{"电压正序不平衡", "(V)", "V positive"},
          {"电压负序不平衡", "(V)", "V negative"},
          {"电压零序不平衡", "(V)", "V zero"},
          {"电压负序不平衡度", "(%)", "V negative unbalance"},
          {"电压零序不平衡度", "(%)", "V zero unbalance"},
          {"电流正序不平衡", "(A)", "A positive"},
          {"电流负序不平衡", "(A)", "A negative"},
          {"电流零序不平衡", "(A)", "A zero"},
          {"电流负序不平衡度", "(%)", "A negative unbalance"},
          {"电流零序不平衡度", "(%)", "A zero unbalance"}});
    // At ratio 100 a unit added by mistake would read KV, so that is the form to rule out here.
    row("UnbalanceTrends", 12, unbalance, true, false, 100, {}, "电压正序不平衡", "电压正序不平衡(KV)");
    row("UnbalanceTrends", 12, unbalance, true, true, 100, {}, "V negative", "V negative(KV)");
    // The power-quality list's THD and sequence columns.
    for (const char *phase : {"A", "B", "C"}) {
        for (const char *quantity : {"相电压THD", "相电流THD"}) {
            const QString label = phase + QString(quantity);
            // The label is phase and quantity joined, such as A相电压THD, and A相电压THD(%) must not
            // show.
            row("PQSummaryTableView", 15, summary, false, false, 1, {}, label, label + "(%)");
        }
    }
    row("PQSummaryTableView", 15, summary, false, true, 1, {}, "Voltage THD.A Phase",
        "Voltage THD.A Phase(%)");
    row("PQSummaryTableView", 15, summary, false, true, 1, {}, "Current THD.C Phase",
        "Current THD.C Phase(%)");
    both("PQSummaryTableView", 15, summary, false,
         {{"电压正序", "(V)", "Voltage positive"},
          {"电流正序", "(A)", "Current positive"},
          {"电压负序", "(V)", "Voltage Negative"},
          {"电流负序", "(A)", "Current Negative"},
          {"电压零序", "(V)", "Voltage Zero"},
          {"电流零序", "(A)", "Current Zero"}});
    row("PQSummaryTableView", 15, summary, false, false, 100, {}, "电压正序", "电压正序(KV)");
    row("PQSummaryTableView", 15, summary, false, true, 100, {}, "Voltage Zero", "Voltage Zero(KV)");
    // The power-quality trend axes; their read-out tables name the unit of
    // THD ("电压THD (%)") but not of the sequence components.
    row("PQSummaryTrends", 15, summary, true, false, 1, {}, "电压THD", "电压THD (%)");
    row("PQSummaryTrends", 15, summary, true, false, 1, {}, "电流THD", "电流THD(%)");
    row("PQSummaryTrends", 15, summary, false, false, 1, {}, "电压不平衡", "电压不平衡(V)");
    row("PQSummaryTrends", 15, summary, false, false, 100, {}, "电压不平衡", "电压不平衡(KV)");
    row("PQSummaryTrends", 15, summary, false, false, 1, {}, "电流不平衡", "电流不平衡(A)");
    row("PQSummaryTrends", 15, summary, true, true, 1, {}, "Volt THD", "Volt THD (%)");
    row("PQSummaryTrends", 15, summary, true, true, 1, {}, "Current THD", "Current THD (%)");
    row("PQSummaryTrends", 15, summary, false, true, 1, {}, "Current Harmonic", "Current Harmonic(A)");
    row("PQSummaryTrends", 15, summary, false, true, 1, {}, "Volt Unbalance", "Volt Unbalance(%)");
    row("PQSummaryTrends", 15, summary, false, true, 100, {}, "Volt Unbalance", "Volt Unbalance(KV)");
    row("PQSummaryTrends", 15, summary, false, true, 1, {}, "Current Unbalance", "Current Unbalance(%)");
    // The English waveform axes.
    row("WaveWave", 18, wave, true, true, 1, {}, "Voltage waveform", "Voltage waveform (V)");
    row("WaveWave", 18, wave, true, true, 1, {}, "Current waveform", "Current waveform (A)");
}

// A label the view writes without a unit shows without one, in either
// language and unit, and a list's exports write it as its header does.
void TestUnitLabels::labelsWithoutAUnit()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, records);
    QFETCH(QString, view);
    QFETCH(bool, axes);
    QFETCH(bool, english);
    QFETCH(float, ratio);
    QFETCH(QStringList, boxes);
    QFETCH(QString, label);
    QFETCH(QString, withUnit);
    const QHash<QString, QStringList> all = viewLabels(kind, 2, records, ratio, english, boxes);
    // With axes set, only plot titles are searched. Otherwise a read-out cell that rightly names
    // the unit could be taken for the title and fail the row.
    const QString at = view + (axes ? "/axes" : "/screen");
    QVERIFY2(all.contains(at), qPrintable(view + " not opened"));
    QVERIFY2(all[at].contains(label), qPrintable(QString("no %1 in %2").arg(label, all[at].join(", "))));
    QVERIFY2(!all[at].contains(withUnit), qPrintable(withUnit));
    if (all.contains(view + "/export")) {
        const QStringList exported = all[view + "/export"];
        // As in eachLabelNamesItsUnit, the two header rows must each hold the label once.
        QVERIFY2(exported.count(label) == 2, qPrintable(label + " in " + exported.join(", ")));
        QVERIFY2(!exported.contains(withUnit), qPrintable(withUnit + " exported"));
    }
}

void TestUnitLabels::powerTitlesBehindATransformer_data()
{
    // The plot's object name without its leading qwtPlot; the test puts the two together to find
    // the plot.
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("english");
    // The plots of phases A, B, C and the total: stem, Chinese and English
    // titles after the phase, and the English title of the total.
    const auto phases = [](const char *stem, const char *chinese, const char *english, const char *total) {
        for (const char *p : {"a", "b", "c", "tot"}) {
            // The star marks where the phase goes: P*1 becomes Pa1, Pb1, Pc1 and Ptot1. The
            // Chinese titles are then A 基波有功功率(KW) and so on, with 总 in place of the letter for
            // the total.
            const QString name = QString(stem).replace('*', p);
            // Compares the text, since p is a character pointer. The English total takes its own
            // full title because it is not simply a prefix put before the phase wording.
            const bool phase = qstrcmp(p, "tot") != 0;
            QTest::newRow(qPrintable(name))
                << name << (phase ? QString(p).toUpper() : QString("总")) + " " + chinese
                << (phase ? QString(p).toUpper() + " " + english : QString(total));
        }
    };
    QTest::newRow("UaRms") << "UaRms"
                           << "A Vrms(KV)"
                           << "A Vrms(KV)";
    phases("P*", "有功功率(KW)", "Active Power(KW)", "Total active power(KW)");
    phases("Q*", "无功功率(KVar)", "reactive power(KVar)", "Total reactive power(KVar)");
    phases("S*", "视在功率(KVA)", "Apparent power(KVA)", "Total Apparent power(KVA)");
    phases("P*1", "基波有功功率(KW)", "Fund active power(KW)", "Total Fund active power(KW)");
    phases("S*1", "基波视在功率(KVA)", "VA fund(KVA)", "Tot VA fund(KVA)");
    // The languages differ in form here: Chinese has the unit in parentheses, English has KVA as a
    // word inside the title, and both must be kilo.
    phases("S*h", "谐波功率(KVA)", "KVA har", "Tot KVA har");
    QTest::newRow("Sunb") << "Sunb"
                          << "不平衡功率(KVA)"
                          << "Unbalance P(KVA)";
    // A current is not touched by the voltage ratio, so its axis stays in amperes even at ratio
    // 100.
    QTest::newRow("IaRms") << "IaRms"
                           << "A Arms(A)"
                           << "A Arms(A)";
}

// The value axes of the power trends behind a transformer, by plot, in both
// languages: the catalogue's own titles in kilo units.
void TestUnitLabels::powerTitlesBehindATransformer()
{
    QFETCH(QString, stem);
    QFETCH(QString, chinese);
    QFETCH(QString, english);
    static QHash<bool, QHash<QString, QString>> titles; // by language, then plot
    for (bool inEnglish : {false, true}) {
        // The first row opens the file once in each language and collects every plot's axis title.
        // Later rows only look theirs up.
        if (!titles.contains(inEnglish)) {
            ViewStore s;
            QTranslator catalogue;
            if (inEnglish)
                QVERIFY(catalogue.load(QStringLiteral("://english.qm")) &&
                        QCoreApplication::installTranslator(&catalogue));
            const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&catalogue); });
            s.window()->openingFile(s.addEntry(11, powerRecords(3), setFile(2, 100)));
            for (QwtPlot *p : s.window()->findChildren<QwtPlot *>())
                titles[inEnglish][p->objectName()] = p->axisTitle(QwtPlot::yLeft).text();
        }
        // value() gives an empty string for a plot that was not found, which does not match the
        // expected title, so a renamed or missing plot fails here.
        QCOMPARE(titles[inEnglish].value("qwtPlot" + stem), inEnglish ? english : chinese);
    }
}

void TestUnitLabels::readOutsNameTheirPlotsAsTheAxes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<bool>("english");
    const struct
    {
        const char *name;
        int kind;
        QByteArray records;
    } files[] = {
        {"vah", 7, vahRecords(2, 3)},
        {"power", 11, powerRecords(3)},
        {"dips", 8, dipsRecords(3)},
        {"unbalance", 12, unbalanceRecords(3)},
    };
    // Four files in two languages make eight rows, named vah, vah en, power and so on.
    for (const auto &f : files)
        for (bool english : {false, true})
            QTest::addRow("%s%s", f.name, english ? " en" : "") << f.kind << f.records << english;
}

// A read-out table named as its plot's axis at ratio 1 keeps that plot's
// wording behind a transformer: one plot, one name, in either unit.
void TestUnitLabels::readOutsNameTheirPlotsAsTheAxes()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, records);
    QFETCH(bool, english);
    ViewStore s;
    QTranslator catalogue;
    if (english)
        QVERIFY(catalogue.load(QStringLiteral("://english.qm")) &&
                QCoreApplication::installTranslator(&catalogue));
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&catalogue); });
    // The name cell and axis title of each plot, at ratio 1 and 100.
    QVector<QVector<QPair<QString, QString>>> named;
    // Both files are opened in the same window, first at ratio 1 and then at ratio 100, with the
    // same records, so only the unit should differ.
    for (float ratio : {1.0f, 100.0f}) {
        s.window()->openingFile(s.addEntry(kind, records, setFile(2, ratio)));
        const QList<TrendChart *> charts = s.window()->findChildren<TrendChart *>();
        QVERIFY(!charts.isEmpty());
        // The search covers the whole window, and the last chart it returns is the one read, in
        // both passes.
        const TrendChart *chart = charts.last();
        QVector<QPair<QString, QString>> plots;
        for (int p = 0; p < chart->plotCount(); ++p) {
            const QTableWidget *t = chart->table(p);
            // A plot without a read-out table or without a first cell gets an empty name instead
            // of being left out, so that index p means the same plot in both lists.
            plots.append({t && t->item(0, 0) ? t->item(0, 0)->text() : QString(),
                          chart->plot(p)->axisTitle(QwtPlot::yLeft).text()});
        }
        named << plots;
    }
    // The loop below pairs the plots by index, which needs lists of equal length.
    QCOMPARE(named[0].size(), named[1].size());
    int same = 0;
    for (int p = 0; p < named[0].size(); ++p) {
        // A plot whose read-out is worded differently from its axis at ratio 1 makes no promise
        // and is skipped. Where both read alike, say A Vrms(V), they must also agree at ratio 100;
        // the test compares them with each other, not with a fixed text.
        if (named[0][p].first != named[0][p].second)
            continue;
        ++same;
        QCOMPARE(named[1][p].first, named[1][p].second);
    }
    // Without this the test would pass when every plot was skipped and nothing had been compared.
    QVERIFY(same > 0);
}

// The views are widgets and need a QApplication, which this macro creates; a main without a GUI
// would not do. The moc file is included below because the class with Q_OBJECT is defined in this
// source file.
QTEST_MAIN(TestUnitLabels)
#include "tst_unitlabels.moc"
