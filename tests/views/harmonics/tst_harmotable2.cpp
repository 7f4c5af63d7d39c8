// The harmonic bar-graph browser inside a real main window: the form, the
// bars and value tables of a picked record for every wiring family (THD and
// DC included), percent of the fundamental or of the RMS, the y range of
// each plot from its seed and order bars, paging, mouse modes, options and pictures.
#include "framework/picreportelement.h"
#include "framework/plot/harmoxscaledraw.h"
#include "framework/plot/picker.h"
#include "framework/plot/zoomer.h"
#include "framework/settings.h"
#include "tests/views/harmonics/harmonicsfixture.h"
#include "views/harmonics/harmodisplayoptionsdialog.h"
#include "views/harmonics/harmotable.h"
#include "views/harmonics/harmotable2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_scale_div.h>
#include <qwt_slider.h>
#include <qwt_text_label.h>

namespace {
// Fixed notation with four decimals, so table checks compare text: a stored 100 has to read
// "100.0000", and a table that printed "100" would fail.
QString v4(double v)
{
    return QString::number(v, 'f', 4);
}

// Suffixes of the plot and table object names, in plot index order. Index i splits into quantity i
// / 3 (U, I, P) and statistic i % 3 (max, average, min), so 7 is "AvgP": quantity 2, statistic 1.
// The tests compute both numbers from the index, so the order of these names must not change.
const char *const kPlots[9] = {"MaxU", "AvgU", "MinU", "MaxI", "AvgI", "MinI", "MaxP", "AvgP", "MinP"};

// Values of one position on the x axis, one per phase drawn. Position 0 is the THD; with the
// orders starting at 0, position g holds order g - 1, which is why callers write 1 + order.
QVector<double> groupOf(QwtPlotMultiBarChart *chart, int g)
{
    return chart->sample(size_t(g)).set;
}

// One title per phase drawn, in bar order, so the list also tells which phase each value of a
// group belongs to.
QStringList titlesOf(QwtPlotMultiBarChart *chart)
{
    QStringList t;
    for (const QwtText &text : chart->barTitles())
        t << text.text();
    return t;
}

// The nine rows are the frequency, four phases of the THD, then four phases of order 1. Each of
// them must already have an item in column 1, since the pointer is used unchecked.
QStringList valueColumn(QTableWidget *t)
{
    QStringList v;
    for (int r = 0; r < 9; ++r)
        v << t->item(r, 1)->text();
    return v;
}

// Reads the scale division the axis has now. Qwt brings it up to date when the plot is replotted,
// so a range just given to setAxisScale may not show here before that.
double yBottom(QwtPlot *p)
{
    return p->axisScaleDiv(QwtPlot::yLeft).lowerBound();
}
double yTop(QwtPlot *p)
{
    return p->axisScaleDiv(QwtPlot::yLeft).upperBound();
}

// Leaves the dialog by rejecting it, and the tests still expect the boxes set before to take
// effect: here closing the dialog applies the options, with no separate accept step.
void close(HarmoDisplayOptionsDialog *d)
{
    d->reject();
}
} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name, which then runs once per row. Each run opens its own HarmonicStore, so no
// options, page or slider position carry over from one test to the next.
class TestHarmoTable2 : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void barsAndTablesOfPickedRecord_data();
    void barsAndTablesOfPickedRecord();
    void percentOfRmsWithR();
    void yRange_data();
    void yRange();
    void orderLabels_data();
    void orderLabels();
    void visibilityFollowsQuantityAndStatistic();
    void closingWithoutChangeRedraws();
    void kilovoltTitles();
    void paging();
    void mouseModes();
    void noDataWithoutFamily();
    void pictureAndTableRequest();
};

