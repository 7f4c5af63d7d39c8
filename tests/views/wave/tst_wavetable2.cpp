// The waveform record browser inside a real main window: the form, the three
// value tables and the angle table of a picked record per wiring family, the
// slider across page changes, the options, the delegates' painting and
// editor rule, the report piece and captures without usable data.
#include "framework/picreportelement.h"
#include "framework/plot/phasordiagram.h"
#include "framework/settings.h"
#include "framework/vahdisplayoptionsdialog2.h"
#include "tests/views/wave/wavefixture.h"
#include "ui_wavetable2.h"
#include "views/common/phasetabledelegates.h"
#include "views/wave/wavetable2.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>
#include <qwt_slider.h>
#include <qwt_text_label.h>

namespace {
// What a cell shows for a phase the wiring does not measure; compared in the value tables and in
// the angle table.
const QString kDash = QStringLiteral("------");

// Fixed notation with four decimals, so a zero comes out as "0.0000", the same text the cells hold
// before a record is written.
QString f4(double v)
{
    return QString::number(v, 'f', 4);
}
// Angles are read at statistic 1, the index statTable() maps to the Avg table, and shown with one
// decimal. The prefix goes through fromUtf8 because it holds a Φ.
QString angle(const char *prefix, int record, int key)
{
    return QString::fromUtf8(prefix) + QString::number(waveValue(record, 1, key), 'f', 1) + "°";
}

// Reads columns 1 to 4 and skips column 0, which holds the phase letter. Each of these cells must
// already have an item, as the pointer is used unchecked.
QStringList tableRow(QTableWidget *t, int row)
{
    QStringList r;
    for (int c = 1; c < 5; ++c)
        r << t->item(row, c)->text();
    return r;
}

// What row r (1..3 phase A..C, 4 totals) of table `stat` shows for record i.
QStringList expectedRow(int code, int stat, int i, int row)
{
    // The totals row labels its values inside the cell, so the prefixes are part of the expected
    // text.
    if (row == 4)
        return {"f=" + f4(waveValue(i, stat, KeyHz)), "COSΦ=" + f4(waveValue(i, stat, KeyCos)),
                "ΣP=" + f4(waveValue(i, stat, KeySumP)), "ΣQ=" + f4(waveValue(i, stat, KeySumQ))};
    // Table row 1 is phase index 0. The pair is the phase's position in the wiring's own phase
    // list, which can differ from the phase index: with a list of {0, 2}, row 3 is phase 2 but
    // pair 1. A phase not in the list gives -1 and a row of dashes.
    const int phase = row - 1;
    const int pair = fixturePhasesOf(code).indexOf(phase);
    if (pair < 0)
        return {kDash, kDash, kDash, kDash};
    // The first two columns are looked up by pair, the two power columns by phase. Mixing the two
    // up would still pass for a wiring whose list is 0, 1, 2, and fail only where a phase is
    // skipped.
    return {f4(waveValue(i, stat, pairKey(pair, false))), f4(waveValue(i, stat, pairKey(pair, true))),
            f4(waveValue(i, stat, KeyPa + phase)), f4(waveValue(i, stat, KeyQa + phase))};
}

// Maps the statistic index used throughout the tests to its table: 0 Max, 1 Avg, 2 Min. Other
// values would read past the array.
QTableWidget *statTable(Ui::WaveTable2 *ui, int stat)
{
    QTableWidget *const t[3] = {ui->tableWidgetMax, ui->tableWidgetAvg, ui->tableWidgetMin};
    return t[stat];
}

// The record the browser shows, from the Max table's frequency cell.
int shownRecord(Ui::WaveTable2 *ui)
{
    // mid(2) drops the "f=" in front of the number.
    const double hz = ui->tableWidgetMax->item(4, 1)->text().mid(2).toDouble();
    // Inverts the fixture's frequency, taken as rising by 0.0625 per record: a reading 5.625 above
    // that of record 0 gives 90. Rounding takes up the error of the text conversion. The result is
    // the record number only within one run of 160 records, so callers compare it modulo 160.
    return qRound((hz - waveValue(0, 0, KeyHz)) / 0.0625);
}
} // namespace

// Each test builds its own WaveStore with a main window and capture, so no page, slider position
// or option carries over to the next. The slots ending in _data supply rows to the test of the
// same name.
class TestWaveTable2 : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void tablesOfPickedRecord_data();
    void tablesOfPickedRecord();
    void sliderKeepsItsPlaceAfterPageChange();
    void emptyPageKeepsTheRecordShown();
    void optionsChooseTables();
    void delegatesPaintPhaseSquares();
    void delegatesPassOnlyDoubleClicksOf0And4();
    void doubleClickEditsColumns0And4_data();
    void doubleClickEditsColumns0And4();
    void unusableSettings_data();
    void unusableSettings();
    void pictureReportPiece();
    void siblingRequests();
    void englishTexts();
};

