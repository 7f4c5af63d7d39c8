// The power and energy trend chart inside a real main window on fixture
// stores: the form, plots and curves per wiring family with their samples,
// the read-outs after picks and page changes, the options dialog's boxes,
// drawing all data, titles per voltage ratio and language.
#include "framework/picreportelement.h"
#include "framework/plot/canvaspicker.h"
#include "framework/plot/plottools.h"
#include "framework/plot/trendseries.h"
#include "framework/settings.h"
#include "store/records.h"
#include "tests/views/common/replotcounters.h"
#include "tests/views/power/powerfixture.h"
#include "views/common/trendchart.h"
#include "views/power/powerdisplayoptionsdialogs.h"
#include "views/power/powerenergytable.h"
#include "views/power/powerenergytrends.h"

#include "framework/plot/picker.h"
#include "framework/plot/zoomer.h"
#include "views/common/listtablemodel.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QMdiArea>
#include <QScrollArea>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_div.h>

namespace {
// The 39 plots top to bottom: stem, slot of the quantity in a block, phase
// ('a', 'b', 'c'; 't' the total, 'u' the unbalance power), label.
struct Plot
{
    const char *stem;
    int slot;
    char phase;
    const char *label;
};
const Plot kPlots[39] = {
    {"UaRms", 0, 'a', "A Vrms(V)"},         {"UbRms", 2, 'b', "B Vrms(V)"},
    {"UcRms", 4, 'c', "C Vrms(V)"},         {"IaRms", 1, 'a', "A Arms(A)"},
    {"IbRms", 3, 'b', "B Arms(A)"},         {"IcRms", 5, 'c', "C Arms(A)"},
    {"Pa", 8, 'a', "A 有功功率(W)"},        {"Pb", 9, 'b', "B 有功功率(W)"},
    {"Pc", 10, 'c', "C 有功功率(W)"},       {"Ptot", 11, 't', "总 有功功率(W)"},
    {"Sa", 16, 'a', "A 视在功率(VA)"},      {"Sb", 17, 'b', "B 视在功率(VA)"},
    {"Sc", 18, 'c', "C 视在功率(VA)"},      {"Stot", 19, 't', "总 视在功率(VA)"},
    {"Qa", 12, 'a', "A 无功功率(Var)"},     {"Qb", 13, 'b', "B 无功功率(Var)"},
    {"Qc", 14, 'c', "C 无功功率(Var)"},     {"Qtot", 15, 't', "总 无功功率(Var)"},
    {"PaPF", 28, 'a', "A 功率因数"},        {"PbPF", 29, 'b', "B 功率因数"},
    {"PcPF", 30, 'c', "C 功率因数"},        {"PtotPF", 31, 't', "总 功率因数"},
    {"Pa1", 20, 'a', "A 基波有功功率(W)"},  {"Pb1", 21, 'b', "B 基波有功功率(W)"},
    {"Pc1", 22, 'c', "C 基波有功功率(W)"},  {"Ptot1", 23, 't', "总 基波有功功率(W)"},
    {"Sa1", 24, 'a', "A 基波视在功率(VA)"}, {"Sb1", 25, 'b', "B 基波视在功率(VA)"},
    {"Sc1", 26, 'c', "C 基波视在功率(VA)"}, {"Stot1", 27, 't', "总 基波视在功率(VA)"},
    {"ADPF", 32, 'a', "A 位移功率因数"},    {"BDPF", 33, 'b', "B 位移功率因数"},
    {"CDPF", 34, 'c', "C 位移功率因数"},    {"TOTDPF", 35, 't', "总 位移功率因数"},
    {"Sah", 36, 'a', "A 谐波功率(VA)"},     {"Sbh", 37, 'b', "B 谐波功率(VA)"},
    {"Sch", 38, 'c', "C 谐波功率(VA)"},     {"Stoth", 39, 't', "总 谐波功率(VA)"},
    {"Sunb", 40, 'u', "不平衡功率(VA)"},
};

// Whether a family (by one of its wiring codes) has the plot's quantity.
bool served(int code, const Plot &p)
{
    if (code == 8 || code == 7)
        return p.phase == 'a' || p.phase == 'u';
    if (code == 9)
        return p.phase != 'c';
    return code >= 0 && code <= 6;
}

QString v4(double v)
{
    return QString::number(v, 'f', 4);
}
double timeX(int record)
{
    return double(fixtureTime(record).toMSecsSinceEpoch());
}

// Max, Min, Avg of a read-out table.
QStringList readOut(const TrendChart *chart, int plot)
{
    QTableWidget *t = chart->table(plot);
    return {t->item(1, 1)->text(), t->item(2, 1)->text(), t->item(3, 1)->text()};
}
QStringList expectedReadOut(int record, int plot)
{
    const int slot = kPlots[plot].slot;
    return {v4(powerFixtureValue(record, 0, slot)), v4(powerFixtureValue(record, 2, slot)),
            v4(powerFixtureValue(record, 1, slot))};
}
const QStringList kPlaceholders = {"0.0000", "0.0000", "0.0000"};

void closeOptions(PowerEnergyTrends *t)
{
    t->displayOptions()->show();
    t->displayOptions()->close(); // every closing reloads the page
}

// Shows the chart maximized in its main window; the canvas of plot `plot`.
QWidget *showChart(PowerStore &s, PowerEnergyTrends *t, int plot)
{
    s.window()->show();
    t->parentWidget()->showMaximized();
    QApplication::processEvents();
    return t->chart()->plot(plot)->canvas();
}
} // namespace

