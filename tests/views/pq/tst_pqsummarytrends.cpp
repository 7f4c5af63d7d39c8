// The power-quality trend chart inside a real main window on fixture stores:
// the plots and curves each family and option set shows, the read-outs of a
// pick on any plot, paging, drawing all data, the task's part, the options
// dialog and the picture-report piece.
#include "framework/picreportelement.h"
#include "framework/plot/canvaspicker.h"
#include "framework/settings.h"
#include "tests/views/pq/pqfixture.h"
#include "views/common/trendchart.h"
#include "views/pq/pqsummarytrends.h"
#include "views/pq/pqsummarytrendsdisplayoptionsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_panner.h>

// QTest::addColumn and QFETCH carry the phase flags through QVariant, which needs this type
// registered. The macro has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(QVector<bool>)

namespace {

// The values index the chart's plots, tables, curves and pickers, so their order must follow the
// plot names checked in formAsBuilt: UHarm is 3 and Inbaln is 10.
enum Plot { URms, IRms, UDev, UHarm, UTHD, IHarm, ITHD, UMag, Unbaln, IMag, Inbaln };

// Row 0 holds the title across both columns, so the three values are taken from rows 1 to 3 of
// column 1. The items must exist, since a null one would be dereferenced.
QStringList readOut(TrendChart *c, int plot)
{
    QStringList r;
    for (int row = 1; row <= 3; ++row)
        r << c->table(plot)->item(row, 1)->text();
    return r;
}

// The offset is a byte offset inside the summary record. The float is widened to double before
// formatting, so the expected text is rounded to four decimals from the stored value.
QString v4(int record, int offset)
{
    return QString::number(double(summaryValue(record, offset)), 'f', 4);
}

// The three offsets are passed one by one because the phases are not evenly packed: the RMS
// voltages lie at 40, 48 and 56, with the currents between them at 44, 52 and 60.
QStringList phaseReadOut(int record, int a, int b, int c)
{
    return {v4(record, a), v4(record, b), v4(record, c)};
}

// Opens the file through the main window, so the view is the one the window itself creates. The
// summary records fill the first of the five parts and the others stay empty. The ratio goes into
// the setup and decides between V and KV titles.
PQSummaryTrends *openTrends(PqStore &s, int records, int code = 2, float ratio = 1.0f)
{
    PqSetup setup;
    setup.wiringCode = code;
    setup.pt = ratio;
    s.window()->openingFile(s.addFile({summaryRecords(records), {}, {}, {}, {}}, setup));
    return s.view<PQSummaryTrends>();
}

// Entry 0 of each box is "no", so order n sits at index n + 1 and -1 selects "no", which hides the
// plot. This changes the dialog alone; the chart follows after closeOptions.
void setOrders(PQSummaryTrends *t, int voltage, int current)
{
    t->displayOptions()->findChild<QComboBox *>("comboBoxUH1")->setCurrentIndex(voltage + 1);
    t->displayOptions()->findChild<QComboBox *>("comboBoxIH1")->setCurrentIndex(current + 1);
}

// Shows the options and closes them, as the user does.
void closeOptions(PQSummaryTrends *view)
{
    // The dialog must be visible before it is closed: QDialog emits rejected from a close only
    // while it is shown, and a hidden one would close without a signal.
    view->showDisplayOptions();
    view->displayOptions()->close();
}

} // namespace

// Each test builds its own store, window and view, so no picked point, page or option carries over
// from one test to the next.
class TestPqSummaryTrends : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void optionsDialog();
    void curvesOfEachFamily_data();
    void curvesOfEachFamily();
    void harmonicOrders();
    void sequenceBoxes();
    void readOutsFollowAPick();
    void pagingLeavesReadOuts();
    void drawAllData();
    void voltageRatioTitles();
    void code10DrawsNothing();
    void mouseModesBeforeTheFirstPage();
    void taskSource();
    void pictureReportPiece();
};