void TestHarmoTable2::formAsBuilt()
{
    HarmonicStore s;
    // A file without records: nothing gets drawn, so the labels, zeros and titles below are the
    // ones the form is built with.
    s.window()->openingFile(s.addFile(2, 0));
    auto *b = s.view<HarmoTable2>();
    QCOMPARE(b->objectName(), QString("HarmoTable2"));
    QVERIFY(b->windowTitle().contains(" | 谐波 | 柱状图"));
    QVERIFY(!b->isExcelExportable() && !b->isDrawAllDataPossible());
    // With no record to show, the label keeps this start text; once a record is drawn it holds
    // that record's time, as the later tests check.
    QCOMPARE(b->findChild<QwtTextLabel *>("TextLabelDateTime")->text().text(),
             QString("2011-11-11 11:11:11"));
    QVERIFY(b->findChild<QwtSlider *>("Slider"));
    for (int i = 0; i < 9; ++i) {
        QwtPlot *p = b->findChild<QwtPlot *>(QString("qwtPlot") + kPlots[i]);
        QTableWidget *t = b->findChild<QTableWidget *>(QString("tableWidget") + kPlots[i]);
        QVERIFY(p && t);
        QCOMPARE(p, b->barPlots().plot(i));
        QVERIFY(valueTableFits(t));
        QCOMPARE(t->rowCount(), 9);
        QCOMPARE(t->item(0, 0)->text(), QString("Fund(Hz)"));
        QCOMPARE(t->item(4, 0)->text(), QString("N THD(%)"));
        const char *units[3] = {"V", "A", "W"};
        // The unit follows the quantity: for i = 4, 4 / 3 is 1 and the last row reads "N H1(A)".
        // The THD rows stay in percent for all three quantities.
        QCOMPARE(t->item(8, 0)->text(), QString("N H1(%1)").arg(units[i / 3]));
        QCOMPARE(valueColumn(t), QStringList(QVector<QString>(9, "0.0000").toList()));
        QCOMPARE(p->axisTitle(QwtPlot::yLeft).text(), QString("%"));
        QVERIFY(p->isVisibleTo(b));
    }
    QCOMPARE(b->barPlots().plot(0)->title().text(), QString("最大值.电压(V)"));
    QCOMPARE(b->barPlots().plot(4)->title().text(), QString("平均值.电流(A)"));
    QCOMPARE(b->barPlots().plot(8)->title().text(), QString("最小值.功率(W)"));
    // Built directly on the window instead of through the store's view, the chart has just its
    // plain title.
    HarmoTable2 bare(s.window());
    QCOMPARE(bare.windowTitle(), QString("谐波图"));
}

void TestHarmoTable2::barsAndTablesOfPickedRecord_data()
{
    // Fills the columns "code" and "phases" that the test fetches; phases are indices, 0 to 3 for
    // A, B, C and N.
    addWiringFamilyRows();
}

