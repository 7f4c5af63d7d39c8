// The interharmonic trend chart inside a real main window: the form, the
// phase curves of the chosen order for every wiring family, the read-out
// tables (the sections' references and order 1), one pick moving every
// plot, draw all data page by page, mouse modes and the list request.
#include "framework/picreportelement.h"
#include "framework/plot/canvaspicker.h"
#include "framework/plot/zoomer.h"
#include "framework/settings.h"
#include "tests/views/interharmonics/interharmonicsfixture.h"
#include "views/common/trendchart.h"
#include "views/interharmonics/harmidisplayoptionsdialog.h"
#include "views/interharmonics/harmitable.h"
#include "views/interharmonics/harmitrends.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

namespace {
QString v4(double v)
{
    return QString::number(v, 'f', 4);
}

// Reads all rows of one column as text; each cell needs an item.
QStringList column(QTableWidget *t, int c)
{
    QStringList v;
    for (int r = 0; r < t->rowCount(); ++r)
        v << t->item(r, c)->text();
    return v;
}

// Builds the nine texts expected in a read-out table: the frequency, four references and four
// values of order 1. The rows labelled "Fund" are thus expected to hold the sections' references
// here, not the head's fundamentals. Plot 5 gives q = 1 and stat = 2, the minimum current.
QStringList expectedReadOut(const QVector<int> &phases, int record, int plot)
{
    const int q = plot / 3, stat = plot % 3;
    QStringList r{v4(interFrequency(record, stat))};
    for (int p = 0; p < 4; ++p)
        r << (phases.contains(p) ? v4(interReference(record, stat, p, q)) : "------");
    for (int p = 0; p < 4; ++p)
        r << (phases.contains(p) ? v4(interValue(record, stat, p, q, 1)) : "------");
    return r;
}
} // namespace

// Each test drives one view through its own store. Curves are addressed as curve(plot, phase),
// with plot / 3 the quantity, plot % 3 the statistic and phases 0 to 3 for A, B, C and N.
class TestHarmiTrends : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void curvesAndReadOutsOfEachFamily_data();
    void curvesAndReadOutsOfEachFamily();
    void chosenOrderAndPicks();
    void pageCurvesHoldEveryRecord_data();
    void pageCurvesHoldEveryRecord();
    void optionsHideAndKeep();
    void drawAllDataPageByPage();
    void mouseModesAndTableRequest();
};

void TestHarmiTrends::formAsBuilt()
{
    InterharmonicStore s;
    s.window()->openingFile(s.addFile(2, 0, 10.0f));
    auto *t = s.view<HarmiTrends>();
    QCOMPARE(t->objectName(), QString("HarmiTrends"));
    QVERIFY(t->windowTitle().contains(" | 间谐波 | 趋势图 "));
    QVERIFY(t->isDrawAllDataPossible() && !t->isExcelExportable());
    const TrendChart *chart = t->chart();
    QCOMPARE(chart->plotCount(), 6);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(chart->curveCount(i), 4);
        QVERIFY(valueTableFits(chart->table(i)));
        QCOMPARE(chart->table(i)->item(4, 0)->text(), QString("N Fund(") + (i < 3 ? "KV" : "A") + ")");
        // Before any record is read out, all nine rows show zeros, not the dashes that stand for a
        // phase the wiring lacks.
        QCOMPARE(column(chart->table(i), 1), QStringList(QVector<QString>(9, "0.0000").toList()));
    }
    QCOMPARE(chart->plot(0)->axisTitle(QwtPlot::yLeft).text(), QString("最大值.电压(KV)"));
    QCOMPARE(chart->plot(4)->axisTitle(QwtPlot::yLeft).text(), QString("平均值.电流(A)"));
    // The slots are looked up by signature in the meta-object, which gives -1 for an unknown one.
    // A renamed slot or changed parameter would fail here even if the code still compiles.
    for (const char *slot : {"selectedPointUMax_slot(int)", "selectedPointIMin_slot(int)"})
        QVERIFY(t->metaObject()->indexOfSlot(slot) >= 0);
}

void TestHarmiTrends::curvesAndReadOutsOfEachFamily_data()
{
    addWiringFamilyRows();
}

