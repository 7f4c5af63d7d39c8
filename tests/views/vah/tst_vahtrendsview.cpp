// The voltage, current and frequency trend chart inside a real main window:
// plots and curves per wiring family, the time axis, picking with the keys
// across all plots, read-outs after paging, drawing all data, mouse modes.
#include "framework/picreportelement.h"
#include "framework/plot/canvaspicker.h"
#include "framework/settings.h"
#include "store/records.h"
#include "tests/views/common/replotcounters.h"
#include "tests/views/vah/vahfixture.h"
#include "views/common/cachedtrendcurve.h"
#include "views/common/trendchart.h"
#include "views/vah/vahdisplayoptionsdialog.h"
#include "views/vah/vahtrendsview.h"

#include "framework/plot/zoomer.h"
#include <QCheckBox>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>
#include <cstring>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_item.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

namespace {
QString v4(double v)
{
    return QString::number(v, 'f', 4);
}

// Plot order: U rms, U pk, U CF (A, B, C, N each), Hz, I rms, I pk, I CF.
int plotPhase(int plot)
{
    return plot == 12 ? -1 : (plot < 12 ? plot % 4 : (plot - 13) % 4);
}
int plotField(int plot)
{
    static const int fields[7] = {0, 2, 3, -1, 1, 4, 5};
    return plot == 12 ? -1 : fields[plot < 12 ? plot / 4 : 4 + (plot - 13) / 4];
}

// Max, Min, Avg of a read-out table.
QStringList readOut(const TrendChart *chart, int plot)
{
    QTableWidget *t = chart->table(plot);
    return {t->item(1, 1)->text(), t->item(2, 1)->text(), t->item(3, 1)->text()};
}
QStringList expectedReadOut(int record, int plot, bool present = true)
{
    if (!present)
        return {"------", "------", "------"};
    const int p = plotPhase(plot) < 0 ? 0 : plotPhase(plot);
    return {v4(fixtureValue(record, 0, p, plotField(plot))), v4(fixtureValue(record, 2, p, plotField(plot))),
            v4(fixtureValue(record, 1, p, plotField(plot)))};
}

// The x of a record: its fixture time.
double timeX(int record)
{
    return double(fixtureTime(record).toMSecsSinceEpoch());
}
} // namespace

class TestVahTrendsView : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void plotsAndCurvesOfEachFamily_data();
    void plotsAndCurvesOfEachFamily();
    void timeAxisInNineSteps();
    void keyPressMovesEveryPicker();
    void pagingLeavesReadOuts();
    void drawAllData();
    void drawAllDataAtTheReadLimit_data();
    void drawAllDataAtTheReadLimit();
    void drawAllDataWhenTheReadFails();
    void pickReplotsEachPlotOnce();
    void pageReplotsEachPlotOnce();
    void pageLaysOutEachPlotOnce();
    void reducedCurvesRedrawTheSame();
    void optionsHideCurvesAndPlots();
    void voltageRatioTitles();
    void mouseModesBeforeAndAfterTools();
    void noDataWithoutSettingsOrFamily_data();
    void noDataWithoutSettingsOrFamily();
    void pictureReportPiece();
    void englishTexts();
    void chartWithoutFile();
    void timesInsideSummerTimeGap();
};

