// The waveform data list inside a real main window on fixture captures:
// headers and rows per wiring family and options, paging, sorting, the angle
// legend and phasor diagram of a clicked row, the page and all-pages exports
// read back with openpyxl, the report piece and files without usable data.
#include "framework/picreportelement.h"
#include "framework/plot/phasordiagram.h"
#include "framework/settings.h"
#include "tests/views/wave/wavefixture.h"
#include "views/common/listtablemodel.h"
#include "views/wave/wavedisplayoptionstabledialog.h"
#include "views/wave/wavetable.h"
#include "views/wave/wavetable2.h"
#include "views/wave/wavetrends.h"
#include "views/wave/wavewave.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

namespace {
// Three statistics per quantity, in the order expectedRow writes its cells. Behind the three fixed
// columns, quantity q and statistic s land in column 3 + 3 * q + s: Avg.I(A) is 3 + 3 + 1 = 7.
const QStringList kStatHeaders = {"Max.U(V)",   "Avg.U(V)",    "Min.U(V)",    "Max.I(A)",   "Avg.I(A)",
                                  "Min.I(A)",   "Max.P(W)",    "Avg.P(W)",    "Min.P(W)",   "Max.Q(Var)",
                                  "Avg.Q(Var)", "Min.Q(Var)",  "Max.COSΦ",    "Avg.COSΦ",   "Min.COSΦ",
                                  "Max.Hz",     "Avg.Hz",      "Min.Hz",      "Max.ΣP(W)",  "Avg.ΣP(W)",
                                  "Min.ΣP(W)",  "Max.ΣQ(Var)", "Avg.ΣQ(Var)", "Min.ΣQ(Var)"};
// The "index" column shows no text; its items carry the record number under Qt::DecorationRole,
// which is how the tests get from a row back to its record.
const QStringList kFixed = {"事件发生时间", "通道", "index"};

QString f4(double v)
{
    return QString::number(v, 'f', 4);
}
QString f1(double v)
{
    return QString::number(v, 'f', 1);
}
QString timeText(int record)
{
    return fixtureTime(record).toString("yy-MM-dd hh:mm:ss.zzz");
}

// The pair of phase p in a code's records.
int pairOf(int code, int phase)
{
    // A phase's place among the stored ones, not its number; indexOf gives -1 for a phase the code
    // does not have.
    return fixturePhasesOf(code).indexOf(phase);
}

// The expected list row of record i and phase p: every box on but the
// angles unless `angles`.
QStringList expectedRow(int code, int i, int phase, bool angles = false)
{
    // The cells follow the column order exactly: three fixed ones, twelve for U, I, P and Q, six
    // optional angles, then twelve more, which makes 27 cells or 33 with angles.
    QStringList r{timeText(i), QString::number(phase), QString()};
    const int pair = pairOf(code, phase);
    for (int key : {pairKey(pair, false), pairKey(pair, true), KeyPa + phase, KeyQa + phase})
        for (int s = 0; s < 3; ++s)
            r << f4(waveValue(i, s, key));
    // Angles exist once per record, taken from the Avg statistic (1). ΦUa is the reference the
    // others are measured from, hence the constant "0.0" in place of a stored value.
    if (angles) {
        r << "0.0" << f1(waveValue(i, 1, KeyPhiUb)) << f1(waveValue(i, 1, KeyPhiUb + 1));
        for (int k = 0; k < 3; ++k)
            r << f1(waveValue(i, 1, KeyPhiIa + k));
    }
    // These four quantities belong to the record as a whole, so the rows of its phases repeat
    // them.
    for (int key : {int(KeyCos), int(KeyHz), int(KeySumP), int(KeySumQ)})
        for (int s = 0; s < 3; ++s)
            r << f4(waveValue(i, s, key));
    return r;
}

// Unchecks ("-name") or checks ("name") boxes of the options.
void applyOptions(QDialog *d, const QStringList &ops)
{
    // Only the boxes change here; the page shown keeps its columns until reload() closes the
    // dialog. Each name must be the object name of an existing check box, since the result of
    // findChild is used directly.
    for (const QString &op : ops) {
        if (op.startsWith('-'))
            d->findChild<QCheckBox *>(op.mid(1))->setChecked(false);
        else
            d->findChild<QCheckBox *>(op)->setChecked(true);
    }
}
void reload(QDialog *d)
{
    // The dialog has to be visible first: QDialog turns a close into a rejection only while it is
    // shown.
    d->show();
    d->close(); // every close reloads the page
}

// Python's repr of a float, as the workbook reader prints numbers.
QString repr(double v)
{
    // Python prints the shortest digits that read back as the same number, while this asks for 17.
    // The two agree for values with a short exact expansion such as 1110.125, but 0.1 would become
    // 0.10000000000000001. Whole numbers lose their point here and get ".0" back: 230 becomes
    // "230.0".
    QString s = QString::number(v, 'g', 17);
    if (!s.contains('.') && !s.contains('e'))
        s += ".0";
    return s;
}

// In the legend, rows 1 to 3 are the phases a to c, column 0 holds the voltage angle and column 1
// the current angle, so (2, 0) is ΦUb and (3, 1) is ΦIc.
QString legendText(WaveTable *list, int row, int column)
{
    return list->angleLegend()->item(row, column)->text();
}
} // namespace