void TestPqSummaryTrends::formAsBuilt()
{
    PqStore s;
    auto *t = openTrends(s, 3);
    QVERIFY(t);
    QVERIFY(t->windowTitle().contains("趋势图"));
    TrendChart *c = t->chart();
    QCOMPARE(c->plotCount(), 11);
    const QStringList plots{"qwtPlotURms",      "qwtPlotIRms",  "qwtPlotUDev",     "qwtPlotUHarm",
                            "qwtPlotUTHD",      "qwtPlotIHarm", "qwtPlotITHD",     "qwtPlotUMag",
                            "qwtPlotUnbalnPst", "qwtPlotIMag",  "qwtPlotInbalnPst"};
    // This ties the indices of the enum to the named widgets; a plot inserted in the middle would
    // shift the tests that address plots by number.
    for (int p = 0; p < 11; ++p)
        QCOMPARE(c->plot(p)->objectName(), plots[p]);
    QCOMPARE(c->table(UTHD)->item(0, 0)->text(), QString("电压THD (%)"));
    QCOMPARE(c->plot(UTHD)->axisTitle(QwtPlot::yLeft).text(), QString("电压THD"));
    QCOMPARE(c->table(URms)->item(1, 0)->text(), QString("A"));
    QCOMPARE(c->table(UMag)->item(3, 0)->text(), QString("零序"));
    QCOMPARE(c->table(URms)->rowCount(), 4);
    QCOMPARE(c->table(URms)->columnCount(), 2);
    QCOMPARE(c->table(URms)->columnSpan(0, 0), 2);
    // The curves of the phases in their colours, of the sequences white.
    QCOMPARE(c->curve(URms, 0)->pen().color().rgb(), QColor(Qt::yellow).rgb());
    QCOMPARE(c->curve(URms, 2)->pen().color().rgb(), QColor(Qt::red).rgb());
    QCOMPARE(c->curve(UMag, 1)->pen().color().rgb(), QColor(Qt::white).rgb());
    // The comparison is with a fresh QTableWidget instead of a written-out set of flags, so it
    // states that the table keeps Qt's defaults, whatever they are.
    QVERIFY(c->table(URms)->editTriggers() == QTableWidget().editTriggers());
    QVERIFY(t->isDrawAllDataPossible());
    QVERIFY(!t->isExcelExportable());
}

void TestPqSummaryTrends::optionsDialog()
{
    PQSummaryTrendsDisplayOptionsDialog d;
    QCOMPARE(d.findChildren<QCheckBox *>().size(), 15);
    for (QCheckBox *b : d.findChildren<QCheckBox *>())
        QVERIFY2(b->isChecked(), qPrintable(b->objectName()));
    // The dialog reports the box index minus one, so the initial "no" reads as -1. With 27 entries
    // the orders run from 0 to 25.
    QCOMPARE(d.currentUH1Index(), -1);
    QCOMPARE(d.currentIH1Index(), -1);
    auto *u = d.findChild<QComboBox *>("comboBoxUH1");
    QCOMPARE(u->count(), 27);
    QCOMPARE(u->itemText(0), QString("no"));
    u->setCurrentIndex(1);
    QCOMPARE(d.currentUH1Index(), 0);
    u->setCurrentIndex(26);
    QCOMPARE(d.currentUH1Index(), 25);
    // options() reflects the boxes at once, without the dialog having been shown or closed.
    d.findChild<QCheckBox *>("checkBoxNeg")->setChecked(false);
    QVERIFY(!d.options().negative);
    QCOMPARE(d.options().voltageOrder, 25);

    // Closing it reloads the chart, once.
    PqStore s;
    auto *t = openTrends(s, 3);
    QSignalSpy rejected(t->displayOptions(), &QDialog::rejected);
    t->showDisplayOptions();
    t->displayOptions()->findChild<QCheckBox *>("checkBoxURms")->setChecked(false);
    // Unticking alone must leave the chart as it is. isHidden is used because it tells whether the
    // plot itself was hidden, while isVisible also depends on its parents being on screen.
    QVERIFY(!t->chart()->plot(URms)->isHidden());
    t->displayOptions()->findChild<QPushButton *>("pushButton")->click();
    QCOMPARE(rejected.size(), 1);
    QVERIFY(t->chart()->plot(URms)->isHidden());
    QVERIFY(t->chart()->table(URms)->isHidden());
}

