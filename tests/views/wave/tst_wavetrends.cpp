// The waveform trend chart inside a real main window: the two plots and eight
// read-out tables per wiring family, the time axis, a pick on one plot
// moving the other, read-outs outside the page, the options, paging, drawing
// all data page by page, mouse modes and captures without usable data.
#include "framework/picreportelement.h"
#include "framework/plot/canvaspicker.h"
#include "framework/settings.h"
#include "store/records.h"
#include "tests/support/progressprobe.h"
#include "tests/views/wave/wavefixture.h"
#include "views/common/trendchart.h"
#include "views/common/wavedisplayoptionsdialog.h"
#include "views/wave/wavetables.h"
#include "views/wave/wavetrends.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_div.h>

namespace {
// Opens fixture captures in a real main window and compares the trend view's curves, read-out
// tables and time axis with values the fixture computes for the same record. A test writes a
// capture with a chosen wiring code and record count through WaveStore, opens it and fetches the
// resulting WaveTrends view. Channels are addressed by a slot from 0 to 7: slot / 4 is the plot (0
// voltage, 1 current) and slot % 4 the phase A, B, C or N, the same order as this table of object
// names. A page holds 600 records, so the record counts are chosen to fall short of, meet or pass
// that size.
const char *const kTables[8] = {"tableWidgetUa", "tableWidgetUb", "tableWidgetUc", "tableWidgetUn",
                                "tableWidgetIa", "tableWidgetIb", "tableWidgetIc", "tableWidgetIn"};

// The bottom axis counts milliseconds since the epoch. Such a whole number is far below 2^53, so
// the conversion to double loses nothing.
double timeX(int record)
{
    return double(fixtureTime(record).toMSecsSinceEpoch());
}

// Max and Min of a channel's read-out table.
QStringList readOut(const TrendChart *chart, int slot)
{
    // Row 0 is the title, spanning both columns; the values sit in column 1, Max in row 1 and Min
    // in row 2.
    QTableWidget *t = chart->readOutTable(slot / 4, slot % 4);
    return {t->item(1, 1)->text(), t->item(2, 1)->text()};
}
// What the read-out of channel slot `slot` shows for record i of a code.
QStringList expectedReadOut(int code, int i, int slot)
{
    // The fixture's keys go by a phase's position in the wiring's own list, not by its number.
    // With phases listed as 0 and 2, for example, slot 6 (phase 2, current) would be pair 1. A
    // phase the wiring lacks gives -1, and its table shows dashes.
    const int pair = fixturePhasesOf(code).indexOf(slot % 4);
    if (pair < 0)
        return {"------", "------"};
    const int key = pairKey(pair, slot >= 4);
    // The middle argument of waveValue picks the statistic: 0 is Max, 1 is Avg, 2 is Min. Tables
    // show 0 and 2 with four decimals, while curves draw 1.
    return {QString::number(waveValue(i, 0, key), 'f', 4), QString::number(waveValue(i, 2, key), 'f', 4)};
}
// The Avg value a curve of slot `slot` draws at record i.
double curveValue(int code, int i, int slot)
{
    // The phase must exist in the wiring: unlike expectedReadOut, nothing here handles the -1 that
    // indexOf returns for a missing one.
    return waveValue(i, 1, pairKey(fixturePhasesOf(code).indexOf(slot % 4), slot >= 4));
}

// Sets the eight channel boxes in slot order, Ua to Un and then Ia to In, and closes the dialog so
// that the choice takes effect. The vector needs eight entries.
void setBoxes(WaveDisplayOptionsDialog *d, const QVector<bool> &on)
{
    for (int c = 0; c < 8; ++c)
        channelBox(d, c)->setChecked(on[c]);
    // QDialog turns a close into a reject only while it is visible, so it is shown first. Unlike
    // exec(), show() returns at once even for a modal dialog.
    d->show();
    d->close();
}
} // namespace