void TestWaveTable2::formAsBuilt()
{
    WaveStore s;
    // A capture with no records: what is checked below is the form before any record has been
    // written into it.
    s.window()->openingFile(s.addCapture(2, 0));
    auto *b = s.view<WaveTable2>();
    Ui::WaveTable2 *ui = b->form();
    QCOMPARE(b->objectName(), QString("WaveTable2"));
    QCOMPARE(b->windowTitle(), QString("fixture | 波形 | 数据列表2 2018-09-13 10:20:30"));
    // With no record to take a time from, the label keeps the form's own text.
    QCOMPARE(ui->TextLabelDateTime->plainText(), QString("2011-11-11 11:11:11"));
    QCOMPARE(ui->Slider->lowerBound(), 0.0);
    QCOMPARE(ui->Slider->upperBound(), 0.0);
    for (int stat = 0; stat < 3; ++stat) {
        QTableWidget *t = statTable(ui, stat);
        QCOMPARE(t->rowCount(), 5);
        QCOMPARE(t->columnCount(), 5);
        QCOMPARE(t->minimumSize(), QSize(742, 152));
        QCOMPARE(t->maximumSize(), QSize(742, 152));
        QCOMPARE(t->item(0, 0)->text(), QString());
        QCOMPARE(t->item(4, 0)->text(), QString());
        QCOMPARE(t->item(0, 0)->background().color(), QColor(182, 182, 182));
        QCOMPARE(t->item(0, 4)->text(), QString("Q(Var)"));
        QCOMPARE(t->item(3, 0)->text(), QString("C"));
        // Totals carry their labels even before there is data; only the numbers change with a
        // record.
        QCOMPARE(tableRow(t, 4), QStringList({"f=0.0000", "COSΦ=0.0000", "ΣP=0.0000", "ΣQ=0.0000"}));
        QCOMPARE(t->item(2, 2)->background().color(), QColor(235, 235, 235));
        QCOMPARE(t->columnWidth(0), 88);
        QCOMPARE(t->columnWidth(3), 163);
        QVERIFY(dynamic_cast<ItemDelegateForPhaseTable2 *>(t->itemDelegate()));
    }
    QTableWidget *angles = ui->tableWidget_4;
    QCOMPARE(angles->item(0, 0)->text(), QString("角度"));
    // The title spans both columns, so the cell it covers has no item.
    QVERIFY(!angles->item(0, 1));
    QCOMPARE(angles->columnSpan(0, 0), 2);
    QCOMPARE(angles->item(3, 1)->text(), QString("ΦIc=0.0°"));
    QCOMPARE(angles->minimumSize(), QSize(302, 152));
    QVERIFY(dynamic_cast<ItemDelegateForPhaseTable *>(angles->itemDelegate()));
    QCOMPARE(ui->widget->minimumWidth(), 760);
    QCOMPARE(ui->widget->maximumWidth(), 760);
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(ui->gridLayout_4->itemAtPosition(0, 1)->widget(), static_cast<QWidget *>(b->phasorDiagram()));
    QCOMPARE(b->phasorDiagram()->minimumSize(), QSize(300, 300));
    QVERIFY(!b->isExcelExportable() && !b->isDrawAllDataPossible());
}

void TestWaveTable2::tablesOfPickedRecord_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("2") << 2;
    QTest::newRow("4") << 1;
    QTest::newRow("8") << 8;
    QTest::newRow("7") << 7;
    QTest::newRow("9") << 9;
}