void TestHarmoTable2::barsAndTablesOfPickedRecord()
{
    QFETCH(int, code);
    QFETCH(QVector<int>, phases);
    HarmonicStore s;
    s.window()->openingFile(s.addFile(code, 5));
    auto *b = s.view<HarmoTable2>();
    // Every phase box on.
    b->displayOptions()->findChild<QCheckBox *>("checkBoxN")->setChecked(true);
    close(b->displayOptions());
    // The slider value is the record's index on the page. On page 0 that equals its index in the
    // file, so 3 selects record 3.
    b->barPlots().slider()->setValue(3);
    QCOMPARE(b->barPlots().timeLabel()->text().text(), fixtureTime(3).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    const QStringList letters{"A", "B", "C", "N"};
    QStringList titles;
    for (int p : phases)
        titles << letters[p];
    for (int i = 0; i < 9; ++i) {
        const int q = i / 3, stat = i % 3;
        QwtPlotMultiBarChart *chart = b->barPlots().chart(i);
        QCOMPARE(int(chart->dataSize()), 1 + 31); // THD, then orders 0 .. 30
        QCOMPARE(titlesOf(chart), titles);
        QVector<double> thd, dc, h1;
        for (int p : phases) {
            thd << harmonicValue(3, stat, p, q, 51);
            // Each phase is divided by its own order 1, not by that of phase A. By the same rule
            // order 1 itself is x * 100 / x, hence the plain 100 in the next group.
            dc << harmonicValue(3, stat, p, q, 0) * 100 / harmonicValue(3, stat, p, q, 1);
            h1 << 100;
        }
        QCOMPARE(groupOf(chart, 0), thd); // stored THD
        QCOMPARE(groupOf(chart, 1), dc);  // DC as percent of order 1
        QCOMPARE(groupOf(chart, 2), h1);
        // In percent the axis is fixed at 0 to 100 and does not follow the bars.
        QCOMPARE(yBottom(b->barPlots().plot(i)), 0.0);
        QCOMPARE(yTop(b->barPlots().plot(i)), 100.0);
        // The table has a fixed layout while the chart draws just the phases present: 1 + 4 + 4
        // rows for every family, with dashes in the rows of absent phases.
        QStringList table{v4(harmonicFrequency(3, stat))};
        for (int row : {51, 1})
            for (int p = 0; p < 4; ++p)
                table << (phases.contains(p) ? v4(harmonicValue(3, stat, p, q, row)) : "------");
        QCOMPARE(valueColumn(b->barPlots().table(i)), table);
    }
}

// Checks the other base for percentages: with this radio button on, voltage and current bars are
// divided by the phase's RMS, while power keeps its order 1 as base.
void TestHarmoTable2::percentOfRmsWithR()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(4, 2));
    auto *b = s.view<HarmoTable2>();
    b->displayOptions()->findChild<QRadioButton *>("radioButtonR")->setChecked(true);
    close(b->displayOptions());
    // The three average plots, one per quantity, which is why the statistic passed to the fixture
    // below is the constant 1.
    for (int i : {1, 4, 7}) {
        const int q = i / 3;
        const QVector<double> group = groupOf(b->barPlots().chart(i), 1 + 5); // order 5
        for (int p = 0; p < 3; ++p) {
            const double base = q == 2 ? harmonicValue(0, 1, p, q, 1) : harmonicRms(0, 1, p, q);
            QCOMPARE(group[p], harmonicValue(0, 1, p, q, 5) * 100 / base);
        }
    }
}

// The expected ranges come from three values the test plants in record 0. The bottom of -20
// appears for current and power as well, although the planted -20 is a voltage: it is the starting
// value of all plots in the block. The top is the highest order bar of the plot's own quantity,
// such as the planted 600 for voltage.
void TestHarmoTable2::yRange_data()
{
    QTest::addColumn<bool>("percent");
    QTest::addColumn<int>("plot");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::addColumn<QString>("axisTitle");
    QTest::newRow("voltage: the seed, then its order bars") << false << 0 << -20.0 << 600.0 << "V";
    QTest::newRow("current: from the voltage DC") << false << 3 << -20.0 << 260.0 << "A";
    QTest::newRow("power: its THD left out") << false << 6 << -20.0 << 300.0 << "W";
    // Order 1 of phase A is 200, so the planted values become -20 * 100 / 200 = -10 % and 600 *
    // 100 / 200 = 300 %. Both lie outside the axis, which stays at 0 to 100.
    QTest::newRow("percent: 0 to 100, bars past both ends") << true << 0 << 0.0 << 100.0 << "%";
    QTest::newRow("percent, power") << true << 6 << 0.0 << 100.0 << "%";
}

// The y range of every plot starts at the voltage DC of phase A of its block
// and takes each order bar, not the THD bars; in percent it is 0 to 100.
void TestHarmoTable2::yRange()
{
    QFETCH(bool, percent);
    QFETCH(int, plot);
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(QString, axisTitle);
    // The values are planted in the raw bytes before the file is opened. After the code, the
    // indices are record, statistic, phase, quantity and order; order 51 is the THD.
    QByteArray bytes = harmonicRecords(2, 1);
    setHarmonicValue(bytes, 2, 0, 0, 0, 0, 0, -20.0f);  // the voltage DC of A, below every bar
    setHarmonicValue(bytes, 2, 0, 0, 0, 0, 2, 600.0f);  // 300 % of A's order 1
    setHarmonicValue(bytes, 2, 0, 0, 2, 2, 51, 900.0f); // a power THD above every bar
    HarmonicStore s;
    s.window()->openingFile(s.addFile(2, bytes));
    auto *b = s.view<HarmoTable2>();
    // This box switches between percent and stored units. It is set in both cases, so the rows do
    // not depend on its start state.
    b->displayOptions()->findChild<QCheckBox *>("checkBox")->setChecked(percent);
    close(b->displayOptions());
    QwtPlot *p = b->barPlots().plot(plot);
    QCOMPARE(yBottom(p), bottom);
    QCOMPARE(yTop(p), top);
    QCOMPARE(p->axisTitle(QwtPlot::yLeft).text(), axisTitle);
    // The limit applies to the axis, not to the data: the bar still holds the full 300 % in its
    // sample.
    if (plot == 0)
        QCOMPARE(groupOf(b->barPlots().chart(0), 1 + 2)[0], percent ? 300.0 : 600.0);
    // The tables show stored values whatever the percent box says.
    QCOMPARE(b->barPlots().table(plot)->item(5, 1)->text(), v4(harmonicValue(0, 0, 0, plot / 3, 1)));
}