void TestHarmiTrends::curvesAndReadOutsOfEachFamily()
{
    QFETCH(int, code);
    QFETCH(QVector<int>, phases);
    InterharmonicStore s;
    // 650 records are more than one page, so the curves must stop at 600 samples and sample 599 is
    // the last.
    s.window()->openingFile(s.addFile(code, 650));
    auto *t = s.view<HarmiTrends>();
    t->displayOptions()->findChild<QCheckBox *>("checkBoxN")->setChecked(true);
    t->displayOptions()->reject();
    const TrendChart *chart = t->chart();
    for (int i = 0; i < 6; ++i) {
        // All four curves exist for each wiring; one for a phase that the wiring lacks must be
        // both hidden and empty. The expected samples are order 0, the choice before any change.
        for (int p = 0; p < 4; ++p) {
            const QwtPlotCurve *c = chart->curve(i, p);
            QCOMPARE(c->isVisible(), phases.contains(p));
            QCOMPARE(int(c->dataSize()), phases.contains(p) ? 600 : 0);
            if (phases.contains(p))
                QCOMPARE(c->sample(599).y(), interValue(599, i % 3, p, i / 3, 0));
        }
        // No point has been picked yet, so the tables must already show record 0.
        QCOMPARE(column(chart->table(i), 1), expectedReadOut(phases, 0, i));
    }
}

void TestHarmiTrends::chosenOrderAndPicks()
{
    InterharmonicStore s;
    s.window()->openingFile(s.addFile(9, 20));
    auto *t = s.view<HarmiTrends>();
    // The index is the order itself, and 50 is the last one a record holds.
    t->displayOptions()->findChild<QComboBox *>("comboBoxH1")->setCurrentIndex(50);
    t->displayOptions()->reject();
    TrendChart *chart = t->chart();
    QCOMPARE(chart->curve(3, 0)->sample(5).y(), interValue(5, 0, 0, 1, 50));
    // The pick is made on the last plot only, yet the loop expects point 11 selected and read out
    // on all six. N, phase 3, is expected in the tables although its box was not ticked.
    chart->picker(5)->setSelectedPoint(11);
    for (int i = 0; i < 6; ++i) {
        QVERIFY(chart->picker(i)->isSelectedPoint(11));
        // The read-outs show order 1 whatever the curves show.
        QCOMPARE(column(chart->table(i), 1), expectedReadOut({0, 1, 3}, 11, i));
    }
    // An index of -1 means no point; the table must keep record 11 instead of reading before the
    // first record.
    t->selectedPointIMax_slot(-1);
    QCOMPARE(column(chart->table(3), 1), expectedReadOut({0, 1, 3}, 11, 3));
}

void TestHarmiTrends::pageCurvesHoldEveryRecord_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("order");
    QTest::newRow("code 7, order 0") << 7 << 0;
    QTest::newRow("code 2, order 50") << 2 << 50;
    QTest::newRow("code 9, order 13") << 9 << 13;
}

// Every sample of both pages of a file whose last record is cut short is the
// value its record holds at the chosen order, each record, statistic, phase
// and quantity with a value of its own.
void TestHarmiTrends::pageCurvesHoldEveryRecord()
{
    QFETCH(int, code);
    QFETCH(int, order);
    constexpr int kRecords = 1000;
    const QVector<int> phases = fixturePhasesOf(code);
    // The fraction is largest for the minimum current of N: (2 * 8 + 3 * 2 + 1) / 32 = 23 / 32,
    // below 1, so no two combinations share a value. Record 5, average voltage of C gives 5 + 12 /
    // 32 = 5.375. Such numbers fit a float exactly, so storing them loses nothing.
    const auto value = [](int record, int stat, int phase, int q) {
        return record + (stat * 8 + phase * 2 + q) / 32.0;
    };
    QByteArray bytes = interharmonicRecords(code, kRecords + 1);
    for (int r = 0; r <= kRecords; ++r)
        for (int st = 0; st < 3; ++st)
            for (int p : phases)
                for (int q = 0; q < 2; ++q)
                    setInterValue(bytes, code, r, st, p, q, order, float(value(r, st, p, q)));
    // The file was built with 1001 records; cutting 100 bytes damages only the last. It must be
    // dropped, leaving 1000, so page 1 has 400 samples and not 401.
    bytes.chop(100);
    InterharmonicStore s;
    s.window()->openingFile(s.addFile(code, bytes));
    auto *t = s.view<HarmiTrends>();
    t->displayOptions()->findChild<QCheckBox *>("checkBoxN")->setChecked(true);
    t->displayOptions()->findChild<QComboBox *>("comboBoxH1")->setCurrentIndex(order);
    t->displayOptions()->reject();
    // The options are set once, before the first page, so page 1 also shows that paging keeps the
    // order and the N curve.
    for (int page : {0, 1}) {
        if (page == 1)
            t->pageDown();
        QCOMPARE(t->currentPage(), page);
        // An empty string is the result for no difference. The function gets the first record of
        // the page, 0 or 600, and the lambda turns a plot index back into statistic and quantity.
        QCOMPARE(pageCurvesDiffer(t->chart(), 6, phases, page * 600, page == 0 ? 600 : kRecords - 600,
                                  [&](int record, int plot, int phase) {
                                      return value(record, plot % 3, phase, plot / 3);
                                  }),
                 QString());
    }
}