// Every test builds its own WaveStore, so box states, pages and recorded prompts never carry over
// from one test to the next. QtTest runs each slot once per row of the _data function with the
// same name.
class TestWaveTable : public QObject
{
    Q_OBJECT
private slots:
    void openingBuildsFourViews();
    void defaultPageOfEachFamily_data();
    void defaultPageOfEachFamily();
    void columnsAndRowsByOptions_data();
    void columnsAndRowsByOptions();
    void optionsStartAndHold();
    void paging_data();
    void paging();
    void headerClickSortsByText();
    void cellsEditInColumns0And4_data();
    void cellsEditInColumns0And4();
    void rowClickShowsAnglesAndPhasors_data();
    void rowClickShowsAnglesAndPhasors();
    void rowClickOutsideThePage();
    void pageExportReadBack();
    void exportsWriteZeroAsIndex_data();
    void exportsWriteZeroAsIndex();
    void allPagesExportReadBack();
    void allPagesExportRoundsAsTheList();
    void allPagesExportUsesOneOptionSnapshot();
    void allPagesExportReportsAFailedSave();
    void allPagesExportOfNothing();
    void pictureReportPiece();
    void siblingRequests();
    void unusableSettings_data();
    void unusableSettings();
    void taskMeasurementReadsPart11();
};

void TestWaveTable::openingBuildsFourViews()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 5, 10));
    auto *list = s.view<WaveTable>();
    QVERIFY(list && s.view<WaveTable2>() && s.view<WaveTrends>() && s.view<WaveWave>());
    QCOMPARE(list->windowTitle(), QString("fixture | 波形 | 数据列表 2018-09-13 10:20:30"));
    QMdiArea *area = s.window()->findChild<QMdiArea *>();
    QCOMPARE(area->subWindowList().size(), 4);
    // Of the four views opened together, the waveform plot must end up in front.
    QCOMPARE(area->activeSubWindow()->widget(), static_cast<QWidget *>(s.view<WaveWave>()));
    QVERIFY(area->activeSubWindow()->isMaximized());
    // The tabs are gathered from all tab bars of the window, so the check does not depend on which
    // bar holds them.
    QStringList tabs;
    for (QTabBar *bar : s.window()->findChildren<QTabBar *>())
        for (int i = 0; i < bar->count(); ++i)
            tabs << bar->tabText(i);
    for (const char *tab : {"波形 | 趋势图", "波形 | 数据列表", "波形 | 数据列表2", "波形 | 波形图"})
        QVERIFY2(tabs.contains(QString::fromUtf8(tab)), qPrintable(tabs.join(", ")));
    QVERIFY(list->isExcelExportable() && !list->isDrawAllDataPossible());
    QCOMPARE(list->pageNumberLabel()->text(), QString("1"));
    // The page number sits in the table's corner widget, where the two scroll bars meet, so the
    // label's parent must be that very widget.
    QCOMPARE(list->findChild<QTableView *>("tableView")->cornerWidget(),
             list->pageNumberLabel()->parentWidget());
}

void TestWaveTable::defaultPageOfEachFamily_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QVector<int>>("phases");
    QTest::newRow("2") << 2 << QVector<int>{0, 1, 2};
    QTest::newRow("4") << 4 << QVector<int>{0, 1, 2};
    QTest::newRow("8") << 8 << QVector<int>{0};
    // Codes 7 and 9 also have N among their stored phases, but the list gives it no row: one row
    // per record for 7, two for 9.
    QTest::newRow("7") << 7 << QVector<int>{0};
    QTest::newRow("9") << 9 << QVector<int>{0, 1};
}

// Every row of page 0 with the default options: 27 columns, no row for N.
void TestWaveTable::defaultPageOfEachFamily()
{
    QFETCH(int, code);
    QFETCH(QVector<int>, phases);
    WaveStore s;
    s.window()->openingFile(s.addCapture(code, 600));
    auto *list = s.view<WaveTable>();
    const StandardItemModelForVAHTable *m = list->tableModel();
    QCOMPARE(modelHeaders(m), kFixed + kStatHeaders);
    QCOMPARE(m->rowCount(), 600 * phases.size());
    // Rows run record by record with the phases inside: for code 9, with two rows per record,
    // phase B of record 3 is row 3 * 2 + 1 = 7.
    for (int i = 0; i < 600; ++i)
        for (int p = 0; p < phases.size(); ++p)
            QCOMPARE(modelRowTexts(m, i * phases.size() + p), expectedRow(code, i, phases[p]));
    // The hidden column links each row to its record.
    QVERIFY(list->findChild<QTableView *>("tableView")->isColumnHidden(2));
    // This is the last row of record 2, row 8 with three phases, so a link that counted rows
    // instead of records would fail here.
    QCOMPARE(m->item(3 * phases.size() - 1, 2)->data(Qt::DecorationRole).toInt(), 2);
    QCOMPARE(m->horizontalHeaderItem(3)->toolTip(), QString("电压(V).最大值"));
    // Column 26 is the last one, 3 fixed + 24 statistics - 1.
    QCOMPARE(m->horizontalHeaderItem(26)->toolTip(), QString("总无功功率(Var).最小值"));
    QCOMPARE(m->horizontalHeaderItem(0)->toolTip(), QString("事件发生时间"));
}

