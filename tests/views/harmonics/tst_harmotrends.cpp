// The harmonic trend chart inside a real main window: the form, the phase
// curves of the chosen order for every wiring family, the read-out tables
// and their order labels (index 1 is order 1, index 51 the THD), one pick
// moving every plot, paging, draw all data page by page, mouse modes.
#include "framework/picreportelement.h"
#include "framework/plot/canvaspicker.h"
#include "framework/plot/zoomer.h"
#include "framework/settings.h"
#include "tests/views/harmonics/harmonicsfixture.h"
#include "views/common/trendchart.h"
#include "views/harmonics/harmodisplayoptionsdialog.h"
#include "views/harmonics/harmotable.h"
#include "views/harmonics/harmotrends.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

namespace {
// Used for the expected read-outs, so a check covers the displayed text with its four decimals and
// not just the number behind it.
QString v4(double v)
{
    return QString::number(v, 'f', 4);
}

// Plot index order: quantity i / 3, statistic i % 3. The names are also taken apart by position,
// the first three letters being the statistic and the fourth the quantity, so each must keep
// exactly that form.
const char *const kPlots[9] = {"MaxU", "AvgU", "MinU", "MaxI", "AvgI", "MinI", "MaxP", "AvgP", "MinP"};

// Column 0 holds the row labels and column 1 the values. All rows are read, so a missing or
// additional row makes the comparison fail as well.
QStringList column(QTableWidget *t, int c)
{
    QStringList v;
    for (int r = 0; r < t->rowCount(); ++r)
        v << t->item(r, c)->text();
    return v;
}

// The read-out of plot `plot` at `record` for `order` (51: THD), from the fixture.
QStringList expectedReadOut(int code, int record, int plot, int order)
{
    // The phases come from the fixture's own list for the wiring code, not from the chart under
    // test.
    const QVector<int> phases = fixturePhasesOf(code);
    const int q = plot / 3, stat = plot % 3;
    QStringList r{v4(harmonicFrequency(record, stat))};
    // Builds 1 + 4 + 4 rows: the frequency, the chosen order for A, B, C and N, then order 1 for
    // the same four. Absent phases keep their rows, filled with dashes. For plot 7, q is 2 and
    // stat is 1, the average power.
    for (int h : {order, 1})
        for (int p = 0; p < 4; ++p)
            r << (phases.contains(p) ? v4(harmonicValue(record, stat, p, q, h)) : "------");
    return r;
}

// The index in the combo box is the order itself, 0 for DC up to 51 for the THD. Rejecting the
// dialog is what applies the choice and redraws the page.
void choose(HarmoDisplayOptionsDialog *d, int order)
{
    d->findChild<QComboBox *>("comboBoxH1")->setCurrentIndex(order);
    d->reject();
}
} // namespace

// Each test, and each data row of a test, opens its own store, so the chosen order, the page and
// the picked point start afresh: order 0, page 0, record 0. Expected values are computed from the
// fixture by record, statistic, phase, quantity and order.
class TestHarmoTrends : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void curvesOfEachFamily_data();
    void curvesOfEachFamily();
    void orderLabelsAndReadOuts_data();
    void orderLabelsAndReadOuts();
    void onePickMovesEveryPlot();
    void optionsHideAndKeep();
    void closingWithoutChangeDrawsThePage();
    void paging();
    void pageCurvesHoldEveryRecord_data();
    void pageCurvesHoldEveryRecord();
    void drawAllDataPageByPage();
    void drawAllDataToTheLimit();
    void mouseModes();
    void voltageRatioTitles();
    void noDataWithoutFamily();
    void pictureAndTableRequest();
};

