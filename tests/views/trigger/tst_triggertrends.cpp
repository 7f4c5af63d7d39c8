// The trigger trend chart inside a real main window: the form, the plots and
// curves of each wiring family and option set, the time axis, picking with
// the keys across all 19 plots, read-outs after paging and with no statistic
// ticked, drawing all data, mouse modes, the picture piece and English texts.
#include "framework/picreportelement.h"
#include "framework/plot/canvaspicker.h"
#include "framework/settings.h"
#include "tests/views/common/replotcounters.h"
#include "tests/views/trigger/triggerfixture.h"
#include "views/common/listtablemodel.h"
#include "views/common/trendchart.h"
#include "views/trigger/triggerdisplayoptionsdialog.h"
#include "views/trigger/triggertable.h"
#include "views/trigger/triggertrends.h"

#include "framework/plot/zoomer.h"
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_div.h>

namespace {
// Quantity q: its object-name part, and its phase (0 A .. 3 N, -1 system).
const char *const kNames[19] = {"AVtUn",    "BVtUn",    "CVtUn",   "NVtUn",    "AItUn",
                                "BItUn",    "CItUn",    "NItUn",   "AVoltTHD", "BVoltTHD",
                                "CVoltTHD", "NVoltTHD", "AAmpTHD", "BAmpTHD",  "CAmpTHD",
                                "NAmpTHD",  "Vneg",     "Vzero",   "Freq"};
// The first 16 quantities come in four groups of A, B, C, N, so the remainder by 4 is the phase: q
// = 6 (CItUn) gives 2, phase C. The last three, 16 to 18, belong to the whole system and give -1.
int phaseOf(int q)
{
    return q < 16 ? q % 4 : -1;
}
// System quantities count as present whatever the wiring code is; the others need their phase in
// the family. That makes 4 * phases + 3 plots: 7 for one phase, 11 for two, 15 for three and 19
// for four.
bool present(int q, int code)
{
    return phaseOf(q) < 0 || fixturePhasesOf(code).contains(phaseOf(q));
}

// Row 0 of a read-out table is the title, so the values are in column 1 of rows 1 to 3, in the
// order Max, Min, Avg. The items are used unchecked and have to exist before this is called.
QStringList readOut(const TrendChart *chart, int plot)
{
    QTableWidget *t = chart->table(plot);
    return {t->item(1, 1)->text(), t->item(2, 1)->text(), t->item(3, 1)->text()};
}
// Max, Min, Avg of record `record`.
QStringList expectedReadOut(int record, int q)
{
    return {QString::number(triggerFixtureValue(record, 0, q), 'f', 4),
            QString::number(triggerFixtureValue(record, 1, q), 'f', 4),
            QString::number(triggerFixtureValue(record, 2, q), 'f', 4)};
}

// The x value of a sample is its record time in milliseconds since the epoch. A double holds such
// whole numbers exactly, so the tests can compare without a tolerance.
double timeX(int record)
{
    return double(fixtureTime(record).toMSecsSinceEpoch());
}

// isVisibleTo(t) tells whether a plot would be seen if the view itself were shown. isVisible()
// would give false for plots in a window that was never shown, which is the case in most of these
// tests.
int shownCount(const TriggerTrends *t)
{
    int n = 0;
    for (int p = 0; p < t->chart()->plotCount(); ++p)
        n += t->chart()->plot(p)->isVisibleTo(t);
    return n;
}

// The set is taken by value, so the caller's copy stays as it is; a name that is not in the set
// changes nothing.
QSet<QString> without(QSet<QString> b, const QStringList &names)
{
    for (const QString &n : names)
        b.remove(n);
    return b;
}
} // namespace