void TestWaveTable::columnsAndRowsByOptions_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QStringList>("row0");
    QTest::addColumn<int>("rowsPerRecord");
    const QStringList angles = {"ΦUa(°)", "ΦUb(°)", "ΦUc(°)", "ΦIa", "ΦIb", "ΦIc"};
    const QStringList all = {"checkBoxUAng", "checkBoxIAng"};
    // The angles go in at column 15, behind the three fixed columns and the twelve of U, I, P and
    // Q. Inserting at 15 + k keeps them in their own order in front of Max.COSΦ.
    QStringList full = kFixed + kStatHeaders;
    for (int k = 0; k < 6; ++k)
        full.insert(15 + k, angles[k]);
    QTest::newRow("family 2, all boxes: 33 cells") << 2 << all << full << expectedRow(2, 0, 0, true) << 3;
    // The angle columns do not depend on the statistic boxes: their values come from the Avg
    // statistic even when the Avg box is off.
    QTest::newRow("family 4, angles without statistics: 9 columns")
        << 0 << (all + QStringList{"-checkBoxMax", "-checkBoxAvg", "-checkBoxMin"}) << kFixed + angles
        << QStringList({timeText(0), "0", "", "0.0", f1(waveValue(0, 1, KeyPhiUb)),
                        f1(waveValue(0, 1, KeyPhiUb + 1)), f1(waveValue(0, 1, KeyPhiIa)),
                        f1(waveValue(0, 1, KeyPhiIa + 1)), f1(waveValue(0, 1, KeyPhiIa + 2))})
        << 3;
    // The phase boxes are still on here; rows vanish because no quantity is left to show, while
    // the fixed headers remain.
    QTest::newRow("no quantity: the three fixed columns, no rows")
        << 2 << QStringList{"-checkBoxU",   "-checkBoxI",  "-checkBoxP",    "-checkBoxQ",
                            "-checkBoxCos", "-checkBoxHz", "-checkBoxPTot", "-checkBoxQTot"}
        << kFixed << QStringList() << 0;
    // Rows per record fall from three to two; the header is untouched, since phase boxes act on
    // rows alone.
    QTest::newRow("family 2 without B: rows A and C")
        << 3 << QStringList{"-checkBoxPhaseB"} << kFixed + kStatHeaders << expectedRow(3, 0, 0) << 2;
    QTest::newRow("family 9, Max off: no Max column, angles stay")
        << 9
        << (all + QStringList{"-checkBoxMax", "-checkBoxI", "-checkBoxP", "-checkBoxQ", "-checkBoxCos",
                              "-checkBoxHz", "-checkBoxPTot", "-checkBoxQTot"})
        << kFixed + QStringList{"Avg.U(V)", "Min.U(V)"} + angles
        << QStringList({timeText(0), "0", "", f4(waveValue(0, 1, KeyU)), f4(waveValue(0, 2, KeyU)), "0.0",
                        f1(waveValue(0, 1, KeyPhiUb)), f1(waveValue(0, 1, KeyPhiUb + 1)),
                        f1(waveValue(0, 1, KeyPhiIa)), f1(waveValue(0, 1, KeyPhiIa + 1)),
                        f1(waveValue(0, 1, KeyPhiIa + 2))})
        << 2;
    // Phase A is the only row code 7 has, so switching it off empties the list but keeps all 27
    // headers.
    QTest::newRow("family 7, phase A off: no rows")
        << 7 << QStringList{"-checkBoxPhaseA"} << kFixed + kStatHeaders << QStringList() << 0;
}

void TestWaveTable::columnsAndRowsByOptions()
{
    QFETCH(int, code);
    QFETCH(QStringList, options);
    QFETCH(QStringList, header);
    QFETCH(QStringList, row0);
    QFETCH(int, rowsPerRecord);
    WaveStore s;
    s.window()->openingFile(s.addCapture(code, 4));
    auto *list = s.view<WaveTable>();
    applyOptions(list->displayOptions(), options);
    reload(list->displayOptions());
    const StandardItemModelForVAHTable *m = list->tableModel();
    QCOMPARE(modelHeaders(m), header);
    QCOMPARE(m->rowCount(), 4 * rowsPerRecord);
    // An empty row0 marks a case that expects no rows at all, so there is no row 0 to read.
    if (!row0.isEmpty())
        QCOMPARE(modelRowTexts(m, 0), row0);
    // Two rows per record put phase C of record 1 in row 1 * 2 + 1 = 3; had B kept its place, row
    // 3 would be phase A.
    if (code == 3) // rows A and C of record 1
        QCOMPARE(modelRowTexts(m, 3), expectedRow(3, 1, 2));
}