// QtTest runs the private slots in the order they are declared; one ending in _data supplies the
// rows for its namesake, which then runs once per row. Each test builds its own WaveStore, so
// captures and windows are not carried over. The application's style and translators are shared,
// and the tests that change them put them back.
class TestWaveTrends : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void curvesAndTablesOfEachFamily_data();
    void curvesAndTablesOfEachFamily();
    void timeAxisOfThePage();
    void pickOnOnePlotMovesTheOther();
    void keyPressPicksTheNextRecord();
    void readOutOutsideThePageDoesNothing();
    void readOutValuesAreNotEditable();
    void readOutRowsWholeInEveryStyle_data();
    void readOutRowsWholeInEveryStyle();
    void optionsChooseCurvesAndSides();
    void paging();
    void drawAllDataPageByPage();
    void drawAllDataAtTheReadLimit();
    void drawAllDataCancelledWhileReading();
    void mouseModesBeforeAndAfterTools();
    void unusableSettings_data();
    void unusableSettings();
    void pictureReportPiece();
    void siblingRequestsAndTaskParts();
    void englishTexts();
};

void TestWaveTrends::formAsBuilt()
{
    WaveStore s;
    // With no records in the capture, the tables keep the texts they were built with: 0.0000 here
    // means that nothing has been read out yet.
    s.window()->openingFile(s.addCapture(2, 0));
    auto *t = s.view<WaveTrends>();
    QCOMPARE(t->objectName(), QString("WaveTrends"));
    QCOMPARE(t->windowTitle(), QString("fixture | 波形 | 趋势图 2018-09-13 10:20:30"));
    QVERIFY(t->isDrawAllDataPossible() && !t->isExcelExportable());
    QCOMPARE(t->findChildren<QwtPlot *>().size(), 2);
    QVERIFY(t->findChild<QwtPlot *>("qwtPlotU") && t->findChild<QwtPlot *>("qwtPlotI"));
    QCOMPARE(t->chart()->plot(0)->axisTitle(QwtPlot::yLeft).text(), QString("电压 (V)"));
    QCOMPARE(t->chart()->plot(1)->axisTitle(QwtPlot::yLeft).text(), QString("电流 (A)"));
    const QStringList titles = {"A 电压 (V)", "B 电压 (V)", "C 电压 (V)", "N 电压 (V)",
                                "A 电流 (A)", "B 电流 (A)", "C 电流 (A)", "N 电流 (A)"};
    for (int slot = 0; slot < 8; ++slot) {
        auto *table = t->findChild<QTableWidget *>(kTables[slot]);
        QVERIFY(table);
        // Lookup by object name and lookup by plot and phase must reach the same widget; this
        // catches two tables swapped in either order.
        QCOMPARE(table, t->chart()->readOutTable(slot / 4, slot % 4));
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(0, 0)->text(), titles[slot]);
        QCOMPARE(table->item(1, 0)->text(), QString("Max"));
        QCOMPARE(table->item(2, 0)->text(), QString("Min"));
        QCOMPARE(table->item(1, 1)->text(), QString("0.0000"));
        QCOMPARE(table->item(2, 1)->background().color(), QColor(235, 235, 235));
        QCOMPARE(table->minimumSize(), QSize(202, 92));
        QCOMPARE(table->maximumSize(), QSize(202, 92));
        QCOMPARE(table->columnSpan(0, 0), 2);
    }
    QCOMPARE(t->chart()->curveCount(0), 4);
    QCOMPARE(t->chart()->container()->minimumHeight(), 796);
    // The slots are looked up by signature text, so renaming one or changing its argument type
    // compiles but fails here.
    for (const char *slot :
         {"selectedPointU_slot(int)", "selectedPointI_slot(int)", "slot_displayOptionChange()"})
        QVERIFY(t->metaObject()->indexOfSlot(slot) >= 0);
}

void TestWaveTrends::curvesAndTablesOfEachFamily_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("2") << 2;
    QTest::newRow("4") << 4;
    QTest::newRow("8") << 8;
    QTest::newRow("7") << 7;
    QTest::newRow("9") << 9;
}