// QtTest runs each private slot as a test of its own, and a slot named like a test plus _data
// supplies that test's rows. Each test builds its own TriggerStore and so shares no window with
// the others.
class TestTriggerTrends : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void plotsOfEachFamily_data();
    void plotsOfEachFamily();
    void curvesHoldThePage();
    void timeAxisFromTheRecordTimes();
    void keyPressMovesEveryPicker();
    void noStatisticKeepsThePageAndItsReadOuts();
    void pagingLeavesReadOuts();
    void drawAllDataHoldsTheFileOnly();
    void mouseModesBeforeAndAfterTools();
    void noDataWithoutSettingsOrFamily_data();
    void noDataWithoutSettingsOrFamily();
    void taskAndSiblings();
    void pictureReportPiece();
    void englishTexts();
};

void TestTriggerTrends::formAsBuilt()
{
    TriggerStore s;
    // A file with no records: the form is built whole, but no record is picked, so the read-outs
    // checked below still hold their starting zeros.
    const FILE_INFO file = s.addFile(2, 0);
    s.window()->openingFile(file);
    auto *t = s.view<TriggerTrends>();
    QCOMPARE(t->objectName(), QString("TriggerTrends"));
    QCOMPARE(t->windowTitle(), SubWindow::windowTitleFor(file, 1));
    QVERIFY(t->windowTitle().contains("触发记录 | 趋势图 "));
    QVERIFY(t->isDrawAllDataPossible() && !t->isExcelExportable());
    // The search goes through all levels of children, so a plot added anywhere in the view would
    // break the count.
    QCOMPARE(t->findChildren<QwtPlot *>().size(), 19);
    for (int q = 0; q < 19; ++q) {
        QCOMPARE(t->chart()->plot(q)->objectName(), QString("qwtPlot") + kNames[q]);
        QCOMPARE(t->chart()->table(q)->objectName(), QString("tableWidget") + kNames[q]);
        const QByteArray slot = QByteArray("selectedPoint") + kNames[q] + "_slot(int)";
        // The slot is looked up by its text signature, which must match to the letter, for example
        // selectedPointFreq_slot(int); a missing or renamed slot gives -1.
        QVERIFY2(t->metaObject()->indexOfSlot(slot) >= 0, slot.constData());
        QCOMPARE(readOut(t->chart(), q), QStringList({"0.0000", "0.0000", "0.0000"}));
    }
    auto *table = t->findChild<QTableWidget *>("tableWidgetCVoltTHD");
    QCOMPARE(table->item(0, 0)->text(), QString("C 电压总谐波畸变量(%)"));
    QCOMPARE(table->item(1, 0)->text(), QString("Max"));
    QCOMPARE(table->item(2, 0)->text(), QString("Min"));
    QCOMPARE(table->item(3, 0)->text(), QString("Avg"));
    QCOMPARE(table->columnSpan(0, 0), 2);
    QCOMPARE(table->minimumSize(), QSize(200, 147));
    QCOMPARE(t->findChild<QTableWidget *>("tableWidgetFreq")->item(0, 0)->text(), QString("频率(Hz)"));
}

// The row name is the family and the code is one wiring code belonging to it, so the two can
// differ: family 4 is tested through code 6. The count follows from present(), e.g. 4 * 2 + 3 = 11
// for code 7.
void TestTriggerTrends::plotsOfEachFamily_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("count");
    QTest::newRow("2") << 2 << 19;
    QTest::newRow("4") << 6 << 15;
    QTest::newRow("8") << 8 << 7;
    QTest::newRow("7") << 7 << 11;
    QTest::newRow("9") << 9 << 15;
}