// Each row pairs a wiring code with the phases A, B and C whose curves must show. Code and family
// number can differ: code 3 belongs to family 2 and code 0 to family 4.
void TestPqSummaryTrends::curvesOfEachFamily_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QVector<bool>>("phases");
    QTest::newRow("family 2") << 3 << QVector<bool>{true, true, true};
    QTest::newRow("family 4") << 0 << QVector<bool>{true, true, true};
    QTest::newRow("family 8") << 8 << QVector<bool>{true, false, false};
    QTest::newRow("family 7") << 7 << QVector<bool>{true, false, false};
    QTest::newRow("family 9") << 9 << QVector<bool>{true, true, false};
}

void TestPqSummaryTrends::curvesOfEachFamily()
{
    QFETCH(int, code);
    QFETCH(QVector<bool>, phases);
    PqStore s;
    auto *t = openTrends(s, 5, code);
    TrendChart *c = t->chart();
    // Default options: every plot but the two harmonic ones.
    for (int p = 0; p < 11; ++p)
        QCOMPARE(c->plot(p)->isHidden(), p == UHarm || p == IHarm);
    for (int p : {URms, IRms, UDev, UTHD, ITHD})
        for (int k = 0; k < 3; ++k) {
            // A phase the family lacks has an invisible curve that still holds its five samples,
            // so visibility and data size are checked separately.
            QCOMPARE(c->curve(p, k)->isVisible(), bool(phases[k]));
            QCOMPARE(int(c->curve(p, k)->dataSize()), 5);
        }
    for (int k = 0; k < 3; ++k)
        QVERIFY(c->curve(UMag, k)->isVisible());
    // The unbalance plots use two curves, negative and zero sequence. Their tables keep three
    // rows, so curve 0 belongs to row 2 and curve 1 to row 3, while the positive row shows dashes.
    QVERIFY(c->curve(Unbaln, 0)->isVisible() && c->curve(Unbaln, 1)->isVisible());
    QVERIFY(!c->curve(Unbaln, 2)->isVisible());
    // The voltage deviations start at offset 72 and step by 4 per phase, which puts phase B at 76.
    QCOMPARE(c->curve(UDev, 1)->sample(4).y(), double(summaryValue(4, 76)));
    QCOMPARE(c->curve(Inbaln, 1)->sample(2).y(), double(summaryValue(2, 768)));
    // The read-outs show what the record holds, phases the family lacks too.
    QCOMPARE(readOut(c, IRms), phaseReadOut(0, 44, 52, 60));
    QCOMPARE(readOut(c, Unbaln), (QStringList{"------", v4(0, 744), v4(0, 748)}));
    QCOMPARE(readOut(c, IMag), phaseReadOut(0, 752, 756, 760));
}

void TestPqSummaryTrends::harmonicOrders()
{
    PqStore s;
    auto *t = openTrends(s, 4);
    setOrders(t, 0, 25);
    closeOptions(t);
    TrendChart *c = t->chart();
    QVERIFY(!c->plot(UHarm)->isHidden() && !c->plot(IHarm)->isHidden());
    // A harmonic lies at base + 104 * phase + 4 * order, as each phase holds 26 floats. With the
    // voltage base 84, order 0 gives 84, 188 and 292 for the three phases.
    QCOMPARE(c->curve(UHarm, 0)->sample(1).y(), double(summaryValue(1, 84)));
    // The same layout holds for the current with base 408: phase C starts at 408 + 208 = 616, and
    // order 25 adds 100.
    QCOMPARE(c->curve(IHarm, 2)->sample(1).y(), double(summaryValue(1, 616 + 100)));
    c->picker(URms)->setSelectedPoint(2);
    QCOMPARE(readOut(c, UHarm), phaseReadOut(2, 84, 188, 292));
    QCOMPARE(readOut(c, IHarm), phaseReadOut(2, 508, 612, 716));
    setOrders(t, 25, -1);
    closeOptions(t);
    QVERIFY(c->plot(IHarm)->isHidden());
    // Order 25 of phase B is 84 + 104 + 100 = 288.
    QCOMPARE(c->curve(UHarm, 1)->sample(3).y(), double(summaryValue(3, 288)));
}