void TestWaveTable2::tablesOfPickedRecord()
{
    QFETCH(int, code);
    WaveStore s;
    s.window()->openingFile(s.addCapture(code, 20));
    auto *b = s.view<WaveTable2>();
    Ui::WaveTable2 *ui = b->form();
    QCOMPARE(ui->Slider->upperBound(), 19.0);
    QCOMPARE(ui->TextLabelDateTime->plainText(), fixtureTime(0).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    // Moving the slider rewrites the form at once; the checks follow without running the event
    // loop.
    ui->Slider->setValue(5);
    QCOMPARE(ui->TextLabelDateTime->plainText(), fixtureTime(5).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    for (int stat = 0; stat < 3; ++stat)
        for (int row = 1; row <= 4; ++row)
            QCOMPARE(tableRow(statTable(ui, stat), row), expectedRow(code, stat, 5, row));
    const QVector<int> phases = fixturePhasesOf(code);
    const bool hasB = phases.contains(1), hasC = phases.contains(2);
    QTableWidget *a = ui->tableWidget_4;
    // The voltage of phase A is the reference for the other angles, so its text is 0.0 whatever
    // the record.
    QCOMPARE(a->item(1, 0)->text(), QString("ΦUa=0.0°"));
    QCOMPARE(a->item(1, 1)->text(), angle("ΦIa=", 5, KeyPhiIa));
    // The angle keys lie in a row: KeyPhiUb + 1 is phase C, and KeyPhiIa + 1 and + 2 are phases B
    // and C.
    QCOMPARE(a->item(2, 0)->text(), hasB ? angle("ΦUb=", 5, KeyPhiUb) : kDash);
    QCOMPARE(a->item(2, 1)->text(), hasB ? angle("ΦIb=", 5, KeyPhiIa + 1) : kDash);
    QCOMPARE(a->item(3, 0)->text(), hasC ? angle("ΦUc=", 5, KeyPhiUb + 1) : kDash);
    QCOMPARE(a->item(3, 1)->text(), hasC ? angle("ΦIc=", 5, KeyPhiIa + 2) : kDash);
    // All seven angles reach the diagram, whatever the family shows.
    QCOMPARE(b->phasorDiagram()->phasorWiringCode(), code);
    for (int k = 0; k < 7; ++k)
        QCOMPARE(double(b->phasorDiagram()->phasorAngle(k)), waveValue(5, 1, KeyPhiIa + k));
}

// A new page shows its record 0; the slider keeps its place, on the page's
// last record where the page is shorter.
void TestWaveTable2::sliderKeepsItsPlaceAfterPageChange()
{
    WaveStore s;
    // 700 records make a page of 600 and a short one of 100, the sizes the bounds 599 and 99 below
    // show.
    s.window()->openingFile(s.addCapture(4, 700));
    auto *b = s.view<WaveTable2>();
    Ui::WaveTable2 *ui = b->form();
    ui->Slider->setValue(250);
    // Record 250 reads back as 90, since 250 % 160 = 90.
    QCOMPARE(shownRecord(ui), 250 % 160);
    b->pageDown();
    QCOMPARE(b->currentPage(), 1);
    // 250 lies beyond the short page and is cut to its last index, 99. The time is still that of
    // record 600, the first of the page, so slider and record disagree until the slider is moved.
    QCOMPARE(ui->Slider->value(), 99.0);
    QCOMPARE(ui->Slider->upperBound(), 99.0);
    QCOMPARE(ui->TextLabelDateTime->plainText(), fixtureTime(600).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    // A value other than the current 99, so that the slider really changes. Index 98 on the second
    // page is record 600 + 98 = 698.
    ui->Slider->setValue(98);
    QCOMPARE(ui->TextLabelDateTime->plainText(), fixtureTime(698).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    b->pageDown(); // a short page is the last
    QCOMPARE(b->currentPage(), 1);
    b->pageUp();
    QCOMPARE(b->currentPage(), 0);
    // 98 fits on the longer page and stays, while the time shown goes back to record 0.
    QCOMPARE(ui->Slider->value(), 98.0);
    QCOMPARE(ui->Slider->upperBound(), 599.0);
    QCOMPARE(ui->TextLabelDateTime->plainText(), fixtureTime(0).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    // Page 0 is the lower limit; another page up leaves it there.
    b->pageUp();
    QCOMPARE(b->currentPage(), 0);
}

// A full last page: the page after it holds nothing; it is taken, the slider
// at 0 with no room, the record shown before stays; a page up reads the
// full page again.
void TestWaveTable2::emptyPageKeepsTheRecordShown()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 600));
    auto *b = s.view<WaveTable2>();
    Ui::WaveTable2 *ui = b->form();
    // A record other than 0, so that keeping the shown record can be told from falling back to the
    // first one.
    ui->Slider->setValue(42);
    const QString shown = ui->TextLabelDateTime->plainText();
    b->pageDown();
    QCOMPARE(b->currentPage(), 1);
    QCOMPARE(ui->Slider->value(), 0.0);
    QCOMPARE(ui->Slider->upperBound(), 0.0);
    QCOMPARE(ui->TextLabelDateTime->plainText(), shown);
    // The cells stay with record 42 too, not just the time label.
    QCOMPARE(tableRow(ui->tableWidgetAvg, 1), expectedRow(2, 1, 42, 1));
    b->pageUp();
    QCOMPARE(b->currentPage(), 0);
    QCOMPARE(ui->Slider->upperBound(), 599.0);
    QCOMPARE(ui->TextLabelDateTime->plainText(), fixtureTime(0).toString("yyyy-MM-dd hh:mm:ss.zzz"));
}

void TestWaveTable2::optionsChooseTables()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 10));
    auto *b = s.view<WaveTable2>();
    Ui::WaveTable2 *ui = b->form();
    ui->Slider->setValue(3);
    VAHDisplayOptionsDialog2 *d = b->displayOptions();
    // The box is found by its object name, so renaming it in the dialog's form breaks this test.
    d->findChild<QCheckBox *>("checkBoxAvg")->setChecked(false);
    // The changed choice is checked only after the dialog has been shown and closed again.
    d->show();
    d->close();
    // isVisibleTo() asks whether the widget would show if the browser did, so the answer does not
    // depend on the window being on screen.
    QVERIFY(!ui->labelAvg->isVisibleTo(b) && !ui->tableWidgetAvg->isVisibleTo(b));
    QVERIFY(ui->labelMax->isVisibleTo(b) && ui->tableWidgetMin->isVisibleTo(b));
    // A hidden table is written all the same.
    ui->Slider->setValue(7);
    QCOMPARE(tableRow(ui->tableWidgetAvg, 2), expectedRow(2, 1, 7, 2));
    d->findChild<QCheckBox *>("checkBoxAvg")->setChecked(true);
    d->show();
    d->close();
    QVERIFY(ui->labelAvg->isVisibleTo(b) && ui->tableWidgetAvg->isVisibleTo(b));
    // The slider has not moved since record 7, so the table comes back with current values and
    // needs no rewrite.
    QCOMPARE(tableRow(ui->tableWidgetAvg, 3), expectedRow(2, 1, 7, 3));
}