// The two indices are the first and last order drawn. The THD always has the first position, so
// index 51 adds no position of its own: 49 to 51 gives THD, 49 and 50, and 51 to 51 leaves the THD
// alone. Order 0 is labelled "DC".
void TestHarmoTable2::orderLabels_data()
{
    QTest::addColumn<int>("h1");
    QTest::addColumn<int>("h2");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("5..7") << 5 << 7 << QStringList{"THD", "5", "6", "7"};
    QTest::newRow("DC alone") << 0 << 0 << QStringList{"THD", "DC"};
    QTest::newRow("to THD") << 49 << 51 << QStringList{"THD", "49", "50"};
    QTest::newRow("THD alone") << 51 << 51 << QStringList{"THD"};
}

void TestHarmoTable2::orderLabels()
{
    QFETCH(int, h1);
    QFETCH(int, h2);
    QFETCH(QStringList, labels);
    HarmonicStore s;
    s.window()->openingFile(s.addFile(2, 2));
    auto *b = s.view<HarmoTable2>();
    b->displayOptions()->findChild<QComboBox *>("comboBoxH2")->setCurrentIndex(h2);
    b->displayOptions()->findChild<QComboBox *>("comboBoxH1")->setCurrentIndex(h1);
    close(b->displayOptions());
    for (int i = 0; i < 9; ++i) {
        // Groups and labels are counted separately and must agree, or the labels would stand under
        // the wrong bars: orders 5 to 7 need 1 + 3 = 4 of each.
        QCOMPARE(int(b->barPlots().chart(i)->dataSize()), labels.size());
        for (int k = 0; k < labels.size(); ++k)
            QCOMPARE(b->barPlots().axisLabels(i)->label(k).text(), labels[k]);
        // One position past the last group has to give an empty text, so an axis running further
        // than the bars shows no stray label.
        QCOMPARE(b->barPlots().axisLabels(i)->label(labels.size()).text(), QString());
    }
}

void TestHarmoTable2::visibilityFollowsQuantityAndStatistic()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(2, 2));
    auto *b = s.view<HarmoTable2>();
    b->displayOptions()->findChild<QCheckBox *>("checkBoxU")->setChecked(false);
    b->displayOptions()->findChild<QCheckBox *>("checkBoxAvg")->setChecked(false);
    close(b->displayOptions());
    for (int i = 0; i < 9; ++i) {
        // Voltage is off, which removes plots 0 to 2, and the average is off, which removes 4 and
        // 7 of the rest. Plots 3, 5, 6 and 8 remain, each together with its table.
        const bool shown = i >= 3 && i % 3 != 1;
        QCOMPARE(b->barPlots().plot(i)->isVisibleTo(b), shown);
        QCOMPARE(b->barPlots().table(i)->isVisibleTo(b), shown);
    }
    // All phases off: empty groups, one per position, tables filled all the same.
    for (const char *name : {"checkBoxA", "checkBoxB", "checkBoxC"})
        b->displayOptions()->findChild<QCheckBox *>(name)->setChecked(false);
    close(b->displayOptions());
    // The x axis does not shrink with the phases: THD plus orders 0 to 30 still make 32 positions.
    QCOMPARE(int(b->barPlots().chart(3)->dataSize()), 32);
    QVERIFY(groupOf(b->barPlots().chart(3), 5).isEmpty());
    QVERIFY(titlesOf(b->barPlots().chart(3)).isEmpty());
    QCOMPARE(b->barPlots().table(3)->item(1, 1)->text(), v4(harmonicValue(0, 0, 0, 1, 51)));
}

