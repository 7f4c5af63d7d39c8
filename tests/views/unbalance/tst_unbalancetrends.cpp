// The unbalance trend chart inside a real main window: the form, the plots
// and curves of each wiring family and option set, the time axis, picking
// with the keys across all 42 plots, read-outs after paging, drawing all
// data, mouse modes, sibling views, the picture piece and English texts.
#include "framework/picreportelement.h"
#include "framework/plot/canvaspicker.h"
#include "framework/plot/zoomer.h"
#include "framework/settings.h"
#include "tests/views/common/replotcounters.h"
#include "tests/views/unbalance/unbalancefixture.h"
#include "views/common/listtablemodel.h"
#include "views/common/trendchart.h"
#include "views/unbalance/unbalancedisplayoptionsdialog.h"
#include "views/unbalance/unbalancetable.h"
#include "views/unbalance/unbalancetrends.h"

#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_item.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_div.h>

namespace {
// The plots top to bottom written out here, apart from the view's tables: quantity (-2: the
// Ua angle, a flat 0), the phase it belongs to (-1: none), whether it is a
// total (drawn where the family has phase B), the boxes that show it besides
// its phase box, and its read-out decimals.
struct Plot
{
    // Suffix shared by the object names: "UbFund" gives "qwtPlotUbFund" and "tableWidgetUbFund".
    const char *name;
    // Index of the quantity within one statistic of a record, passed on to the fixture to get the
    // expected number.
    int q;
    // 0 to 3 for A, B, C and N; it also indexes kPhaseBoxes and the curve colours, so the three
    // must keep the same order.
    int phase;
    bool total;
    // These combine with AND: UNegMag needs both checkBoxUMag and checkBoxNeg ticked, and
    // unticking either one hides it.
    QStringList boxes;
    int decimals;
};

// The position in this list is the plot index in the chart, and the tests use such indexes as bare
// numbers (4 is Hz, 18 is UaAng, 41 is InbalnZeroPst). Inserting or moving a row therefore means
// adjusting those numbers as well. Quantities 32 and 33 have no plot, so 41 quantities and the
// flat angle make up the 42 rows.
const QVector<Plot> kPlots = {
    {"UaRms", 1, 0, false, {"checkBoxU"}, 4},
    {"UbRms", 3, 1, false, {"checkBoxU"}, 4},
    {"UcRms", 5, 2, false, {"checkBoxU"}, 4},
    {"UnRms", 7, 3, false, {"checkBoxU"}, 4},
    {"Hz", 0, -1, false, {"checkBoxHz"}, 4},
    {"Cos", 42, -1, false, {"checkBoxCos"}, 4},
    {"IaRms", 2, 0, false, {"checkBoxI"}, 4},
    {"IbRms", 4, 1, false, {"checkBoxI"}, 4},
    {"IcRms", 6, 2, false, {"checkBoxI"}, 4},
    {"InRms", 8, 3, false, {"checkBoxI"}, 4},
    {"Pa", 34, 0, false, {"checkBoxP"}, 4},
    {"Pb", 35, 1, false, {"checkBoxP"}, 4},
    {"Pc", 36, 2, false, {"checkBoxP"}, 4},
    {"Ptot", 37, -1, true, {"checkBoxPTot"}, 4},
    {"Qa", 38, 0, false, {"checkBoxQ"}, 4},
    {"Qb", 39, 1, false, {"checkBoxQ"}, 4},
    {"Qc", 40, 2, false, {"checkBoxQ"}, 4},
    {"Qtot", 41, -1, true, {"checkBoxQTot"}, 4},
    {"UaAng", -2, 0, false, {"checkBoxUAng"}, 1},
    {"UbAng", 30, 1, false, {"checkBoxUAng"}, 1},
    {"UcAng", 31, 2, false, {"checkBoxUAng"}, 1},
    {"IaAng", 27, 0, false, {"checkBoxIAng"}, 1},
    {"IbAng", 28, 1, false, {"checkBoxIAng"}, 1},
    {"IcAng", 29, 2, false, {"checkBoxIAng"}, 1},
    {"UaFund", 19, 0, false, {"checkBoxUFund"}, 4},
    {"UbFund", 20, 1, false, {"checkBoxUFund"}, 4},
    {"UcFund", 21, 2, false, {"checkBoxUFund"}, 4},
    {"UnFund", 22, 3, false, {"checkBoxUFund"}, 4},
    {"IaFund", 23, 0, false, {"checkBoxIFund"}, 4},
    {"IbFund", 24, 1, false, {"checkBoxIFund"}, 4},
    {"IcFund", 25, 2, false, {"checkBoxIFund"}, 4},
    {"InFund", 26, 3, false, {"checkBoxIFund"}, 4},
    {"UPosMag", 9, -1, false, {"checkBoxUMag", "checkBoxPos"}, 4},
    {"UNegMag", 10, -1, false, {"checkBoxUMag", "checkBoxNeg"}, 4},
    {"UZeroMag", 11, -1, false, {"checkBoxUMag", "checkBoxZero"}, 4},
    {"UnbalnNegPst", 12, -1, false, {"checkBoxUnbaln", "checkBoxNeg"}, 4},
    {"UnbalnZeroPst", 13, -1, false, {"checkBoxUnbaln", "checkBoxZero"}, 4},
    {"IPosMag", 14, -1, false, {"checkBoxIMag", "checkBoxPos"}, 4},
    {"INegMag", 15, -1, false, {"checkBoxIMag", "checkBoxNeg"}, 4},
    {"IZeroMag", 16, -1, false, {"checkBoxIMag", "checkBoxZero"}, 4},
    {"InbalnNegPst", 17, -1, false, {"checkBoxInbaln", "checkBoxNeg"}, 4},
    {"InbalnZeroPst", 18, -1, false, {"checkBoxInbaln", "checkBoxZero"}, 4},
};

// Tells whether a wiring code gives the plot any data, whatever boxes are ticked. Hidden plots
// still hold data, so curve contents are checked against this and visibility against shown().
bool drawn(const Plot &p, int code)
{
    const QVector<int> phases = fixturePhasesOf(code);
    // An empty phase list means the wiring is not usable; then even plots that belong to no phase,
    // such as Hz, get no curve.
    if (phases.isEmpty())
        return false;
    // Totals carry phase -1, so this test has to come before the next one, which would accept them
    // for each usable wiring.
    if (p.total)
        return phases.contains(1);
    return p.phase < 0 || phases.contains(p.phase);
}

// Indexed by Plot::phase.
const char *const kPhaseBoxes[4] = {"checkBoxPhaseA", "checkBoxPhaseB", "checkBoxPhaseC", "checkBoxPhaseN"};

// Expected visibility of a plot: the wiring must draw it, its own boxes must be ticked, and so
// must the box of its phase if it has one. The Max, Avg and Min boxes play no part here, because
// they hide curves and not plots.
bool shown(const Plot &p, int code, const QSet<QString> &on)
{
    if (!drawn(p, code))
        return false;
    for (const QString &b : p.boxes)
        if (!on.contains(b))
            return false;
    return p.phase < 0 || on.contains(kPhaseBoxes[p.phase]);
}

// Expected number for one sample. stat is 0 for Max, 1 for Avg and 2 for Min. The trip through
// float gives the rounding of a 32-bit value; without it the comparison with a curve sample would
// fail in the later digits.
double value(int record, int stat, const Plot &p)
{
    return p.q == -2 ? 0.0 : double(float(unbalanceFixtureValue(record, stat, p.q)));
}

// Max, Min, Avg of a read-out table.
QStringList readOut(const TrendChart *chart, int plot)
{
    // Row 0 is the title spanning both columns, so the numbers sit in column 1 of rows 1 to 3.
    QTableWidget *t = chart->table(plot);
    return {t->item(1, 1)->text(), t->item(2, 1)->text(), t->item(3, 1)->text()};
}
QStringList expectedReadOut(int record, int plot)
{
    const Plot &p = kPlots[plot];
    // The Ua angle has no quantity in the record, so its text is fixed, with the one decimal of
    // the angle plots.
    if (p.q == -2)
        return {"0.0", "0.0", "0.0"};
    QStringList r;
    // Statistics are numbered Max, Avg, Min but the table lists Max, Min, Avg, hence the order 0,
    // 2, 1.
    for (int stat : {0, 2, 1})
        r << QString::number(value(record, stat, p), 'f', p.decimals);
    return r;
}

// Milliseconds since the epoch, the unit of the time axis. QDateTime does the conversion from
// local time, so expected and drawn x agree in whatever zone the test runs.
double timeX(int record)
{
    return double(fixtureTime(record).toMSecsSinceEpoch());
}

// Counts plots with isVisibleTo(), which answers as if the view itself were showing. isVisible()
// would be false for each plot here, since most tests never show the main window.
int shownCount(const UnbalanceTrends *t)
{
    int n = 0;
    for (int p = 0; p < t->chart()->plotCount(); ++p)
        n += t->chart()->plot(p)->isVisibleTo(t);
    return n;
}
} // namespace