class TestPowerEnergyTrends : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void plotsAndCurvesOfEachFamily_data();
    void plotsAndCurvesOfEachFamily();
    void timeAxisFromFirstToLastRecord();
    void keyPressFillsEveryReadOut();
    void pagingLeavesReadOuts();
    void optionsBoxesAgainstVisibleCurves();
    void noStatisticLeavesThePlotsAsTheyWere();
    void untickedStatisticKeepsItsLastSamples_data();
    void untickedStatisticKeepsItsLastSamples();
    void drawAllDataOnALargerFile();
    void drawAllDataAtTheReadLimit();
    void drawAllDataWhenTheReadFails();
    void voltageRatioTitles();
    void englishTexts();
    void emptyFileAndMouseModes();
    void noDataWithoutSettingsOrFamily_data();
    void noDataWithoutSettingsOrFamily();
    void pictureReportPiece();
    void taskMeasurementAndSiblings();
    void bareForm();
};

void TestPowerEnergyTrends::formAsBuilt()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(2, 0));
    auto *t = s.view<PowerEnergyTrends>();
    QCOMPARE(t->objectName(), QString("PowerEnergyTrends"));
    QCOMPARE(t->windowTitle(), QString("功率能量趋势图"));
    QVERIFY(t->isDrawAllDataPossible() && !t->isExcelExportable());
    auto *contents = t->findChild<QWidget *>("scrollAreaWidgetContents");
    QVERIFY(contents && t->findChild<QScrollArea *>("scrollArea")->widget() == contents);
    auto *grid = t->findChild<QGridLayout *>("gridLayout_3");
    QVERIFY(grid && grid->parentWidget() == t->findChild<QWidget *>("widget"));
    // The 39 rows and no other cell.
    QCOMPARE(grid->rowCount(), 39);
    QCOMPARE(grid->count(), 78);
    for (int r = 0; r < 39; ++r) {
        const QString stem = kPlots[r].stem;
        QCOMPARE(grid->itemAtPosition(r, 0)->widget()->objectName(), "qwtPlot" + stem);
        auto *table = qobject_cast<QTableWidget *>(grid->itemAtPosition(r, 1)->widget());
        QVERIFY(table);
        QCOMPARE(table->objectName(), "tableWidget" + stem);
        QCOMPARE(table->item(0, 0)->text(), QString::fromUtf8(kPlots[r].label));
        QCOMPARE(table->item(0, 1)->text(), QString());
        QCOMPARE(
            QStringList({table->item(1, 0)->text(), table->item(2, 0)->text(), table->item(3, 0)->text()}),
            QStringList({"Max", "Min", "Avg"}));
        QCOMPARE(readOut(t->chart(), r), kPlaceholders); // an empty file keeps them
        QCOMPARE(table->minimumSize(), QSize(200, 147));
        QCOMPARE(table->maximumSize(), QSize(200, 147));
        QCOMPARE(table->columnSpan(0, 0), 2);
        QCOMPARE(t->chart()->plot(r)->maximumHeight(), 150);
        // The read-out slot of every quantity, by name.
        const QByteArray slot = "selectedPoint" + stem.toLatin1() + "_slot(int)";
        QVERIFY2(t->metaObject()->indexOfSlot(slot) >= 0, slot.constData());
    }
}