// Every close of the options dialog draws the record at the slider again,
// changed or not: a plot zoomed meanwhile gets the record's range back.
void TestHarmoTable2::closingWithoutChangeRedraws()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(2, 3));
    auto *b = s.view<HarmoTable2>();
    b->barPlots().slider()->setValue(2);
    QwtPlot *p = b->barPlots().plot(4);
    // Stands in for a zoom. The replot makes 5 to 6 the current scale division; without it the old
    // 0 to 100 could still be read below and the check would pass with no redraw at all.
    p->setAxisScale(QwtPlot::yLeft, 5, 6);
    p->replot();
    // Blanked so that the frequency can come back only if the table is written again too.
    b->barPlots().table(4)->item(0, 1)->setText(QString());
    close(b->displayOptions());
    QCOMPARE(yBottom(p), 0.0);
    QCOMPARE(yTop(p), 100.0);
    QCOMPARE(b->barPlots().table(4)->item(0, 1)->text(), v4(harmonicFrequency(2, 1)));
    b->displayOptions()->findChild<QCheckBox *>("checkBoxN")->setChecked(true);
    close(b->displayOptions());
    QCOMPARE(titlesOf(b->barPlots().chart(0)), QStringList({"A", "B", "C", "N"}));
}

void TestHarmoTable2::kilovoltTitles()
{
    HarmonicStore s;
    // The third argument is the voltage ratio. At 10, voltage and power are titled in KV and KW
    // while current stays in A; the ratio changes the titles, not the numbers.
    s.window()->openingFile(s.addFile(2, 2, 10.0f));
    auto *b = s.view<HarmoTable2>();
    QCOMPARE(b->barPlots().plot(0)->title().text(), QString("最大值.电压(KV)"));
    QCOMPARE(b->barPlots().plot(3)->title().text(), QString("最大值.电流(A)"));
    QCOMPARE(b->barPlots().plot(7)->title().text(), QString("平均值.功率(KW)"));
    // Percent has to be off here, since the axis title would otherwise be "%" and show no unit.
    b->displayOptions()->findChild<QCheckBox *>("checkBox")->setChecked(false);
    close(b->displayOptions());
    QCOMPARE(b->barPlots().plot(0)->axisTitle(QwtPlot::yLeft).text(), QString("KV"));
    QCOMPARE(b->barPlots().plot(6)->axisTitle(QwtPlot::yLeft).text(), QString("KW"));
    QCOMPARE(b->barPlots().table(0)->item(5, 1)->text(), v4(harmonicValue(0, 0, 0, 0, 1))); // not scaled
}

