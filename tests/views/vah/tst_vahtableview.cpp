// The voltage, current and frequency list inside a real main window on
// fixture stores: headers and rows per wiring family and options, paging,
// sorting, the page and all-pages exports read back with openpyxl, the
// picture-report piece and the files that hold no usable data.
#include "framework/picreportelement.h"
#include "framework/settings.h"
#include "tests/views/vah/vahfixture.h"
#include "views/common/listtablemodel.h"
#include "views/vah/vahdisplayoptionsdialog.h"
#include "views/vah/vahtableview.h"
#include "views/vah/vahtableview2.h"
#include "views/vah/vahtrendsview.h"

#include "store/records.h"
#include "store/storepath.h"
#include "store/textfield.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QTableView>
#include <QtTest>
#include <cstring>

namespace {
// The 23 columns in display order: time, channel, then seven groups of Max, Avg and Min. Tests
// lean on the positions: 2 to 4 are V rms, 5 to 7 V pk, 8 to 10 V CF, 11 to 13 Hz, and 14 to 22
// the three current groups. A column moved here must also move in expectedRow().
const QStringList kAllHeaders = {"事件发生时间", "通道",     "Max.Vrms", "Avg.Vrms", "Min.Vrms", "Max.V pk",
                                 "Avg.V pk",     "Min.V pk", "Max.V CF", "Avg.V CF", "Min.V CF", "Max.Hz",
                                 "Avg.Hz",       "Min.Hz",   "Max.Arms", "Avg.Arms", "Min.Arms", "Max.A pk",
                                 "Avg.A pk",     "Min.A pk", "Max.A CF", "Avg.A CF", "Min.A CF"};

// Cell text as the list shows it, with four fixed decimals: 9.5 becomes "9.5000".
QString v4(double v)
{
    return QString::number(v, 'f', 4);
}

// The box names of one option set, unchecked ("-name") or checked alone.
void applyOptions(VAHDisplayOptionsDialog *d, const QStringList &ops)
{
    // The names take effect from left to right, so "none" has to stand before the boxes that are
    // to end up checked. Nothing is reloaded here: the shown page changes when the dialog is
    // closed, while the all-pages export reads the boxes directly.
    for (const QString &op : ops) {
        if (op == "none") {
            // "none" spares the three statistic boxes, so a set such as "none", "checkBoxUbRms"
            // still gives Max, Avg and Min columns. Statistics are switched off by their own "-"
            // names.
            for (QCheckBox *b : d->findChildren<QCheckBox *>())
                if (b->objectName() != "checkBoxMax" && b->objectName() != "checkBoxAvg" &&
                    b->objectName() != "checkBoxMin")
                    b->setChecked(false);
        } else if (op.startsWith('-')) {
            // mid(1) drops the minus sign. The rest must be the exact object name of a box,
            // because the pointer found is used at once.
            d->findChild<QCheckBox *>(op.mid(1))->setChecked(false);
        } else {
            d->findChild<QCheckBox *>(op)->setChecked(true);
        }
    }
}

// The expected value cells of a row, from the fixture, for all boxes.
QStringList expectedRow(int record, int phase)
{
    // Takes the record's number in the whole file, not on the page, and the phase number 0 to 3.
    QStringList r;
    // The list shows the phase as a digit, 0 to 3; the Excel exports write A, B, C or N in its
    // place.
    r << fixtureTime(record).toString("yy-MM-dd hh:mm:ss.zzz") << QString::number(phase);
    // Fixture field numbers in column order: V rms 0, V pk 2, V CF 3, frequency -1, A rms 1, A pk
    // 4, A CF 5. With three statistics each they give 21 cells, 23 with time and channel.
    const int fields[7] = {0, 2, 3, -1, 1, 4, 5};
    for (int f : fields)
        for (int s = 0; s < 3; ++s)
            r << v4(fixtureValue(record, s, phase, f));
    return r;
}
} // namespace

// Tests that read a file build their own VahStore, add a file to it, open that file in the store's
// window and then fetch the view, in this order. No store is shared, so the tests don't depend on
// each other. The count of report pieces is static, hence the comparison with a count taken
// beforehand in pictureReportPiece().
class TestVahTableView : public QObject
{
    Q_OBJECT
private slots:
    void openFromListBuildsThreeViews();
    void headersAndRows_data();
    void headersAndRows();
    void defaultPageOfEachFamily_data();
    void defaultPageOfEachFamily();
    void paging_data();
    void paging();
    void headerClickSortsByText();
    void valueColumnSortsByText();
    void doubleClickEditsColumns0And4();
    void pageExportReadBack();
    void allPagesExportReadBack();
    void allPagesExportUsesOneOptionSnapshot();
    void allPagesExportOfEmptyFile();
    void allPagesExportContinuesOnNewSheet();
    void allPagesExportRollsOverAtRecordBoundary();
    void allPagesExportWithoutRowPhases();
    void pictureReportPiece();
    void settingsMissingShortOrCode10_data();
    void settingsMissingShortOrCode10();
    void taskMeasurementReadsPart0();
    void sampleTable();
    void timesInsideSummerTimeGap();
    void vanishedFile_data();
    void vanishedFile();
};