void TestPqSummaryTrends::sequenceBoxes()
{
    PqStore s;
    auto *t = openTrends(s, 4);
    t->displayOptions()->findChild<QCheckBox *>("checkBoxNeg")->setChecked(false);
    t->displayOptions()->findChild<QCheckBox *>("checkBoxPos")->setChecked(false);
    closeOptions(t);
    TrendChart *c = t->chart();
    // Curves 0, 1 and 2 of the magnitude plots are the positive, negative and zero sequence, so
    // unticking the first two leaves curve 2.
    for (int p : {UMag, IMag}) {
        QVERIFY(!c->curve(p, 0)->isVisible());
        QVERIFY(!c->curve(p, 1)->isVisible());
        QVERIFY(c->curve(p, 2)->isVisible());
    }
    for (int p : {Unbaln, Inbaln}) {
        QVERIFY(!c->curve(p, 0)->isVisible());
        QVERIFY(c->curve(p, 1)->isVisible());
    }
    t->displayOptions()->findChild<QCheckBox *>("checkBoxB")->setChecked(false);
    closeOptions(t);
    // Hiding phase B does not renumber the curves: index 2 is still phase C.
    QVERIFY(!c->curve(URms, 1)->isVisible());
    QVERIFY(c->curve(URms, 2)->isVisible());
}

void TestPqSummaryTrends::readOutsFollowAPick()
{
    PqStore s;
    auto *t = openTrends(s, 10);
    TrendChart *c = t->chart();
    // Opening the file already fills the read-outs from record 0, before any pick.
    QCOMPARE(readOut(c, URms), phaseReadOut(0, 40, 48, 56));
    c->picker(UTHD)->setSelectedPoint(7);
    for (int p = 0; p < 11; ++p) {
        // The harmonic plots are hidden under the default options, so the pick is not checked on
        // them.
        if (p == UHarm || p == IHarm)
            continue;
        QVERIFY2(c->picker(p)->isSelectedPoint(7), qPrintable(QString::number(p)));
    }
    QCOMPARE(readOut(c, URms), phaseReadOut(7, 40, 48, 56));
    QCOMPARE(readOut(c, ITHD), phaseReadOut(7, 720, 724, 728));
    QCOMPARE(readOut(c, UMag), phaseReadOut(7, 732, 736, 740));
    QCOMPARE(readOut(c, Inbaln), (QStringList{"------", v4(7, 764), v4(7, 768)}));
    // A point past the page changes nothing.
    c->picker(URms)->setSelectedPoint(12);
    QCOMPARE(readOut(c, URms), phaseReadOut(7, 40, 48, 56));
}

void TestPqSummaryTrends::pagingLeavesReadOuts()
{
    PqStore s;
    // A page holds 600 records, so 1250 of them make pages of 600, 600 and 50.
    auto *t = openTrends(s, 1250);
    TrendChart *c = t->chart();
    c->picker(UDev)->setSelectedPoint(5);
    t->pageDown();
    QCOMPARE(t->currentPage(), 1);
    // The page writes no read-out; a pick reads the new page.
    QCOMPARE(readOut(c, UDev), phaseReadOut(5, 72, 76, 80));
    QCOMPARE(readOut(c, URms), phaseReadOut(5, 40, 48, 56));
    // A picked index counts from the start of the page: point 6 on page 1 is record 600 + 6 = 606.
    c->picker(URms)->setSelectedPoint(6);
    QCOMPARE(readOut(c, URms), phaseReadOut(606, 40, 48, 56));
    t->pageDown();
    QCOMPARE(int(c->curve(URms, 0)->dataSize()), 50);
    QCOMPARE(readOut(c, IRms), phaseReadOut(606, 44, 52, 60));
    t->pageDown(); // a short page is the last
    QCOMPARE(t->currentPage(), 2);
    t->pageUp();
    QCOMPARE(t->currentPage(), 1);
    QCOMPARE(c->plot(URms)->axisScaleDiv(QwtPlot::xBottom).lowerBound(),
             double(fixtureTime(600).toMSecsSinceEpoch()));
}

void TestPqSummaryTrends::drawAllData()
{
    PqStore s;
    auto *t = openTrends(s, 1500);
    t->pageDown();
    t->drawAllData();
    QCOMPARE(t->currentPage(), 1);
    QCOMPARE(int(t->chart()->curve(UMag, 2)->dataSize()), 1500);
    QCOMPARE(int(t->chart()->curve(URms, 0)->dataSize()), 1500);
    QCOMPARE(s.prompts.texts().last(), QString("已经将所有数据绘制到趋势图中"));
    // After drawing all data the index counts over the whole file, so 1400 is record 1400 although
    // the view still stands on page 1.
    t->chart()->picker(URms)->setSelectedPoint(1400);
    QCOMPARE(readOut(t->chart(), IMag), phaseReadOut(1400, 752, 756, 760));
}