void TestVahTrendsView::formAsBuilt()
{
    VahStore s;
    s.window()->openingFile(s.addFile(2, 0));
    auto *t = s.view<VAHTrendsView>();
    QCOMPARE(t->objectName(), QString("VAHTrendsView"));
    QCOMPARE(t->windowTitle(), QString("VAH趋势图"));
    QVERIFY(t->isDrawAllDataPossible() && !t->isExcelExportable());
    QCOMPARE(t->findChildren<QwtPlot *>().size(), 25);
    auto *table = t->findChild<QTableWidget *>("tableWidgetUcCF");
    QVERIFY(table);
    QCOMPARE(table->item(0, 0)->text(), QString("C V CF"));
    QCOMPARE(table->item(2, 0)->text(), QString("Min"));
    QCOMPARE(table->item(3, 1)->text(), QString("0.0000"));
    QCOMPARE(table->minimumSize(), QSize(200, 147));
    QCOMPARE(table->columnSpan(0, 0), 2);
    QCOMPARE(t->findChild<QwtPlot *>("qwtPlotHz")->maximumHeight(), 150);
    QVERIFY(t->findChild<QWidget *>("scrollAreaWidgetContents_2"));
    // The 25 read-out slots, by name, in plot order.
    const char *const quantities[25] = {"UaRms", "UbRms", "UcRms", "UnRms", "UaPk", "UbPk", "UcPk",
                                        "UnPk",  "UaCF",  "UbCF",  "UcCF",  "UnCF", "Freq", "IaRms",
                                        "IbRms", "IcRms", "InRms", "IaPk",  "IbPk", "IcPk", "InPk",
                                        "IaCF",  "IbCF",  "IcCF",  "InCF"};
    for (const char *q : quantities) {
        const QByteArray slot = QByteArray("selectedPoint") + q + "_slot(int)";
        QVERIFY2(t->metaObject()->indexOfSlot(slot) >= 0, slot.constData());
    }
}

void TestVahTrendsView::plotsAndCurvesOfEachFamily_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QVector<int>>("phases");
    QTest::newRow("2") << 2 << QVector<int>{0, 1, 2, 3};
    QTest::newRow("4") << 4 << QVector<int>{0, 1, 2};
    QTest::newRow("8") << 8 << QVector<int>{0};
    QTest::newRow("7") << 7 << QVector<int>{0, 3};
    QTest::newRow("9") << 9 << QVector<int>{0, 1, 3};
}

void TestVahTrendsView::plotsAndCurvesOfEachFamily()
{
    QFETCH(int, code);
    QFETCH(QVector<int>, phases);
    VahStore s;
    s.window()->openingFile(s.addFile(code, 700));
    auto *t = s.view<VAHTrendsView>();
    const TrendChart *chart = t->chart();
    for (int p = 0; p < 25; ++p) {
        const bool present = plotPhase(p) < 0 || phases.contains(plotPhase(p));
        QCOMPARE(chart->plot(p)->isVisibleTo(t), present);
        QCOMPARE(chart->table(p)->isVisibleTo(t), present);
        // From construction every read-out shows record 0, "------" for absent phases.
        QCOMPARE(readOut(chart, p), expectedReadOut(0, p, present));
        if (!present)
            continue;
        // Phase colours: A yellow, B green, C red; N and the frequency white.
        static const Qt::GlobalColor colours[4] = {Qt::yellow, Qt::green, Qt::red, Qt::white};
        const QColor colour = colours[plotPhase(p) < 0 ? 3 : plotPhase(p)];
        for (int stat = 0; stat < 3; ++stat) {
            const QwtPlotCurve *c = chart->curve(p, stat);
            QVERIFY(c->isVisible());
            QCOMPARE(c->pen().color().rgb(), colour.rgb());
            QCOMPARE(int(c->dataSize()), 600);
            QCOMPARE(c->sample(599).y(), fixtureValue(599, stat, std::max(plotPhase(p), 0), plotField(p)));
            QCOMPARE(c->sample(0).x(), timeX(0));
        }
    }
}

void TestVahTrendsView::timeAxisInNineSteps()
{
    VahStore s;
    s.window()->openingFile(s.addFile(2, 100));
    const TrendChart *chart = s.view<VAHTrendsView>()->chart();
    const QList<double> ticks = chart->plot(12)->axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick);
    QCOMPARE(ticks.size(), 10);
    QCOMPARE(ticks.first(), timeX(0));
    QCOMPARE(ticks.last(), timeX(99));
    QVERIFY(qAbs(ticks[1] - ticks[0] - (timeX(99) - timeX(0)) / 9) < 1);

    // Two days of records: the labels still give the time of day alone.
    VahStore days;
    const QDateTime start(QDate(2024, 3, 5), QTime(0, 0));
    days.window()->openingFile(days.addFile(2, vahRecordsFrom(2, 49, start, 3600)));
    const QwtPlot *plot = days.view<VAHTrendsView>()->chart()->plot(12);
    const QList<double> hours = plot->axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick);
    QCOMPARE(hours.size(), 10);
    QCOMPARE(hours.last() - hours.first(), 2 * 86400e3);
    QStringList labels;
    for (double x : hours)
        labels << plot->axisScaleDraw(QwtPlot::xBottom)->label(x).text();
    QCOMPARE(labels, QStringList({"00:00:00", "05:20:00", "10:40:00", "16:00:00", "21:20:00", "02:40:00",
                                  "08:00:00", "13:20:00", "18:40:00", "00:00:00"}));
}