void TestVahTableView::openFromListBuildsThreeViews()
{
    // Opening one file from the list makes three windows at once, and the list is just one of
    // them. Ten records of a four-phase family give 10 * 4 = 40 rows.
    VahStore s;
    s.window()->openingFile(s.addFile(2, 10));
    auto *list = s.view<VAHTableView>();
    QVERIFY(list && s.view<VAHTrendsView>() && s.view<VAHTableView2>());
    QCOMPARE(list->windowTitle(), QString("VAH数据列表"));
    QCOMPARE(list->tableModel()->rowCount(), 40);
    QCOMPARE(list->pageNumberLabel()->text(), QString("1"));
    QVERIFY(list->isExcelExportable());
    QVERIFY(!list->isDrawAllDataPossible());
    QCOMPARE(s.window()->findChild<QMdiArea *>()->subWindowList().size(), 3);
}

void TestVahTableView::headersAndRows_data()
{
    // An empty row0 means that the first row isn't compared, either because the case has no rows
    // or because the header and the row count are enough.
    QTest::addColumn<int>("code");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QStringList>("row0");
    QTest::addColumn<int>("rowsPerRecord");

    QStringList kv = kAllHeaders;
    // Columns 2 to 7 are the rms and pk voltages; the CF columns from 8 on keep their plain V. The
    // replacement is case-sensitive, so "Avg.Vrms" becomes "Avg.KVrms" and the small v of "Avg"
    // stays.
    for (int i = 2; i < 8; ++i)
        kv[i].replace("V", "KV");
    // The ratio is expected to show in the headers; the cells are compared with the same fixture
    // values as at ratio 1.
    QTest::newRow("family 2, ratio 10: KV in rms and pk")
        << 2 << 10.0f << QStringList() << kv << expectedRow(0, 0) << 4;
    // One checked box gives one row per record, here phase 1, with the three statistics of that
    // one quantity. The frequency columns are gone too, since "none" clears their box.
    QTest::newRow("family 2, only UbRms")
        << 3 << 1.0f << QStringList({"none", "checkBoxUbRms"})
        << QStringList({"事件发生时间", "通道", "Max.Vrms", "Avg.Vrms", "Min.Vrms"})
        << QStringList({fixtureTime(0).toString("yy-MM-dd hh:mm:ss.zzz"), "1", v4(fixtureValue(0, 0, 1, 0)),
                        v4(fixtureValue(0, 1, 1, 0)), v4(fixtureValue(0, 2, 1, 0))})
        << 1;
    // Boxes pick rows and column groups separately. Ia rms is unchecked, yet row A shows its
    // current, because IcRms brings in the whole A rms column and UaRms brings in row A.
    QTest::newRow("family 2, UaRms and IcRms: rows A and C, both groups")
        << 5 << 1.0f
        << QStringList({"none", "checkBoxUaRms", "checkBoxIcRms", "-checkBoxAvg", "-checkBoxMin"})
        << QStringList({"事件发生时间", "通道", "Max.Vrms", "Max.Arms"})
        << QStringList({fixtureTime(0).toString("yy-MM-dd hh:mm:ss.zzz"), "0", v4(fixtureValue(0, 0, 0, 0)),
                        v4(fixtureValue(0, 0, 0, 1))})
        << 2;
    // Family 8 has phase A alone. The B, C and N boxes left as they are add no columns, and the
    // frequency box gives columns but no row of its own: three Hz headers over zero rows.
    QTest::newRow("family 8, A boxes off, frequency only")
        << 8 << 1.0f
        << QStringList({"-checkBoxUaRms", "-checkBoxUaPk", "-checkBoxUaCF", "-checkBoxIaRms", "-checkBoxIaPk",
                        "-checkBoxIaCF"})
        << QStringList({"事件发生时间", "通道", "Max.Hz", "Avg.Hz", "Min.Hz"}) << QStringList() << 0;
    // Family 7 consists of phases 0 and 3, so the N box finds its phase and the first row carries
    // channel "3".
    QTest::newRow("family 7, only UnRms: N is present")
        << 7 << 1.0f << QStringList({"none", "checkBoxUnRms", "-checkBoxMax", "-checkBoxMin"})
        << QStringList({"事件发生时间", "通道", "Avg.Vrms"})
        << QStringList({fixtureTime(0).toString("yy-MM-dd hh:mm:ss.zzz"), "3", v4(fixtureValue(0, 1, 3, 0))})
        << 1;
    // Family 4 has no N phase. Its N boxes therefore add neither rows nor columns, and the two
    // fixed headers remain.
    QTest::newRow("family 4, only N boxes: nothing present")
        << 0 << 1.0f
        << QStringList({"none", "checkBoxUnRms", "checkBoxUnPk", "checkBoxUnCF", "checkBoxInRms",
                        "checkBoxInPk", "checkBoxInCF"})
        << QStringList({"事件发生时间", "通道"}) << QStringList() << 0;
    // Two fixed columns and seven quantities with one statistic each make 9 cells; phases A, B and
    // N make 3 rows per record.
    QTest::newRow("family 9, only Avg: 9 cells")
        << 9 << 1.0f << QStringList({"-checkBoxMax", "-checkBoxMin"})
        << QStringList({"事件发生时间", "通道", "Avg.Vrms", "Avg.V pk", "Avg.V CF", "Avg.Hz", "Avg.Arms",
                        "Avg.A pk", "Avg.A CF"})
        << QStringList() << 3;
    // Without a statistic the list drops its rows altogether. The all-pages export differs here:
    // it still writes time and letter for each phase, see allPagesExportWithoutRowPhases().
    QTest::newRow("no statistic: time and channel only")
        << 2 << 1.0f << QStringList({"-checkBoxMax", "-checkBoxAvg", "-checkBoxMin"})
        << QStringList({"事件发生时间", "通道"}) << QStringList() << 0;
}