void TestWaveTrends::curvesAndTablesOfEachFamily()
{
    QFETCH(int, code);
    WaveStore s;
    // 700 records are 100 more than a page, so a curve of 600 points shows that only the first
    // page was drawn.
    s.window()->openingFile(s.addCapture(code, 700));
    auto *t = s.view<WaveTrends>();
    const TrendChart *chart = t->chart();
    const QVector<int> phases = fixturePhasesOf(code);
    // The window is never shown here, so isVisible() would be false for any widget; isVisibleTo(t)
    // tells whether it would appear along with the view. A curve is a plot item, whose isVisible()
    // is its own flag and needs no window.
    QVERIFY(chart->plot(0)->isVisibleTo(t) && chart->plot(1)->isVisibleTo(t));
    static const Qt::GlobalColor colours[4] = {Qt::yellow, Qt::green, Qt::red, Qt::white};
    for (int slot = 0; slot < 8; ++slot) {
        const bool present = phases.contains(slot % 4);
        const QwtPlotCurve *c = chart->curve(slot / 4, slot % 4);
        QCOMPARE(chart->readOutTable(slot / 4, slot % 4)->isVisibleTo(t), present);
        // From construction every read-out shows record 0.
        QCOMPARE(readOut(chart, slot), expectedReadOut(code, 0, slot));
        QCOMPARE(c->pen().color().rgb(), QColor(colours[slot % 4]).rgb());
        // A new dialog leaves N unchecked.
        QCOMPARE(c->isVisible(), present && slot % 4 != 3);
        // A missing phase keeps an empty curve object. The checks below must be skipped for it,
        // since curveValue has no value to give.
        if (!present) {
            QCOMPARE(int(c->dataSize()), 0);
            continue;
        }
        QCOMPARE(int(c->dataSize()), 600);
        QCOMPARE(c->sample(599).y(), curveValue(code, 599, slot));
        QCOMPARE(c->sample(7).x(), timeX(7));
    }
}

void TestWaveTrends::timeAxisOfThePage()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(4, 100));
    const TrendChart *chart = s.view<WaveTrends>()->chart();
    for (int plot = 0; plot < 2; ++plot) {
        // Ten major ticks, the first exactly on record 0 and the last on record 99, mean the axis
        // ends at the data and is not rounded outwards to neat values.
        const QList<double> ticks =
            chart->plot(plot)->axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick);
        QCOMPARE(ticks.size(), 10);
        QCOMPARE(ticks.first(), timeX(0));
        QCOMPARE(ticks.last(), timeX(99));
    }
}

// Picking record 5 on the current plot writes the current tables, moves the
// voltage cursor to record 5 and writes the voltage tables too.
void TestWaveTrends::pickOnOnePlotMovesTheOther()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(9, 20));
    auto *t = s.view<WaveTrends>();
    TrendChart *chart = t->chart();
    chart->picker(kWaveCurrentPlot)->setSelectedPoint(5);
    QVERIFY(chart->picker(kWaveVoltagePlot)->isSelectedPoint(5));
    for (int slot = 0; slot < 8; ++slot)
        QCOMPARE(readOut(chart, slot), expectedReadOut(9, 5, slot));
    // Now the opposite direction: a pick on the voltage plot is checked through slot 6, the C
    // current table.
    chart->picker(kWaveVoltagePlot)->setSelectedPoint(11);
    QVERIFY(chart->picker(kWaveCurrentPlot)->isSelectedPoint(11));
    QCOMPARE(readOut(chart, 6), expectedReadOut(9, 11, 6));
}

void TestWaveTrends::keyPressPicksTheNextRecord()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 50));
    auto *t = s.view<WaveTrends>();
    TrendChart *chart = t->chart();
    // Real mouse and key events need a canvas with its final size, so the window is shown,
    // maximized and given a turn of the event loop before the click position is computed.
    s.window()->show();
    t->parentWidget()->showMaximized();
    QApplication::processEvents();
    QWidget *canvas = chart->plot(0)->canvas();
    // The axis starts at record 0, so a click two pixels from the left edge lands nearest to that
    // record.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(2, canvas->height() / 2));
    QVERIFY(chart->picker(0)->isSelectedPoint(0));
    // Right and Plus each step one record forward, taking the pick from 0 to 1 to 2.
    QTest::keyClick(canvas, Qt::Key_Right);
    QTest::keyClick(canvas, Qt::Key_Plus);
    QVERIFY(chart->picker(0)->isSelectedPoint(2) && chart->picker(1)->isSelectedPoint(2));
    // Slot 4 is A current, on the plot that was not clicked. Slot 3 is N voltage, whose table
    // follows the pick although its curve is hidden by default.
    QCOMPARE(readOut(chart, 4), expectedReadOut(2, 2, 4));
    QCOMPARE(readOut(chart, 3), expectedReadOut(2, 2, 3));
}

