// The voltage, current and frequency record browser inside a real main
// window: the three tables of a picked record per wiring family, the time
// label, the slider across page changes, the options and the report piece.
#include "framework/picreportelement.h"
#include "framework/settings.h"
#include "framework/vahdisplayoptionsdialog2.h"
#include "tests/views/vah/vahfixture.h"
#include "ui_vahtableview2.h"
#include "views/vah/vahtableview2.h"

#include <QCheckBox>
#include <QTableWidget>
#include <QtTest>
#include <qwt_slider.h>
#include <qwt_text_label.h>

namespace {
// Cell text with four fixed decimals, as the value cells show it.
QString v4(double v)
{
    return QString::number(v, 'f', 4);
}
} // namespace

// Most tests take the same path: open a file, set the slider to a record of the current page, then
// read the label and the tables from the form. The slider counts within the page, so record 1250
// of a file is value 50 on page 2.
class TestVahTableView2 : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void tablesOfPickedRecord_data();
    void tablesOfPickedRecord();
    void sliderFollowsPages();
    void optionsChooseTables();
    void noSettingsShowsNothing_data();
    void noSettingsShowsNothing();
    void pictureReportPiece();
    void browserWithoutFile();
};

void TestVahTableView2::formAsBuilt()
{
    VahStore s;
    // A file without records leaves the texts of the form in place, the placeholder time and the
    // zeros, while the title already comes from the file.
    s.window()->openingFile(s.addFile(2, 0));
    auto *b = s.view<VAHTableView2>();
    Ui::VAHTableView2 *ui = b->form();
    QCOMPARE(b->windowTitle(), QString("fixture | VAH | 数据列表2 2018-09-13 10:20:30"));
    QCOMPARE(ui->TextLabelDateTime->plainText(), QString("2011-11-11 11:11:11"));
    for (QTableWidget *t : {ui->tableWidgetMax, ui->tableWidgetAvg, ui->tableWidgetMin}) {
        QCOMPARE(t->rowCount(), 9);
        QCOMPARE(t->columnCount(), 5);
        QCOMPARE(t->item(1, 1)->text(), QString("0.0000"));
        QCOMPARE(t->item(5, 4)->text(), QString("N"));
        QCOMPARE(t->item(6, 0)->text(), QString("A rms"));
        QCOMPARE(t->item(0, 1)->background().color(), QColor(182, 182, 182));
        // The frequency has one value for all phases, so its row 4 joins columns 1 to 4 into one
        // cell.
        QCOMPARE(t->columnSpan(4, 1), 4);
        // isVisibleTo() asks whether the table would show along with the browser, so the window
        // needn't be on screen.
        QVERIFY(t->isVisibleTo(b));
    }
    QCOMPARE(ui->widget->maximumSize(), QSize(502, 891));
    QCOMPARE(b->minimumWidth(), 539);
}

void TestVahTableView2::tablesOfPickedRecord_data()
{
    QTest::addColumn<int>("code");
    // Columns keep their place for A, B, C and N. A family without a phase shows dashes there
    // instead of moving the others up: family 9 has them in column 3.
    QTest::addColumn<QVector<int>>("columnPhase"); // phase of columns 1..4, -1 "------"
    QTest::newRow("2") << 2 << QVector<int>{0, 1, 2, 3};
    QTest::newRow("4") << 1 << QVector<int>{0, 1, 2, -1};
    QTest::newRow("8") << 8 << QVector<int>{0, -1, -1, -1};
    QTest::newRow("7") << 7 << QVector<int>{0, -1, -1, 3};
    QTest::newRow("9") << 9 << QVector<int>{0, 1, -1, 3};
}