void TestHarmoTrends::formAsBuilt()
{
    HarmonicStore s;
    // No records, so the checks see the labels, zeros and colours as constructed. The H0 labels
    // show that order 0 is the choice at the start.
    s.window()->openingFile(s.addFile(2, 0));
    auto *t = s.view<HarmoTrends>();
    QCOMPARE(t->objectName(), QString("HarmoTrends"));
    QVERIFY(t->windowTitle().contains(" | 谐波 | 趋势图 "));
    QVERIFY(t->isDrawAllDataPossible() && !t->isExcelExportable());
    const TrendChart *chart = t->chart();
    QCOMPARE(chart->plotCount(), 9);
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(chart->plot(i)->objectName(), QString("qwtPlot") + kPlots[i]);
        QCOMPARE(chart->table(i)->objectName(), QString("tableWidget") + kPlots[i]);
        QVERIFY(valueTableFits(chart->table(i)));
        // The voltage and current plots, 0 to 5, have a curve for N; the power plots have three
        // curves, although their tables still carry an N row.
        QCOMPARE(chart->curveCount(i), i < 6 ? 4 : 3);
        const char *units[3] = {"V", "A", "W"};
        QCOMPARE(column(chart->table(i), 0),
                 QStringList({"Fund(Hz)", "A H0(" + QString(units[i / 3]) + ")",
                              "B H0(" + QString(units[i / 3]) + ")", "C H0(" + QString(units[i / 3]) + ")",
                              "N H0(" + QString(units[i / 3]) + ")", "A H1(" + QString(units[i / 3]) + ")",
                              "B H1(" + QString(units[i / 3]) + ")", "C H1(" + QString(units[i / 3]) + ")",
                              "N H1(" + QString(units[i / 3]) + ")"}));
        QCOMPARE(column(chart->table(i), 1), QStringList(QVector<QString>(9, "0.0000").toList()));
        // Builds the slot name from the plot name with quantity and statistic swapped: "MaxU"
        // becomes "selectedPointUMax_slot(int)". The lookup goes by text at run time, so a renamed
        // slot would still compile and fail just here.
        const QByteArray slot =
            QByteArray("selectedPoint") + kPlots[i][3] + QByteArray(kPlots[i], 3) + "_slot(int)";
        QVERIFY2(t->metaObject()->indexOfSlot(slot) >= 0, slot.constData());
    }
    static const Qt::GlobalColor colours[4] = {Qt::yellow, Qt::green, Qt::red, Qt::white};
    for (int p = 0; p < 4; ++p)
        QCOMPARE(chart->curve(0, p)->pen().color().rgb(), QColor(colours[p]).rgb());
    QCOMPARE(chart->plot(0)->axisTitle(QwtPlot::yLeft).text(), QString("最大值.电压(V)"));
    QCOMPARE(chart->plot(4)->axisTitle(QwtPlot::yLeft).text(), QString("平均值.电流(A)"));
    QCOMPARE(chart->plot(8)->axisTitle(QwtPlot::yLeft).text(), QString("最小值.功率(W)"));
}

void TestHarmoTrends::curvesOfEachFamily_data()
{
    addWiringFamilyRows();
}

void TestHarmoTrends::curvesOfEachFamily()
{
    QFETCH(int, code);
    QFETCH(QVector<int>, phases);
    HarmonicStore s;
    // More records than the 600 of a page, so the sample counts below prove that one page is drawn
    // and not the whole file.
    s.window()->openingFile(s.addFile(code, 700));
    auto *t = s.view<HarmoTrends>();
    t->displayOptions()->findChild<QCheckBox *>("checkBoxN")->setChecked(true);
    t->displayOptions()->reject();
    const TrendChart *chart = t->chart();
    // The x values are times in milliseconds since the epoch, not record numbers.
    const double x0 = double(fixtureTime(0).toMSecsSinceEpoch());
    for (int i = 0; i < 9; ++i) {
        QVERIFY(chart->plot(i)->isVisibleTo(t));
        // Bounded by the plot's own curve count, because asking a power plot for a fourth curve
        // would go past its three.
        for (int p = 0; p < chart->curveCount(i); ++p) {
            const QwtPlotCurve *c = chart->curve(i, p);
            QCOMPARE(c->isVisible(), phases.contains(p));
            // A phase the wiring lacks has a hidden curve without samples, even though its box is
            // ticked. That differs from a phase the user unticks, whose samples are kept.
            if (!phases.contains(p)) {
                QCOMPARE(int(c->dataSize()), 0);
                continue;
            }
            QCOMPARE(int(c->dataSize()), 600);
            QCOMPARE(c->sample(0).x(), x0);
            QCOMPARE(c->sample(599).y(), harmonicValue(599, i % 3, p, i / 3, 0));
        }
        // The first record in every read-out, "------" for absent phases.
        QCOMPARE(column(chart->table(i), 1), expectedReadOut(code, 0, i, 0));
    }
}