void TestHarmoTable2::paging()
{
    HarmonicStore s;
    // With 600 records to a page, 1200 fill pages 0 and 1 exactly. Page 2 can still be entered and
    // is empty, the edge case checked further down.
    s.window()->openingFile(s.addFile(8, 1200));
    auto *b = s.view<HarmoTable2>();
    QCOMPARE(b->barPlots().slider()->maximum(), 599.0);
    b->barPlots().slider()->setValue(100);
    QCOMPARE(b->barPlots().timeLabel()->text().text(), fixtureTime(100).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    b->pageDown();
    QCOMPARE(b->currentPage(), 1);
    // A page change draws the first record of the new page, 600, although the slider stays at 100.
    // The two agree again once the slider moves: 101 on page 1 is record 600 + 101 = 701.
    QCOMPARE(b->barPlots().timeLabel()->text().text(), fixtureTime(600).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    QCOMPARE(b->barPlots().slider()->value(), 100.0); // its place kept on the new page
    // A value other than 100 is needed, because setting a slider to the value it already has
    // announces no change and would draw nothing.
    b->barPlots().slider()->setValue(101);
    QCOMPARE(b->barPlots().timeLabel()->text().text(), fixtureTime(701).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    // An empty page 2: the slider at 0 with no room, the record shown stays.
    b->pageDown();
    QCOMPARE(b->currentPage(), 2);
    QCOMPARE(b->barPlots().slider()->maximum(), 0.0);
    QCOMPARE(b->barPlots().slider()->value(), 0.0);
    QCOMPARE(b->barPlots().timeLabel()->text().text(), fixtureTime(701).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    b->pageUp();
    QCOMPARE(b->currentPage(), 1);
    // Coming back from the empty page draws the first record of page 1, not record 701 shown
    // before.
    QCOMPARE(b->barPlots().timeLabel()->text().text(), fixtureTime(600).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    b->pageUp();
    QCOMPARE(b->currentPage(), 0);
    // At page 0 a further step up is ignored, so the page number never turns negative.
    b->pageUp();
    QCOMPARE(b->currentPage(), 0);
}

void TestHarmoTable2::mouseModes()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(2, 0));
    auto *empty = s.view<HarmoTable2>();
    // No record shown: no tools, and the modes do nothing.
    empty->setLocalZoomMode();
    empty->setHandPointMode();
    for (int i = 0; i < 9; ++i)
        QVERIFY(!empty->barPlots().tools(i).zoomer && !empty->barPlots().tools(i).picker);

    HarmonicStore t;
    t.window()->openingFile(t.addFile(2, 2));
    auto *b = t.view<HarmoTable2>();
    for (int i = 0; i < 9; ++i) {
        // Zoomers and pickers exist once a record has been drawn, and the pickers start enabled.
        QVERIFY(b->barPlots().tools(i).zoomer);
        QVERIFY(b->barPlots().tools(i).picker->isEnabled());
    }
    // Zooming and picking exclude each other on a plot: turning one on turns the other off, and
    // the arrow mode goes back to picking.
    b->setLocalZoomMode();
    for (int i = 0; i < 9; ++i)
        QVERIFY(b->barPlots().tools(i).zoomer->isEnabled() && !b->barPlots().tools(i).picker->isEnabled());
    b->setMouseArrowMode();
    QVERIFY(b->barPlots().tools(8).picker->isEnabled() && !b->barPlots().tools(8).zoomer->isEnabled());
}

void TestHarmoTable2::noDataWithoutFamily()
{
    HarmonicStore s;
    // Code 10 belongs to no wiring family. The record's time is still shown, but the chart has no
    // groups at all, unlike the 32 empty groups left when the phases are merely unticked, and the
    // table keeps its zeros.
    s.window()->openingFile(s.addFile(10, 2));
    auto *b = s.view<HarmoTable2>();
    QCOMPARE(b->barPlots().timeLabel()->text().text(), fixtureTime(0).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    QCOMPARE(int(b->barPlots().chart(0)->dataSize()), 0);
    QCOMPARE(b->barPlots().table(0)->item(0, 1)->text(), QString("0.0000"));
}

void TestHarmoTable2::pictureAndTableRequest()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(9, 2));
    auto *b = s.view<HarmoTable2>();
    // The report list is static and shared by all windows, so the count before the call marks
    // where the new piece begins.
    const int n = SubWindow::reportElementCount();
    b->addToPicReport();
    PicReportElement piece;
    QVERIFY(takeReportPiece(n, &piece));
    QCOMPARE(piece.texts, QStringList({b->windowTitle(), "接线方式: " + wiringModeName(9)}));
    QCOMPARE(piece.pixmap.size(), b->barPlots().plotsWidget()->size());
    // A spy records just the signals sent after it is made, so it must exist before the table view
    // is requested.
    QSignalSpy asked(b, &HarmoTable2::emit_viewFile_signals);
    const int lists = s.window()->findChildren<HarmoTable *>().size();
    b->showTableView();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0][1].toInt(), 0);
    // The request is carried out within the call: one more list window belongs to the main window
    // as soon as showTableView returns.
    QCOMPARE(s.window()->findChildren<HarmoTable *>().size(), lists + 1);
}

QTEST_MAIN(TestHarmoTable2)
#include "tst_harmotable2.moc"