void TestVahTableView::headersAndRows()
{
    QFETCH(int, code);
    QFETCH(float, ratio);
    QFETCH(QStringList, options);
    QFETCH(QStringList, header);
    QFETCH(QStringList, row0);
    QFETCH(int, rowsPerRecord);
    VahStore s;
    s.window()->openingFile(s.addFile(code, 5, ratio));
    auto *list = s.view<VAHTableView>();
    // The boxes alone don't alter the page already shown, so the dialog has to be shown and closed
    // before anything is compared.
    applyOptions(list->displayOptions(), options);
    list->displayOptions()->show();
    list->displayOptions()->close(); // every closing reloads the page
    const StandardItemModelForVAHTable *m = list->tableModel();
    QCOMPARE(modelHeaders(m), header);
    QCOMPARE(m->rowCount(), 5 * rowsPerRecord);
    if (!row0.isEmpty())
        QCOMPARE(modelRowTexts(m, 0), row0);
    // From column 2 on the headers name a measured value, and the first of them must explain
    // itself with a tooltip. Cases with just time and channel have no such column.
    if (m->columnCount() > 2)
        QCOMPARE(m->horizontalHeaderItem(2)->toolTip().isEmpty(), false);
}

void TestVahTableView::defaultPageOfEachFamily_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QVector<int>>("phases");
    // The test name is the family, the number after it a wiring code that belongs to it: code 6
    // stands for family 4 here. The vector lists the phases in the order of their rows within a
    // record.
    QTest::newRow("2") << 2 << QVector<int>{0, 1, 2, 3};
    QTest::newRow("4") << 6 << QVector<int>{0, 1, 2};
    QTest::newRow("8") << 8 << QVector<int>{0};
    QTest::newRow("7") << 7 << QVector<int>{0, 3};
    QTest::newRow("9") << 9 << QVector<int>{0, 1, 3};
}

void TestVahTableView::defaultPageOfEachFamily()
{
    QFETCH(int, code);
    QFETCH(QVector<int>, phases);
    VahStore s;
    // 600 records fill exactly one page, so the first and the last row of a full page can both be
    // checked.
    s.window()->openingFile(s.addFile(code, 600));
    const StandardItemModelForVAHTable *m = s.view<VAHTableView>()->tableModel();
    QCOMPARE(modelHeaders(m), kAllHeaders);
    QCOMPARE(m->rowCount(), 600 * phases.size());
    // Rows run record by record, with the phases inside. For family 7, record 599 and its second
    // phase lie at row 599 * 2 + 1 = 1199, the last of 1200.
    for (int rec : {0, 599})
        for (int p = 0; p < phases.size(); ++p)
            QCOMPARE(modelRowTexts(m, rec * phases.size() + p), expectedRow(rec, phases[p]));
    QCOMPARE(m->horizontalHeaderItem(11)->toolTip(), QString("频率.最大值"));
}

void TestVahTableView::paging_data()
{
    addPagingRows();
}

void TestVahTableView::paging()
{
    QFETCH(int, records);
    QFETCH(int, endPage);
    QFETCH(int, lastPage);
    QFETCH(int, lastRecords);
    // Family 8 gives one row per record, so the record count of the last page is also its row
    // count.
    const int lastRows = lastRecords;
    VahStore s;
    s.window()->openingFile(s.addFile(8, records));
    auto *list = s.view<VAHTableView>();
    list->pageUp(); // on page 0: nothing
    QCOMPARE(list->currentPage(), 0);
    // Three steps go past the end of a short file on purpose. A full last page can't be told from
    // a middle one, so endPage may lie one beyond lastPage; label and rows then still belong to
    // lastPage.
    for (int i = 0; i < 3; ++i)
        list->pageDown();
    // Onto the empty page after a full last one, which shows nothing new.
    QCOMPARE(list->currentPage(), endPage);
    // Pages count from 0 inside the view and from 1 on the label.
    QCOMPARE(list->pageNumberLabel()->text(), QString::number(lastPage + 1));
    QCOMPARE(list->tableModel()->rowCount(), lastRows);
    // Row 0 of a page is the record at page * 600: on page 2 that is record 1200.
    QCOMPARE(modelRowTexts(list->tableModel(), 0), expectedRow(lastPage * 600, 0).mid(0, 23));
    // Going back first gives lastPage() something to do. It reports whether there was a page to go
    // to, so a file with a single page yields false.
    list->firstPage();
    QCOMPARE(list->currentPage(), 0);
    QCOMPARE(list->lastPage(), lastPage > 0);
    QCOMPARE(list->currentPage(), lastPage);
    QCOMPARE(list->tableModel()->rowCount(), lastRows);
    list->pageUp();
    // On a single page the view stays at 0, which the max covers.
    QCOMPARE(list->currentPage(), std::max(lastPage - 1, 0));
}