// Each test opens its own UnbalanceStore, so windows, files and prompts do not carry over from one
// test to the next. Qt Test runs the private slots in the order declared, and a slot ending in
// _data supplies the rows for the slot of the same name.
class TestUnbalanceTrends : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void plotsOfEachFamily_data();
    void plotsOfEachFamily();
    void curvesHoldThePage_data();
    void curvesHoldThePage();
    void timeAxisFromTheRecordTimes();
    void readOutDecimalsAndOrder();
    void keyPressMovesEveryPicker();
    void pagingLeavesReadOuts();
    void drawAllData();
    void optionsHideCurvesAndPlots();
    void noStatisticKeepsThePage();
    void mouseModesBeforeAndAfterTools();
    void noDataWithoutSettingsOrFamily_data();
    void noDataWithoutSettingsOrFamily();
    void taskAndSiblings();
    void pictureReportPiece();
    void englishTexts();
};

void TestUnbalanceTrends::formAsBuilt()
{
    UnbalanceStore s;
    // A file with no records still has to build the complete form.
    s.window()->openingFile(s.addFile(2, 0));
    auto *t = s.view<UnbalanceTrends>();
    QCOMPARE(t->objectName(), QString("UnbalanceTrends"));
    QCOMPARE(t->windowTitle(), QString("不平衡趋势图"));
    QVERIFY(t->isDrawAllDataPossible() && !t->isExcelExportable());
    QCOMPARE(t->findChildren<QwtPlot *>().size(), 42);
    for (int p = 0; p < 42; ++p) {
        // Row p of the grid: the plot and its read-out table.
        QCOMPARE(t->chart()->plot(p)->objectName(), QString("qwtPlot") + kPlots[p].name);
        QCOMPARE(t->chart()->table(p)->objectName(), QString("tableWidget") + kPlots[p].name);
        // The frequency plot is the odd one out: its widgets are named "Hz" but its slot is
        // selectedPointFreq_slot. indexOfSlot() compares the signature as text, so it must be
        // written in normalised form, without spaces.
        const QByteArray slot = QByteArray("selectedPoint") +
                                (QByteArray(kPlots[p].name) == "Hz" ? "Freq" : kPlots[p].name) + "_slot(int)";
        QVERIFY2(t->metaObject()->indexOfSlot(slot) >= 0, slot.constData());
        QCOMPARE(t->chart()->plot(p)->maximumHeight(), 150);
    }
    auto *table = t->findChild<QTableWidget *>("tableWidgetUbFund");
    QCOMPARE(table->item(0, 0)->text(), QString("B U 基波 (V)"));
    QCOMPARE(table->item(1, 0)->text(), QString("Max"));
    QCOMPARE(table->item(2, 0)->text(), QString("Min"));
    QCOMPARE(table->item(3, 0)->text(), QString("Avg"));
    QCOMPARE(table->item(3, 1)->text(), QString("0.0000"));
    // The title covers this cell by its span, yet the item must exist, or text() would be called
    // on a null pointer.
    QCOMPARE(table->item(0, 1)->text(), QString());
    QCOMPARE(table->columnSpan(0, 0), 2);
    QCOMPARE(table->minimumSize(), QSize(200, 147));
    QCOMPARE(table->item(1, 0)->background().color(), QColor(182, 182, 182));
    QCOMPARE(table->item(1, 1)->background().color(), QColor(235, 235, 235));
    QCOMPARE(t->findChild<QwtPlot *>("qwtPlotUbFund")->axisTitle(QwtPlot::yLeft).text(),
             QString("Ub基波(V)"));
    QCOMPARE(t->findChild<QwtPlot *>("qwtPlotCos")->axisTitle(QwtPlot::yLeft).text(), QString("COSΦ"));
    QCOMPARE(t->findChild<QwtPlot *>("qwtPlotUnbalnNegPst")->axisTitle(QwtPlot::yLeft).text(),
             QString("电压负序不平衡度"));
}