void TestWaveTrends::readOutOutsideThePageDoesNothing()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 10));
    auto *t = s.view<WaveTrends>();
    // Picking record 4 first makes the final check meaningful: a reset to record 0 would show up
    // as clearly as a wrong record. With ten records the valid points are 0 to 9, so 10 is the
    // first one past the end.
    t->selectedPointU_slot(4);
    for (int point : {-1, -600, 10, 1000}) {
        t->selectedPointU_slot(point);
        t->selectedPointI_slot(point);
    }
    for (int slot = 0; slot < 8; ++slot)
        QCOMPARE(readOut(t->chart(), slot), expectedReadOut(2, 4, slot));
}

void TestWaveTrends::readOutValuesAreNotEditable()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 10));
    auto *t = s.view<WaveTrends>();
    s.window()->show();
    t->parentWidget()->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(s.window()));
    QTableWidget *table = t->chart()->readOutTable(0, 1);
    // The delegate lets a double click edit only a label (column 0).
    for (int column : {1, 0}) {
        // Column 1 is tried before column 0 because the label's editor stays open after its double
        // click, and findChild would then find it for the value cell too.
        const QPoint at = table->visualItemRect(table->item(1, column)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(table->findChild<QLineEdit *>() != nullptr, column == 0);
    }
    QCOMPARE(readOut(t->chart(), 1), expectedReadOut(2, 0, 1));
}

void TestWaveTrends::readOutRowsWholeInEveryStyle_data()
{
    QTest::addColumn<QString>("style");
    // The styles built into Qt (a plugin may add others).
    for (const char *style : {"Fusion", "Windows"})
        QTest::newRow(style) << QString::fromLatin1(style);
}

// In each style built into Qt (their frames differ), Chinese and English, every
// row and column of the eight 202 x 92 tables lies inside the viewport, and
// no scroll bar shows.
void TestWaveTrends::readOutRowsWholeInEveryStyle()
{
    QFETCH(QString, style);
    // The name is kept, not the pointer: QApplication::setStyle takes ownership of the new style
    // and deletes the one it replaces, so the old style has to be created afresh.
    const QString before = QApplication::style()->objectName();
    QStyle *chosen = QStyleFactory::create(style);
    QVERIFY(chosen);
    QApplication::setStyle(chosen);
    // A failing QVERIFY or QCOMPARE returns from the function at once; the guard restores the
    // style on that path too, so later tests do not inherit it.
    const auto restoreStyle = qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(before)); });
    for (bool english : {false, true}) {
        WaveStore s;
        QTranslator catalogue;
        if (english)
            QVERIFY(catalogue.load(QStringLiteral("://english.qm")) &&
                    QCoreApplication::installTranslator(&catalogue));
        // Declared after the store and the catalogue, so it runs before either is destroyed. In
        // the Chinese pass nothing was installed, and removing the translator does nothing.
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&catalogue); });
        // The view is built here, after the translator is in place, so its labels come out in the
        // language of this pass.
        s.window()->openingFile(s.addCapture(2, 10));
        auto *t = s.view<WaveTrends>();
        s.window()->show();
        t->parentWidget()->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(s.window()));
        for (const char *name : kTables) {
            const auto *table = t->findChild<QTableWidget *>(name);
            const QString where = QStringLiteral("%1%2").arg(name, english ? " (English)" : "");
            QVERIFY2(table->isVisible(), qPrintable(where));
            QCOMPARE(table->size(), QSize(202, 92));
            QVERIFY2(!table->verticalScrollBar()->isVisible(), qPrintable(where));
            QVERIFY2(!table->horizontalScrollBar()->isVisible(), qPrintable(where));
            const QRect viewport = table->viewport()->rect();
            // A strip one pixel wide with the row's full height tests the vertical fit alone; the
            // loop after it does the same for the columns with strips one pixel high.
            for (int r = 0; r < table->rowCount(); ++r)
                QVERIFY2(viewport.contains(QRect(0, table->rowViewportPosition(r), 1, table->rowHeight(r))),
                         qPrintable(QStringLiteral("%1 row %2").arg(where).arg(r)));
            for (int c = 0; c < table->columnCount(); ++c)
                QVERIFY2(
                    viewport.contains(QRect(table->columnViewportPosition(c), 0, table->columnWidth(c), 1)),
                    qPrintable(QStringLiteral("%1 column %2").arg(where).arg(c)));
        }
    }
}