void TestVahTableView::headerClickSortsByText()
{
    VahStore s;
    s.window()->openingFile(s.addFile(2, 3));
    auto *list = s.view<VAHTableView>();
    QTableView *table = list->findChild<QTableView *>("tableView");
    QHeaderView *header = table->horizontalHeader();
    // Mouse events of a header go to its viewport. The position is taken relative to that
    // viewport, five pixels inside the section's left edge, so it holds for a scrolled header as
    // well.
    const auto click = [&](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    // Shown before the clicks, so that the header is laid out and the sections have their real
    // positions.
    list->show();
    // Three records with four phases make rows 0 to 11. The first click sorts ascending, the
    // second descending, so the ends swap from "0" and "3" to "3" and "0".
    click(1);
    QCOMPARE(list->tableModel()->item(0, 1)->text(), QString("0"));
    QCOMPARE(list->tableModel()->item(11, 1)->text(), QString("3"));
    click(1);
    QCOMPARE(list->tableModel()->item(0, 1)->text(), QString("3"));
    QCOMPARE(list->tableModel()->item(11, 1)->text(), QString("0"));
    // A reload shows file order again.
    list->loadPage();
    QCOMPARE(modelRowTexts(list->tableModel(), 1), expectedRow(0, 1));
}

// Values whose texts sort otherwise than their numbers: by the texts.
void TestVahTableView::valueColumnSortsByText()
{
    // Family 8 again, one row per record, so four records are four rows to sort.
    QByteArray bytes = vahRecords(8, 4);
    const float maxUrms[4] = {10.25f, 9.5f, -3.0f, 100.0f};
    // Records lie 352 bytes apart and this value sits 4 bytes into each, so the last one is
    // written at 3 * 352 + 4 = 1060. Copying bytes avoids treating a place inside the byte array
    // as a float object.
    for (int i = 0; i < 4; ++i)
        std::memcpy(bytes.data() + i * 352 + 4, &maxUrms[i], 4); // max block, phase A, uRms
    VahStore s;
    s.window()->openingFile(s.addFile(8, bytes));
    auto *list = s.view<VAHTableView>();
    QHeaderView *header = list->findChild<QTableView *>("tableView")->horizontalHeader();
    list->show();
    // "Max.Vrms", first click: ascending.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    QStringList shown;
    for (int r = 0; r < 4; ++r)
        shown << list->tableModel()->item(r, 2)->text();
    // By number the order would be -3, 9.5, 10.25, 100. As text the minus sign comes before the
    // digits, "10.2500" before "100.0000" because a point sorts before a zero, and "9.5000" last
    // because of its first character.
    QCOMPARE(shown, QStringList({"-3.0000", "10.2500", "100.0000", "9.5000"}));
}

// A double click on column 0 or 4 opens the cell's editor; one on another
// column opens none.
void TestVahTableView::doubleClickEditsColumns0And4()
{
    VahStore s;
    s.window()->openingFile(s.addFile(2, 3));
    auto *list = s.view<VAHTableView>();
    s.window()->show();
    // The window is shown and the list's subwindow maximized, so that the clicked cells have a
    // visible rectangle for the mouse to hit.
    list->parentWidget()->showMaximized();
    QTableView *table = list->findChild<QTableView *>("tableView");
    // Column 2 goes first, as the case where no editor may appear; 0 and 4 follow.
    for (int column : {2, 0, 4}) {
        const QRect cell = table->visualRect(list->tableModel()->index(1, column));
        // An item view takes a double click only on the cell that was pressed last, so a plain
        // click comes first.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QLineEdit *editor = openCellEditor(table);
        QCOMPARE(editor != nullptr, column != 2);
        // Escape closes the editor without storing a text. The next column must start with no
        // editor open, or its check would find the old one.
        if (editor)
            QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!openCellEditor(table));
    }
}