void TestHarmoTrends::orderLabelsAndReadOuts_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("voltageLabel");
    QTest::addColumn<QString>("powerLabel");
    QTest::addColumn<int>("readOutOrder"); // what rows 1-4 show (51: the THD)
    QTest::newRow("DC") << 0 << "A H0(V)"
                        << "A H0(W)" << 0;
    // Index 1 is the special row: label and read-out switch to the THD, while rows 5 to 8 show
    // order 1 as they do for every choice. The curves still draw order 1.
    QTest::newRow("order 1 reads out the THD") << 1 << "A THD(%)"
                                               << "A THD(%)" << 51;
    QTest::newRow("order 2") << 2 << "A H2(V)"
                             << "A H2(W)" << 2;
    QTest::newRow("order 50") << 50 << "A H50(V)"
                              << "A H50(W)" << 50;
    QTest::newRow("index 51 is THD") << 51 << "A THD(%)"
                                     << "A THD(%)" << 51;
}

void TestHarmoTrends::orderLabelsAndReadOuts()
{
    QFETCH(int, order);
    QFETCH(QString, voltageLabel);
    QFETCH(QString, powerLabel);
    QFETCH(int, readOutOrder);
    HarmonicStore s;
    s.window()->openingFile(s.addFile(9, 5));
    auto *t = s.view<HarmoTrends>();
    choose(t->displayOptions(), order);
    QCOMPARE(t->orderIndex(), order);
    const TrendChart *chart = t->chart();
    QCOMPARE(chart->table(0)->item(1, 0)->text(), voltageLabel);
    QCOMPARE(chart->table(8)->item(1, 0)->text(), powerLabel);
    // Replaces the leading phase letter: "A THD(%)" becomes "N THD(%)". Row 4 is the last of the
    // four rows that follow the chosen order.
    QCOMPARE(chart->table(8)->item(4, 0)->text(), "N" + powerLabel.mid(1));
    // Row 5 opens the fixed order 1 block, so its label must not change with the choice.
    QCOMPARE(chart->table(3)->item(5, 0)->text(), QString("A H1(A)"));
    // Moves away from record 0 and back, so the read-outs compared below were written by a pick
    // made after the order changed.
    chart->picker(0)->setSelectedPoint(1);
    chart->picker(0)->setSelectedPoint(0);
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(column(chart->table(i), 1), expectedReadOut(9, 0, i, readOutOrder));
        // The curves draw the order itself, order 1 too.
        QCOMPARE(chart->curve(i, 0)->sample(4).y(), harmonicValue(4, i % 3, 0, i / 3, order));
    }
}

void TestHarmoTrends::onePickMovesEveryPlot()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(2, 20));
    auto *t = s.view<HarmoTrends>();
    TrendChart *chart = t->chart();
    // The pick is made in a middle plot, so it has to spread to plots both before and after it.
    chart->picker(4)->setSelectedPoint(7);
    for (int i = 0; i < 9; ++i) {
        QVERIFY(chart->picker(i)->isSelectedPoint(7));
        QCOMPARE(column(chart->table(i), 1), expectedReadOut(2, 7, i, 0));
    }
    // A point past the page is ignored.
    t->selectedPointUMax_slot(20);
    QCOMPARE(column(chart->table(0), 1), expectedReadOut(2, 7, 0, 0));
}