// The counts follow from the table: 12 plots of no phase, 2 totals, 8 plots for each of A, B and
// C, and 4 for N. Family 2 has them all, 12 + 2 + 24 + 4 = 42; family 4 lacks N and gets 38. Code
// 8 has one phase and no total, 12 + 8 = 20; code 7 adds N for 24; code 9 has two phases, N and
// the totals, 12 + 16 + 4 + 2 = 34. The starting boxes leave out the 6 angle plots, so 42 becomes
// 36 and 38 becomes 32.
void TestUnbalanceTrends::plotsOfEachFamily_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("every");
    QTest::addColumn<int>("count");
    QTest::newRow("2, as the dialog starts") << 2 << false << 36;
    QTest::newRow("4, as the dialog starts") << 1 << false << 32;
    QTest::newRow("2, every box") << 5 << true << 42;
    QTest::newRow("4, every box") << 6 << true << 38;
    QTest::newRow("8, every box") << 8 << true << 20;
    QTest::newRow("7, every box") << 7 << true << 24;
    QTest::newRow("9, every box") << 9 << true << 34;
}

void TestUnbalanceTrends::plotsOfEachFamily()
{
    QFETCH(int, code);
    QFETCH(bool, every);
    QFETCH(int, count);
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(code, 10));
    auto *t = s.view<UnbalanceTrends>();
    const QSet<QString> on = every ? allUnbalanceBoxes() : startUnbalanceBoxes();
    applyAndClose(t->displayOptions(), on);
    // The fixed count guards the loop below, whose expectation comes from shown(): a mistake made
    // alike in shown() and the view would still change the count.
    QCOMPARE(shownCount(t), count);
    for (int p = 0; p < 42; ++p) {
        QCOMPARE(t->chart()->plot(p)->isVisibleTo(t), shown(kPlots[p], code, on));
        QCOMPARE(t->chart()->table(p)->isVisibleTo(t), shown(kPlots[p], code, on));
    }
}