namespace {
// The point counts image pixels. It matches a cell rectangle only while the grab is made at a
// device pixel ratio of 1.
QColor pixel(const QImage &image, const QPoint &p)
{
    return QColor(image.pixel(p));
}
} // namespace

// Phase rows carry a square of their colour at the corner, on the ground
// of their table; the title row and other columns are painted as usual.
void TestWaveTable2::delegatesPaintPhaseSquares()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 3));
    auto *b = s.view<WaveTable2>();
    Ui::WaveTable2 *ui = b->form();
    b->resize(1000, 1200);
    for (QTableWidget *t : {ui->tableWidgetMax, ui->tableWidget_4}) {
        const bool legend = t == ui->tableWidget_4;
        // The viewport is grabbed, not the table, because visualItemRect() gives viewport
        // coordinates; a frame or header would shift each probe.
        const QImage image = t->viewport()->grab().toImage();
        const Qt::GlobalColor squares[3] = {Qt::yellow, Qt::green, Qt::red};
        for (int row = 1; row <= 3; ++row) {
            const QRect cell = t->visualItemRect(t->item(row, 0));
            // Two probes down the left edge of the cell: 3 pixels from the top hits the square, 3
            // pixels from the bottom must already be ground. A square filling the whole height
            // would fail the second.
            QCOMPARE(pixel(image, cell.topLeft() + QPoint(3, 3)), QColor(squares[row - 1]));
            QCOMPARE(pixel(image, cell.topLeft() + QPoint(3, cell.height() - 3)),
                     legend ? QColor(235, 235, 235) : QColor(182, 182, 182));
        }
        if (legend) {
            const QRect cell = t->visualItemRect(t->item(2, 1)); // column 1 of the legend: a square too
            QCOMPARE(pixel(image, cell.topLeft() + QPoint(3, 3)), QColor(Qt::green));
        } else {
            const QRect cell = t->visualItemRect(t->item(2, 1)); // values: no square
            QCOMPARE(pixel(image, cell.topLeft() + QPoint(3, 3)), QColor(235, 235, 235));
        }
    }
}

void TestWaveTable2::delegatesPassOnlyDoubleClicksOf0And4()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 3));
    QTableWidget *t = s.view<WaveTable2>()->form()->tableWidgetAvg;
    QAbstractItemDelegate *delegate = t->itemDelegate();
    QStyleOptionViewItem option;
    // The events go straight to the delegate, without the view, so the option needs no cell
    // rectangle and no window has to be shown.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, {});
    for (int column = 0; column < 5; ++column) {
        const QModelIndex index = t->model()->index(1, column);
        // True means the delegate has consumed the event and the view opens no editor. Columns 0
        // and 4 return false and leave the double click to the view.
        QCOMPARE(delegate->editorEvent(&dbl, t->model(), option, index), column != 0 && column != 4);
        // A plain press is consumed in every column, 0 and 4 included.
        QVERIFY(delegate->editorEvent(&press, t->model(), option, index));
    }
}