void TestWaveTrends::optionsChooseCurvesAndSides()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 10));
    auto *t = s.view<WaveTrends>();
    const TrendChart *chart = t->chart();
    WaveDisplayOptionsDialog *d = t->displayOptions();
    // A new dialog has the three phases checked and N unchecked on both sides; the steps below
    // start from this state.
    QVERIFY(d->isUaChecked() && d->isUbChecked() && d->isUcChecked() && !d->isUnChecked());
    QVERIFY(d->isIaChecked() && d->isIbChecked() && d->isIcChecked() && !d->isInChecked());
    QVERIFY(d->isModal());
    // Only N voltage: the Un curve alone, all four voltage tables.
    setBoxes(d, {false, false, false, true, true, true, true, true});
    for (int c = 0; c < 4; ++c) {
        QCOMPARE(chart->curve(0, c)->isVisible(), c == 3);
        QVERIFY(chart->readOutTable(0, c)->isVisibleTo(t));
        QVERIFY(chart->curve(1, c)->isVisible());
    }
    // No voltage box: the voltage plot and its tables go; the current side stays.
    setBoxes(d, {false, false, false, false, true, false, false, false});
    QVERIFY(!chart->plot(0)->isVisibleTo(t));
    for (int c = 0; c < 4; ++c)
        QVERIFY(!chart->readOutTable(0, c)->isVisibleTo(t));
    // Only Ia is checked on the current side, so that plot stays with a single curve.
    QVERIFY(chart->plot(1)->isVisibleTo(t));
    QVERIFY(chart->curve(1, 0)->isVisible() && !chart->curve(1, 1)->isVisible());
    // Family 4 hides Un and In whatever the boxes say; only N checked hides the side.
    WaveStore four;
    four.window()->openingFile(four.addCapture(0, 10));
    auto *f = four.view<WaveTrends>();
    // On the voltage side only Un is checked, and this wiring has no N, so no voltage channel is
    // left to draw and the plot goes.
    setBoxes(f->displayOptions(), {false, false, false, true, true, true, true, true});
    QVERIFY(!f->chart()->plot(0)->isVisibleTo(f));
    QVERIFY(!f->chart()->curve(1, 3)->isVisible());
    QVERIFY(!f->chart()->readOutTable(1, 3)->isVisibleTo(f));
}

void TestWaveTrends::paging()
{
    WaveStore s;
    // 1250 records make pages 0 and 1 of 600 each and page 2 of 50.
    s.window()->openingFile(s.addCapture(7, 1250));
    auto *t = s.view<WaveTrends>();
    TrendChart *chart = t->chart();
    chart->picker(1)->setSelectedPoint(5);
    t->pageDown();
    QCOMPARE(t->currentPage(), 1);
    QCOMPARE(chart->curve(0, 0)->sample(0).x(), timeX(600));
    // The pick stays on index 5; the page writes no read-out, a pick reads it.
    QVERIFY(chart->picker(0)->isSelectedPoint(5));
    // Index 5 on this page is record 605, yet the table still holds the values of record 5 from
    // before the page turn.
    QCOMPARE(readOut(chart, 7), expectedReadOut(7, 5, 7));
    chart->picker(1)->setSelectedPoint(6);
    // A pick is relative to the page shown: index 6 on page 1 is record 600 + 6 = 606.
    QCOMPARE(readOut(chart, 7), expectedReadOut(7, 606, 7));
    t->pageDown();
    QCOMPARE(int(chart->curve(1, 0)->dataSize()), 50);
    t->pageDown(); // a short page is the last
    QCOMPARE(t->currentPage(), 2);
    t->pageUp();
    QCOMPARE(t->currentPage(), 1);

    WaveStore exact;
    // Exactly 600 records is the boundary case: the first page is full, so unlike a short page it
    // does not show that the data ends there.
    exact.window()->openingFile(exact.addCapture(7, 600));
    auto *e = exact.view<WaveTrends>();
    e->pageDown(); // the page after a full last page holds nothing: its curves stay
    QCOMPARE(e->currentPage(), 1);
    QCOMPARE(int(e->chart()->curve(0, 0)->dataSize()), 600);
}