void TestVahTrendsView::keyPressMovesEveryPicker()
{
    VahStore s;
    s.window()->openingFile(s.addFile(9, 50));
    auto *t = s.view<VAHTrendsView>();
    TrendChart *chart = t->chart();
    s.window()->show();
    t->parentWidget()->showMaximized();
    QApplication::processEvents();
    QWidget *canvas = chart->plot(0)->canvas();
    QVERIFY(canvas->isVisible() && canvas->width() > 100);
    // A press near the first sample picks it, a key press moves on by one.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(2, canvas->height() / 2));
    QVERIFY(chart->picker(0)->isSelectedPoint(0));
    QTest::keyClick(canvas, Qt::Key_Right);
    ReplotCounters counters(chart);
    QTest::keyClick(canvas, Qt::Key_Right);
    // One replot per plot that shows the pick (the C plots of family 9 have no samples).
    const QVector<int> replots = counters.take();
    for (int p = 0; p < 25; ++p)
        QCOMPARE(replots[p], plotPhase(p) == 2 ? 0 : 1);
    for (int p = 0; p < 25; ++p) {
        const bool present = plotPhase(p) != 2;
        if (present)
            QVERIFY2(chart->picker(p)->isSelectedPoint(2), qPrintable(QString::number(p)));
        QCOMPARE(readOut(chart, p), expectedReadOut(2, p, present));
    }
    QCOMPARE(chart->pickedIndex(), 2);
}

void TestVahTrendsView::pagingLeavesReadOuts()
{
    VahStore s;
    s.window()->openingFile(s.addFile(2, 1250));
    auto *t = s.view<VAHTrendsView>();
    TrendChart *chart = t->chart();
    chart->picker(3)->setSelectedPoint(5);
    QCOMPARE(readOut(chart, 20), expectedReadOut(5, 20));
    t->pageDown();
    QCOMPARE(t->currentPage(), 1);
    for (int p = 0; p < 25; ++p) { // the page writes no read-out
        QCOMPARE(readOut(chart, p), expectedReadOut(5, p));
        QVERIFY(chart->picker(p)->isSelectedPoint(5));
    }
    chart->picker(3)->setSelectedPoint(6);
    QCOMPARE(readOut(chart, 20), expectedReadOut(606, 20));
    t->pageDown();
    QCOMPARE(int(chart->curve(0, 0)->dataSize()), 50);
    QCOMPARE(readOut(chart, 0), expectedReadOut(606, 0));
    t->pageDown(); // a short page is the last one
    QCOMPARE(t->currentPage(), 2);
    t->firstPage();
    QCOMPARE(readOut(chart, 13), expectedReadOut(606, 13));
    // A value cell holds its text, light grey and centring, nothing more,
    // whatever it held before the pick.
    QTableWidget *table = chart->table(0);
    table->item(1, 1)->setData(Qt::UserRole, "kept");
    table->item(2, 1)->setForeground(Qt::red);
    table->item(3, 1)->setFlags(Qt::ItemIsEnabled);
    chart->picker(3)->setSelectedPoint(7);
    QCOMPARE(readOut(chart, 0), expectedReadOut(7, 0));
    for (int r = 1; r <= 3; ++r) {
        const QTableWidgetItem *item = table->item(r, 1);
        QCOMPARE(table->model()->itemData(table->model()->index(r, 1)).keys(),
                 QList<int>({Qt::DisplayRole, Qt::TextAlignmentRole, Qt::BackgroundRole}));
        QCOMPARE(item->background(), QBrush(QColor(235, 235, 235)));
        QCOMPARE(item->textAlignment(), int(Qt::AlignCenter));
        QCOMPARE(item->flags(), QTableWidgetItem().flags());
    }
}