void TestPowerEnergyTrends::plotsAndCurvesOfEachFamily_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("2") << 2;
    QTest::newRow("4") << 1;
    QTest::newRow("8") << 8;
    QTest::newRow("7") << 7;
    QTest::newRow("9") << 9;
}

// The plots of quantities the family has, each with its read-out table and
// three curves of the page; the other plots hidden, their read-out tables
// shown with record 0 of the first page, which no pick changes.
void TestPowerEnergyTrends::plotsAndCurvesOfEachFamily()
{
    QFETCH(int, code);
    PowerStore s;
    s.window()->openingFile(s.addFile(code, 700));
    auto *t = s.view<PowerEnergyTrends>();
    TrendChart *chart = t->chart();
    chart->picker(0)->setSelectedPoint(5);
    int shown = 0;
    for (int p = 0; p < 39; ++p) {
        const bool present = served(code, kPlots[p]);
        shown += present;
        QCOMPARE(chart->plot(p)->isVisibleTo(t), present);
        QVERIFY(chart->table(p)->isVisibleTo(t));
        if (!present) {
            QCOMPARE(int(chart->curve(p, 0)->dataSize()), 0);
            QCOMPARE(readOut(chart, p), expectedReadOut(0, p));
            continue;
        }
        QCOMPARE(readOut(chart, p), expectedReadOut(5, p)); // the pick's record
        static const QMap<char, Qt::GlobalColor> colours = {
            {'a', Qt::yellow}, {'b', Qt::green}, {'c', Qt::red}, {'t', Qt::white}, {'u', Qt::white}};
        for (int stat = 0; stat < 3; ++stat) {
            const QwtPlotCurve *c = chart->curve(p, stat);
            QVERIFY(c->isVisible());
            QCOMPARE(c->pen().color().rgb(), QColor(colours[kPlots[p].phase]).rgb());
            QCOMPARE(int(c->dataSize()), 600);
            QCOMPARE(c->sample(0).x(), timeX(0));
            QCOMPARE(c->sample(599).x(), timeX(599));
            QCOMPARE(c->sample(599).y(), powerFixtureValue(599, stat, kPlots[p].slot));
        }
    }
    QCOMPARE(shown, code == 8 || code == 7 ? 11 : code == 9 ? 29 : 39);
}

void TestPowerEnergyTrends::timeAxisFromFirstToLastRecord()
{
    // Records out of time order: the axis runs from the first to the last.
    QByteArray bytes = powerRecords(3);
    ByteWriter first(8);
    writeRecordTime(first, 0, fixtureTime(100));
    bytes.replace(800, 8, first.bytes());
    PowerStore s;
    s.window()->openingFile(s.addFile(2, bytes));
    const QwtScaleDiv axis = s.view<PowerEnergyTrends>()->chart()->plot(38)->axisScaleDiv(QwtPlot::xBottom);
    const QList<double> ticks = axis.ticks(QwtScaleDiv::MajorTick);
    QCOMPARE(ticks.first(), timeX(100));
    QCOMPARE(ticks.last(), timeX(2));

    // One record: both ticks at its time.
    PowerStore one;
    one.window()->openingFile(one.addFile(9, 1));
    const QList<double> single = one.view<PowerEnergyTrends>()
                                     ->chart()
                                     ->plot(0)
                                     ->axisScaleDiv(QwtPlot::xBottom)
                                     .ticks(QwtScaleDiv::MajorTick);
    QCOMPARE(single, QList<double>({timeX(0), timeX(0)}));
}

void TestPowerEnergyTrends::keyPressFillsEveryReadOut()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(2, 50));
    auto *t = s.view<PowerEnergyTrends>();
    TrendChart *chart = t->chart();
    QWidget *canvas = showChart(s, t, 0);
    QVERIFY(canvas->isVisible() && canvas->width() > 100);
    // A press near the first sample picks it, a key press moves on by one.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(2, canvas->height() / 2));
    QVERIFY(chart->picker(0)->isSelectedPoint(0));
    QTest::keyClick(canvas, Qt::Key_Right);
    ReplotCounters counters(chart);
    QTest::keyClick(canvas, Qt::Key_Right);
    QCOMPARE(counters.take(), QVector<int>(39, 1)); // one replot per plot
    for (int p = 0; p < 39; ++p) {
        QVERIFY2(chart->picker(p)->isSelectedPoint(2), kPlots[p].stem);
        QCOMPARE(readOut(chart, p), expectedReadOut(2, p));
    }
    // The same point again moves nothing and redraws nothing.
    chart->picker(20)->setSelectedPoint(2);
    QCOMPARE(counters.take(), QVector<int>(39, 0));
}