void TestWaveTable::optionsStartAndHold()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 3));
    WaveDisplayOptionsTableDialog *d = s.view<WaveTable>()->displayOptions();
    QVERIFY(d->isUChecked() && d->isIChecked() && d->isPChecked() && d->isQChecked() && d->isCosChecked() &&
            d->isHzChecked() && d->isPTotChecked() && d->isQTotChecked() && d->isPhaseAChecked() &&
            d->isPhaseBChecked() && d->isPhaseCChecked() && d->isMaxChecked() && d->isAvgChecked() &&
            d->isMinChecked());
    QVERIFY(!d->isUAngChecked() && !d->isIAngChecked());
    QVERIFY(d->isModal());
    QCOMPARE(d->windowTitle(), QString("显示选择"));
    // Fixed, larger only where its boxes need more in the font shown.
    QCOMPARE(d->size(), QSize(490, 162).expandedTo(d->layout()->minimumSize()));
    // Equal minimum and maximum sizes are what make the dialog fixed.
    QCOMPARE(d->minimumSize(), d->size());
    QCOMPARE(d->maximumSize(), d->size());
    // "确定", Escape and the close button each reload the list once.
    QSignalSpy rejected(d, &QDialog::rejected);
    // The box is cleared before the dialog opens, so the drop from 27 to 24 columns checked below
    // (the three Hz statistics) comes with the button's close.
    applyOptions(d, {"-checkBoxHz"});
    d->show();
    QTest::mouseClick(d->findChild<QPushButton *>("pushButton"), Qt::LeftButton);
    QCOMPARE(rejected.size(), 1);
    QCOMPARE(s.view<WaveTable>()->tableModel()->columnCount(), 24);
    d->show();
    QTest::keyClick(d, Qt::Key_Escape);
    QCOMPARE(rejected.size(), 2);
    QVERIFY(!d->isHzChecked()); // the states hold across shows
    // A new list starts from the initial states.
    s.window()->openingFile(s.addCapture(2, 3));
    QCOMPARE(s.view<WaveTable>()->tableModel()->columnCount(), 27);
}

void TestWaveTable::paging_data()
{
    addPagingRows();
}

void TestWaveTable::paging()
{
    QFETCH(int, records);
    QFETCH(int, endPage);
    QFETCH(int, lastPage);
    QFETCH(int, lastRecords);
    // Code 8 has a single phase, so rows and records count alike.
    const int lastRows = lastRecords;
    WaveStore s;
    s.window()->openingFile(s.addCapture(8, records));
    auto *list = s.view<WaveTable>();
    // Paging up from the first page must neither go below 0 nor change the label.
    list->pageUp();
    QCOMPARE(list->currentPage(), 0);
    QCOMPARE(list->pageNumberLabel()->text(), QString("1"));
    // Record 0 is put into the legend first, to have a known text to compare with after the page
    // changes.
    list->slotRowClicked(0);
    const QString legend = legendText(list, 2, 0);
    // Three steps may run past the end. The current page then becomes endPage, one without
    // records, while label and rows stay those of lastPage.
    for (int i = 0; i < 3; ++i)
        list->pageDown();
    QCOMPARE(list->currentPage(), endPage);
    // The label counts from 1, the pages from 0.
    QCOMPARE(list->pageNumberLabel()->text(), QString::number(lastPage + 1));
    QCOMPARE(list->tableModel()->rowCount(), lastRows);
    // Pages hold 600 records, so page 1 must start with record 600.
    QCOMPARE(modelRowTexts(list->tableModel(), 0), expectedRow(8, lastPage * 600, 0));
    // A page change leaves the legend of the record clicked last; on the
    // empty page a click on a row still shown changes nothing.
    QCOMPARE(legendText(list, 2, 0), legend);
    list->slotRowClicked(lastRows - 1);
    // Where endPage equals lastPage the click above hits a real record and may change the legend,
    // so it is compared only for the empty page.
    if (endPage != lastPage)
        QCOMPARE(legendText(list, 2, 0), legend);
    // lastPage() is expected to answer false when the last page with records is page 0.
    QCOMPARE(list->lastPage(), lastPage > 0);
    list->firstPage();
    QCOMPARE(list->currentPage(), 0);
    QCOMPARE(list->tableModel()->rowCount(), std::min(records, 600));
}

// Values whose texts sort otherwise than their numbers: by the texts.
void TestWaveTable::headerClickSortsByText()
{
    ByteWriter w(4 * 316);
    // Starts from ordinary records of 316 bytes each and overwrites one value in every one, so the
    // rest of each record stays valid.
    w.raw(0, waveRecords(8, 4).constData(), 4 * 316);
    // As numbers the order would be -3, 9.5, 10.25, 100. As texts, "10.2500" comes before
    // "100.0000" because '.' sorts before '0', and "9.5000" comes last because '9' sorts after
    // '1'.
    const float maxU[4] = {10.25f, 9.5f, -3.0f, 100.0f};
    for (int i = 0; i < 4; ++i)
        w.f32(i * 316 + 68, maxU[i]); // Max block, pair A, U
    WaveStore s;
    s.window()->openingFile(s.addCapture(8, w.bytes()));
    auto *list = s.view<WaveTable>();
    QHeaderView *header = list->findChild<QTableView *>("tableView")->horizontalHeader();
    // The window must be on screen, or the header would have no settled section positions to aim
    // the click at.
    s.window()->show();
    list->parentWidget()->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(s.window()));
    // The click goes to the middle of section 3 (Max.U); the position is taken in viewport
    // coordinates because the viewport receives the mouse event.
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(3) + header->sectionSize(3) / 2, header->height() / 2));
    QStringList shown;
    for (int r = 0; r < 4; ++r)
        shown << list->tableModel()->item(r, 3)->text();
    QCOMPARE(shown, QStringList({"-3.0000", "10.2500", "100.0000", "9.5000"}));
    // The hidden column moved with its rows.
    QCOMPARE(list->tableModel()->item(0, 2)->data(Qt::DecorationRole).toInt(), 2);
    // 9.5 was written to record 1 and is now in the last row, just as -3 of record 2 is in the
    // first.
    QCOMPARE(list->tableModel()->item(3, 2)->data(Qt::DecorationRole).toInt(), 1);
}