void TestHarmiTrends::optionsHideAndKeep()
{
    InterharmonicStore s;
    s.window()->openingFile(s.addFile(2, 700));
    auto *t = s.view<HarmiTrends>();
    HarmIDisplayOptionsDialog *d = t->displayOptions();
    // Drawing all data puts 700 samples in the curves; closing the dialog afterwards returns them
    // to the 600 of the current page.
    t->drawAllData();
    QCOMPARE(int(t->chart()->curve(0, 0)->dataSize()), 700);
    d->reject(); // no change: the page drawn again
    QCOMPARE(int(t->chart()->curve(0, 0)->dataSize()), 600);
    d->findChild<QCheckBox *>("checkBoxI")->setChecked(false);
    d->findChild<QCheckBox *>("checkBoxMax")->setChecked(false);
    d->reject();
    for (int i = 0; i < 6; ++i)
        QCOMPARE(t->chart()->plot(i)->isVisibleTo(t), i == 1 || i == 2);
    // With the maximum already off, this leaves no statistic chosen. The order is changed as well,
    // so a redraw that happened anyway would show.
    for (const char *name : {"checkBoxAvg", "checkBoxMin"})
        d->findChild<QCheckBox *>(name)->setChecked(false);
    d->findChild<QComboBox *>("comboBoxH1")->setCurrentIndex(9);
    d->reject(); // no statistic: the plots keep what they show
    // Still order 0 and not order 9: the new choice has not reached the average voltage curve.
    QCOMPARE(t->chart()->curve(1, 0)->sample(2).y(), interValue(2, 1, 0, 0, 0));
}

void TestHarmiTrends::drawAllDataPageByPage()
{
    InterharmonicStore s;
    s.window()->openingFile(s.addFile(4, 1500));
    auto *t = s.view<HarmiTrends>();
    // 1500 records are pages of 600, 600 and 300. Drawing them all must not move the view: it
    // stays on page 0 with that page's 600 records.
    t->drawAllData();
    QCOMPARE(s.prompts.messages().last(), QString("提示: 已经将所有数据绘制到趋势图中"));
    QCOMPARE(t->pageRecords().size(), 600);
    QCOMPARE(t->currentPage(), 0);
    TrendChart *chart = t->chart();
    QCOMPARE(int(chart->curve(5, 2)->dataSize()), 1500);
    QCOMPARE(chart->curve(5, 2)->sample(1499).y(), interValue(1499, 2, 2, 1, 0));
    // Point 1234 lies outside the 600 records of the current page, so the read-out cannot come
    // from the page and must find the record among all those drawn.
    chart->picker(0)->setSelectedPoint(1234);
    QCOMPARE(column(chart->table(4), 1), expectedReadOut({0, 1, 2}, 1234, 4));
}

void TestHarmiTrends::mouseModesAndTableRequest()
{
    InterharmonicStore s;
    // Without records the chart has no tools. Choosing a mouse mode must then do nothing rather
    // than use a zoomer that does not exist.
    s.window()->openingFile(s.addFile(2, 0));
    auto *empty = s.view<HarmiTrends>();
    empty->setLocalZoomMode();
    QVERIFY(!empty->chart()->tools(0).zoomer);

    InterharmonicStore f;
    f.window()->openingFile(f.addFile(8, 3));
    auto *t = f.view<HarmiTrends>();
    t->setLocalZoomMode();
    QVERIFY(t->chart()->tools(0).zoomer->isEnabled());
    const int n = SubWindow::reportElementCount();
    t->addToPicReport();
    PicReportElement piece;
    QVERIFY(takeReportPiece(n, &piece));
    QCOMPARE(piece.texts, QStringList({t->windowTitle(), "接线方式: " + wiringModeName(8)}));
    // Counted just before the request, so the check holds however many lists the window already
    // has.
    const int lists = f.window()->findChildren<HarmITable *>().size();
    t->showTableView();
    QCOMPARE(f.window()->findChildren<HarmITable *>().size(), lists + 1);
}

QTEST_MAIN(TestHarmiTrends)
#include "tst_harmitrends.moc"