void TestVahTrendsView::drawAllData()
{
    VahStore s;
    s.window()->openingFile(s.addFile(7, 1500));
    auto *t = s.view<VAHTrendsView>();
    t->pageDown();
    t->drawAllData();
    QCOMPARE(t->currentPage(), 1);
    // Only the drawn values are kept: the view's records stay its page, and
    // a read-out reads its record again.
    QCOMPARE(t->pageRecords().size(), 600);
    QCOMPARE(int(t->chart()->curve(3, 1)->dataSize()), 1500);
    QCOMPARE(t->chart()->plot(3)->axisScaleDiv(QwtPlot::xBottom).upperBound(), timeX(1499));
    QCOMPARE(s.prompts.texts().last(), QString("已经将所有数据绘制到趋势图中"));
    t->chart()->picker(3)->setSelectedPoint(1234);
    QCOMPARE(readOut(t->chart(), 0), expectedReadOut(1234, 0));
    t->pageDown(); // counts from the page kept
    QCOMPARE(t->currentPage(), 2);
    QCOMPARE(t->pageRecords().size(), 300);
}

void TestVahTrendsView::drawAllDataAtTheReadLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QString>("said");
    QTest::newRow("stops at the limit") << 1000 << 1000 << "已将前 1000 条记录绘制到趋势图中(文件共 1500 条)";
    QTest::newRow("limit of the file's size") << 1500 << 1500 << "已经将所有数据绘制到趋势图中";
}

// Drawing all data says how many records it drew when it stopped at the limit.
void TestVahTrendsView::drawAllDataAtTheReadLimit()
{
    QFETCH(int, limit);
    QFETCH(int, drawn);
    QFETCH(QString, said);
    VahStore s;
    s.window()->openingFile(s.addFile(2, 1500));
    auto *t = s.view<VAHTrendsView>();
    t->setReadAllLimit(limit);
    t->drawAllData();
    QCOMPARE(t->pageRecords().size(), 600);
    QCOMPARE(int(t->chart()->curve(0, 0)->dataSize()), drawn);
    QCOMPARE(s.prompts.texts().last(), said);
    QCOMPARE(t->currentPage(), 0);
}

// A read that fails draws nothing and says so; the page shown stays.
void TestVahTrendsView::drawAllDataWhenTheReadFails()
{
    VahStore s;
    const FILE_INFO file = s.addFile(2, 700);
    s.window()->openingFile(file);
    auto *t = s.view<VAHTrendsView>();
    QVERIFY(QFile::remove(dataPartPath(s.folder(), file, 0)));
    t->drawAllData();
    QCOMPARE(s.prompts.texts().last(), QString("文件\"fixture\"已无法读取(%1),它可能已被删除或移走。")
                                           .arg(QDir::toNativeSeparators(dataPartPath(s.folder(), file, 0))));
    QCOMPARE(t->pageRecords().size(), 600);
    QCOMPARE(int(t->chart()->curve(0, 0)->dataSize()), 600);
    QCOMPARE(t->currentPage(), 0);
}

// A pick moves every picker and replots each plot once, not once per plot.
void TestVahTrendsView::pickReplotsEachPlotOnce()
{
    VahStore s;
    s.window()->openingFile(s.addFile(2, 50));
    auto *t = s.view<VAHTrendsView>();
    TrendChart *chart = t->chart();
    ReplotCounters counters(chart);
    chart->plot(7)->replot();
    QCOMPARE(counters.take().at(7), 1); // the counter sees a replot
    chart->picker(7)->setSelectedPoint(3);
    QCOMPARE(counters.take(), QVector<int>(25, 1));
    QCOMPARE(readOut(chart, 20), expectedReadOut(3, 20));
    // The same point again: every picker holds it, nothing is redrawn.
    chart->picker(7)->setSelectedPoint(3);
    QCOMPARE(counters.take(), QVector<int>(25, 0));
}