// Text items under the default edit triggers, in the list and in its angle
// legend: a double click on column 0 or 4 opens the cell's editor, one on
// another column none.
void TestWaveTable::cellsEditInColumns0And4_data()
{
    QTest::addColumn<bool>("legend");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("opens");
    QTest::newRow("list, time") << false << 0 << true;
    QTest::newRow("list, column 4") << false << 4 << true;
    QTest::newRow("list, column 5") << false << 5 << false;
    QTest::newRow("legend, voltage angle") << true << 0 << true;
    QTest::newRow("legend, current angle") << true << 1 << false;
}

void TestWaveTable::cellsEditInColumns0And4()
{
    QFETCH(bool, legend);
    QFETCH(int, column);
    QFETCH(bool, opens);
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 3));
    auto *list = s.view<WaveTable>();
    s.window()->show();
    list->parentWidget()->showMaximized();
    // The legend is an item table as well, so both cases go through the same QTableView interface.
    QTableView *table = legend ? list->angleLegend() : list->findChild<QTableView *>("tableView");
    const QModelIndex index = table->model()->index(2, column);
    // The items are editable in the closed columns too. A double click that opens nothing
    // therefore shows the view refusing the edit, not the item's flags.
    QVERIFY(table->model()->flags(index) & Qt::ItemIsEditable);
    QCOMPARE(doubleClickOpensEditor(table, index), opens);
}

void TestWaveTable::rowClickShowsAnglesAndPhasors_data()
{
    QTest::addColumn<int>("code");
    // The row name is the family and the value one of its codes: 5 belongs to family 2 and 6 to
    // family 4, as 3 and 0 do in the option rows above.
    QTest::newRow("2") << 5;
    QTest::newRow("4") << 6;
    QTest::newRow("8") << 8;
    QTest::newRow("7") << 7;
    QTest::newRow("9") << 9;
}

// The legend and the needles follow the clicked row's record, also after
// sorting, and agree with the row's angle columns.
void TestWaveTable::rowClickShowsAnglesAndPhasors()
{
    QFETCH(int, code);
    WaveStore s;
    s.window()->openingFile(s.addCapture(code, 10));
    auto *list = s.view<WaveTable>();
    PhasorDiagram *phasor = list->phasorDiagram();
    // Row 0 at construction.
    QCOMPARE(legendText(list, 1, 1), "ΦIa=" + f1(waveValue(0, 1, KeyPhiIa)) + "°");
    QCOMPARE(phasor->phasorWiringCode(), code);
    // The angle columns are switched on only to be compared with the legend at the end; the legend
    // itself was already filled without them.
    applyOptions(list->displayOptions(), {"checkBoxUAng", "checkBoxIAng"});
    reload(list->displayOptions());
    // Sorting breaks the plain link between row number and record, so a legend that divided the
    // row by the phases would now show the wrong record.
    list->findChild<QTableView *>("tableView")->sortByColumn(3, Qt::DescendingOrder); // record 9 first
    QHeaderView *vertical = list->findChild<QTableView *>("tableView")->verticalHeader();
    s.window()->show();
    list->parentWidget()->showMaximized();
    // Rows per record, for instance 30 / 10 = 3 with three phases. The same number then serves as
    // the row to click, one that is present for every code used here.
    const int rows = list->tableModel()->rowCount() / 10;
    QVERIFY(QTest::qWaitForWindowExposed(s.window()));
    // Clicks the row's number in the vertical header instead of calling slotRowClicked, so the
    // connection from header to slot is tested too.
    QTest::mouseClick(vertical->viewport(), Qt::LeftButton, {},
                      QPoint(vertical->width() / 2,
                             vertical->sectionViewportPosition(rows) + vertical->sectionSize(rows) / 2));
    // After the sort only the hidden column tells which record the clicked row belongs to.
    const int record = list->tableModel()->item(rows, 2)->data(Qt::DecorationRole).toInt();
    // Record 0 was shown from construction; with any other record the checks below can pass only
    // if the click changed the legend.
    QVERIFY(record != 0);
    QCOMPARE(legendText(list, 1, 0), QString("ΦUa=0.0°"));
    QCOMPARE(legendText(list, 2, 0), "ΦUb=" + f1(waveValue(record, 1, KeyPhiUb)) + "°");
    QCOMPARE(legendText(list, 3, 0), "ΦUc=" + f1(waveValue(record, 1, KeyPhiUb + 1)) + "°");
    for (int k = 0; k < 3; ++k)
        QCOMPARE(legendText(list, 1 + k, 1),
                 "ΦI" + QString("abc")[k] + "=" + f1(waveValue(record, 1, KeyPhiIa + k)) + "°");
    // The row's angle columns show the same values.
    const QStringList row = modelRowTexts(list->tableModel(), rows);
    // Column 15 is the constant ΦUa, so ΦUb is at 16 and ΦIa, behind the three voltage angles, at
    // 18.
    QCOMPARE(row[16], f1(waveValue(record, 1, KeyPhiUb)));
    QCOMPARE(row[18], f1(waveValue(record, 1, KeyPhiIa)));
    // Seven angles to the diagram: PhiIa, PhiIb, PhiIc, PhiUb, PhiUc, Phi6, Phi7.
    for (int k = 0; k < 7; ++k)
        QCOMPARE(double(phasor->phasorAngle(k)), waveValue(record, 1, KeyPhiIa + k));
    QCOMPARE(list->angleLegend()->item(2, 0)->background().color(), QColor(235, 235, 235));
}