void TestPqSummaryTrends::voltageRatioTitles()
{
    PqStore s;
    auto *t = openTrends(s, 2, 2, 100.0f);
    TrendChart *c = t->chart();
    QCOMPARE(c->plot(URms)->axisTitle(QwtPlot::yLeft).text(), QString("Vrms(KV)"));
    // The harmonic plot is hidden here, yet its titles must carry the unit too, ready for when an
    // order is chosen.
    QCOMPARE(c->plot(UHarm)->axisTitle(QwtPlot::yLeft).text(), QString("电压谐波(KV)"));
    QCOMPARE(c->table(URms)->item(0, 0)->text(), QString("Vrms(KV)"));
    QCOMPARE(c->table(UHarm)->item(0, 0)->text(), QString("电压谐波(KV)"));
    PqStore unity;
    QCOMPARE(openTrends(unity, 2)->chart()->plot(URms)->axisTitle(QwtPlot::yLeft).text(), QString("Vrms(V)"));
}

void TestPqSummaryTrends::code10DrawsNothing()
{
    PqStore s;
    auto *t = openTrends(s, 3, 10);
    TrendChart *c = t->chart();
    for (int p = 0; p < 11; ++p) {
        // Under this code even the two harmonic plots stay unhidden, unlike the default layout of
        // the other families. No curve gets data, but the read-outs are still filled from record
        // 0.
        QVERIFY(!c->plot(p)->isHidden());
        QCOMPARE(int(c->curve(p, 0)->dataSize()), 0);
    }
    QCOMPARE(readOut(c, URms), phaseReadOut(0, 40, 48, 56));
}

void TestPqSummaryTrends::mouseModesBeforeTheFirstPage()
{
    PqStore s;
    // Without records no page is drawn and the zoomer is never made, so the mouse modes have to
    // cope with a null tool.
    auto *t = openTrends(s, 0);
    t->setZoomMode();
    t->setLocalZoomMode();
    t->setHandPointMode();
    QVERIFY(!t->chart()->tools(0).zoomer);
    t->pageDown();
    QCOMPARE(t->currentPage(), 0);

    PqStore full;
    auto *v = openTrends(full, 3);
    // Index 10 is the last plot, so this shows that the tools are made up to the end of the row
    // once a page is drawn.
    PlotTools &tools = v->chart()->tools(10);
    QVERIFY(tools.zoomer && tools.panner);
    v->setHandPointMode();
    QVERIFY(tools.panner->isEnabled());
}

void TestPqSummaryTrends::taskSource()
{
    PqStore s;
    s.window()->openingTaskMeasureFile(15, s.addTask({summaryRecords(7), {}, {}, {}, {}}));
    auto *t = s.view<PQSummaryTrends>();
    QVERIFY(t);
    QCOMPARE(t->source(), 2);
    QCOMPARE(t->pageRecords().size(), 7);
    QCOMPARE(int(t->chart()->curve(URms, 0)->dataSize()), 7);
    QSignalSpy spy(t, &PQSummaryTrends::emit_viewFile_signals);
    t->showTableView();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0][1].toInt(), 0);
}

void TestPqSummaryTrends::pictureReportPiece()
{
    PqStore s;
    auto *t = openTrends(s, 2, 3);
    // The count is read before the piece is added because the new piece takes that number in its
    // file name. Read afterwards, it would point one past it.
    const int n = SubWindow::reportElementCount();
    t->addToPicReport();
    PicReportElement piece;
    QVERIFY(loadReportPiece(QString("reportElement%1").arg(n), piece));
    QCOMPARE(piece.texts, QStringList({t->windowTitle(), "接线方式: " + wiringModeName(3)}));
    QVERIFY(!piece.pixmap.isNull());
    QFile::remove(QString("report_temp/reportElement%1.dat").arg(n));
}

QTEST_MAIN(TestPqSummaryTrends)
#include "tst_pqsummarytrends.moc"