void TestHarmoTrends::optionsHideAndKeep()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(2, 10));
    auto *t = s.view<HarmoTrends>();
    HarmoDisplayOptionsDialog *d = t->displayOptions();
    const TrendChart *chart = t->chart();
    d->findChild<QCheckBox *>("checkBoxI")->setChecked(false);
    d->findChild<QCheckBox *>("checkBoxMin")->setChecked(false);
    d->findChild<QCheckBox *>("checkBoxB")->setChecked(false);
    d->reject();
    for (int i = 0; i < 9; ++i) {
        // Without current, plots 3 to 5 go; without the minimum, 2, 5 and 8 go. Plots 0, 1, 6 and
        // 7 stay.
        const bool shown = i / 3 != 1 && i % 3 != 2;
        QCOMPARE(chart->plot(i)->isVisibleTo(t), shown);
        QCOMPARE(chart->table(i)->isVisibleTo(t), shown);
        // Phase boxes act on the curves of all plots, hidden ones included, so a plot shown again
        // later already has the right curves.
        QVERIFY(chart->curve(i, 0)->isVisible() && !chart->curve(i, 1)->isVisible());
        QCOMPARE(int(chart->curve(i, 1)->dataSize()), 10); // hidden, samples kept
    }
    // No statistic: nothing changes at all.
    for (const char *name : {"checkBoxMax", "checkBoxAvg"})
        d->findChild<QCheckBox *>(name)->setChecked(false);
    // With no statistic ticked the whole set of options is refused, the new order 5 included: the
    // plot stays visible and its samples are still those of order 0.
    choose(d, 5);
    QVERIFY(chart->plot(0)->isVisibleTo(t));
    QCOMPARE(chart->curve(0, 0)->sample(3).y(), harmonicValue(3, 0, 0, 0, 0));
}

// Every close of the options dialog draws the page again, changed or not:
// after draw-all the plots return to the page.
void TestHarmoTrends::closingWithoutChangeDrawsThePage()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(2, 700));
    auto *t = s.view<HarmoTrends>();
    t->drawAllData();
    // All 700 records are in the curve at this point; the drop to 600 after an unchanged close is
    // what proves the page was drawn again.
    QCOMPARE(int(t->chart()->curve(0, 0)->dataSize()), 700);
    t->displayOptions()->reject();
    QCOMPARE(int(t->chart()->curve(0, 0)->dataSize()), 600);
    choose(t->displayOptions(), 3);
    QCOMPARE(t->chart()->curve(0, 0)->sample(5).y(), harmonicValue(5, 0, 0, 0, 3));
}

void TestHarmoTrends::paging()
{
    HarmonicStore s;
    // Two full pages of 600. The page after them is empty but can still be entered.
    s.window()->openingFile(s.addFile(7, 1200));
    auto *t = s.view<HarmoTrends>();
    t->pageDown();
    QCOMPARE(t->currentPage(), 1);
    QCOMPARE(int(t->chart()->curve(0, 0)->dataSize()), 600);
    // Samples are numbered within the page, records within the file: sample 0 of page 1 is record
    // 600.
    QCOMPARE(t->chart()->curve(0, 0)->sample(0).y(), harmonicValue(600, 0, 0, 0, 0));
    QVERIFY(!t->chart()->curve(0, 3)->isVisible()); // N: its box is off
    t->pageDown();
    QCOMPARE(t->currentPage(), 2); // page 2 is empty: the curves of page 1 stay
    QCOMPARE(t->chart()->curve(0, 0)->sample(0).y(), harmonicValue(600, 0, 0, 0, 0));
    t->pageUp();
    QCOMPARE(t->currentPage(), 1);
    t->pageUp();
    QCOMPARE(t->currentPage(), 0);
    // Going back to page 0 also puts its first record into the read-out.
    QCOMPARE(column(t->chart()->table(0), 1), expectedReadOut(7, 0, 0, 0));
}

void TestHarmoTrends::pageCurvesHoldEveryRecord_data()
{
    // The rows vary the record layout through the wiring code, and take orders from both ends of a
    // block, 0 and 51, as well as between them.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("order");
    QTest::newRow("code 7, order 0") << 7 << 0;
    QTest::newRow("code 2, order 50") << 2 << 50;
    QTest::newRow("code 8, order 7") << 8 << 7;
    QTest::newRow("code 9, THD") << 9 << 51;
}