void TestVahTableView2::tablesOfPickedRecord()
{
    QFETCH(int, code);
    QFETCH(QVector<int>, columnPhase);
    VahStore s;
    s.window()->openingFile(s.addFile(code, 20));
    auto *b = s.view<VAHTableView2>();
    Ui::VAHTableView2 *ui = b->form();
    // The slider runs from 0 to the last record of the page: 20 records end at 19.
    QCOMPARE(ui->Slider->upperBound(), 19.0);
    // Setting the value is what picks the record and refreshes the label and the three tables.
    ui->Slider->setValue(7);
    QCOMPARE(ui->TextLabelDateTime->plainText(), fixtureTime(7).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    // Rows 0 and 5 hold the headings and row 4 the frequency, so six value rows remain. The fields
    // pair with them in order: rms, pk and CF of the voltage (0, 2, 3), then of the current (1, 4,
    // 5).
    const int rows[6] = {1, 2, 3, 6, 7, 8};
    const int fields[6] = {0, 2, 3, 1, 4, 5};
    QTableWidget *tables[3] = {ui->tableWidgetMax, ui->tableWidgetAvg, ui->tableWidgetMin};
    for (int stat = 0; stat < 3; ++stat) {
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(tables[stat]->item(rows[r], c + 1)->text(),
                         columnPhase[c] < 0 ? QString("------")
                                            : v4(fixtureValue(7, stat, columnPhase[c], fields[r])));
        QCOMPARE(tables[stat]->item(4, 1)->text(), v4(fixtureValue(7, stat, 0, -1)));
        QCOMPARE(tables[stat]->item(1, 1)->background().color(), QColor(235, 235, 235));
        // The phase letter stays in the heading even for families without phase B.
        QCOMPARE(tables[stat]->item(0, 2)->text(), QString("B"));
    }
}

void TestVahTableView2::sliderFollowsPages()
{
    VahStore s;
    // Pages of 600, 600 and 100 records.
    s.window()->openingFile(s.addFile(8, 1300));
    auto *b = s.view<VAHTableView2>();
    Ui::VAHTableView2 *ui = b->form();
    ui->Slider->setValue(300);
    QCOMPARE(ui->TextLabelDateTime->plainText(), fixtureTime(300).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    // A page change shows the page's first record, wherever the slider stands. It can point at 300
    // while label and tables belong to record 600.
    b->pageDown();
    QCOMPARE(b->currentPage(), 1);
    // Record 0 of the new page; the slider keeps its place.
    QCOMPARE(ui->Slider->value(), 300.0);
    QCOMPARE(ui->TextLabelDateTime->plainText(), fixtureTime(600).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    b->pageDown();
    // The last page has records 0 to 99, and the slider, still at 300, is pulled back to the new
    // end.
    QCOMPARE(ui->Slider->upperBound(), 99.0);
    QCOMPARE(ui->Slider->value(), 99.0); // past the page's last record: on it
    b->pageDown();                       // a short page is the last one
    QCOMPARE(b->currentPage(), 2);
    ui->Slider->setValue(50);
    // Two full pages and 50 more: 2 * 600 + 50 = 1250.
    QCOMPARE(ui->tableWidgetAvg->item(1, 1)->text(), v4(fixtureValue(1250, 1, 0, 0)));
    b->pageUp();
    QCOMPARE(b->currentPage(), 1);
    // Back on page 1 the slider remains at 50, yet the tables show record 600, the first of the
    // page.
    QCOMPARE(ui->Slider->value(), 50.0);
    QCOMPARE(ui->tableWidgetAvg->item(1, 1)->text(), v4(fixtureValue(600, 1, 0, 0)));
}

void TestVahTableView2::optionsChooseTables()
{
    VahStore s;
    s.window()->openingFile(s.addFile(2, 3));
    auto *b = s.view<VAHTableView2>();
    Ui::VAHTableView2 *ui = b->form();
    VAHDisplayOptionsDialog2 *d = b->displayOptions();
    d->findChild<QCheckBox *>("checkBoxMax")->setChecked(false);
    // Closing the dialog applies the boxes. They keep their state between the steps, so the tables
    // disappear one after the other.
    d->show();
    d->close();
    QVERIFY(!ui->tableWidgetMax->isVisibleTo(b) && !ui->labelMax->isVisibleTo(b));
    // Each hidden table takes 296 off the maximum height: 891, 595, 299.
    QCOMPARE(ui->widget->maximumHeight(), 595);
    d->findChild<QCheckBox *>("checkBoxAvg")->setChecked(false);
    d->show();
    d->close();
    QCOMPARE(ui->widget->maximumHeight(), 299);
    d->findChild<QCheckBox *>("checkBoxMin")->setChecked(false);
    d->show();
    d->close();
    QCOMPARE(ui->widget->maximumHeight(), 299); // nothing shown: the height stays
    QVERIFY(!ui->tableWidgetMin->isVisibleTo(b));
}

void TestVahTableView2::noSettingsShowsNothing_data()
{
    addUnusableSettingsRows();
}

// The time label follows the record, the value cells keep the form's texts.
void TestVahTableView2::noSettingsShowsNothing()
{
    QFETCH(int, code);
    QFETCH(int, setBytes);
    VahStore s;
    s.window()->openingFile(s.addFile(code, 5, 1.0f, setBytes));
    auto *b = s.view<VAHTableView2>();
    QCOMPARE(b->windowTitle(), QString("fixture | VAH | 数据列表2 2018-09-13 10:20:30"));
    // The records are read even without usable settings, so the slider and the time label work;
    // the missing wiring family keeps the values from being filled in.
    QCOMPARE(b->pageRecords().size(), 5);
    b->form()->Slider->setValue(3);
    QCOMPARE(b->form()->TextLabelDateTime->plainText(), fixtureTime(3).toString("yyyy-MM-dd hh:mm:ss.zzz"));
    for (QTableWidget *t :
         {b->form()->tableWidgetMax, b->form()->tableWidgetAvg, b->form()->tableWidgetMin}) {
        // One cell each from the voltage rows, the current rows and the frequency row.
        QCOMPARE(t->item(1, 1)->text(), QString("0.0000"));
        QCOMPARE(t->item(8, 4)->text(), QString("0.0000"));
        QCOMPARE(t->item(4, 1)->text(), QString("0.0000"));
    }
}

void TestVahTableView2::pictureReportPiece()
{
    VahStore s;
    s.window()->openingFile(s.addFile(9, 2));
    auto *b = s.view<VAHTableView2>();
    // The count before the call is the number the new piece gets.
    const int n = SubWindow::reportElementCount();
    b->addToPicReport();
    PicReportElement piece;
    QVERIFY(loadReportPiece(QString("reportElement%1").arg(n), piece));
    QCOMPARE(piece.texts, QStringList({b->windowTitle(), "接线方式: " + wiringModeName(9)}));
    // The picture is of the form's inner widget with the tables, not of the whole window.
    QCOMPARE(piece.pixmap.size(), b->form()->widget->size());
    QFile::remove(QString("report_temp/reportElement%1.dat").arg(n));
}

// The form alone: nothing read, the operations do nothing.
void TestVahTableView2::browserWithoutFile()
{
    // Without a file there is no options dialog either, and the calls below must leave the texts
    // of the form as they are.
    VAHTableView2 b(nullptr);
    QCOMPARE(b.objectName(), QString("VAHTableView2"));
    QCOMPARE(b.windowTitle(), QString("VAH数据列表2"));
    QVERIFY(!b.displayOptions());
    b.loadPage();
    b.pageDown();
    b.showDisplayOptions();
    b.slot_displayOptionChange();
    QCOMPARE(b.form()->TextLabelDateTime->plainText(), QString("2011-11-11 11:11:11"));
    QCOMPARE(b.form()->tableWidgetMin->item(8, 4)->text(), QString("0.0000"));
    QCOMPARE(b.form()->tableWidgetMin->columnSpan(4, 1), 1); // the view joins it only with a file
}

QTEST_MAIN(TestVahTableView2)
#include "tst_vahtableview2.moc"