void TestTriggerTrends::plotsOfEachFamily()
{
    QFETCH(int, code);
    QFETCH(int, count);
    TriggerStore s;
    s.window()->openingFile(s.addFile(code, 10));
    auto *t = s.view<TriggerTrends>();
    QCOMPARE(shownCount(t), count);
    for (int q = 0; q < 19; ++q) {
        QCOMPARE(t->chart()->plot(q)->isVisibleTo(t), present(q, code));
        QCOMPARE(t->chart()->table(q)->isVisibleTo(t), present(q, code));
    }
    // A quantity box hides its pair; the family's absent ones stay hidden.
    const QSet<QString> on = without(allTriggerBoxes(), {"checkBoxAItUn", "checkBoxFreq"});
    applyAndClose(t->displayOptions(), on);
    // Both unticked quantities, 4 (AItUn) and 18 (Freq), are present in each family tested, so
    // exactly two plots go: 19 becomes 17 for code 2 and 7 becomes 5 for code 8.
    QCOMPARE(shownCount(t), count - 2);
    QVERIFY(!t->chart()->plot(4)->isVisibleTo(t) && !t->chart()->table(18)->isVisibleTo(t));
    QCOMPARE(int(t->chart()->curve(4, 0)->dataSize()), 10); // hidden, with the page
}

void TestTriggerTrends::curvesHoldThePage()
{
    TriggerStore s;
    // 700 records are more than a page of 600, so the curves must stop at sample 599 and leave the
    // last 100 records out.
    s.window()->openingFile(s.addFile(9, 700));
    auto *t = s.view<TriggerTrends>();
    const TrendChart *chart = t->chart();
    static const Qt::GlobalColor kColours[4] = {Qt::yellow, Qt::green, Qt::red, Qt::white};
    for (int q = 0; q < 19; ++q) {
        for (int stat = 0; stat < 3; ++stat) {
            const QwtPlotCurve *c = chart->curve(q, stat);
            // Wiring code 9 has no phase C: quantities such as 2 (CVtUn) and 10 (CVoltTHD) must
            // have curves that are both empty and hidden, not just unseen because their plot is
            // hidden.
            if (!present(q, 9)) {
                QCOMPARE(int(c->dataSize()), 0);
                QVERIFY(!c->isVisible());
                continue;
            }
            QVERIFY(c->isVisible());
            QCOMPARE(int(c->dataSize()), 600);
            QCOMPARE(c->sample(599).x(), timeX(599));
            // The statistic counts in the curves' order here, Max, Avg, Min, while
            // triggerFixtureValue takes Max, Min, Avg. Index 1 therefore means Avg for a curve and
            // Min for a read-out value; mixing the two helpers up compares the wrong statistic.
            QCOMPARE(c->sample(599).y(), triggerFixtureStat(599, stat, q));
            // System quantities have no phase colour and share the white of phase N, index 3.
            QCOMPARE(c->pen().color().rgb(), QColor(kColours[phaseOf(q) < 0 ? 3 : phaseOf(q)]).rgb());
        }
    }
    // Only Avg: the other curves hide, keeping their samples.
    applyAndClose(t->displayOptions(), without(allTriggerBoxes(), {"checkBoxMax", "checkBoxMin"}));
    QVERIFY(!chart->curve(0, 0)->isVisible() && chart->curve(0, 1)->isVisible() &&
            !chart->curve(0, 2)->isVisible());
    QCOMPARE(int(chart->curve(0, 2)->dataSize()), 600);
}

// Bytes 24 03 15 10 45 59 and 250 ms: 2024-03-15 10:45:59.250, local time.
void TestTriggerTrends::timeAxisFromTheRecordTimes()
{
    QByteArray records = triggerRecords(30);
    // The date and time bytes carry their decimal digits as hex digits, so 0x45 is minute 45,
    // while the milliseconds are a plain binary byte. The cast on 250 is needed where char is
    // signed, because braces refuse a narrowing conversion.
    const char stamp[8] = {0x24, 0x03, 0x15, 0x10, 0x45, 0x59, char(250), 0};
    // The stamp fills the last 8 of a record's 244 bytes, for record 29 from 29 * 244 + 236 =
    // 7312. The length 8 is given because the last byte is zero: reading up to a terminator would
    // take 7 bytes and shorten the file by one.
    records.replace(29 * 244 + 236, 8, QByteArray(stamp, 8));
    TriggerStore s;
    s.window()->openingFile(s.addFile(2, records));
    const TrendChart *chart = s.view<TriggerTrends>()->chart();
    const double last = double(QDateTime(QDate(2024, 3, 15), QTime(10, 45, 59, 250)).toMSecsSinceEpoch());
    QCOMPARE(chart->curve(18, 0)->sample(29).x(), last);
    // The major ticks must start and end exactly on the first and last record's times, ten in all.
    // Ticks rounded to even steps would fail here, as the last time is an odd 59.250 seconds.
    const QList<double> ticks = chart->plot(3)->axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick);
    QCOMPARE(ticks.size(), 10);
    QCOMPARE(ticks.first(), timeX(0));
    QCOMPARE(ticks.last(), last);
}