// Every sample of both pages of a file whose last record is cut short is the
// value its record holds at the chosen order, each record, statistic, phase
// and quantity with a value of its own.
void TestHarmoTrends::pageCurvesHoldEveryRecord()
{
    QFETCH(int, code);
    QFETCH(int, order);
    constexpr int kRecords = 1000;
    const QVector<int> phases = fixturePhasesOf(code);
    // Gives each combination its own value. The numerator is at most 2 * 12 + 3 * 3 + 2 = 35, so
    // the fraction stays below 1 and cannot run into the next record. Record 5, statistic 1, phase
    // 2, quantity 1 gives 5 + 19 / 64 = 5.296875. Sixty-fourths are exact in binary, so the cast
    // to float loses nothing for these record numbers.
    const auto value = [](int record, int stat, int phase, int q) {
        return record + (stat * 12 + phase * 3 + q) / 64.0;
    };
    // One record more than is expected back. It is filled like the others and then loses its last
    // 100 bytes, so it must not turn up as a sample: 1000 records remain, 600 on page 0 and 400 on
    // page 1.
    QByteArray bytes = harmonicRecords(code, kRecords + 1);
    for (int r = 0; r <= kRecords; ++r)
        for (int st = 0; st < 3; ++st)
            for (int p : phases)
                for (int q = 0; q < 3; ++q)
                    setHarmonicValue(bytes, code, r, st, p, q, order, float(value(r, st, p, q)));
    bytes.chop(100);
    HarmonicStore s;
    s.window()->openingFile(s.addFile(code, bytes));
    auto *t = s.view<HarmoTrends>();
    // N is off by default, and its curves have to be drawn for the families that include it.
    t->displayOptions()->findChild<QCheckBox *>("checkBoxN")->setChecked(true);
    choose(t->displayOptions(), order);
    for (int page : {0, 1}) {
        if (page == 1)
            t->pageDown();
        QCOMPARE(t->currentPage(), page);
        // The helper's result is empty when all samples agree. Page 0 is compared from record 0
        // over 600 samples, page 1 from record 600 over 1000 - 600 = 400.
        QCOMPARE(pageCurvesDiffer(t->chart(), 9, phases, page * 600, page == 0 ? 600 : kRecords - 600,
                                  [&](int record, int plot, int phase) {
                                      return value(record, plot % 3, phase, plot / 3);
                                  }),
                 QString());
    }
}

void TestHarmoTrends::drawAllDataPageByPage()
{
    HarmonicStore s;
    // Takes three pages to read, 600 + 600 + 100, so the joins between pages and a short last page
    // are both covered.
    s.window()->openingFile(s.addFile(2, 1300));
    auto *t = s.view<HarmoTrends>();
    choose(t->displayOptions(), 51);
    t->drawAllData();
    QCOMPARE(s.prompts.messages().last(), QString("提示: 已经将所有数据绘制到趋势图中"));
    QCOMPARE(t->currentPage(), 0);
    // Only the page is held; the curves hold every record.
    QCOMPARE(t->pageRecords().size(), 600);
    TrendChart *chart = t->chart();
    for (int i = 0; i < 9; ++i)
        QCOMPARE(int(chart->curve(i, 0)->dataSize()), 1300);
    // The last record lies on the third page. Plot 7 is the average power and curve 2 is phase C,
    // drawn at the order chosen before drawing all.
    QCOMPARE(chart->curve(7, 2)->sample(1299).y(), harmonicValue(1299, 1, 2, 2, 51));
    // A pick past the page reads its record.
    chart->picker(2)->setSelectedPoint(1000);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(column(chart->table(i), 1), expectedReadOut(2, 1000, i, 51));
    // Back to the page with the next change of options.
    choose(t->displayOptions(), 4);
    QCOMPARE(int(chart->curve(0, 0)->dataSize()), 600);
}

void TestHarmoTrends::drawAllDataToTheLimit()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(8, 1300));
    auto *t = s.view<HarmoTrends>();
    // A limit inside the second page: reading has to stop after 600 + 100 records, not at a page
    // boundary. The prompt then names both the limit and the full count.
    t->setReadAllLimit(700);
    t->drawAllData();
    QCOMPARE(s.prompts.messages().last(), QString("提示: 已将前 700 条记录绘制到趋势图中(文件共 1300 条)"));
    QCOMPARE(int(t->chart()->curve(0, 0)->dataSize()), 700);
    QCOMPARE(t->chart()->curve(0, 0)->sample(699).y(), harmonicValue(699, 0, 0, 0, 0));
    // The records drawn are 0 to 699, so 700 is the first index refused, and the read-out stays on
    // record 0 although the file does hold record 700.
    t->selectedPointUMax_slot(700); // not drawn
    QCOMPARE(column(t->chart()->table(0), 1), expectedReadOut(8, 0, 0, 0));
}