// A page replots each plot once; the options then hide every plot but one.
void TestVahTrendsView::pageReplotsEachPlotOnce()
{
    VahStore s;
    s.window()->openingFile(s.addFile(2, 1250));
    auto *t = s.view<VAHTrendsView>();
    TrendChart *chart = t->chart();
    s.window()->show();
    t->parentWidget()->showMaximized();
    QApplication::processEvents();
    ReplotCounters counters(chart);
    t->pageDown();
    QCOMPARE(t->currentPage(), 1);
    QCOMPARE(counters.take(), QVector<int>(25, 1));
    VAHDisplayOptionsDialog *d = t->displayOptions();
    for (QCheckBox *b : d->findChildren<QCheckBox *>())
        b->setChecked(b->objectName() == "checkBoxUaRms" || b->objectName() == "checkBoxAvg");
    d->show();
    d->close();
    QVERIFY(chart->plot(0)->isVisibleTo(t) && !chart->plot(1)->isVisibleTo(t));
}

// A page whose values need a wider left axis lays each plot out once, with
// its new scales (a plot out of sight when it is seen); each left axis is as
// wide as its own labels.
void TestVahTrendsView::pageLaysOutEachPlotOnce()
{
    VahStore s;
    QByteArray records = vahRecords(2, 1250);
    // Page 1 (records 600 to 1199): U rms of phase A in the hundred thousands.
    const int stride = fixtureStride(2);
    for (int i = 600; i < 1200; ++i) {
        for (int stat = 0; stat < 3; ++stat) {
            const float v = 250000.0f + float(i);
            std::memcpy(records.data() + i * 352 + stat * stride + 4, &v, sizeof v);
        }
    }
    s.window()->openingFile(s.addFile(2, records));
    auto *t = s.view<VAHTrendsView>();
    TrendChart *chart = t->chart();
    s.window()->show();
    t->parentWidget()->showMaximized();
    QApplication::processEvents();
    const QVector<CountingLayout *> layouts = countLayouts(chart);
    const int axisWidth = chart->plot(0)->axisWidget(QwtPlot::yLeft)->width();
    t->pageDown();
    QCOMPARE(t->currentPage(), 1);
    QVERIFY(chart->plot(0)->axisWidget(QwtPlot::yLeft)->width() > axisWidth);
    // The plots out of the scroll area's sight wait; a picture of them all
    // lays them out.
    int waiting = 0;
    for (int p = 0; p < chart->plotCount(); ++p) {
        waiting += chart->waitsForLayout(p);
        QVERIFY2(layouts[p]->passes == (chart->waitsForLayout(p) ? 0 : 1),
                 qPrintable(QString("plot %1: %2").arg(p).arg(layouts[p]->passes)));
    }
    QVERIFY(waiting > 0);
    chart->layOutWaitingPlots();
    for (int p = 0; p < chart->plotCount(); ++p) {
        if (chart->plot(p)->isHidden())
            continue;
        QVERIFY2(layouts[p]->passes == 1, qPrintable(QString("plot %1: %2").arg(p).arg(layouts[p]->passes)));
        QVERIFY2(chart->plot(p)->axisWidget(QwtPlot::yLeft)->scaleDraw()->minimumExtent() == 0,
                 qPrintable(QString::number(p)));
    }
    // Only the plot of the wide values needs the wide axis.
    QVERIFY(chart->plot(1)->axisWidget(QwtPlot::yLeft)->width() <
            chart->plot(0)->axisWidget(QwtPlot::yLeft)->width());
}

