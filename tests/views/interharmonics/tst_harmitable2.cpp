// The interharmonic bar-graph browser inside a real main window: the form,
// the bars of a picked record for every wiring family, always in percent of
// order 1 ("%f") or of the section's reference ("%r"), the y range covering
// every bar, the value tables from the head's fundamentals, paging, mouse
// modes, options, the picture and no sibling requests.
#include "framework/picreportelement.h"
#include "framework/plot/harmoxscaledraw.h"
#include "framework/plot/picker.h"
#include "framework/plot/zoomer.h"
#include "framework/settings.h"
#include "tests/views/interharmonics/interharmonicsfixture.h"
#include "views/interharmonics/harmidisplayoptionsdialog.h"
#include "views/interharmonics/harmitable2.h"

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
QString v4(double v)
{
    return QString::number(v, 'f', 4);
}

// The position in this list is the plot index used by all tests here: index / 3 is the quantity (0
// voltage, 1 current) and index % 3 the statistic (0 maximum, 1 average, 2 minimum). Plot 4 is
// therefore 4 / 3 = 1 and 4 % 3 = 1, the average current.
const char *const kPlots[6] = {"MaxU", "AvgU", "MinU", "MaxI", "AvgI", "MinI"};

// Returns the bars of one group, one per shown phase. g counts groups from the left and equals the
// order only while the shown range starts at order 0; with a range of 3 to 7, group 0 is order 3.
QVector<double> groupOf(QwtPlotMultiBarChart *chart, int g)
{
    return chart->sample(size_t(g)).set;
}

// Reads column 1 of the nine rows: row 0 the frequency, rows 1 to 4 the fundamentals of A, B, C
// and N, rows 5 to 8 order 1 of the same phases. Each of these cells needs an item, since the
// pointers are used unchecked.
QStringList valueColumn(QTableWidget *t)
{
    QStringList v;
    for (int r = 0; r < 9; ++r)
        v << t->item(r, 1)->text();
    return v;
}
} // namespace

// Each test builds its own InterharmonicStore, opens a file or task through the store's main
// window and then asks the store for the view. Options are set on the dialog's widgets and take
// effect when reject() closes the dialog.
class TestHarmITable2 : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void barsOfPickedRecord_data();
    void barsOfPickedRecord();
    void percentOfReferenceWithR();
    void axisCoversEveryBar();
    void orderLabelsAndVisibility();
    void closingWithoutChangeRedraws();
    void pagingAndModes();
    void pictureAndNoSiblings();
};

void TestHarmITable2::formAsBuilt()
{
    InterharmonicStore s;
    // The file has no records, so what follows is the state of the form before any data: a fixed
    // placeholder time and the labels and units taken from the wiring and the ratio.
    s.window()->openingFile(s.addFile(2, 0, 10.0f));
    auto *b = s.view<HarmITable2>();
    QCOMPARE(b->objectName(), QString("HarmITable2"));
    QVERIFY(b->windowTitle().contains(" | 间谐波 | 柱状图"));
    QVERIFY(!b->isExcelExportable() && !b->isDrawAllDataPossible());
    QCOMPARE(b->barPlots().timeLabel()->text().text(), QString("2011-11-11 11:11:11"));
    QCOMPARE(b->barPlots().plotCount(), 6);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(b->barPlots().plot(i)->objectName(), QString("qwtPlot") + kPlots[i]);
        QTableWidget *t = b->barPlots().table(i);
        QCOMPARE(t->objectName(), QString("tableWidget") + kPlots[i]);
        QVERIFY(valueTableFits(t));
        const QString unit = i < 3 ? "KV" : "A"; // behind the ratio 10, as the titles
        QCOMPARE(t->item(1, 0)->text(), "A Fund(" + unit + ")");
        QCOMPARE(t->item(8, 0)->text(), "N H1(" + unit + ")");
        QCOMPARE(b->barPlots().plot(i)->axisTitle(QwtPlot::yLeft).text(), QString("%"));
    }
    QCOMPARE(b->barPlots().plot(1)->title().text(), QString("平均值.电压(KV)"));
    QCOMPARE(b->barPlots().plot(5)->title().text(), QString("最小值.电流(A)"));
    // No record: no tools, and the mouse modes do nothing.
    b->setZoomMode();
    QVERIFY(!b->barPlots().tools(0).zoomer);
    // A view built directly on the window, with no file given to it, keeps the bare title without
    // file or chart parts.
    HarmITable2 bare(s.window());
    QCOMPARE(bare.windowTitle(), QString("间谐波图"));
}

void TestHarmITable2::barsOfPickedRecord_data()
{
    addWiringFamilyRows();
}