void TestVahTableView::pageExportReadBack()
{
    VahStore s;
    s.window()->openingFile(s.addFile(7, 3));
    auto *list = s.view<VAHTableView>();
    // nextPath is the answer the save dialog will give. It has no suffix here, and the export has
    // to add ".xlsx".
    s.prompts.nextPath = s.tempPath("page");
    const QString path = list->exportPageToExcel(nullptr, nullptr);
    QCOMPARE(path, s.tempPath("page.xlsx"));
    const QStringList rows = readXlsx(path);
    // The header, then 3 records with phases A and N.
    QCOMPARE(rows.size(), 1 + 6);
    // A row reads back as its cells joined by "|", with "s:" before a text and "n:" before a
    // number, whose cell format follows the "@".
    QCOMPARE(rows[0].split('|').mid(0, 3), QStringList({"s:事件发生时间", "s:通道", "s:Max.Vrms"}));
    const QStringList r = rows[2].split('|'); // record 0, phase N
    QCOMPARE(r[0], "s:" + fixtureTime(0).toString("yy-MM-dd hh:mm:ss.zzz"));
    QCOMPARE(r[1], QString("s:N"));
    // The page export stores real numbers with the format 0.0000, so Excel shows the four decimals
    // of the list. The all-pages export uses General instead.
    QCOMPARE(r[2], QString("n:%1@0.0000").arg(fixtureValue(0, 0, 3, 0), 0, 'f', 1));
    QCOMPARE(r.size(), 23);
}

void TestVahTableView::allPagesExportReadBack()
{
    VahStore s;
    // One record more than a page holds, so the export has to read beyond the first page and the
    // second page has a single record.
    s.window()->openingFile(s.addFile(9, 601));
    auto *list = s.view<VAHTableView>();
    // The export starts from page 1, not 0, to show that reading the whole file doesn't move the
    // view.
    list->pageDown();
    QCOMPARE(list->currentPage(), 1);
    s.prompts.nextPath = s.tempPath("all.XLSX");
    const QString path = list->exportAllToExcel(nullptr);
    // The check for the suffix is case-sensitive: "all.XLSX" doesn't count as ending in ".xlsx"
    // and gets it appended.
    QCOMPARE(path, s.tempPath("all.XLSX.xlsx"));
    QVERIFY(s.prompts.texts().contains("保存成功"));
    // The view keeps its page and records.
    QCOMPARE(list->currentPage(), 1);
    QCOMPARE(list->pageRecords().size(), 1);
    // Paging still works from the kept page afterwards.
    list->pageUp();
    QCOMPARE(list->currentPage(), 0);

    const QStringList rows = readXlsx(path);
    // The header and three phases for each of 601 records: 1804 rows.
    QCOMPARE(rows.size(), 1 + 601 * 3);
    QCOMPARE(rows[0], "s:" + kAllHeaders.join("|s:"));
    const QStringList last = rows.last().split('|');
    QCOMPARE(last[0], "s:" + fixtureTime(600).toString("yy-MM-dd hh:mm:ss.zzz"));
    QCOMPARE(last[1], QString("s:N"));
    QCOMPARE(last[2], QString("n:%1@General").arg(fixtureValue(600, 0, 3, 0), 0, 'f', 1));
    // Column 11 is Max.Hz, which the fixture returns for field -1.
    QCOMPARE(last[11], QString("n:%1@General").arg(fixtureValue(600, 0, 3, -1)));
    QCOMPARE(rows[2].split('|')[1], QString("s:B"));
}

void TestVahTableView::allPagesExportUsesOneOptionSnapshot()
{
    VahStore s;
    s.window()->openingFile(s.addFile(2, 4));
    auto *list = s.view<VAHTableView>();
    // Options changed but not yet applied to the shown page.
    applyOptions(list->displayOptions(), {"-checkBoxMax", "-checkBoxMin", "none", "checkBoxUcRms"});
    s.prompts.nextPath = s.tempPath("snap.xlsx");
    QVERIFY(!list->exportAllToExcel(nullptr).isEmpty());
    const QStringList rows = readXlsx(s.tempPath("snap.xlsx"));
    // One row per record, as phase C is the sole phase with a checked box.
    QCOMPARE(rows.size(), 1 + 4);
    QCOMPARE(rows[0], QString("s:事件发生时间|s:通道|s:Avg.Vrms"));
    QCOMPARE(rows[1].split('|').size(), 3);
    QCOMPARE(rows[1].split('|')[1], QString("s:C"));
    QCOMPARE(modelHeaders(list->tableModel()), kAllHeaders); // the shown page is untouched
}

void TestVahTableView::allPagesExportOfEmptyFile()
{
    VahStore s;
    FILE_INFO f = s.addFile(2, 0);
    s.window()->openingFile(f);
    auto *list = s.view<VAHTableView>();
    // A data part without records: the list never built its header, an
    // empty sheet is saved.
    s.prompts.nextPath = s.tempPath("empty.xlsx");
    QCOMPARE(list->exportAllToExcel(nullptr), s.prompts.nextPath);
    // Not even a header row, unlike the files with unusable settings, whose list did build its
    // header. The file is still saved and the call counts as a success.
    QCOMPARE(readXlsx(s.prompts.nextPath), QStringList());
    QVERIFY(QFile::exists(s.prompts.nextPath));
    QCOMPARE(s.prompts.texts().last(), QString("保存成功"));
    // A cancelled dialog says "保存失败".
    s.prompts.asked.clear();
    s.prompts.nextPath.clear();
    QCOMPARE(list->exportAllToExcel(nullptr), QString());
    QCOMPARE(s.prompts.messages(), QStringList{"提示: 保存失败"});
    QCOMPARE(s.prompts.count(UiPromptRequest::Critical), 1);
}