// A page change writes no read-out and leaves the picks where they are;
// the next pick reads the new page.
void TestPowerEnergyTrends::pagingLeavesReadOuts()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(9, 1250));
    auto *t = s.view<PowerEnergyTrends>();
    TrendChart *chart = t->chart();
    chart->picker(38)->setSelectedPoint(17);
    QCOMPARE(readOut(chart, 6), expectedReadOut(17, 6));
    t->pageDown();
    QCOMPARE(t->currentPage(), 1);
    for (int p = 0; p < 39; ++p) {
        if (!served(9, kPlots[p]))
            continue;
        QCOMPARE(readOut(chart, p), expectedReadOut(17, p));
        QVERIFY(chart->picker(p)->isSelectedPoint(17));
    }
    chart->picker(38)->setSelectedPoint(18);
    QCOMPARE(readOut(chart, 6), expectedReadOut(618, 6));
    t->pageDown(); // the short last page
    QCOMPARE(int(chart->curve(0, 0)->dataSize()), 50);
    QCOMPARE(readOut(chart, 0), expectedReadOut(618, 0));
    t->pageDown();
    QCOMPARE(t->currentPage(), 2);
    t->firstPage();
    QCOMPARE(readOut(chart, 13), expectedReadOut(618, 13));
    t->pageUp(); // on page 0: nothing
    QCOMPARE(t->currentPage(), 0);
}

// The dialog's 42 boxes: each quantity box shows or hides its plot with its
// table, the statistic boxes the curves.
void TestPowerEnergyTrends::optionsBoxesAgainstVisibleCurves()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(2, 10));
    auto *t = s.view<PowerEnergyTrends>();
    PowerEnergyTrendsDisplayOptionsDialog *d = t->displayOptions();
    QCOMPARE(d->objectName(), QString("PowerEnergyTrendsDisplayOptionsDialog"));
    QCOMPARE(d->windowTitle(), QString("显示选择"));
    QVERIFY(d->isModal());
    const QList<QCheckBox *> boxes = d->findChildren<QCheckBox *>();
    QCOMPARE(boxes.size(), 42);
    for (QCheckBox *b : boxes)
        QVERIFY(b->isChecked());
    QVERIFY(d->isUaRmsChecked() && d->isSunbChecked() && d->isMaxChecked() && d->isAvgChecked());
    const TrendChart *chart = t->chart();
    for (int p = 0; p < 39; ++p) {
        d->box(kPlots[p].stem)->setChecked(false);
        closeOptions(t);
        for (int q = 0; q < 39; ++q) {
            QCOMPARE(chart->plot(q)->isVisibleTo(t), q != p);
            QCOMPARE(chart->table(q)->isVisibleTo(t), q != p);
        }
        // A hidden plot still gets its samples.
        QCOMPARE(int(chart->curve(p, 1)->dataSize()), 10);
        d->box(kPlots[p].stem)->setChecked(true);
    }
    d->box("Max")->setChecked(false);
    d->box("Min")->setChecked(false);
    QTest::keyClick(d, Qt::Key_Escape); // a closing by Escape reloads too
    closeOptions(t);
    for (int p = 0; p < 39; ++p) {
        QVERIFY(chart->plot(p)->isVisibleTo(t));
        QVERIFY(!chart->curve(p, 0)->isVisible() && chart->curve(p, 1)->isVisible() &&
                !chart->curve(p, 2)->isVisible());
    }
    QCOMPARE(d->box("UaRms")->text(), QString("A 电压有效值"));
    QCOMPARE(d->box("Stoth")->text(), QString("总 谐波功率"));
    QVERIFY(d->box("UcRms")->styleSheet().contains("rgba(255, 0, 0, 255)"));
    QVERIFY(d->box("Stot")->styleSheet().isEmpty() && d->box("Max")->styleSheet().isEmpty());
}