// Many samples: the curve keeps the picture of its reduced line and draws it
// again while nothing but a pick changes; new samples give a new picture.
void TestVahTrendsView::reducedCurvesRedrawTheSame()
{
    VahStore s;
    s.window()->openingFile(s.addFile(2, 2500));
    auto *t = s.view<VAHTrendsView>();
    t->drawAllData();
    QVERIFY(dynamic_cast<CachedTrendCurve *>(t->chart()->curve(0, 0)));
    QwtPlot *plot = t->chart()->plot(0);
    plot->resize(300, 150);
    plot->replot();
    plot->grab(); // settles the layout of the new size
    plot->replot();
    const QImage before = plot->grab().toImage();
    plot->replot();
    QCOMPARE(plot->grab().toImage(), before);
    t->firstPage(); // other samples: another picture
    plot->replot();
    QVERIFY(plot->grab().toImage() != before);
}

void TestVahTrendsView::optionsHideCurvesAndPlots()
{
    VahStore s;
    s.window()->openingFile(s.addFile(2, 10));
    auto *t = s.view<VAHTrendsView>();
    VAHDisplayOptionsDialog *d = t->displayOptions();
    for (QCheckBox *b : d->findChildren<QCheckBox *>())
        b->setChecked(false);
    d->findChild<QCheckBox *>("checkBoxUaRms")->setChecked(true);
    d->findChild<QCheckBox *>("checkBoxAvg")->setChecked(true);
    d->show();
    d->close();
    const TrendChart *chart = t->chart();
    QVERIFY(chart->plot(0)->isVisibleTo(t));
    for (int p = 1; p < 25; ++p)
        QVERIFY(!chart->plot(p)->isVisibleTo(t));
    QVERIFY(!chart->curve(0, 0)->isVisible() && chart->curve(0, 1)->isVisible() &&
            !chart->curve(0, 2)->isVisible());
    // No statistic: nothing changes.
    d->findChild<QCheckBox *>("checkBoxAvg")->setChecked(false);
    d->findChild<QCheckBox *>("checkBoxUbRms")->setChecked(true);
    d->show();
    d->close();
    QVERIFY(!chart->plot(1)->isVisibleTo(t));
}

void TestVahTrendsView::voltageRatioTitles()
{
    VahStore s;
    s.window()->openingFile(s.addFile(2, 3, 10.0f));
    const TrendChart *chart = s.view<VAHTrendsView>()->chart();
    QCOMPARE(chart->plot(0)->axisTitle(QwtPlot::yLeft).text(), QString("A Vrms(KV)"));
    QCOMPARE(chart->plot(3)->axisTitle(QwtPlot::yLeft).text(), QString("N Vrms(KV)"));
    QCOMPARE(chart->plot(4)->axisTitle(QwtPlot::yLeft).text(), QString("A V pk(KV)"));
    QCOMPARE(chart->plot(8)->axisTitle(QwtPlot::yLeft).text(), QString("A V CF")); // a ratio, no unit
    QCOMPARE(chart->table(0)->item(0, 0)->text(), QString("A Vrms(KV)"));
    QCOMPARE(chart->table(4)->item(0, 0)->text(), QString("A V pk(KV)")); // as its plot
}

void TestVahTrendsView::mouseModesBeforeAndAfterTools()
{
    VahStore s;
    s.window()->openingFile(s.addFile(2, 0));
    auto *t = s.view<VAHTrendsView>();
    t->setZoomMode();
    t->setLocalZoomMode();
    QVERIFY(!t->chart()->tools(0).zoomer);

    VahStore full;
    full.window()->openingFile(full.addFile(2, 5));
    auto *v = full.view<VAHTrendsView>();
    PlotTools &tools = v->chart()->tools(24);
    QVERIFY(tools.zoomer && tools.panner && tools.picker && tools.magnifier);
    v->setHandPointMode();
    QVERIFY(tools.panner->isEnabled());
    QVERIFY(!tools.zoomer->isEnabled());
    v->setMouseArrowMode();
    QVERIFY(!tools.panner->isEnabled());
}

void TestVahTrendsView::noDataWithoutSettingsOrFamily_data()
{
    addUnusableSettingsRows();
}