void TestVahTableView::allPagesExportContinuesOnNewSheet()
{
    VahStore s;
    s.window()->openingFile(s.addFile(2, 30));
    auto *list = s.view<VAHTableView>();
    // The limit includes the header. Of the 49 rows left, 48 are used, as a record isn't split, so
    // 120 rows need sheets of 48, 48 and 24.
    list->setExportRowsPerSheet(50);
    s.prompts.nextPath = s.tempPath("sheets.xlsx");
    QVERIFY(!list->exportAllToExcel(nullptr).isEmpty());
    QCOMPARE(xlsxSheetCount(s.tempPath("sheets.xlsx")), 3);
    // The second sheet repeats the header, which is why one row per sheet is taken off in the sum
    // below.
    QCOMPARE(readXlsx(s.tempPath("sheets.xlsx"), 1).first(), "s:" + kAllHeaders.join("|s:"));
    int rows = 0;
    for (int sheet = 0; sheet < 3; ++sheet)
        rows += readXlsx(s.tempPath("sheets.xlsx"), sheet).size() - 1;
    QCOMPARE(rows, 120);
}

// The four rows of one record stay on one sheet: each sheet ends after a
// whole record and the next begins with a record's first phase.
void TestVahTableView::allPagesExportRollsOverAtRecordBoundary()
{
    VahStore s;
    s.window()->openingFile(s.addFile(2, 30));
    auto *list = s.view<VAHTableView>();
    list->setExportRowsPerSheet(50); // the header and 49 rows: 12 records and a row
    s.prompts.nextPath = s.tempPath("records.xlsx");
    QVERIFY(!list->exportAllToExcel(nullptr).isEmpty());
    const int sheets = xlsxSheetCount(s.tempPath("records.xlsx"));
    QCOMPARE(sheets, 3);
    QStringList times;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        const QStringList rows = readXlsx(s.tempPath("records.xlsx"), sheet).mid(1);
        // Twelve whole records on the first two sheets and the remaining six on the third.
        QCOMPARE(rows.size(), sheet < 2 ? 48 : 24);
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList cells = rows[i].split('|');
            QCOMPARE(cells[1], QString("s:") + "ABCN"[i % 4]);
            // The first row of a record brings a new time; the three after it must repeat it.
            // Together with the letters this shows that no sheet begins in the middle of a record.
            if (i % 4 == 0)
                times << cells[0];
            else
                QCOMPARE(cells[0], times.last());
        }
    }
    QCOMPARE(times.size(), 30);
    // removeDuplicates() returns how many entries it dropped, so 0 means that no record was
    // written twice, for example at a sheet change.
    QCOMPARE(times.removeDuplicates(), 0);
}

void TestVahTableView::pictureReportPiece()
{
    VahStore s;
    s.window()->openingFile(s.addFile(3, 2));
    auto *list = s.view<VAHTableView>();
    // Pieces are numbered from 0, so the count before the call is the number of the piece about to
    // be added.
    const int n = SubWindow::reportElementCount();
    list->addToPicReport();
    QCOMPARE(SubWindow::reportElementCount(), n + 1);
    PicReportElement piece;
    QVERIFY(loadReportPiece(QString("reportElement%1").arg(n), piece));
    QCOMPARE(piece.texts, QStringList({"VAH 数据列表", "接线方式: " + wiringModeName(3)}));
    QVERIFY(!piece.pixmap.isNull());
    // The piece is a real file in the working folder, so the test takes its own away again.
    QFile::remove(QString("report_temp/reportElement%1.dat").arg(n));
}

void TestVahTableView::settingsMissingShortOrCode10_data()
{
    addUnusableSettingsRows();
}

// No rows, the title intact; the header comes from the options.
void TestVahTableView::settingsMissingShortOrCode10()
{
    QFETCH(int, code);
    QFETCH(int, setBytes);
    VahStore s;
    s.window()->openingFile(s.addFile(code, 10, 1.0f, setBytes));
    auto *list = s.view<VAHTableView>();
    QCOMPARE(list->windowTitle(), QString("VAH数据列表"));
    QCOMPARE(list->tableModel()->rowCount(), 0);
    // Without a usable wiring code there are no phases to go by, and the full header of the
    // default options is shown.
    QCOMPARE(modelHeaders(list->tableModel()), kAllHeaders);
    QCOMPARE(list->pageNumberLabel()->text(), QString("1"));
    // The export has no rows to write either: it saves the header alone.
    s.prompts.nextPath = s.tempPath("none.xlsx");
    QCOMPARE(list->exportAllToExcel(nullptr), s.prompts.nextPath);
    QCOMPARE(readXlsx(s.prompts.nextPath), QStringList{"s:" + kAllHeaders.join("|s:")});
    QCOMPARE(s.prompts.texts().last(), QString("保存成功"));
}