// The tables keep the default edit triggers: a double click that the
// delegates pass on (columns 0 and 4) opens the cell's editor, another none.
void TestWaveTable2::doubleClickEditsColumns0And4_data()
{
    QTest::addColumn<bool>("angles");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("opens");
    QTest::newRow("value table, phase") << false << 0 << true;
    QTest::newRow("value table, U") << false << 1 << false;
    QTest::newRow("value table, P") << false << 3 << false;
    QTest::newRow("value table, Q") << false << 4 << true;
    QTest::newRow("angle table, voltage") << true << 0 << true;
    // Column 1 of the angle table follows the same column rule, although that table has a
    // different delegate class.
    QTest::newRow("angle table, current") << true << 1 << false;
}

void TestWaveTable2::doubleClickEditsColumns0And4()
{
    QFETCH(bool, angles);
    QFETCH(int, column);
    QFETCH(bool, opens);
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 3));
    auto *b = s.view<WaveTable2>();
    // Unlike the direct delegate calls above, this goes through the view, so the window has to be
    // shown and exposed before the click.
    s.window()->show();
    b->parentWidget()->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(s.window()));
    QTableWidget *t = angles ? b->form()->tableWidget_4 : b->form()->tableWidgetMin;
    QCOMPARE(doubleClickOpensEditor(t, t->model()->index(2, column)), opens);
}

void TestWaveTable2::unusableSettings_data()
{
    addUnusableSettingsRows();
}

// The record's time and the tables' visibility follow the record; no cell is written.
void TestWaveTable2::unusableSettings()
{
    QFETCH(int, code);
    QFETCH(int, setBytes);
    WaveStore s;
    s.window()->openingFile(s.addCapture(code, 4, 0, setBytes));
    Ui::WaveTable2 *ui = s.view<WaveTable2>()->form();
    QCOMPARE(ui->TextLabelDateTime->plainText(), fixtureTime(0).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    // Zeros and not dashes: the cells still hold the text the form was built with.
    QCOMPARE(tableRow(ui->tableWidgetMax, 1), QStringList({"0.0000", "0.0000", "0.0000", "0.0000"}));
    QCOMPARE(ui->tableWidget_4->item(2, 0)->text(), QString("ΦUb=0.0°"));
}

void TestWaveTable2::pictureReportPiece()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(9, 2));
    auto *b = s.view<WaveTable2>();
    PicReportElement piece;
    QVERIFY(storeReportPiece(b, piece));
    QCOMPARE(piece.texts, QStringList({b->windowTitle(), "接线方式: " + wiringModeName(9)}));
    // The picture covers the form's inner widget, not the whole browser window.
    QCOMPARE(piece.pixmap.size(), b->form()->widget->size());
}

void TestWaveTable2::siblingRequests()
{
    WaveStore s;
    s.window()->openingTaskMeasureFile(18, s.addTaskCapture(2, 3, 1));
    auto *b = s.view<WaveTable2>();
    // The spy has to exist before the requests, as it records only signals emitted after its
    // creation.
    QSignalSpy asked(b, &WaveTable2::emit_viewFile_signals);
    b->showTableView();
    b->showTrends();
    QCOMPARE(asked.size(), 2);
    // Argument 1 tells the requested view: 0 for the table, 1 for the trends.
    QCOMPARE(asked[0].at(1).toInt(), 0);
    QCOMPARE(asked[1].at(1).toInt(), 1);
    QCOMPARE(asked[1].at(2).toBool(), true); // the views of a task's measurement
}

void TestWaveTable2::englishTexts()
{
    WaveStore s;
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("://english.qm")));
    // Must come before the browser is built, because its texts are looked up during construction.
    QCoreApplication::installTranslator(&english);
    // Built directly on the window with no capture opened, so the title has no file name or time.
    // As a later local it is destroyed before the store, and so leaves its parent window before
    // that goes.
    WaveTable2 bare(s.window());
    QCOMPARE(bare.windowTitle(), QString("Wave Data List2"));
    QCOMPARE(bare.form()->labelMax->text(), QString("Max"));
    QCOMPARE(bare.form()->labelMin->text(), QString("Min"));
    QCOMPARE(bare.form()->tableWidget_4->item(0, 0)->text(), QString("Angle"));
    QCOMPARE(bare.form()->tableWidgetAvg->item(0, 1)->text(), QString("U(V)"));
    // Puts the Chinese texts back for whatever runs later. If a check above returns early, the
    // translator's destructor removes it instead.
    QCoreApplication::removeTranslator(&english);
}

QTEST_MAIN(TestWaveTable2)
#include "tst_wavetable2.moc"