// Every record is drawn, but only the drawn values are kept: a read-out
// after it reads its record again.
void TestWaveTrends::drawAllDataPageByPage()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 1500));
    auto *t = s.view<WaveTrends>();
    TrendChart *chart = t->chart();
    // Moving to page 1 first shows that drawing everything leaves the current page number alone.
    t->pageDown();
    t->drawAllData();
    QCOMPARE(s.prompts.texts().last(), QString("已经将所有数据绘制到趋势图中"));
    QCOMPARE(t->currentPage(), 1);
    QCOMPARE(t->pageRecords().size(), 600); // the page's records, not every record
    QCOMPARE(t->drawnRecords(), 1500);
    for (int slot = 0; slot < 8; ++slot) {
        QCOMPARE(int(chart->curve(slot / 4, slot % 4)->dataSize()), 1500);
        // Record 1234 is the 35th of the third page (1200 to 1499), so a gap or overlap where
        // pages join would shift it.
        QCOMPARE(chart->curve(slot / 4, slot % 4)->sample(1234).y(), curveValue(2, 1234, slot));
    }
    QCOMPARE(chart->plot(1)->axisScaleDiv(QwtPlot::xBottom).upperBound(), timeX(1499));
    // After everything is drawn, a pick counts from the start of the file, even though page 1 is
    // still current.
    chart->picker(0)->setSelectedPoint(1234);
    QVERIFY(chart->picker(1)->isSelectedPoint(1234));
    for (int slot = 0; slot < 8; ++slot)
        QCOMPARE(readOut(chart, slot), expectedReadOut(2, 1234, slot));
    // Index 3 must give record 3 here; adding the page offset would give 603.
    chart->picker(1)->setSelectedPoint(3);
    QCOMPARE(readOut(chart, 0), expectedReadOut(2, 3, 0));
    // Paging shows a page again.
    t->pageUp();
    QCOMPARE(t->currentPage(), 0);
    QCOMPARE(t->drawnRecords(), 600);
    QCOMPARE(int(chart->curve(0, 0)->dataSize()), 600);
}

void TestWaveTrends::drawAllDataAtTheReadLimit()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(8, 1500));
    auto *t = s.view<WaveTrends>();
    // The limit has to be set before the drawing starts. With 1000 of 1500 records allowed, the
    // prompt names both numbers instead of claiming that all the data was drawn.
    t->setReadAllLimit(1000);
    t->drawAllData();
    QCOMPARE(s.prompts.texts().last(), QString("已将前 1000 条记录绘制到趋势图中(文件共 1500 条)"));
    QCOMPARE(int(t->chart()->curve(0, 0)->dataSize()), 1000);
    QCOMPARE(t->drawnRecords(), 1000);
    // Record 1200 exists in the file but lies beyond the 1000 drawn, so the tables keep showing
    // record 0.
    t->selectedPointU_slot(1200); // past what was drawn
    QCOMPARE(readOut(t->chart(), 0), expectedReadOut(8, 0, 0));
}

// The pages are read off the window's thread under a progress dialog; a
// cancel there leaves the page shown, and nothing is said.
void TestWaveTrends::drawAllDataCancelledWhileReading()
{
    WaveStore s;
    // 120000 records are 200 pages, which leaves reading to be done when the cancel arrives.
    s.window()->openingFile(s.addCapture(2, 120000));
    auto *t = s.view<WaveTrends>();
    // With no delay the progress dialog does not wait for the reading to prove slow before it
    // appears.
    t->setDrawProgressDelay(0);
    // The number of prompts is compared, not the last text, because the expected result is that no
    // prompt is added.
    const int said = s.prompts.texts().size();
    // The probe must be armed before drawAllData, which returns only once the reading has finished
    // or been cancelled.
    ProgressProbe probe(t);
    probe.cancelWhen([](QProgressDialog *) { return true; });
    t->drawAllData();
    QVERIFY(probe.shown && probe.pressed);
    QCOMPARE(s.prompts.texts().size(), said);
    QCOMPARE(t->drawnRecords(), 600);
    QCOMPARE(int(t->chart()->curve(0, 0)->dataSize()), 600);
    QCOMPARE(t->currentPage(), 0);
}