// Records, but no phase with a checked box: no row to write, the header saved.
void TestVahTableView::allPagesExportWithoutRowPhases()
{
    VahStore s;
    s.window()->openingFile(s.addFile(4, 5));
    auto *list = s.view<VAHTableView>();
    // The dialog stays open; the export reads the boxes by itself.
    applyOptions(list->displayOptions(), {"none", "checkBoxUnRms"}); // N: not a phase of family 4
    s.prompts.nextPath = s.tempPath("norows.xlsx");
    QCOMPARE(list->exportAllToExcel(nullptr), s.prompts.nextPath);
    QCOMPARE(readXlsx(s.prompts.nextPath).size(), 1); // the header alone
    QCOMPARE(s.prompts.texts().last(), QString("保存成功"));
    // Max, Avg and Min unchecked still give a row per phase: time and letter.
    applyOptions(list->displayOptions(), {"checkBoxIbPk", "-checkBoxMax", "-checkBoxAvg", "-checkBoxMin"});
    QVERIFY(!list->exportAllToExcel(nullptr).isEmpty());
    const QStringList rows = readXlsx(s.tempPath("norows.xlsx"));
    QCOMPARE(rows.size(), 1 + 5);
    QCOMPARE(rows[0], QString("s:事件发生时间|s:通道"));
    QCOMPARE(rows[1], "s:" + fixtureTime(0).toString("yy-MM-dd hh:mm:ss.zzz") + "|s:B");
}

void TestVahTableView::taskMeasurementReadsPart0()
{
    VahStore s;
    s.window()->openingTaskMeasureFile(7, s.addTask(4, 7));
    auto *list = s.view<VAHTableView>();
    QVERIFY(list && list->isFromTask());
    // Seven records of code 4, a family with three phases: 21 rows. The other two views count
    // records, not rows, and hold 7.
    QCOMPARE(list->tableModel()->rowCount(), 21);
    QCOMPARE(s.view<VAHTableView2>()->pageRecords().size(), 7);
    QCOMPARE(s.view<VAHTrendsView>()->pageRecords().size(), 7);

    VahStore other;
    // With false as the last argument of addTask() the list still opens, but has no rows.
    other.window()->openingTaskMeasureFile(7, other.addTask(4, 7, false));
    QCOMPARE(other.view<VAHTableView>()->tableModel()->rowCount(), 0);
}

void TestVahTableView::sampleTable()
{
    // Built with a null pointer, the view fills itself with a sample table of 21 columns and 300
    // rows, without the options dialog or the page label.
    VAHTableView sample(nullptr);
    QCOMPARE(sample.objectName(), QString("VAHTableView"));
    QCOMPARE(sample.size(), QSize(633, 446));
    QCOMPARE(sample.windowTitle(), QString("VAH数据列表"));
    QCOMPARE(sample.findChild<QTableView *>("tableView")->baseSize(), QSize(640, 480));
    QCOMPARE(sample.tableModel()->columnCount(), 21);
    QCOMPARE(sample.tableModel()->rowCount(), 300);
    QCOMPARE(sample.tableModel()->item(0, 0)->text(), QString("14-01-03 12:00:02.000"));
    QCOMPARE(sample.tableModel()->item(4, 1)->text(), QString("1"));
    // Without a file and options the operations do nothing.
    QVERIFY(!sample.displayOptions() && !sample.pageNumberLabel());
    // These calls must cope with the missing dialog, label and file, and leave the 300 sample rows
    // as they are.
    sample.loadPage();
    sample.pageDown();
    sample.showDisplayOptions();
    QCOMPARE(sample.exportAllToExcel(nullptr), QString());
    QCOMPARE(sample.tableModel()->rowCount(), 300);
}

// Records written from 02:00:00 on the day central European summer time
// starts, four seconds apart: each row shows its own time (this test also
// runs under TZ=Europe/Berlin, where 02:00 to 03:00 that day does not exist).
void TestVahTableView::timesInsideSummerTimeGap()
{
    // UTC, so that adding seconds below isn't shifted by the zone the test runs in.
    const QDateTime first(QDate(2018, 3, 25), QTime(2, 0), Qt::UTC);
    VahStore s;
    s.window()->openingFile(s.addFile(8, vahRecordsFrom(8, 1000, first, 4)));
    auto *list = s.view<VAHTableView>();
    QVERIFY(list);
    const QStandardItemModel *m = list->tableModel();
    QCOMPARE(m->rowCount(), 600);
    // The page shows the first 600 of 1000 records. Row 599 is 2396 seconds after the start, at
    // 02:39:56, so the whole page lies within the hour that some zones skip.
    for (int row = 0; row < 600; ++row)
        QCOMPARE(m->data(m->index(row, 0)).toString(),
                 first.addSecs(4 * row).toString("yy-MM-dd hh:mm:ss.zzz"));
}