void TestHarmoTrends::mouseModes()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(2, 0));
    auto *empty = s.view<HarmoTrends>();
    // With no records there are no zoomers, so changing the mode has to cope with tools that are
    // null.
    empty->setZoomMode();
    empty->setRegionalNarrowMode();
    for (int i = 0; i < 9; ++i)
        QVERIFY(!empty->chart()->tools(i).zoomer);

    HarmonicStore h;
    h.window()->openingFile(h.addFile(2, 2));
    auto *t = h.view<HarmoTrends>();
    t->setLocalZoomMode();
    for (int i = 0; i < 9; ++i)
        QVERIFY(t->chart()->tools(i).zoomer->isEnabled());
}

void TestHarmoTrends::voltageRatioTitles()
{
    HarmonicStore s;
    // The titles change to KV and KW only when the ratio exceeds 1 by more than a small tolerance:
    // 0.00002 above is enough, while 0.000005 above, tested at the end, still counts as 1 and
    // keeps V.
    s.window()->openingFile(s.addFile(2, 2, 1.00002f));
    const TrendChart *chart = s.view<HarmoTrends>()->chart();
    QCOMPARE(chart->plot(1)->axisTitle(QwtPlot::yLeft).text(), QString("平均值.电压(KV)"));
    QCOMPARE(chart->plot(3)->axisTitle(QwtPlot::yLeft).text(), QString("最大值.电流(A)"));
    QCOMPARE(chart->plot(6)->axisTitle(QwtPlot::yLeft).text(), QString("最大值.功率(KW)"));
    QCOMPARE(chart->table(0)->item(5, 0)->text(), QString("A H1(KV)"));
    QCOMPARE(chart->table(3)->item(5, 0)->text(), QString("A H1(A)"));
    QCOMPARE(chart->curve(0, 0)->sample(1).y(), harmonicValue(1, 0, 0, 0, 0)); // not scaled
    HarmonicStore u;
    u.window()->openingFile(u.addFile(2, 2, 1.000005f));
    QCOMPARE(u.view<HarmoTrends>()->chart()->plot(0)->axisTitle(QwtPlot::yLeft).text(),
             QString("最大值.电压(V)"));
}

void TestHarmoTrends::noDataWithoutFamily()
{
    HarmonicStore s;
    // Code 10 has no wiring family, so the records yield no curves or read-outs. The page is not
    // empty, though, and the tools are created as for any other.
    s.window()->openingFile(s.addFile(10, 3));
    auto *t = s.view<HarmoTrends>();
    QCOMPARE(int(t->chart()->curve(0, 0)->dataSize()), 0);
    QCOMPARE(column(t->chart()->table(0), 1), QStringList(QVector<QString>(9, "0.0000").toList()));
    QVERIFY(t->chart()->tools(0).zoomer); // tools made all the same
}

void TestHarmoTrends::pictureAndTableRequest()
{
    HarmonicStore s;
    s.window()->openingFile(s.addFile(4, 2));
    auto *t = s.view<HarmoTrends>();
    // Report pieces are counted across all windows, so the piece added next is found by comparing
    // with this count.
    const int n = SubWindow::reportElementCount();
    t->addToPicReport();
    PicReportElement piece;
    QVERIFY(takeReportPiece(n, &piece));
    QCOMPARE(piece.texts, QStringList({t->windowTitle(), "接线方式: " + wiringModeName(4)}));
    // The picture covers the whole container of plots and tables, not a single plot.
    QCOMPARE(piece.pixmap.size(), t->chart()->container()->size());
    QSignalSpy asked(t, &HarmoTrends::emit_viewFile_signals);
    // Counted before the request, since the window may already own list windows; just the increase
    // by one is checked.
    const int lists = s.window()->findChildren<HarmoTable *>().size();
    t->showTableView();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0][1].toInt(), 0);
    QCOMPARE(s.window()->findChildren<HarmoTable *>().size(), lists + 1);
}

QTEST_MAIN(TestHarmoTrends)
#include "tst_harmotrends.moc"