// A click on no row of the page, or before any record, changes nothing.
void TestWaveTable::rowClickOutsideThePage()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 0));
    auto *list = s.view<WaveTable>();
    // Without records the legend starts with zero angles and the diagram has no wiring code (-1).
    QCOMPARE(legendText(list, 2, 1), QString("ΦIb=0.0°"));
    QCOMPARE(list->phasorDiagram()->phasorWiringCode(), -1);
    list->slotRowClicked(0);
    list->slotRowClicked(-1);
    QCOMPARE(legendText(list, 2, 1), QString("ΦIb=0.0°"));
    // Nothing was ever paged in, so the page label is empty and the list has not even its headers.
    QCOMPARE(list->pageNumberLabel()->text(), QString());
    QCOMPARE(list->tableModel()->columnCount(), 0);

    WaveStore t;
    t.window()->openingFile(t.addCapture(2, 2));
    auto *other = t.view<WaveTable>();
    other->slotRowClicked(1);
    const QString shown = legendText(other, 3, 1);
    // Two records with three phases fill rows 0 to 5, which makes 6 the first row number outside
    // the list.
    other->slotRowClicked(6); // past the last row
    other->slotRowClicked(-3);
    QCOMPARE(legendText(other, 3, 1), shown);
}

void TestWaveTable::pageExportReadBack()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(9, 3));
    auto *list = s.view<WaveTable>();
    // The path is given without a suffix on purpose: the export must add ".xlsx" and return the
    // completed name.
    s.prompts.nextPath = s.tempPath("page");
    QCOMPARE(list->exportPageToExcel(nullptr, nullptr), s.tempPath("page.xlsx"));
    const QStringList rows = readXlsx(s.tempPath("page.xlsx"));
    // The header, then three records with a row each for A and B.
    QCOMPARE(rows.size(), 1 + 6);
    QCOMPARE(rows[0], "s:" + (kFixed + kStatHeaders).join("|s:"));
    const QStringList r = rows[2].split('|'); // record 0, phase B
    QCOMPARE(r[0], "s:" + timeText(0));
    // The workbook names the phase by its letter, where the list's own cell holds the number 1.
    QCOMPARE(r[1], QString("s:B"));
    // A cell reads back as its type, value and number format, "s:" for text and "n:" for numbers.
    // The page export keeps the list's four decimals as the format 0.0000. Phase B is the second
    // stored pair, hence pairKey(1, false).
    QCOMPARE(r[3], QString("n:%1@0.0000").arg(repr(waveValue(0, 0, pairKey(1, false)))));
    QCOMPARE(r.size(), 27);
}

void TestWaveTable::exportsWriteZeroAsIndex_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("rowsPerRecord");
    QTest::newRow("family 2") << 2 << 3;
    // Code 0 stands for family 4 here.
    QTest::newRow("family 4") << 0 << 3;
    QTest::newRow("family 8") << 8 << 1;
    QTest::newRow("family 7") << 7 << 1;
    QTest::newRow("family 9") << 9 << 2;
}

// Column 3 ("index", hidden in the list) holds the number 0 in every data
// row of the page export and of the all-pages export.
void TestWaveTable::exportsWriteZeroAsIndex()
{
    QFETCH(int, code);
    QFETCH(int, rowsPerRecord);
    WaveStore s;
    s.window()->openingFile(s.addCapture(code, 4));
    auto *list = s.view<WaveTable>();
    // Writes both workbooks, page.xlsx and all.xlsx, into the store's temporary folder; the loop
    // below reads them by these names.
    QVERIFY(exportPageAndAll(s, list));
    for (const char *name : {"page.xlsx", "all.xlsx"}) {
        const QList<QStringList> rows = xlsxCells(s.tempPath(name));
        QCOMPARE(rows.size(), 1 + 4 * rowsPerRecord);
        QCOMPARE(rows[0][2], QString("s:index"));
        // Starts behind the header, whose third cell is text.
        for (int r = 1; r < rows.size(); ++r) {
            QVERIFY2(rows[r].size() > 2, name);
            // Only type and value are compared. The format behind the '@' is left open because the
            // two exports format numbers differently: U has 0.0000 in the page export and General
            // in the all-pages export.
            QVERIFY2(rows[r][2].startsWith("n:0.0@"), qPrintable(name + (": " + rows[r][2])));
        }
    }
}