void TestVahTableView::vanishedFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("page"); // of the list afterwards
    const char *const hows[] = {"files deleted", "data part removed", "folder in its place"};
    const char *const commands[] = {"first page", "page up",  "page down",  "last page",
                                    "draw all",   "draw all", "export all", "export all"};
    // The list stands on page 1 when the file vanishes: up leads to 0, down and last to 2, while
    // drawing and exporting leave it on 1.
    const int pages[] = {0, 0, 2, 2, 1, 1, 1, 1};
    // The ways of vanishing rotate under the list of commands: "page up" meets the removed part,
    // "page down" the folder. The doubled commands thus run with two different ways, which also
    // keeps the test names distinct.
    for (int i = 0; i < 8; ++i)
        QTest::newRow(qPrintable(QString("%1, %2").arg(hows[i % 3], commands[i])))
            << QString(hows[i % 3]) << QString(commands[i]) << pages[i];
}

// A file gone since its views opened. A page command says nothing: the list
// takes the page it asked for, with no records, and shows what it showed.
// Draw-all and the all-pages export say that the file can no longer be
// read, naming it, and the views stay as they were.
void TestVahTableView::vanishedFile()
{
    QFETCH(QString, how);
    QFETCH(QString, command);
    QFETCH(int, page);
    VahStore s;
    const FILE_INFO entry = s.addFile(8, 1500); // pages 0..2
    s.window()->openingFile(entry);
    auto *list = s.view<VAHTableView>();
    auto *trend = s.view<VAHTrendsView>();
    // List and trend both move to page 1, which is full with 600 records, so a wrong reset to page
    // 0 would be noticed in either view.
    list->pageDown();
    trend->pageDown();
    // Taken while the file can still be read, for the comparison at the end.
    const QStringList row = modelRowTexts(list->tableModel(), 0);
    const auto trendFirst = trend->pageRecords().first().time;

    const QString part = dataPartPath(s.folder(), entry, 0);
    // The data part goes in all three cases; the branches below remove more or put a folder there.
    QVERIFY(QFile::remove(part));
    if (how == "files deleted")
        for (const char *ext : {"VAH", "SET"})
            QFile::remove(storeFilePath(s.folder(), entry, ext));
    else if (how == "folder in its place")
        QVERIFY(QDir().mkdir(part));
    // Cleared just before the command, so the messages and dialogs counted below come from it
    // alone.
    s.prompts.asked.clear();
    s.prompts.nextPath = s.tempPath("all.xlsx");

    const bool pageCommand = !command.startsWith("draw") && !command.startsWith("export");
    if (command == "first page")
        QVERIFY(list->firstPage());
    else if (command == "page up")
        list->pageUp();
    else if (command == "page down")
        list->pageDown();
    else if (command == "last page")
        QVERIFY(list->lastPage());
    else if (command == "draw all")
        trend->drawAllData();
    else
        QCOMPARE(list->exportAllToExcel(nullptr), QString());

    // The entry keeps its name as GBK bytes in a fixed-size field; the message shows it decoded.
    const QString name = decodeGbkField(entry.name, sizeof(entry.name));
    if (pageCommand)
        QCOMPARE(s.prompts.messages(), QStringList());
    else
        QCOMPARE(s.prompts.messages(),
                 QStringList{QString("提示: 文件\"%1\"已无法读取(%2),它可能已被删除或移走。")
                                 .arg(name, QDir::toNativeSeparators(part))});
    // The export asks for the path first and finds out about the lost file afterwards. The dialog
    // is therefore counted once, but nothing is written to the chosen path.
    QCOMPARE(s.prompts.count(UiPromptRequest::SaveFile), command == "export all" ? 1 : 0);
    QVERIFY(!QFile::exists(s.prompts.nextPath));
    QCOMPARE(list->currentPage(), page);
    // After a page command the records are gone while the old rows and the label "2" stay on
    // screen, so currentPage() and the label no longer agree, for instance 0 against "2".
    QCOMPARE(list->pageRecords().size(), pageCommand ? 0 : 600);
    QCOMPARE(list->pageNumberLabel()->text(), QString("2"));
    QCOMPARE(modelRowTexts(list->tableModel(), 0), row);
    QCOMPARE(trend->currentPage(), 1);
    QCOMPARE(trend->pageRecords().size(), 600);
    // Compares the raw bytes of the two times, which needs no comparison operator for their type.
    QVERIFY(std::memcmp(&trend->pageRecords().first().time, &trendFirst, sizeof(trendFirst)) == 0);
}

// Starts a QApplication, which widgets need. The .moc file is included at the end because the
// Q_OBJECT class is defined in this source file itself.
QTEST_MAIN(TestVahTableView)
#include "tst_vahtableview.moc"