// With Max, Avg and Min unticked a load draws nothing: the plots, their
// boxes and curves stay as they were, also over a page change, and a pick
// reads the record its curve shows.
void TestPowerEnergyTrends::noStatisticLeavesThePlotsAsTheyWere()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(2, 1200));
    auto *t = s.view<PowerEnergyTrends>();
    PowerEnergyTrendsDisplayOptionsDialog *d = t->displayOptions();
    for (const char *stat : {"Max", "Avg", "Min"})
        d->box(stat)->setChecked(false);
    d->box("Pa")->setChecked(false);
    closeOptions(t);
    t->pageDown();
    const TrendChart *chart = t->chart();
    QVERIFY(chart->plot(6)->isVisibleTo(t)); // Pa: its box was unticked after the last draw
    for (int p = 0; p < 39; ++p)
        for (int stat = 0; stat < 3; ++stat)
            QVERIFY(chart->curve(p, stat)->isVisible());
    QCOMPARE(chart->curve(5, 0)->sample(0).x(), timeX(0));
    chart->picker(5)->setSelectedPoint(3);
    QCOMPARE(readOut(chart, 5), expectedReadOut(3, 5));
    QCOMPARE(readOut(chart, 30), expectedReadOut(3, 30));
}

void TestPowerEnergyTrends::untickedStatisticKeepsItsLastSamples_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("stat");
    QTest::addColumn<int>("curve");
    QTest::newRow("Max, family 2") << 2 << "Max" << 0;
    QTest::newRow("Avg, family 2") << 2 << "Avg" << 1;
    QTest::newRow("Min, family 8") << 8 << "Min" << 2;
}

// The curves of a statistic whose box is off are hidden and keep the
// samples they were given last, over a page change and a draw of every
// record; the other curves show the page.
void TestPowerEnergyTrends::untickedStatisticKeepsItsLastSamples()
{
    QFETCH(int, code);
    QFETCH(QString, stat);
    QFETCH(int, curve);
    PowerStore s;
    s.window()->openingFile(s.addFile(code, 1200));
    auto *t = s.view<PowerEnergyTrends>();
    t->displayOptions()->box(stat)->setChecked(false);
    closeOptions(t);
    t->pageDown();
    const TrendChart *chart = t->chart();
    const int other = (curve + 1) % 3;
    int served = 0;
    for (int p = 0; p < 39; ++p) {
        if (!chart->plot(p)->isVisibleTo(t))
            continue; // a quantity the family lacks
        ++served;
        const QwtPlotCurve *kept = chart->curve(p, curve);
        QVERIFY(!kept->isVisible());
        QCOMPARE(int(kept->dataSize()), 600);
        QCOMPARE(kept->sample(0).x(), timeX(0));
        QVERIFY(chart->curve(p, other)->isVisible());
        QCOMPARE(chart->curve(p, other)->sample(0).x(), timeX(600));
    }
    QCOMPARE(served, code == 2 ? 39 : 11);
    t->drawAllData();
    for (int p = 0; p < 39; ++p) {
        if (!chart->plot(p)->isVisibleTo(t))
            continue;
        QCOMPARE(int(chart->curve(p, curve)->dataSize()), 600);
        QCOMPARE(int(chart->curve(p, other)->dataSize()), 1200);
    }
}