void TestUnbalanceTrends::curvesHoldThePage_data()
{
    QTest::addColumn<int>("code");
    for (int code : {2, 4, 8, 7, 9})
        QTest::newRow(qPrintable(QString::number(code))) << code;
}

void TestUnbalanceTrends::curvesHoldThePage()
{
    QFETCH(int, code);
    UnbalanceStore s;
    // With 700 records and pages of 600, the first page is full and 100 records must stay off the
    // curves.
    s.window()->openingFile(s.addFile(code, 700));
    auto *t = s.view<UnbalanceTrends>();
    const TrendChart *chart = t->chart();
    // Colours by phase, A to N, in the order of Plot::phase.
    static const Qt::GlobalColor kColours[4] = {Qt::yellow, Qt::green, Qt::red, Qt::white};
    for (int p = 0; p < 42; ++p) {
        const Plot &plot = kPlots[p];
        for (int stat = 0; stat < 3; ++stat) {
            const QwtPlotCurve *c = chart->curve(p, stat);
            // For plots the wiring does not draw, the curves must be empty as well as invisible,
            // so no samples can be picked or scaled from them.
            if (!drawn(plot, code)) {
                QCOMPARE(int(c->dataSize()), 0);
                QVERIFY(!c->isVisible());
                continue;
            }
            // Hidden plots (the angles, as the dialog starts) hold the page too.
            QVERIFY(c->isVisible());
            QCOMPARE(int(c->dataSize()), 600);
            QCOMPARE(c->sample(0).x(), timeX(0));
            QCOMPARE(c->sample(599).x(), timeX(599));
            // The last sample and one from the middle are compared, so a shift by one record or a
            // mix-up of statistics shows.
            QCOMPARE(c->sample(599).y(), value(599, stat, plot));
            QCOMPARE(c->sample(37).y(), value(37, stat, plot));
        }
        if (plot.phase >= 0 && !plot.total && drawn(plot, code))
            QCOMPARE(chart->curve(p, 0)->pen().color().rgb(), QColor(kColours[plot.phase]).rgb());
    }
    // Sequence colours: positive yellow, negative green, zero red; totals white.
    QCOMPARE(chart->curve(32, 1)->pen().color().rgb(), QColor(Qt::yellow).rgb());
    QCOMPARE(chart->curve(40, 1)->pen().color().rgb(), QColor(Qt::green).rgb());
    QCOMPARE(chart->curve(41, 2)->pen().color().rgb(), QColor(Qt::red).rgb());
    // Plot 4 is Hz, which has neither phase nor sequence and is white like the totals.
    QCOMPARE(chart->curve(4, 0)->pen().color().rgb(), QColor(Qt::white).rgb());
    // Plot 18 is the Ua angle: a line of zeros with a sample for each record, not an empty curve.
    QCOMPARE(chart->curve(18, 0)->sample(300).y(), 0.0);
}