void TestTriggerTrends::keyPressMovesEveryPicker()
{
    TriggerStore s;
    s.window()->openingFile(s.addFile(2, 40));
    auto *t = s.view<TriggerTrends>();
    TrendChart *chart = t->chart();
    for (int q = 0; q < 19; ++q)
        QCOMPARE(readOut(chart, q), expectedReadOut(0, q));
    s.window()->show();
    // The canvas needs its real size before a time can be turned into a pixel, so the window is
    // shown, maximised and its events handled first.
    t->parentWidget()->showMaximized();
    QApplication::processEvents();
    QWidget *canvas = chart->plot(0)->canvas();
    QVERIFY(canvas->isVisible() && canvas->width() > 100);
    // A press near the first sample picks it, a key press moves on by one.
    const int first = int(chart->plot(0)->transform(QwtPlot::xBottom, chart->curve(0, 0)->sample(0).x()));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(first + 2, canvas->height() / 2));
    QVERIFY(chart->picker(0)->isSelectedPoint(0));
    QTest::keyClick(canvas, Qt::Key_Right);
    // The counters start after the first key press, so they see just the step from sample 1 to
    // sample 2. That step must replot each of the 19 plots once: a second replot would be wasted
    // work, none would leave an old marker.
    ReplotCounters counters(chart);
    QTest::keyClick(canvas, Qt::Key_Right);
    QCOMPARE(counters.take(), QVector<int>(19, 1));
    for (int q = 0; q < 19; ++q) {
        QVERIFY2(chart->picker(q)->isSelectedPoint(2), kNames[q]);
        QCOMPARE(readOut(chart, q), expectedReadOut(2, q));
    }
}

// Max, Avg and Min unticked: the page and its records stay, so the
// read-outs show the record that is picked on the curves drawn.
void TestTriggerTrends::noStatisticKeepsThePageAndItsReadOuts()
{
    TriggerStore s;
    s.window()->openingFile(s.addFile(2, 1300));
    auto *t = s.view<TriggerTrends>();
    applyAndClose(t->displayOptions(),
                  without(allTriggerBoxes(), {"checkBoxMax", "checkBoxAvg", "checkBoxMin"}));
    // With no statistic ticked there is nothing to draw for another page, and page down must leave
    // the view on page 0 although 1300 records would fill more.
    t->pageDown();
    QCOMPARE(t->currentPage(), 0);
    // Picking on plot 5 alone has to update the read-outs of all 19 plots, and with record 9 of
    // page 0.
    t->chart()->picker(5)->setSelectedPoint(9);
    for (int q = 0; q < 19; ++q)
        QCOMPARE(readOut(t->chart(), q), expectedReadOut(9, q));
    QCOMPARE(t->chart()->curve(5, 0)->sample(9).y(), triggerFixtureValue(9, 0, 5));
}