void TestPowerEnergyTrends::drawAllDataOnALargerFile()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(7, 1500));
    auto *t = s.view<PowerEnergyTrends>();
    t->pageDown();
    TrendChart *chart = t->chart();
    chart->picker(0)->setSelectedPoint(4);
    t->drawAllData();
    QCOMPARE(s.prompts.texts().last(), QString("已经将所有数据绘制到趋势图中"));
    QCOMPARE(t->currentPage(), 1);
    // Only the drawn values are kept: the view's records stay its page.
    QCOMPARE(t->pageRecords().size(), 600);
    QCOMPARE(t->times().size(), 1500);
    QCOMPARE(int(chart->curve(0, 1)->dataSize()), 1500);
    QCOMPARE(int(chart->curve(38, 2)->dataSize()), 1500);
    QCOMPARE(int(chart->curve(1, 0)->dataSize()), 0); // phase B: not of family 7
    QCOMPARE(chart->plot(0)->axisScaleDiv(QwtPlot::xBottom).upperBound(), timeX(1499));
    QCOMPARE(readOut(chart, 38), expectedReadOut(604, 38)); // the draw writes no read-out
    chart->picker(3)->setSelectedPoint(1234);
    QCOMPARE(readOut(chart, 0), expectedReadOut(1234, 0));
    QCOMPARE(readOut(chart, 38), expectedReadOut(1234, 38));
    // Curves and read-outs share one copy of the drawn values.
    for (int stat = 0; stat < 3; ++stat) {
        const auto *series = dynamic_cast<const TrendSeries *>(chart->curve(38, stat)->data());
        QVERIFY(series);
        QCOMPARE(series->arrays().y, t->values(38, stat).constData());
        QCOMPARE(series->arrays().x, t->times().constData());
    }
    t->pageDown(); // counts from the page kept
    QCOMPARE(t->currentPage(), 2);
    QCOMPARE(int(chart->curve(0, 0)->dataSize()), 300);
    QCOMPARE(readOut(chart, 0), expectedReadOut(1234, 0)); // nor does the page
}

void TestPowerEnergyTrends::drawAllDataAtTheReadLimit()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(2, 1500));
    auto *t = s.view<PowerEnergyTrends>();
    t->setReadAllLimit(1000);
    t->drawAllData();
    QCOMPARE(t->times().size(), 1000);
    QCOMPARE(int(t->chart()->curve(9, 0)->dataSize()), 1000);
    QCOMPARE(t->chart()->curve(9, 0)->sample(999).y(), powerFixtureValue(999, 0, 11));
    QCOMPARE(s.prompts.texts().last(), QString("已将前 1000 条记录绘制到趋势图中(文件共 1500 条)"));
    QCOMPARE(t->currentPage(), 0);
}

// A read that fails draws nothing and says so; the page shown stays.
void TestPowerEnergyTrends::drawAllDataWhenTheReadFails()
{
    PowerStore s;
    const FILE_INFO file = s.addFile(2, 700);
    s.window()->openingFile(file);
    auto *t = s.view<PowerEnergyTrends>();
    QVERIFY(QFile::remove(dataPartPath(s.folder(), file, 0)));
    t->drawAllData();
    QCOMPARE(s.prompts.texts().last(), QString("文件\"fixture\"已无法读取(%1),它可能已被删除或移走。")
                                           .arg(QDir::toNativeSeparators(dataPartPath(s.folder(), file, 0))));
    QCOMPARE(int(t->chart()->curve(0, 0)->dataSize()), 600);
    QCOMPARE(t->times().size(), 600);
    t->chart()->picker(2)->setSelectedPoint(9);
    QCOMPARE(readOut(t->chart(), 2), expectedReadOut(9, 2));
}

void TestPowerEnergyTrends::voltageRatioTitles()
{
    const auto titles = [](float ratio) {
        PowerStore s;
        s.window()->openingFile(s.addFile(2, 3, ratio));
        const TrendChart *chart = s.view<PowerEnergyTrends>()->chart();
        QStringList t;
        for (int p = 0; p < 39; ++p)
            t << chart->plot(p)->axisTitle(QwtPlot::yLeft).text();
        t << chart->table(22)->item(0, 0)->text();
        return t;
    };
    const QStringList unity = titles(1.0f), kilo = titles(100.0f);
    QCOMPARE(titles(1.000001f), unity);
    QCOMPARE(unity.mid(0, 4), QStringList({"A Vrms(V)", "B Vrms(V)", "C Vrms(V)", "A Arms(A)"}));
    QCOMPARE(QStringList({unity[6], unity[10], unity[14], unity[26], unity[38]}),
             QStringList({"A 有功功率(W)", "A 视在功率(VA)", "A 无功功率(Var)", "A 基波视在功率(VA)",
                          "不平衡功率(VA)"}));
    QCOMPARE(QStringList({kilo[0], kilo[6], kilo[14], kilo[10], kilo[29]}),
             QStringList({"A Vrms(KV)", "A 有功功率(KW)", "A 无功功率(KVar)", "A 视在功率(KVA)",
                          "总 基波视在功率(KVA)"}));
    QCOMPARE(QStringList({kilo[3], kilo[18], kilo[34], kilo[38]}),
             QStringList({"A Arms(A)", "A 功率因数", "A 谐波功率(KVA)", "不平衡功率(KVA)"}));
    QCOMPARE(kilo.last(), QString("A 基波有功功率(KW)")); // the read-out names its plot's unit
}