// The x of a record is its local time: the bytes 24 05 06 07 08 09 0A 00 are
// 2024-05-06 07:08:09.010 wherever the computer is.
void TestUnbalanceTrends::timeAxisFromTheRecordTimes()
{
    QByteArray records = unbalanceRecords(100);
    // 0x24 stands for the year digits 24, not for 36, while 0x0A counts as 10 milliseconds, so the
    // two bytes are decoded differently.
    const char stamp[8] = {0x24, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x00};
    // A record is 532 bytes long and its time starts at byte 524, so this overwrites the time of
    // the last of the 100 records.
    records.replace(99 * 532 + 524, 8, QByteArray(stamp, 8));
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(2, records));
    const TrendChart *chart = s.view<UnbalanceTrends>()->chart();
    const double last = double(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9, 10)).toMSecsSinceEpoch());
    QCOMPARE(chart->curve(4, 1)->sample(99).x(), last);
    const QList<double> ticks = chart->plot(4)->axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick);
    // Ten major ticks run exactly from the first record to the last; automatic scaling would round
    // the ends outwards to even steps.
    QCOMPARE(ticks.size(), 10);
    QCOMPARE(ticks.first(), timeX(0));
    QCOMPARE(ticks.last(), last);
}

void TestUnbalanceTrends::readOutDecimalsAndOrder()
{
    QByteArray records = unbalanceRecords(3);
    // The arguments after the buffer are record, statistic, quantity and value. Max, Min and Avg
    // of Ua get three different numbers so that swapped rows in the read-out are noticed.
    setUnbalanceValue(records, 1, 0, 1, 230.5f);
    setUnbalanceValue(records, 1, 2, 1, 210.25f);
    setUnbalanceValue(records, 1, 1, 1, 220.0f);
    // Quantity 28 is the Ib angle, plot 22. With one decimal, -120.04 must read "-120.0".
    setUnbalanceValue(records, 1, 1, 28, -120.04f);
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(2, records));
    auto *t = s.view<UnbalanceTrends>();
    // From the start the read-outs show record 0.
    for (int p = 0; p < 42; ++p)
        QCOMPARE(readOut(t->chart(), p), expectedReadOut(0, p));
    // The pick is made on plot 3 and read on plots 0, 18 and 22, so one picker has to drive the
    // other read-outs too.
    t->chart()->picker(3)->setSelectedPoint(1);
    QCOMPARE(readOut(t->chart(), 0), QStringList({"230.5000", "210.2500", "220.0000"}));
    QCOMPARE(readOut(t->chart(), 22)[2], QString("-120.0"));
    QCOMPARE(readOut(t->chart(), 18), QStringList({"0.0", "0.0", "0.0"}));
    // Writing a value must leave the cell's background as the form set it.
    QCOMPARE(t->chart()->table(0)->item(1, 1)->background().color(), QColor(235, 235, 235));
}

void TestUnbalanceTrends::keyPressMovesEveryPicker()
{
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(2, 50));
    auto *t = s.view<UnbalanceTrends>();
    applyAndClose(t->displayOptions(), allUnbalanceBoxes());
    TrendChart *chart = t->chart();
    // The canvas needs a real size for the click position to mean anything, so the window is
    // shown, the view maximised and the pending layout events are processed first.
    s.window()->show();
    t->parentWidget()->showMaximized();
    QApplication::processEvents();
    QWidget *canvas = chart->plot(0)->canvas();
    QVERIFY(canvas->isVisible() && canvas->width() > 100);
    // Two pixels from the left edge lies next to record 0, where the time axis begins; the two key
    // presses then lead to record 2.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(2, canvas->height() / 2));
    QVERIFY(chart->picker(0)->isSelectedPoint(0));
    QTest::keyClick(canvas, Qt::Key_Right);
    // Created after the first key press, so the counts cover the second press alone.
    ReplotCounters counters(chart);
    QTest::keyClick(canvas, Qt::Key_Right);
    QCOMPARE(counters.take(), QVector<int>(42, 1)); // one replot per plot for the press
    for (int p = 0; p < 42; ++p) {
        QVERIFY2(chart->picker(p)->isSelectedPoint(2), kPlots[p].name);
        QCOMPARE(readOut(chart, p), expectedReadOut(2, p));
    }
    QCOMPARE(chart->pickedIndex(), 2);
}