void TestTriggerTrends::pagingLeavesReadOuts()
{
    TriggerStore s;
    // 1200 records fill pages 0 and 1 exactly, which leaves page 2 empty but still reachable.
    s.window()->openingFile(s.addFile(4, 1200));
    auto *t = s.view<TriggerTrends>();
    t->chart()->picker(0)->setSelectedPoint(5);
    t->pageDown();
    QCOMPARE(t->currentPage(), 1);
    QCOMPARE(readOut(t->chart(), 18), expectedReadOut(5, 18)); // the page writes no read-out
    t->chart()->picker(0)->setSelectedPoint(6);
    // A picked point counts from the start of the page: point 6 on page 1 is record 600 + 6 = 606.
    QCOMPARE(readOut(t->chart(), 18), expectedReadOut(606, 18));
    t->pageDown(); // page 2 holds nothing: the chart keeps page 1's curves
    QCOMPARE(t->currentPage(), 2);
    QCOMPARE(int(t->chart()->curve(0, 0)->dataSize()), 600);
    t->pageUp();
    QCOMPARE(t->currentPage(), 1);
    QCOMPARE(readOut(t->chart(), 1), expectedReadOut(606, 1));
    // Going back to page 0 loads other curves, yet the read-outs keep record 606 until something
    // is picked again.
    t->pageUp();
    QCOMPARE(readOut(t->chart(), 1), expectedReadOut(606, 1));
}

// Drawing all data holds the drawn values of the records the file has, not
// its records nor a buffer of the most a file could hold.
void TestTriggerTrends::drawAllDataHoldsTheFileOnly()
{
    TriggerStore s;
    s.window()->openingFile(s.addFile(7, 1500));
    auto *t = s.view<TriggerTrends>();
    t->pageDown();
    t->drawAllData();
    QCOMPARE(t->currentPage(), 1);
    QCOMPARE(t->pageRecords().size(), 600);
    // The curve now spans pages of 600, 600 and 300 records, while the page number and the page's
    // own records stay as they were.
    QCOMPARE(int(t->chart()->curve(3, 1)->dataSize()), 1500);
    QCOMPARE(s.prompts.texts().last(), QString("已经将所有数据绘制到趋势图中"));
    // With all data drawn, a point is a place in the file and no longer in the page. Point 1400 is
    // record 1400 even though page 1 is current; adding the page's start would give 2000, past the
    // end.
    t->chart()->picker(0)->setSelectedPoint(1400);
    QCOMPARE(readOut(t->chart(), 18), expectedReadOut(1400, 18));
}

void TestTriggerTrends::mouseModesBeforeAndAfterTools()
{
    TriggerStore s;
    s.window()->openingFile(s.addFile(2, 0));
    auto *t = s.view<TriggerTrends>();
    t->setZoomMode();
    t->setHandPointMode();
    // No tools exist as long as no data was drawn, so the two mode calls above must cope with null
    // pointers and leave the read-outs alone.
    QVERIFY(!t->chart()->tools(0).zoomer);
    QCOMPARE(readOut(t->chart(), 0), QStringList({"0.0000", "0.0000", "0.0000"}));

    TriggerStore full;
    full.window()->openingFile(full.addFile(8, 5));
    auto *v = full.view<TriggerTrends>();
    // Plot 18, the frequency, is present in each family, so its tools exist for the single-phase
    // code 8 too.
    PlotTools &tools = v->chart()->tools(18);
    QVERIFY(tools.zoomer && tools.panner && tools.picker && tools.magnifier);
    v->setHandPointMode();
    QVERIFY(tools.panner->isEnabled() && !tools.zoomer->isEnabled());
    v->setMouseArrowMode();
    QVERIFY(!tools.panner->isEnabled());
}

void TestTriggerTrends::noDataWithoutSettingsOrFamily_data()
{
    // The shared rows have to define the columns code and setBytes, which the test fetches by
    // name.
    addUnusableSettingsRows();
}

void TestTriggerTrends::noDataWithoutSettingsOrFamily()
{
    QFETCH(int, code);
    QFETCH(int, setBytes);
    TriggerStore s;
    s.window()->openingFile(s.addFile(code, 20, setBytes));
    auto *t = s.view<TriggerTrends>();
    // The records are still read without usable settings, but no wiring family can be told from
    // them: no plot is hidden and no curve gets samples.
    QCOMPARE(t->pageRecords().size(), 20);
    QCOMPARE(shownCount(t), 19);
    for (int q = 0; q < 19; ++q)
        QCOMPARE(int(t->chart()->curve(q, 0)->dataSize()), 0);
}