void TestWaveTrends::mouseModesBeforeAndAfterTools()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 0));
    auto *t = s.view<WaveTrends>();
    // Without records there are no zoomer or panner objects, so changing the mode must cope with
    // null tools and must not create them.
    t->setZoomMode();
    t->setHandPointMode();
    QVERIFY(!t->chart()->tools(0).zoomer && !t->chart()->tools(1).panner);

    WaveStore full;
    full.window()->openingFile(full.addCapture(2, 5));
    auto *v = full.view<WaveTrends>();
    v->setHandPointMode();
    for (int plot = 0; plot < 2; ++plot) {
        PlotTools &tools = v->chart()->tools(plot);
        QVERIFY(tools.panner && tools.panner->isEnabled());
    }
    v->setMouseArrowMode();
    // Arrow mode switches the panner off but keeps the object, so the pointer can still be
    // followed here.
    QVERIFY(!v->chart()->tools(1).panner->isEnabled());
}

void TestWaveTrends::unusableSettings_data()
{
    addUnusableSettingsRows();
}

void TestWaveTrends::unusableSettings()
{
    QFETCH(int, code);
    QFETCH(int, setBytes);
    WaveStore s;
    s.window()->openingFile(s.addCapture(code, 20, 0, setBytes));
    auto *t = s.view<WaveTrends>();
    // The records are still read when the settings cannot be used; only the curves and read-outs,
    // which depend on the wiring, stay at their initial state.
    QCOMPARE(t->pageRecords().size(), 20);
    for (int slot = 0; slot < 8; ++slot) {
        QCOMPARE(int(t->chart()->curve(slot / 4, slot % 4)->dataSize()), 0);
        // The tables show the 0.0000 they were built with, not the dashes used for a phase that a
        // known wiring lacks.
        QCOMPARE(readOut(t->chart(), slot), QStringList({"0.0000", "0.0000"}));
    }
    // Drawing all data must respect the unusable settings as well and leave the curve empty.
    t->drawAllData();
    QCOMPARE(int(t->chart()->curve(0, 0)->dataSize()), 0);
}

void TestWaveTrends::pictureReportPiece()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(8, 2));
    auto *t = s.view<WaveTrends>();
    PicReportElement piece;
    QVERIFY(storeReportPiece(t, piece));
    QCOMPARE(piece.texts, QStringList({t->windowTitle(), "接线方式: " + wiringModeName(8)}));
    // The picture covers the whole chart container, including whatever a scrolled or smaller
    // window would cut off.
    QCOMPARE(piece.pixmap.size(), t->chart()->container()->size());
}

void TestWaveTrends::siblingRequestsAndTaskParts()
{
    WaveStore s;
    s.window()->openingTaskMeasureFile(18, s.addTaskCapture(4, 30, 1));
    auto *t = s.view<WaveTrends>();
    QCOMPARE(t->partNumber, 11);
    QCOMPARE(t->pageRecords().size(), 30);
    // The spy is attached after the file is open, so it records just the two requests made below.
    QSignalSpy asked(t, &WaveTrends::emit_viewFile_signals);
    t->showTableView();
    t->showPhaseVoltage();
    QCOMPARE(asked.size(), 2);
    // The signal's second argument tells the requests apart: 0 for the table view, 2 for the phase
    // voltage view.
    QCOMPARE(asked[0].at(1).toInt(), 0);
    QCOMPARE(asked[1].at(1).toInt(), 2);
    QVERIFY(asked[1].at(2).toBool());
}

void TestWaveTrends::englishTexts()
{
    WaveStore s;
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("://english.qm")));
    // Installed before the file is opened, because the view takes its texts while it is being
    // built.
    QCoreApplication::installTranslator(&english);
    s.window()->openingFile(s.addCapture(2, 3));
    auto *t = s.view<WaveTrends>();
    QCOMPARE(t->chart()->readOutTable(1, 2)->item(0, 0)->text(), QString("C Current (A)"));
    QCOMPARE(t->chart()->plot(0)->axisTitle(QwtPlot::yLeft).text(), QString("Voltage (V)"));
    QCOMPARE(channelBox(t->displayOptions(), ChannelUn)->text(), QString("N Voltage"));
    QCOMPARE(t->displayOptions()->windowTitle(), QString("Display Option"));
    // A view with no file opened has the plain translated title, without a capture name or time.
    // It is declared after the store, so it is destroyed first and its parent window does not
    // delete it a second time.
    WaveTrends bare(s.window());
    QCOMPARE(bare.windowTitle(), QString("Wave Trends"));
    QCoreApplication::removeTranslator(&english);
}

// The macro supplies main() with the QApplication that widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestWaveTrends)
#include "tst_wavetrends.moc"