void TestUnbalanceTrends::pagingLeavesReadOuts()
{
    UnbalanceStore s;
    // 1250 records make pages of 600, 600 and 50.
    s.window()->openingFile(s.addFile(9, 1250));
    auto *t = s.view<UnbalanceTrends>();
    TrendChart *chart = t->chart();
    chart->picker(5)->setSelectedPoint(5);
    QCOMPARE(readOut(chart, 20), expectedReadOut(5, 20));
    t->pageDown();
    QCOMPARE(t->currentPage(), 1);
    for (int p = 0; p < 42; ++p) // the page writes no read-out
        QCOMPARE(readOut(chart, p), expectedReadOut(5, p));
    // A pick counts within the page: point 6 on page 1 is record 600 + 6 = 606.
    chart->picker(5)->setSelectedPoint(6);
    QCOMPARE(readOut(chart, 20), expectedReadOut(606, 20));
    t->pageDown();
    QCOMPARE(int(chart->curve(0, 0)->dataSize()), 50);
    // Record 606 still stands in the read-out although the page now drawn holds records 1200 to
    // 1249.
    QCOMPARE(readOut(chart, 0), expectedReadOut(606, 0));
    t->pageDown(); // a short page is the last one
    QCOMPARE(t->currentPage(), 2);
    t->pageUp();
    QCOMPARE(t->currentPage(), 1);
    t->firstPage();
    QCOMPARE(readOut(chart, 13), expectedReadOut(606, 13));
}

void TestUnbalanceTrends::drawAllData()
{
    UnbalanceStore s;
    // 1500 records make pages of 600, 600 and 300; paging to the middle one first shows that
    // drawing everything does not reset the page.
    s.window()->openingFile(s.addFile(7, 1500));
    auto *t = s.view<UnbalanceTrends>();
    t->pageDown();
    t->drawAllData();
    QCOMPARE(t->currentPage(), 1);
    // Only the drawn values are kept: the view's records stay its page.
    QCOMPARE(t->pageRecords().size(), 600);
    QCOMPARE(int(t->chart()->curve(3, 1)->dataSize()), 1500);
    QCOMPARE(t->chart()->curve(3, 1)->sample(1499).y(), value(1499, 1, kPlots[3]));
    // The time axis must be stretched to the last record of the file, not left at the end of page
    // 1.
    QCOMPARE(t->chart()->plot(3)->axisScaleDiv(QwtPlot::xBottom).upperBound(), timeX(1499));
    QCOMPARE(s.prompts.texts().last(), QString("已经将所有数据绘制到趋势图中"));
    // With all records drawn, the point index is the record number itself, with no page offset.
    t->chart()->picker(0)->setSelectedPoint(1400);
    QCOMPARE(readOut(t->chart(), 3), expectedReadOut(1400, 3));
    t->pageDown(); // counts from the page kept
    QCOMPARE(t->currentPage(), 2);
    QCOMPARE(t->pageRecords().size(), 300);
}

void TestUnbalanceTrends::optionsHideCurvesAndPlots()
{
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(0, 10));
    auto *t = s.view<UnbalanceTrends>();
    const TrendChart *chart = t->chart();
    // Only Max: every shown plot shows its Max curve, the others hold the page.
    QSet<QString> on = allUnbalanceBoxes();
    on.remove("checkBoxAvg");
    on.remove("checkBoxMin");
    applyAndClose(t->displayOptions(), on);
    // The same 38 as with every box ticked: dropping statistics hides curves and leaves the plots
    // in place.
    QCOMPARE(shownCount(t), 38);
    for (int p : {0, 12, 41}) {
        QVERIFY(chart->curve(p, 0)->isVisible() && !chart->curve(p, 1)->isVisible() &&
                !chart->curve(p, 2)->isVisible());
        QCOMPARE(int(chart->curve(p, 2)->dataSize()), 10);
    }
    // No phase: the plots of no phase stay as their boxes say.
    on = allUnbalanceBoxes();
    for (const char *b : kPhaseBoxes)
        on.remove(b);
    applyAndClose(t->displayOptions(), on);
    // Hz and Cos, the two totals, and the ten sequence plots, 14 in all.
    QCOMPARE(shownCount(t), 2 + 2 + 10);
    // N in family 4 shows nothing more; no statistic changes nothing.
    on = {"checkBoxPhaseN", "checkBoxU", "checkBoxHz", "checkBoxAvg"};
    applyAndClose(t->displayOptions(), on);
    // Just Hz remains: checkBoxU also needs a phase, and the one ticked, N, does not exist in this
    // family.
    QCOMPARE(shownCount(t), 1);
    QVERIFY(chart->plot(4)->isVisibleTo(t));
    on.remove("checkBoxAvg");
    on.insert("checkBoxCos");
    applyAndClose(t->displayOptions(), on);
    // Without a statistic the whole change is dropped, so the newly ticked Cos plot stays hidden
    // and the Avg curve of Hz from the previous choice stays visible.
    QVERIFY(!chart->plot(5)->isVisibleTo(t));
    QVERIFY(chart->curve(4, 1)->isVisible());
}