void TestTriggerTrends::taskAndSiblings()
{
    TriggerStore task;
    task.window()->openingTaskMeasureFile(17, task.addTask(9, 4));
    auto *fromTask = task.view<TriggerTrends>();
    QVERIFY(fromTask->isFromTask());
    QCOMPARE(fromTask->pageRecords().size(), 4);
    QMdiArea *taskArea = task.window()->findChild<QMdiArea *>();
    const int taskViews = taskArea->subWindowList().size();
    fromTask->showTableView(); // the list of the task's triggered recordings
    // subWindowList() gives the windows in order of creation by default, so last() is the one just
    // opened. The count before and after shows that exactly one was added.
    QCOMPARE(taskArea->subWindowList().size(), taskViews + 1);
    auto *taskList = qobject_cast<TriggerTable *>(taskArea->subWindowList().last()->widget());
    QVERIFY(taskList && taskList->isFromTask());
    QCOMPARE(taskList->tableModel()->rowCount(), 12);

    TriggerStore s;
    s.window()->openingFile(s.addFile(9, 4));
    QMdiArea *area = s.window()->findChild<QMdiArea *>();
    const int before = area->subWindowList().size();
    s.view<TriggerTrends>()->showTableView();
    QCOMPARE(area->subWindowList().size(), before + 1);
    auto *list = qobject_cast<TriggerTable *>(area->subWindowList().last()->widget());
    QVERIFY(list && !list->isFromTask());
    QCOMPARE(list->tableModel()->rowCount(), 12);
}

void TestTriggerTrends::pictureReportPiece()
{
    TriggerStore s;
    s.window()->openingFile(s.addFile(9, 2));
    auto *t = s.view<TriggerTrends>();
    // The piece is saved under the count as it stands before the call, so the count must be read
    // first.
    const int n = SubWindow::reportElementCount();
    t->addToPicReport();
    PicReportElement piece;
    QVERIFY(loadReportPiece(QString("reportElement%1").arg(n), piece));
    QCOMPARE(piece.texts, QStringList({t->windowTitle(), "接线方式: " + wiringModeName(9)}));
    // The picture covers the chart's whole container, not just the part that a scroll area would
    // show.
    QCOMPARE(piece.pixmap.size(), t->chart()->container()->size());
    QFile::remove(QString("report_temp/reportElement%1.dat").arg(n));
}

void TestTriggerTrends::englishTexts()
{
    TriggerStore s;
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("://english.qm")));
    // The translator goes in before the view is opened, because the view and its options dialog
    // get their texts while they are being built.
    QCoreApplication::installTranslator(&english);
    s.window()->openingFile(s.addFile(2, 3));
    auto *t = s.view<TriggerTrends>();
    QCOMPARE(t->findChild<QTableWidget *>("tableWidgetAVtUn")->item(0, 0)->text(), QString("A ΔV/Δt(%Un)"));
    QCOMPARE(t->findChild<QTableWidget *>("tableWidgetVneg")->item(0, 0)->text(),
             QString("Volt Negative (%)"));
    QCOMPARE(t->findChild<QTableWidget *>("tableWidgetNAmpTHD")->item(0, 0)->text(),
             QString("N Current THD (%)"));
    QCOMPARE(t->displayOptions()->findChild<QCheckBox *>("checkBoxFreq")->text(), QString("Frequency (Hz)"));
    // Removed before the bare form is made, whose title is expected in the source language.
    QCoreApplication::removeTranslator(&english);
    // The form lives on the stack but is a child of the window. It is declared after the store, so
    // it is destroyed first and takes itself off the window, which then does not delete it again.
    TriggerTrends bare(s.window());
    QCOMPARE(bare.windowTitle(), QString("触发录波趋势图"));
    QVERIFY(!bare.displayOptions());
}

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this .cpp and not in a header.
QTEST_MAIN(TestTriggerTrends)
#include "tst_triggertrends.moc"