void TestPowerEnergyTrends::englishTexts()
{
    PowerStore s; // the main window loads the program's resources
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("://english.qm")));
    QCoreApplication::installTranslator(&english);
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
    s.window()->openingFile(s.addFile(2, 3));
    auto *t = s.view<PowerEnergyTrends>();
    const TrendChart *chart = t->chart();
    QCOMPARE(t->windowTitle(), QString("Power & Energy Trends"));
    QCOMPARE(chart->table(0)->item(0, 0)->text(), QString("A Vrms(V)"));
    QCOMPARE(chart->table(29)->item(0, 0)->text(), QString("Tot VA fund"));
    QCOMPARE(chart->table(38)->item(0, 0)->text(), QString("Unbalance P(VA)"));
    QCOMPARE(chart->table(38)->item(1, 0)->text(), QString("Max"));
    QCOMPARE(chart->plot(3)->axisTitle(QwtPlot::yLeft).text(), QString("A Arms(A)"));
    QCOMPARE(chart->plot(6)->axisTitle(QwtPlot::yLeft).text(), QString("A W"));
    QCOMPARE(chart->plot(29)->axisTitle(QwtPlot::yLeft).text(), QString("Tot VA fund"));
    PowerEnergyTrendsDisplayOptionsDialog *d = t->displayOptions();
    QCOMPARE(d->windowTitle(), QString("Display Option"));
    QCOMPARE(d->box("UaRms")->text(), QString("A Voltage Rms"));
    QCOMPARE(d->box("IcRms")->text(), QString("C Current Rms"));
    QCOMPARE(d->box("Stot1")->text(), QString("Tot VA fund"));
    QCOMPARE(d->box("Sunb")->text(), QString("VA Unbalance"));

    PowerStore k;
    k.window()->openingFile(k.addFile(2, 3, 10.0f));
    const TrendChart *kilo = k.view<PowerEnergyTrends>()->chart();
    QCOMPARE(kilo->plot(9)->axisTitle(QwtPlot::yLeft).text(), QString("Total active power(KW)"));
    QCOMPARE(kilo->plot(14)->axisTitle(QwtPlot::yLeft).text(), QString("A reactive power(KVar)"));
    // The read-outs named as their plots' axes are named so behind a
    // transformer too.
    QCOMPARE(kilo->table(14)->item(0, 0)->text(), QString("A reactive power(KVar)"));
    QCOMPARE(kilo->table(29)->item(0, 0)->text(), QString("Tot VA fund(KVA)"));
    QCOMPARE(kilo->plot(25)->axisTitle(QwtPlot::yLeft).text(), QString("Total Fund active power(KW)"));
    QCOMPARE(kilo->plot(29)->axisTitle(QwtPlot::yLeft).text(), QString("Tot VA fund(KVA)"));
    QCOMPARE(kilo->plot(34)->axisTitle(QwtPlot::yLeft).text(), QString("A KVA har"));
    QCOMPARE(kilo->table(34)->item(0, 0)->text(), QString("A KVA har"));
}

// An empty first page: the plots stay empty beside the placeholders and get
// no mouse tools; a later page gives them their tools in picker mode.
void TestPowerEnergyTrends::emptyFileAndMouseModes()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(2, 0));
    auto *t = s.view<PowerEnergyTrends>();
    t->setZoomMode();
    t->setHandPointMode();
    QVERIFY(!t->chart()->tools(0).zoomer && !t->chart()->tools(38).panner);
    for (int p = 0; p < 39; ++p)
        QVERIFY(t->chart()->plot(p)->isVisibleTo(t));

    PowerStore full;
    full.window()->openingFile(full.addFile(8, 5));
    auto *v = full.view<PowerEnergyTrends>();
    PlotTools &tools = v->chart()->tools(1); // a hidden plot gets its tools too
    QVERIFY(tools.zoomer && tools.panner && tools.picker && tools.magnifier);
    QVERIFY(tools.picker->isEnabled() && !tools.panner->isEnabled());
    v->setHandPointMode();
    QVERIFY(tools.panner->isEnabled() && !tools.picker->isEnabled());
    closeOptions(v); // closing the dialog makes no second set of tools
    QVERIFY(tools.panner->isEnabled());
    QCOMPARE(v->chart()->plot(1)->canvas()->findChildren<QwtPlotPanner *>().size(), 1);
}