// With no statistic ticked the page stays: what is picked is what is drawn.
void TestUnbalanceTrends::noStatisticKeepsThePage()
{
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(2, 1300));
    auto *t = s.view<UnbalanceTrends>();
    QSet<QString> on = startUnbalanceBoxes();
    on.remove("checkBoxMax");
    on.remove("checkBoxAvg");
    on.remove("checkBoxMin");
    applyAndClose(t->displayOptions(), on);
    // With 1300 records there is a next page, so staying on page 0 is due to the missing
    // statistics and not to the end of the file.
    t->pageDown();
    QCOMPARE(t->currentPage(), 0);
    QCOMPARE(t->pageRecords().size(), 600);
    t->chart()->picker(0)->setSelectedPoint(7);
    QCOMPARE(readOut(t->chart(), 0), expectedReadOut(7, 0));
    QCOMPARE(t->chart()->curve(0, 0)->sample(7).y(), value(7, 0, kPlots[0]));
    // Ticking the statistics again makes paging work; the page number continues from 0, not from
    // the refused step.
    applyAndClose(t->displayOptions(), startUnbalanceBoxes());
    t->pageDown();
    QCOMPARE(t->currentPage(), 1);
    QCOMPARE(readOut(t->chart(), 0), expectedReadOut(7, 0)); // the page writes no read-out
    t->chart()->picker(0)->setSelectedPoint(8);
    QCOMPARE(readOut(t->chart(), 0), expectedReadOut(608, 0));
}

void TestUnbalanceTrends::mouseModesBeforeAndAfterTools()
{
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(2, 0));
    auto *t = s.view<UnbalanceTrends>();
    // On an empty file the plots have no tools yet, so each mode call has to cope with null
    // pointers.
    t->setZoomMode();
    t->setHandPointMode();
    t->setRegionalNarrowMode();
    QVERIFY(!t->chart()->tools(0).zoomer);
    t->pageDown(); // nothing to page to
    QCOMPARE(t->currentPage(), 0);
    // Before any pick the angle tables also read "0.0000"; their single decimal appears once a
    // record is read out.
    for (int p = 0; p < 42; ++p)
        QCOMPARE(readOut(t->chart(), p), QStringList({"0.0000", "0.0000", "0.0000"}));

    UnbalanceStore full;
    full.window()->openingFile(full.addFile(8, 5));
    auto *v = full.view<UnbalanceTrends>();
    // Plot 41 is the last one, so the tools must have been made for the whole chart. The reference
    // is used again after loadPage(), so the chart has to keep this object in place while it
    // reloads.
    PlotTools &tools = v->chart()->tools(41);
    QVERIFY(tools.zoomer && tools.panner && tools.picker && tools.magnifier);
    // Dragging stays off until the hand mode is chosen.
    QVERIFY(!tools.panner->isEnabled());
    v->setHandPointMode();
    QVERIFY(tools.panner->isEnabled() && !tools.zoomer->isEnabled());
    v->loadPage(); // paging keeps the mode
    QVERIFY(tools.panner->isEnabled());
    v->setMouseArrowMode();
    QVERIFY(!tools.panner->isEnabled());
}

void TestUnbalanceTrends::noDataWithoutSettingsOrFamily_data()
{
    addUnusableSettingsRows();
}

void TestUnbalanceTrends::noDataWithoutSettingsOrFamily()
{
    QFETCH(int, code);
    QFETCH(int, setBytes);
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(code, 20, setBytes));
    auto *t = s.view<UnbalanceTrends>();
    QCOMPARE(t->windowTitle(), QString("不平衡趋势图"));
    // The records are loaded all the same; what is missing is the wiring that says which curves to
    // draw.
    QCOMPARE(t->pageRecords().size(), 20);
    for (int p = 0; p < 42; ++p)
        QCOMPARE(int(t->chart()->curve(p, 0)->dataSize()), 0);
    QVERIFY(t->chart()->tools(0).zoomer); // the modes work on the empty plots
}