void TestWaveTable::allPagesExportReadBack()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 1000));
    auto *list = s.view<WaveTable>();
    // Angles on and phase B off separate the two kinds of option: the export must follow the boxes
    // for columns but not for phases.
    applyOptions(list->displayOptions(), {"checkBoxUAng", "checkBoxIAng", "-checkBoxPhaseB"});
    reload(list->displayOptions());
    // Leaves the view on its second page with a record clicked, so that an export reading the
    // whole file through the view's own state would be noticed.
    list->pageDown();
    list->slotRowClicked(0);
    const QString legend = legendText(list, 2, 0);
    s.prompts.nextPath = s.tempPath("all");
    QCOMPARE(list->exportAllToExcel(nullptr), s.tempPath("all.xlsx"));
    QCOMPARE(s.prompts.texts().last(), QString("保存成功"));
    // The view keeps its page, rows and legend.
    QCOMPARE(list->currentPage(), 1);
    QCOMPARE(list->pageRecords().size(), 400);
    // Page 1 holds records 600 to 999; without B these 400 records make 800 rows.
    QCOMPARE(list->tableModel()->rowCount(), 800);
    QCOMPARE(list->pageNumberLabel()->text(), QString("2"));
    QCOMPARE(legendText(list, 2, 0), legend);

    const QStringList rows = readXlsx(s.tempPath("all.xlsx"));
    // 1000 records with three phases each, although the list itself shows two.
    QCOMPARE(rows.size(), 1 + 3000); // the B rows too
    QStringList header = kFixed + kStatHeaders;
    const QStringList angles = {"ΦUa(°)", "ΦUb(°)", "ΦUc(°)", "ΦIa", "ΦIb", "ΦIc"};
    for (int k = 0; k < 6; ++k)
        header.insert(15 + k, angles[k]);
    QCOMPARE(rows[0], "s:" + header.join("|s:"));
    const QString letters = "ABC";
    // Samples both ends of the sheet and the first step from one record to the next: row 4 is
    // record 1, phase A, and row 3000 is record 999, phase C.
    for (int row : {1, 2, 3, 4, 2999, 3000}) {
        const int record = (row - 1) / 3, phase = (row - 1) % 3;
        const QStringList r = rows[row].split('|');
        QCOMPARE(r.size(), 33);
        QCOMPARE(r[0], "s:" + timeText(record));
        QCOMPARE(r[1], QString("s:") + letters[phase]);
        QCOMPARE(r[2], QString("n:0.0@General"));
        QCOMPARE(r[3], QString("n:%1@General").arg(repr(waveValue(record, 0, pairKey(phase, false)))));
        // Column 14 is Min.Q, the last one before the angles, and column 32 is Min.ΣQ, the last of
        // all; together they show the angles inserted in the right place.
        QCOMPARE(r[14], QString("n:%1@General").arg(repr(waveValue(record, 2, KeyQa + phase))));
        QCOMPARE(r[15], QString("n:0.0@General"));
        QCOMPARE(r[32], QString("n:%1@General").arg(repr(waveValue(record, 2, KeySumQ))));
    }
}

// The numbers are the list's texts: four decimals (one for angles), then
// single precision.
void TestWaveTable::allPagesExportRoundsAsTheList()
{
    ByteWriter w(316);
    w.raw(0, waveRecords(4, 1).constData(), 316);
    // The Avg block starts at byte 92. Shown with four decimals, 229.99995 becomes 230.0000, so
    // the export must write 230.0 and not the stored number.
    w.f32(92 + 68, 229.99995f); // Avg block of family 4, pair A, U
    // Angles are rounded to a single decimal: 239.96 gives 240.0, where four decimals would have
    // kept 239.9600.
    w.f32(92 + 16, 239.96f);    // Avg PhiUb
    WaveStore s;
    s.window()->openingFile(s.addCapture(4, w.bytes()));
    auto *list = s.view<WaveTable>();
    applyOptions(list->displayOptions(), {"checkBoxUAng"});
    reload(list->displayOptions());
    QCOMPARE(list->tableModel()->item(0, 4)->text(), QString("230.0000"));
    QCOMPARE(list->tableModel()->item(0, 16)->text(), QString("240.0"));
    s.prompts.nextPath = s.tempPath("round.xlsx");
    QVERIFY(!list->exportAllToExcel(nullptr).isEmpty());
    // Row 1 is the only record's phase A, the pair changed above.
    const QStringList r = readXlsx(s.tempPath("round.xlsx"))[1].split('|');
    QCOMPARE(r[4], QString("n:230.0@General"));
    QCOMPARE(r[16], QString("n:240.0@General"));
    QCOMPARE(r[15], QString("n:0.0@General"));
}

void TestWaveTable::allPagesExportUsesOneOptionSnapshot()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(7, 4));
    auto *list = s.view<WaveTable>();
    s.prompts.nextPath = s.tempPath("first.xlsx");
    QVERIFY(!list->exportAllToExcel(nullptr).isEmpty());
    // A first export with the initial boxes fixes the width to compare with: 3 + 24 columns.
    QCOMPARE(readXlsx(s.tempPath("first.xlsx"))[1].split('|').size(), 27);
    // Options changed but not yet applied to the page shown.
    applyOptions(list->displayOptions(), {"-checkBoxMin", "-checkBoxU", "-checkBoxP", "-checkBoxQ",
                                          "-checkBoxCos", "-checkBoxHz", "-checkBoxPTot", "-checkBoxQTot"});
    s.prompts.nextPath = s.tempPath("second.xlsx");
    QVERIFY(!list->exportAllToExcel(nullptr).isEmpty());
    const QStringList rows = readXlsx(s.tempPath("second.xlsx"));
    QCOMPARE(rows.size(), 1 + 4);
    QCOMPARE(rows[0], QString("s:事件发生时间|s:通道|s:index|s:Max.I(A)|s:Avg.I(A)"));
    QCOMPARE(rows[1].split('|').size(), 5);
    // Column 4 is Avg.I: statistic 1 of the current in the first pair.
    QCOMPARE(rows[1].split('|')[4], QString("n:%1@General").arg(repr(waveValue(0, 1, pairKey(0, true)))));
    QCOMPARE(modelHeaders(list->tableModel()), kFixed + kStatHeaders); // the page shown is untouched
}