void TestPowerEnergyTrends::noDataWithoutSettingsOrFamily_data()
{
    addUnusableSettingsRows();
}

void TestPowerEnergyTrends::noDataWithoutSettingsOrFamily()
{
    QFETCH(int, code);
    QFETCH(int, setBytes);
    PowerStore s;
    s.window()->openingFile(s.addFile(code, 20, 1.0f, setBytes));
    auto *t = s.view<PowerEnergyTrends>();
    QCOMPARE(t->windowTitle(), QString("功率能量趋势图"));
    QCOMPARE(t->pageRecords().size(), 20);
    for (int p = 0; p < 39; ++p) {
        QCOMPARE(int(t->chart()->curve(p, 0)->dataSize()), 0);
        QCOMPARE(readOut(t->chart(), p), kPlaceholders);
    }
    // Draw-all is offered for every file; it draws no curve here.
    QVERIFY(t->isDrawAllDataPossible());
    t->drawAllData();
    QCOMPARE(s.prompts.texts().last(), QString("已经将所有数据绘制到趋势图中"));
    for (int p = 0; p < 39; ++p)
        QCOMPARE(int(t->chart()->curve(p, 0)->dataSize()), 0);
}

void TestPowerEnergyTrends::pictureReportPiece()
{
    PowerStore s;
    s.window()->openingFile(s.addFile(9, 2));
    auto *t = s.view<PowerEnergyTrends>();
    const int n = SubWindow::reportElementCount();
    t->addToPicReport();
    PicReportElement piece;
    QVERIFY(loadReportPiece(QString("reportElement%1").arg(n), piece));
    QCOMPARE(piece.texts, QStringList({"功率能量趋势图", "接线方式: " + wiringModeName(9)}));
    QCOMPARE(piece.pixmap.size(), t->chart()->container()->size()); // every row, scrolled out or not
    QFile::remove(QString("report_temp/reportElement%1.dat").arg(n));
}

void TestPowerEnergyTrends::taskMeasurementAndSiblings()
{
    PowerStore s;
    s.window()->openingTaskMeasureFile(11, s.addTask(2, 7));
    auto *t = s.view<PowerEnergyTrends>();
    QVERIFY(t && t->isFromTask());
    QCOMPARE(t->pageRecords().size(), 7);
    QCOMPARE(readOut(t->chart(), 9), expectedReadOut(0, 9));
    // The table view of the same task measurement.
    const int lists = s.window()->findChildren<PowerEnergyTable *>().size();
    t->showTableView();
    QCOMPARE(s.window()->findChildren<PowerEnergyTable *>().size(), lists + 1);
    QVERIFY(s.view<PowerEnergyTable>()->isFromTask());
    QCOMPARE(s.view<PowerEnergyTable>()->tableModel()->rowCount(), 28);
    // And the list asks for the chart.
    const int charts = s.window()->findChildren<PowerEnergyTrends *>().size();
    s.view<PowerEnergyTable>()->showTrends();
    QCOMPARE(s.window()->findChildren<PowerEnergyTrends *>().size(), charts + 1);
}

using ChartProbe = ConnectionProbe<PowerEnergyTrends>;

void TestPowerEnergyTrends::bareForm()
{
    PowerStore s;
    ChartProbe chart(s.window());
    QCOMPARE(chart.objectName(), QString("PowerEnergyTrends"));
    QCOMPARE(chart.size(), QSize(775, 517));
    QCOMPARE(chart.windowTitle(), QString("功率能量趋势图"));
    QCOMPARE(chart.findChildren<QwtPlot *>().size(), 39);
    QCOMPARE(chart.findChild<QWidget *>("scrollAreaWidgetContents")->height(), 6114);
    QVERIFY(!chart.displayOptions());
    QCOMPARE(chart.closingReceivers(), 1);
    QCOMPARE(chart.viewFileReceivers(), 0);
    chart.setZoomMode(); // no tools: nothing happens
    chart.showDisplayOptions();
    chart.loadPage();
    QVERIFY(!chart.chart()->tools(0).zoomer);
}

QTEST_MAIN(TestPowerEnergyTrends)
#include "tst_powerenergytrends.moc"