void TestVahTrendsView::noDataWithoutSettingsOrFamily()
{
    QFETCH(int, code);
    QFETCH(int, setBytes);
    VahStore s;
    s.window()->openingFile(s.addFile(code, 20, 1.0f, setBytes));
    auto *t = s.view<VAHTrendsView>();
    QCOMPARE(t->windowTitle(), QString("VAH趋势图"));
    QCOMPARE(t->pageRecords().size(), 20);
    for (int p = 0; p < 25; ++p) {
        QCOMPARE(int(t->chart()->curve(p, 0)->dataSize()), 0);
        QCOMPARE(readOut(t->chart(), p), QStringList({"0.0000", "0.0000", "0.0000"}));
    }
}

void TestVahTrendsView::pictureReportPiece()
{
    VahStore s;
    s.window()->openingFile(s.addFile(8, 2));
    auto *t = s.view<VAHTrendsView>();
    const int n = SubWindow::reportElementCount();
    t->addToPicReport();
    PicReportElement piece;
    QVERIFY(loadReportPiece(QString("reportElement%1").arg(n), piece));
    QCOMPARE(piece.texts, QStringList({"VAH 趋势图", "接线方式: " + wiringModeName(8)}));
    QFile::remove(QString("report_temp/reportElement%1.dat").arg(n));
}

// With the English catalogue the views are built in English.
void TestVahTrendsView::englishTexts()
{
    VahStore s; // the main window loads the program's resources
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("://english.qm")));
    QCoreApplication::installTranslator(&english);
    s.window()->openingFile(s.addFile(2, 3));
    auto *t = s.view<VAHTrendsView>();
    QCOMPARE(t->windowTitle(), QString("VAH Trend"));
    QCOMPARE(t->chart()->table(0)->item(0, 0)->text(), QString("A Vrms(V)"));
    auto *options = t->displayOptions();
    QCOMPARE(options->windowTitle(), QString("Display Options"));
    QCOMPARE(options->findChild<QCheckBox *>("checkBoxIcCF")->text(), QString("C Current CF"));
    QCoreApplication::removeTranslator(&english);
}

using ChartProbe = ConnectionProbe<VAHTrendsView>;

// Built on the main window without a file: the form, and only the closing
// signal connected.
void TestVahTrendsView::chartWithoutFile()
{
    VahStore s;
    ChartProbe chart(s.window());
    QCOMPARE(chart.windowTitle(), QString("VAH趋势图"));
    QCOMPARE(chart.findChildren<QwtPlot *>().size(), 25);
    QVERIFY(!chart.displayOptions());
    QCOMPARE(chart.closingReceivers(), 1);
    QCOMPARE(chart.viewFileReceivers(), 0);
    chart.setZoomMode(); // no tools: nothing happens
    chart.showDisplayOptions();
    QVERIFY(!chart.chart()->tools(0).zoomer);
}

// Records from 02:00:00 on the day central European summer time starts, four
// seconds apart: every record has its place on the time axis, its local time
// or, inside the gap (under TZ=Europe/Berlin), its clock time at the offset
// before the jump.
void TestVahTrendsView::timesInsideSummerTimeGap()
{
    const QDateTime first(QDate(2018, 3, 25), QTime(2, 0), Qt::UTC);
    VahStore s;
    s.window()->openingFile(s.addFile(8, vahRecordsFrom(8, 1000, first, 4)));
    auto *t = s.view<VAHTrendsView>();
    QVERIFY(t);
    const QwtPlotCurve *c = t->chart()->curve(12, 1);
    QCOMPARE(int(c->dataSize()), 600);
    const int before = QDateTime(QDate(2018, 3, 24), QTime(2, 0), Qt::LocalTime).offsetFromUtc();
    for (int i = 0; i < 600; ++i) {
        const QDateTime wall = first.addSecs(4 * i);
        const QDateTime local(wall.date(), wall.time(), Qt::LocalTime);
        const qint64 x =
            local.isValid() ? local.toMSecsSinceEpoch() : wall.toMSecsSinceEpoch() - before * 1000LL;
        QCOMPARE(c->sample(size_t(i)).x(), double(x));
    }
}

QTEST_MAIN(TestVahTrendsView)
#include "tst_vahtrendsview.moc"