void TestWaveTable::allPagesExportReportsAFailedSave()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 3));
    auto *list = s.view<WaveTable>();
    // The folder does not exist, so the file cannot be written; the caller learns this from the
    // empty path returned.
    s.prompts.nextPath = s.tempPath("no such folder/all.xlsx");
    QCOMPARE(list->exportAllToExcel(nullptr), QString());
    QCOMPARE(s.prompts.texts().last(), QString("保存失败"));
    QVERIFY(!s.prompts.texts().contains("保存成功"));
    // A cancelled dialog says "保存失败".
    s.prompts.asked.clear();
    // An empty next path plays the part of a file dialog that was cancelled.
    s.prompts.nextPath.clear();
    QCOMPARE(list->exportAllToExcel(nullptr), QString());
    QCOMPARE(s.prompts.messages(), QStringList{"提示: 保存失败"});
}

void TestWaveTable::allPagesExportOfNothing()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(2, 0));
    s.prompts.nextPath = s.tempPath("empty.xlsx");
    // The list never got its header: an empty sheet.
    QCOMPARE(s.view<WaveTable>()->exportAllToExcel(nullptr), s.prompts.nextPath);
    // Not even a header row is written, yet the file exists and the save counts as successful.
    QCOMPARE(readXlsx(s.prompts.nextPath).size(), 0);
    QVERIFY(QFile::exists(s.prompts.nextPath));
    QCOMPARE(s.prompts.texts().last(), QString("保存成功"));
}

void TestWaveTable::pictureReportPiece()
{
    WaveStore s;
    s.window()->openingFile(s.addCapture(3, 2));
    auto *list = s.view<WaveTable>();
    PicReportElement piece;
    QVERIFY(storeReportPiece(list, piece));
    QCOMPARE(piece.texts, QStringList({list->windowTitle(), "接线方式: " + wiringModeName(3)}));
    // The picture must cover the whole view, so its size is compared with the view's own.
    QCOMPARE(piece.pixmap.size(), list->size());
}

void TestWaveTable::siblingRequests()
{
    WaveStore s;
    const FILE_INFO f = s.addCapture(2, 2, 10);
    s.window()->openingFile(f);
    auto *list = s.view<WaveTable>();
    // The spy records each request to open a view; its second argument tells which views are
    // wanted.
    QSignalSpy asked(list, &WaveTable::emit_viewFile_signals);
    QMdiArea *area = s.window()->findChild<QMdiArea *>();
    list->showTrends();
    QCOMPARE(asked.last().at(1).toInt(), 1);
    // Two views join the four opened with the file.
    QCOMPARE(area->subWindowList().size(), 6); // a trend chart and a waveform plot
    QCOMPARE(s.window()->findChildren<WaveWave *>().size(), 2);
    list->showPhaseVoltage();
    // Request 2 adds just the second data list, which also becomes the active window.
    QCOMPARE(asked.last().at(1).toInt(), 2);
    QCOMPARE(s.window()->findChildren<WaveTable2 *>().size(), 2);
    QCOMPARE(area->activeSubWindow()->widget()->windowTitle(),
             QString("fixture | 波形 | 数据列表2 2018-09-13 10:20:30"));
}

void TestWaveTable::unusableSettings_data()
{
    addUnusableSettingsRows();
}

// No rows and no angle columns; the title intact.
void TestWaveTable::unusableSettings()
{
    QFETCH(int, code);
    QFETCH(int, setBytes);
    WaveStore s;
    s.window()->openingFile(s.addCapture(code, 5, 0, setBytes));
    auto *list = s.view<WaveTable>();
    QCOMPARE(list->windowTitle(), QString("fixture | 波形 | 数据列表 2018-09-13 10:20:30"));
    // Even with both angle boxes checked, the header must keep its 27 columns when the settings
    // cannot be used.
    applyOptions(list->displayOptions(), {"checkBoxUAng", "checkBoxIAng"});
    reload(list->displayOptions());
    QCOMPARE(list->tableModel()->rowCount(), 0);
    QCOMPARE(modelHeaders(list->tableModel()), kFixed + kStatHeaders);
    s.prompts.nextPath = s.tempPath("none.xlsx");
    // There are records here, so the list has its header and the sheet gets one row, unlike the
    // export of a file without records.
    QCOMPARE(list->exportAllToExcel(nullptr), s.prompts.nextPath); // the header alone
    QCOMPARE(readXlsx(s.prompts.nextPath).size(), 1);
    QCOMPARE(s.prompts.texts().last(), QString("保存成功"));
}

void TestWaveTable::taskMeasurementReadsPart11()
{
    WaveStore s;
    s.window()->openingTaskMeasureFile(18, s.addTaskCapture(9, 7, 3));
    auto *list = s.view<WaveTable>();
    QVERIFY(list && list->isFromTask());
    // A capture taken by a task is read from part 11 of its entry, and the sibling views must find
    // their data there as well.
    QCOMPARE(list->partNumber, 11);
    // Seven records of code 9 with rows for A and B.
    QCOMPARE(list->tableModel()->rowCount(), 14);
    QCOMPARE(s.view<WaveTable2>()->pageRecords().size(), 7);
    QCOMPARE(s.view<WaveTrends>()->pageRecords().size(), 7);
    QCOMPARE(s.view<WaveWave>()->recordCount(), 3);
}

// QTEST_MAIN supplies main() with the application object that the widgets need. The moc include
// after it is required because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestWaveTable)
#include "tst_wavetable.moc"