void TestHarmITable2::barsOfPickedRecord()
{
    QFETCH(int, code);
    QFETCH(QVector<int>, phases);
    InterharmonicStore s;
    s.window()->openingFile(s.addFile(code, 4));
    auto *b = s.view<HarmITable2>();
    // N is not shown by default, so its box is ticked first; otherwise the wirings that have N
    // would show one bar fewer per group than phases lists.
    b->displayOptions()->findChild<QCheckBox *>("checkBoxN")->setChecked(true);
    b->displayOptions()->reject();
    // Moving the slider picks record 2 of 0 to 3, so a view still showing the first record would
    // fail on the time, the bars and the tables.
    b->barPlots().slider()->setValue(2);
    QCOMPARE(b->barPlots().timeLabel()->text().text(), fixtureTime(2).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    for (int i = 0; i < 6; ++i) {
        const int q = i / 3, stat = i % 3;
        QwtPlotMultiBarChart *chart = b->barPlots().chart(i);
        QCOMPARE(int(chart->dataSize()), 31); // orders 0 .. 30, no THD
        QCOMPARE(int(chart->barTitles().size()), phases.size());
        // The first, the reference and the last order. The casts to float repeat the rounding of
        // the stored 4-byte values, so the vectors can match exactly; for k = 1 each bar comes out
        // as exactly 100.
        for (int k : {0, 1, 30}) {
            QVector<double> group;
            for (int p : phases)
                group << double(float(interValue(2, stat, p, q, k))) * 100 /
                             double(float(interValue(2, stat, p, q, 1)));
            QCOMPARE(groupOf(chart, k), group);
        }
        // The table holds plain values, not percentages. A phase that the wiring lacks keeps its
        // two rows, filled with dashes, so the row numbers are the same for all wirings.
        QStringList table{v4(interFrequency(2, stat))};
        for (int p = 0; p < 4; ++p)
            table << (phases.contains(p) ? v4(interFundamental(2, stat, p, q)) : "------");
        for (int p = 0; p < 4; ++p)
            table << (phases.contains(p) ? v4(interValue(2, stat, p, q, 1)) : "------");
        QCOMPARE(valueColumn(b->barPlots().table(i)), table);
    }
}

void TestHarmITable2::percentOfReferenceWithR()
{
    QByteArray bytes = interharmonicRecords(9, 1);
    InterharmonicStore s;
    s.window()->openingFile(s.addFile(9, bytes));
    auto *b = s.view<HarmITable2>();
    // Taken before the switch to "%r", because the last check compares the same table after the
    // redraw.
    const QStringList before = valueColumn(b->barPlots().table(4));
    b->displayOptions()->findChild<QRadioButton *>("radioButtonR")->setChecked(true);
    b->displayOptions()->reject();
    const QVector<double> group = groupOf(b->barPlots().chart(4), 6); // average current, order 6
    const QVector<int> shown{0, 1};                                   // A, B; N's box is off
    // i is the place in the group and shown[i] the phase behind it. Each bar is divided by the
    // reference of its own phase, not by one shared by the group.
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(group[i], interValue(0, 1, shown[i], 1, 6) * 100 / interReference(0, 1, shown[i], 1));
    QCOMPARE(valueColumn(b->barPlots().table(4)), before); // the tables do not follow "%r"
}

void TestHarmITable2::axisCoversEveryBar()
{
    QByteArray bytes = interharmonicRecords(8, 1);
    // Order 1 of the maximum voltage of phase A is the 100 % of plot 0. An order stored as 2.5
    // times this value must give 2.5 * h1 * 100 / h1 = 250.
    const double h1 = interValue(0, 0, 0, 0, 1);
    setInterValue(bytes, 8, 0, 0, 0, 0, 3, float(2.5 * h1));  // 250 %
    setInterValue(bytes, 8, 0, 0, 0, 0, 4, float(-0.5 * h1)); // -50 %
    InterharmonicStore s;
    s.window()->openingFile(s.addFile(8, bytes));
    auto *b = s.view<HarmITable2>();
    // The plot's own automatic scale: the bars set no range.
    for (int i = 0; i < 6; ++i)
        QVERIFY(b->barPlots().plot(i)->axisAutoScale(QwtPlot::yLeft));
    // Qwt renews an automatic scale division when the axes are updated, as in a replot. The test
    // calls none itself, so the bounds are right only if the view replotted after setting the
    // bars.
    const QwtScaleDiv y = b->barPlots().plot(0)->axisScaleDiv(QwtPlot::yLeft);
    QVERIFY(y.lowerBound() <= -50 && y.upperBound() >= 250);
    QCOMPARE(groupOf(b->barPlots().chart(0), 3)[0], 250.0);
    // A reference of 0 gives bars of 0.
    setInterValue(bytes, 8, 0, 1, 0, 1, 1, 0.0f);
    // A second store opens the changed bytes. The zero is order 1 of the average current, the
    // divisor of plot 4; a plain division there would give infinity instead of a bar of 0.
    InterharmonicStore z;
    z.window()->openingFile(z.addFile(8, bytes));
    QCOMPARE(groupOf(z.view<HarmITable2>()->barPlots().chart(4), 7), QVector<double>{0.0});
}

void TestHarmITable2::orderLabelsAndVisibility()
{
    InterharmonicStore s;
    s.window()->openingFile(s.addFile(2, 2));
    auto *b = s.view<HarmITable2>();
    QCOMPARE(b->barPlots().axisLabels(0)->label(0).text(), QString("DC"));
    QCOMPARE(b->barPlots().axisLabels(0)->label(30).text(), QString("30"));
    HarmIDisplayOptionsDialog *d = b->displayOptions();
    // The indexes of both boxes are orders: 3 to 7 leaves 7 - 3 + 1 = 5 groups.
    d->findChild<QComboBox *>("comboBoxH2")->setCurrentIndex(7);
    d->findChild<QComboBox *>("comboBoxH1")->setCurrentIndex(3);
    d->findChild<QCheckBox *>("checkBoxMax")->setChecked(false);
    d->findChild<QCheckBox *>("checkBoxI")->setChecked(false);
    for (const char *name : {"checkBoxA", "checkBoxB", "checkBoxC"})
        d->findChild<QCheckBox *>(name)->setChecked(false);
    d->reject();
    for (int i = 0; i < 6; ++i) {
        // Hiding the maximum removes plots 0 and 3, hiding the current plots 3 to 5, which leaves
        // 1 and 2. isVisibleTo asks relative to the view, so the answer does not depend on the
        // window being on screen.
        QCOMPARE(b->barPlots().plot(i)->isVisibleTo(b), i == 1 || i == 2);
        // Every phase box off: five empty groups, no titles; the tables are filled.
        QCOMPARE(int(b->barPlots().chart(i)->dataSize()), 5);
        QVERIFY(groupOf(b->barPlots().chart(i), 0).isEmpty());
        QVERIFY(b->barPlots().chart(i)->barTitles().isEmpty());
    }
    for (int k = 0; k < 5; ++k)
        QCOMPARE(b->barPlots().axisLabels(3)->label(k).text(), QString::number(3 + k));
    // Row 5 is order 1 of phase A. It is filled although plot 3 is hidden, the box of A is off and
    // order 1 lies outside 3 to 7.
    QCOMPARE(b->barPlots().table(3)->item(5, 1)->text(), v4(interValue(0, 0, 0, 1, 1)));
}

// Every close of the options dialog draws the record at the slider again,
// changed or not: a plot zoomed meanwhile gets its automatic scale back.
void TestHarmITable2::closingWithoutChangeRedraws()
{
    InterharmonicStore s;
    s.window()->openingFile(s.addFile(2, 3));
    auto *b = s.view<HarmITable2>();
    b->barPlots().slider()->setValue(1);
    QwtPlot *p = b->barPlots().plot(2);
    // A fixed scale switches the automatic one off, as a zoom would; the emptied cell below is a
    // second trace that only a real redraw removes.
    p->setAxisScale(QwtPlot::yLeft, 5, 6);
    b->barPlots().table(2)->item(3, 1)->setText(QString());
    b->displayOptions()->reject();
    QVERIFY(p->axisAutoScale(QwtPlot::yLeft));
    // Row 3 is the fundamental of phase C. The expected value belongs to record 1, so the redraw
    // must keep the slider's place and not return to record 0.
    QCOMPARE(b->barPlots().table(2)->item(3, 1)->text(), v4(interFundamental(1, 2, 2, 0)));
}

void TestHarmITable2::pagingAndModes()
{
    InterharmonicStore s;
    // With 600 records to a page, 1200 fill pages 0 and 1 exactly, and paging down once more
    // reaches a page without records. Paging up from there has to work as well.
    s.window()->openingFile(s.addFile(7, 1200));
    auto *b = s.view<HarmITable2>();
    b->pageDown();
    QCOMPARE(b->currentPage(), 1);
    QCOMPARE(b->barPlots().timeLabel()->text().text(), fixtureTime(600).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    b->pageDown(); // the empty page 2
    QCOMPARE(b->currentPage(), 2);
    b->pageUp();
    QCOMPARE(b->currentPage(), 1);
    b->pageUp();
    QCOMPARE(b->currentPage(), 0);
    b->setHandPointMode();
    QVERIFY(!b->barPlots().tools(5).picker->isEnabled());
    b->setMouseArrowMode();
    QVERIFY(b->barPlots().tools(5).picker->isEnabled());
}

void TestHarmITable2::pictureAndNoSiblings()
{
    InterharmonicStore s;
    s.window()->openingTaskMeasureFile(10, s.addTask(4, 2));
    auto *b = s.view<HarmITable2>();
    QVERIFY(b->isFromTask());
    QCOMPARE(b->pageRecords().size(), 2);
    // The count is read before the picture is added, because takeReportPiece is given the number
    // of elements there were before it.
    const int n = SubWindow::reportElementCount();
    b->addToPicReport();
    PicReportElement piece;
    QVERIFY(takeReportPiece(n, &piece));
    QCOMPARE(piece.texts, QStringList({b->windowTitle(), "接线方式: " + wiringModeName(4)}));
    // The spy must exist before the two calls, or a signal sent by them would go unseen.
    QSignalSpy asked(b, &HarmITable2::emit_viewFile_signals);
    b->showTableView();
    b->showTrends();
    QCOMPARE(asked.size(), 0);
}

QTEST_MAIN(TestHarmITable2)
#include "tst_harmitable2.moc"