void TestUnbalanceTrends::taskAndSiblings()
{
    UnbalanceStore task;
    task.window()->openingTaskMeasureFile(12, task.addTask(9, 4));
    QVERIFY(task.view<UnbalanceTrends>()->isFromTask());
    QCOMPARE(task.view<UnbalanceTrends>()->pageRecords().size(), 4);
    UnbalanceStore task4;
    // The third argument false gives a task from which the view gets no records, though 4 were
    // asked for.
    task4.window()->openingTaskMeasureFile(12, task4.addTask(9, 4, false));
    QCOMPARE(task4.view<UnbalanceTrends>()->pageRecords().size(), 0);

    // Views 0 and 2 of the same file are both the list.
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(9, 4));
    auto *t = s.view<UnbalanceTrends>();
    QMdiArea *area = s.window()->findChild<QMdiArea *>();
    for (auto request : {&UnbalanceTrends::showTableView, &UnbalanceTrends::showPhaseVoltage}) {
        // Counted afresh in each round, because each request must open a window of its own and not
        // reuse the one from the round before.
        const int before = area->subWindowList().size();
        (t->*request)();
        QCOMPARE(area->subWindowList().size(), before + 1);
        // subWindowList() returns windows in creation order by default, so the last one is the
        // list just opened.
        auto *list = qobject_cast<UnbalanceTable *>(area->subWindowList().last()->widget());
        QVERIFY(list && !list->isFromTask());
        // Three rows for each of the 4 records.
        QCOMPARE(list->tableModel()->rowCount(), 12);
    }
}

void TestUnbalanceTrends::pictureReportPiece()
{
    UnbalanceStore s;
    s.window()->openingFile(s.addFile(9, 2));
    auto *t = s.view<UnbalanceTrends>();
    // The count is static and shared by the views in this process, so the test works relative to
    // it. The pieces added next are numbered n and n + 1.
    const int n = SubWindow::reportElementCount();
    t->addToPicReport();
    t->addToPicReport();
    QCOMPARE(SubWindow::reportElementCount(), n + 2);
    PicReportElement piece;
    // The second piece is the one read back, which shows that adding twice writes two files and
    // does not overwrite the first.
    QVERIFY(loadReportPiece(QString("reportElement%1").arg(n + 1), piece));
    QCOMPARE(piece.texts, QStringList({"不平衡趋势图", "接线方式: " + wiringModeName(9)}));
    QVERIFY(!piece.pixmap.isNull());
    // The pieces are real files below the working directory and would otherwise outlive the test.
    QFile::remove(QString("report_temp/reportElement%1.dat").arg(n));
    QFile::remove(QString("report_temp/reportElement%1.dat").arg(n + 1));
}

void TestUnbalanceTrends::englishTexts()
{
    UnbalanceStore s;
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("://english.qm")));
    // Installed before the file is opened, so the view takes its texts from the English
    // translation while it is being built.
    QCoreApplication::installTranslator(&english);
    s.window()->openingFile(s.addFile(2, 3));
    auto *t = s.view<UnbalanceTrends>();
    QCOMPARE(t->windowTitle(), QString("Unbalance Trends"));
    QCOMPARE(t->findChild<QTableWidget *>("tableWidgetUbFund")->item(0, 0)->text(), QString("B V-Fand (V)"));
    QCOMPARE(t->findChild<QTableWidget *>("tableWidgetUPosMag")->item(0, 0)->text(),
             QString("V-Positive (V)"));
    QCOMPARE(t->findChild<QTableWidget *>("tableWidgetUnbalnNegPst")->item(0, 0)->text(),
             QString("εV-Negative (%)"));
    QCOMPARE(t->findChild<QwtPlot *>("qwtPlotUnbalnNegPst")->axisTitle(QwtPlot::yLeft).text(),
             QString("V negative unbalance"));
    QCOMPARE(t->findChild<QwtPlot *>("qwtPlotUaRms")->axisTitle(QwtPlot::yLeft).text(), QString("Ua (V)"));
    QCOMPARE(t->findChild<QwtPlot *>("qwtPlotInFund")->axisTitle(QwtPlot::yLeft).text(),
             QString("In Base wave(A)"));
    const int n = SubWindow::reportElementCount();
    t->addToPicReport();
    PicReportElement piece;
    QVERIFY(loadReportPiece(QString("reportElement%1").arg(n), piece));
    QCOMPARE(piece.texts.first(), QString("Unbalance Trends"));
    QCOMPARE(piece.texts.last(), "Wiring:" + wiringModeName(2));
    QFile::remove(QString("report_temp/reportElement%1.dat").arg(n));
    // Puts the source texts back for whatever runs later in this process.
    QCoreApplication::removeTranslator(&english);
}

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestUnbalanceTrends)
#include "tst_unbalancetrends.moc"
