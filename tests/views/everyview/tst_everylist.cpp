// What the list of every family does alike, one table per rule with a row per
// family: a header click sorts numbers by their texts, an edited cell goes
// into the page export, a page down reaches the empty page after a full last
// one and a page up reloads the page before it, a row click off the page,
// the first value column of both exports as text, the column widths, the
// page number, a cancelled file dialog, an export without rows, a part that
// never could be read, page commands on a file gone since it was opened.

#include "tests/support/paintrecorder.h"
#include "tests/views/everyview/listfamilies.h"
#include "tests/views/vah/vahfixture.h"
#include "views/common/listtablemodel.h"
#include "views/common/pagenumberlabel.h"
#include "views/vah/vahtableview2.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>
#include <numeric>

namespace {

QString timeText(int record)
{
    return fixtureTime(record).toString("yy-MM-dd hh:mm:ss.zzz");
}

QStringList columnTexts(const QAbstractItemModel *model, int column)
{
    QStringList t;
    for (int r = 0; r < model->rowCount(); ++r)
        t << model->index(r, column).data().toString();
    return t;
}

// The list shown in a main window of `width` x `height` pixels, its
// sub-window maximized.
bool showList(ViewStore &s, SubWindow *list, int width = 1400, int height = 900)
{
    s.window()->resize(width, height);
    s.window()->show();
    dynamic_cast<QWidget *>(list)->parentWidget()->showMaximized();
    return QTest::qWaitForWindowExposed(s.window());
}

// Double-clicks the cell and, where an editor opens, types `text` into it;
// false when no editor opened.
bool editCell(QTableView *table, int row, int column, const QString &text)
{
    const QModelIndex index = table->model()->index(row, column);
    table->scrollTo(index);
    const QPoint at = table->visualRect(index).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    QLineEdit *editor = openCellEditor(table);
    if (!editor)
        return false;
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the delegate commits the text in a queued call
    return true;
}

QStringList legendTexts(const SubWindow *list)
{
    QStringList t;
    const auto *legend = dynamic_cast<const QWidget *>(list)->findChild<QTableWidget *>("tableWidget");
    for (int r = 0; legend && r < legend->rowCount(); ++r)
        for (int c = 0; c < legend->columnCount(); ++c)
            t << (legend->item(r, c) ? legend->item(r, c)->text() : QString());
    return t;
}

// The width the label's text is drawn in.
double drawnWidth(const QLabel *label)
{
    const double advance = label->fontMetrics().horizontalAdvance(label->text());
    if (const auto *number = dynamic_cast<const PageNumberLabel *>(label))
        return advance * number->horizontalScale();
    return advance;
}

// The lists whose page export says how it ended ("保存成功", or "保存失败"
// for a cancelled dialog).
bool pageExportSaysOutcome(ListFamily family)
{
    return family == ListFamily::Harmonics || family == ListFamily::PqSummary;
}

// The lists whose columns keep the widths of their header.
bool keepsHeaderWidths(ListFamily family)
{
    return family == ListFamily::DcCharger || family == ListFamily::CtRatio ||
           family == ListFamily::MeterError || family == ListFamily::PqFrequency ||
           family == ListFamily::Waveform || family == ListFamily::Power || family == ListFamily::Unbalance ||
           family == ListFamily::Trigger;
}

} // namespace

class TestEveryList : public QObject
{
    Q_OBJECT
private slots:
    void numbersSortByText_data() { addListFamilyRows(); }
    void numbersSortByText();
    void editedCellGoesToThePageExport_data() { addListFamilyRows(); }
    void editedCellGoesToThePageExport();
    void pageDownToAnEmptyPageAndBack_data() { addListFamilyRows(); }
    void pageDownToAnEmptyPageAndBack();
    void rowClickOffThePage_data() { addListFamilyRows({ListFamily::Unbalance, ListFamily::Waveform}); }
    void rowClickOffThePage();
    void firstValueColumnIsText_data() { addListFamilyRows(); }
    void firstValueColumnIsText();
    void columnWidths_data();
    void columnWidths();
    void pageNumberLabel_data() { addListFamilyRows(); }
    void pageNumberLabel();
    void flickerPageNumbersFit_data();
    void flickerPageNumbersFit();
    void cancelledFileDialog_data() { addListFamilyRows(); }
    void cancelledFileDialog();
    void exportWithoutRows_data();
    void exportWithoutRows();
    void partNeverRead_data() { addListFamilyRows(); }
    void partNeverRead();
    void pageCommandsOnAVanishedFile_data() { addListFamilyRows(); }
    void pageCommandsOnAVanishedFile();
    void recordBrowserShowsItsNColumn();
};

// Records whose values read 10.25, 9.5 and 100: a column of them sorted
// rising reads "10.2500", "100.0000", "9.5000".
void TestEveryList::numbersSortByText()
{
    QFETCH(ListFamily, family);
    static const float kValues[3] = {10.25f, 9.5f, 100.0f};
    ViewStore s;
    SubWindow *list = openList(s, family, FamilyListFile(3, 2, [](int i) { return floatWords(kValues[i % 3]); }));
    QVERIFY(list);
    QTableView *table = listTable(list);
    const QAbstractItemModel *model = table->model();
    // The first column of numbers whose texts and values sort apart.
    int column = -1;
    for (int c = 1; c < model->columnCount() && column < 0; ++c) {
        const QStringList texts = columnTexts(model, c);
        QVector<double> numbers;
        bool allNumbers = !texts.isEmpty();
        for (const QString &t : texts) {
            bool ok = false;
            numbers << t.toDouble(&ok);
            allNumbers = allNumbers && ok;
        }
        if (!allNumbers)
            continue;
        QVector<int> byText(texts.size()), byValue(texts.size());
        std::iota(byText.begin(), byText.end(), 0);
        byValue = byText;
        std::stable_sort(byText.begin(), byText.end(), [&](int a, int b) { return texts[a] < texts[b]; });
        std::stable_sort(byValue.begin(), byValue.end(),
                         [&](int a, int b) { return numbers[a] < numbers[b]; });
        if (byText != byValue)
            column = c;
    }
    QVERIFY2(column > 0, "no column of numbers whose texts sort otherwise");
    table->horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
    emit table->horizontalHeader()->sectionClicked(column); // as a click on the header
    const QStringList sorted = columnTexts(model, column);
    QVERIFY2(std::is_sorted(sorted.begin(), sorted.end()), qPrintable(sorted.join(", ")));
}

// A double click on the time cell (and on column 4, where the list has it)
// opens the cell's editor, except in the interharmonic list; the page
// export writes the edited texts, a number as a number.
void TestEveryList::editedCellGoesToThePageExport()
{
    QFETCH(ListFamily, family);
    ViewStore s;
    SubWindow *list = openList(s, family);
    QVERIFY(list && showList(s, list));
    QTableView *table = listTable(list);
    QAbstractItemModel *model = table->model();
    QVERIFY(model->rowCount() > 1);
    const bool editable = family != ListFamily::Interharmonics;
    const QString time = model->index(1, 0).data().toString();
    QCOMPARE(editCell(table, 1, 0, "edited"), editable);
    const bool hasColumn4 = model->columnCount() > 4 && !table->isColumnHidden(4);
    if (hasColumn4)
        QCOMPARE(editCell(table, 1, 4, "12.5"), editable);
    if (!editable) {
        QCOMPARE(model->index(1, 0).data().toString(), time);
        return;
    }
    QCOMPARE(model->index(1, 0).data().toString(), QString("edited"));
    s.prompts.nextPath = s.tempPath("edited.xlsx");
    QCOMPARE(list->exportPageToExcel(nullptr, nullptr), s.prompts.nextPath);
    const QList<QStringList> rows = xlsxCells(s.prompts.nextPath);
    QVERIFY(rows.size() > 2);
    QCOMPARE(rows[2][0], QString("s:edited")); // model row 1, under the header
    if (hasColumn4) {
        const int at = rows[0].indexOf("s:" + model->headerData(4, Qt::Horizontal).toString());
        QVERIFY(at > 0);
        QVERIFY2(rows[2][at].startsWith("n:"), qPrintable(rows[2][at]));
        QCOMPARE(readBackNumber(rows[2][at]), 12.5);
    }
}

// Two full pages: the page down after the second reaches an empty page,
// which shows nothing new; a page up reloads the second page.
void TestEveryList::pageDownToAnEmptyPageAndBack()
{
    QFETCH(ListFamily, family);
    const int perPage = listRecordsPerPage(family);
    ViewStore s;
    SubWindow *list = openList(s, family, {2 * perPage});
    QVERIFY(list);
    const QAbstractItemModel *model = listTable(list)->model();
    const QLabel *label = listPageNumber(list);
    QVERIFY(label);
    const auto shown = [&] { return model->index(0, 0).data().toString() + " / " + label->text(); };
    const QString second = timeText(perPage) + " / 2";
    list->pageDown();
    QCOMPARE(shown(), second);
    list->pageDown(); // the empty page
    QCOMPARE(shown(), second);
    list->pageDown(); // nothing after an empty page
    QCOMPARE(shown(), second);
    list->pageUp();
    QCOMPARE(shown(), second);
    list->pageUp();
    QCOMPARE(shown(), timeText(0) + " / 1");
}

// On the empty page the rows of the page before stay shown; a click on one
// of their row headers changes nothing.
void TestEveryList::rowClickOffThePage()
{
    QFETCH(ListFamily, family);
    ViewStore s;
    SubWindow *list = openList(s, family, {2 * listRecordsPerPage(family)});
    QVERIFY(list);
    QTableView *table = listTable(list);
    const int last = table->model()->rowCount() - 1;
    list->pageDown();
    emit table->verticalHeader()->sectionClicked(last);
    const QStringList lastRecord = legendTexts(list);
    emit table->verticalHeader()->sectionClicked(0);
    const QStringList firstRecord = legendTexts(list);
    QVERIFY(firstRecord != lastRecord);
    list->pageDown(); // the empty page
    emit table->verticalHeader()->sectionClicked(last);
    QCOMPARE(legendTexts(list), firstRecord);
}

// Column 2 of both workbooks is text: the phase letter or the first value.
void TestEveryList::firstValueColumnIsText()
{
    QFETCH(ListFamily, family);
    ViewStore s;
    SubWindow *list = openList(s, family);
    QVERIFY(list);
    QVERIFY(exportPageAndAll(s, list));
    for (const char *name : {"page.xlsx", "all.xlsx"}) {
        const QList<QStringList> rows = xlsxCells(s.tempPath(name));
        QVERIFY(rows.size() > 1 && rows[1].size() > 1);
        QVERIFY2(rows[1][1].startsWith("s:"), qPrintable(QString("%1: %2").arg(name, rows[1][1])));
    }
}

// Every list shows its time texts whole: its time column of 150 pixels
// draws a time wider than it narrowed, as the standard paint narrows it (at
// the test's font every time is wider). The lists of one row per record (CT
// ratio, DC charger, meter error, frequency), the waveform list, the power,
// unbalance and trigger lists keep the widths of their header: the first
// value column its header's width, every other the header's default; a value
// column is wider only where its header or texts would be cut (at a small
// font no narrower than the default either).
void TestEveryList::columnWidths_data()
{
    QTest::addColumn<ListFamily>("family");
    QTest::addColumn<int>("pointSize"); // 0: the default font
    for (const auto &f : listFamilies()) {
        QTest::newRow(qPrintable(f.second)) << f.first << 0;
        // Headers narrower than the header's default width.
        QTest::newRow(qPrintable(f.second + ", small font")) << f.first << 6;
    }
}

void TestEveryList::columnWidths()
{
    QFETCH(ListFamily, family);
    QFETCH(int, pointSize);
    const QFont font = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(font); });
    if (pointSize > 0) {
        QFont small = font;
        small.setPointSize(pointSize);
        QApplication::setFont(small);
    }
    ViewStore s;
    SubWindow *list = openList(s, family, {20});
    QVERIFY(list && showList(s, list));
    QTableView *table = listTable(list);
    const QAbstractItemModel *model = table->model();
    const QHeaderView *header = table->horizontalHeader();
    const int grid = table->showGrid() ? 1 : 0;
    const auto textsNeed = [&](int c) {
        int need = 0;
        for (int r = 0; r < model->rowCount(); ++r)
            need = std::max(need, table->sizeHintForIndex(model->index(r, c)).width() + grid);
        return need;
    };
    QCOMPARE(table->columnWidth(0), 150);
    if (pointSize == 0) { // where the time is wider than its column
        const QString whole = cellNarrowedWhole(table, model->index(0, 0));
        QVERIFY2(whole.isEmpty(), qPrintable(whole));
    }
    if (!keepsHeaderWidths(family))
        return;
    for (int c = 1; c < model->columnCount(); ++c) {
        if (table->isColumnHidden(c))
            continue;
        const int base = c == 1 ? 0 : header->defaultSectionSize();
        const int need = std::max(header->sectionSizeHint(c), textsNeed(c));
        const QString at = QString("column %1: %2 px, header %3, texts %4")
                               .arg(c)
                               .arg(table->columnWidth(c))
                               .arg(header->sectionSizeHint(c))
                               .arg(textsNeed(c));
        QVERIFY2(table->columnWidth(c) >= std::max(base, need), qPrintable(at));
        QVERIFY2(table->columnWidth(c) <= std::max(base, need), qPrintable(at));
    }
}

// The page number in a plain label's alignment, at its inherited font and
// with no tool tip where it is shown whole.
void TestEveryList::pageNumberLabel()
{
    QFETCH(ListFamily, family);
    ViewStore s;
    SubWindow *list = openList(s, family, {60});
    QVERIFY(list && showList(s, list, 500, 400)); // both scroll bars: the corner shows
    const QLabel *label = listPageNumber(list);
    QVERIFY(label && label->isVisible());
    QCOMPARE(label->text(), QString("1"));
    QCOMPARE(label->alignment(), QLabel().alignment());
    QVERIFY(drawnWidth(label) <= label->contentsRect().width());
    // "1" fits any corner at the font the label inherits: drawn at it, as it is.
    QCOMPARE(QFontInfo(label->font()).pixelSize(), QFontInfo(label->parentWidget()->font()).pixelSize());
    QCOMPARE(drawnWidth(label), double(label->fontMetrics().horizontalAdvance("1")));
    QCOMPARE(label->toolTip(), QString());
}

void TestEveryList::flickerPageNumbersFit_data()
{
    QTest::addColumn<int>("pages");
    QTest::newRow("10") << 10;
    QTest::newRow("144") << 144;
}

// The flicker list's page numbers of two and three digits fit their corners.
void TestEveryList::flickerPageNumbersFit()
{
    QFETCH(int, pages);
    ViewStore s;
    SubWindow *list = openList(s, ListFamily::Flicker, {600 * pages});
    QVERIFY(list && showList(s, list, 500, 400));
    QVERIFY(list->lastPage());
    QApplication::processEvents();
    for (const char *name : {"tableView1M", "tableView10M", "tableView2H"}) {
        const auto *table = dynamic_cast<QWidget *>(list)->findChild<QTableView *>(name);
        const QLabel *label = cornerLabel(table);
        QVERIFY(label);
        QCOMPARE(label->text(), QString::number(pages));
        const QString at =
            QString("%1: %2 px in %3 px").arg(name).arg(drawnWidth(label)).arg(label->contentsRect().width());
        QVERIFY2(drawnWidth(label) <= label->contentsRect().width(), qPrintable(at));
    }
}

// A cancelled file dialog: the all-pages export says "保存失败"; the page
// export says it where it tells how it ended, else nothing.
void TestEveryList::cancelledFileDialog()
{
    QFETCH(ListFamily, family);
    ViewStore s;
    SubWindow *list = openList(s, family);
    QVERIFY(list);
    s.prompts.nextPath.clear();
    QCOMPARE(list->exportAllToExcel(nullptr), QString());
    QCOMPARE(s.prompts.messages(), QStringList{"提示: 保存失败"});
    QCOMPARE(s.prompts.count(UiPromptRequest::Critical), 1);
    s.prompts.asked.clear();
    QCOMPARE(list->exportPageToExcel(nullptr, nullptr), QString());
    QCOMPARE(s.prompts.count(UiPromptRequest::SaveFile), 1);
    QCOMPARE(s.prompts.messages(),
             pageExportSaysOutcome(family) ? QStringList{"提示: 保存失败"} : QStringList());
}

void TestEveryList::exportWithoutRows_data()
{
    QTest::addColumn<ListFamily>("family");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("headerRows");
    for (const auto &f : listFamilies()) {
        // A list that never loaded a page has no header: an empty sheet.
        QTest::newRow(qPrintable(f.second + ", no records")) << f.first << 2 << 0 << 0;
        // Wiring code 10 gives no rows but where rows do not depend on it;
        // the page built the header, one per table.
        const int tables = f.first == ListFamily::Flicker ? 3 : 1;
        if (f.first != ListFamily::DcCharger && f.first != ListFamily::PqFrequency)
            QTest::newRow(qPrintable(f.second + ", wiring code 10")) << f.first << 10 << 3 << tables;
    }
}

// A data part without records, or of a wiring code of no family: both
// exports save the header the last page built (an empty sheet when no page
// found records); the all-pages export says "保存成功".
void TestEveryList::exportWithoutRows()
{
    QFETCH(ListFamily, family);
    QFETCH(int, code);
    QFETCH(int, records);
    QFETCH(int, headerRows);
    ViewStore s;
    SubWindow *list = openList(s, family, {records, code});
    QVERIFY(list);
    const QAbstractItemModel *model = listTable(list)->model(); // none before a page with records
    QCOMPARE(model ? model->rowCount() : 0, 0);
    QCOMPARE(s.headerOnlyExportProblem(list, pageExportSaysOutcome(family), headerRows), QString());
}

// A data part missing since the file was opened: nothing to export, and
// no file is asked for or written.
void TestEveryList::partNeverRead()
{
    QFETCH(ListFamily, family);
    ViewStore s;
    FamilyListFile file;
    file.partMissing = true;
    SubWindow *list = openList(s, family, file);
    QVERIFY(list);
    s.prompts.nextPath = s.tempPath("none.xlsx");
    QCOMPARE(list->exportAllToExcel(nullptr), QString());
    QCOMPARE(s.prompts.messages(), QStringList{"提示: 没有可导出的数据"});
    s.prompts.asked.clear();
    QCOMPARE(list->exportPageToExcel(nullptr, nullptr), QString());
    QCOMPARE(s.prompts.messages(), QStringList{"提示: 没有可导出的数据"});
    QCOMPARE(s.prompts.count(UiPromptRequest::SaveFile), 0);
    QVERIFY(!QFile::exists(s.prompts.nextPath));
}

// The file's data parts gone after a page down: every page command says
// nothing, and the list shows the page it showed.
void TestEveryList::pageCommandsOnAVanishedFile()
{
    QFETCH(ListFamily, family);
    const int perPage = listRecordsPerPage(family);
    ViewStore s;
    SubWindow *list = openList(s, family, {2 * perPage + perPage / 2});
    QVERIFY(list);
    const QAbstractItemModel *model = listTable(list)->model();
    const QLabel *label = listPageNumber(list);
    list->pageDown();
    const QString second = timeText(perPage) + " / 2";
    const auto shown = [&] { return model->index(0, 0).data().toString() + " / " + label->text(); };
    QCOMPARE(shown(), second);
    for (uint32_t part = 0; part < 16; ++part)
        QFile::remove(dataPartPath(s.folder(), list->fileInfo(), part));
    s.prompts.asked.clear();
    const std::function<void()> commands[] = {[&] { list->pageDown(); }, [&] { list->pageUp(); },
                                              [&] { list->firstPage(); }, [&] { list->lastPage(); },
                                              [&] { list->pageDown(); }};
    for (const auto &command : commands) {
        command();
        QCOMPARE(s.prompts.messages(), QStringList());
        QCOMPARE(shown(), second);
    }
}

// The record browser's tables show their N column and their last row whole.
void TestEveryList::recordBrowserShowsItsNColumn()
{
    VahStore s;
    s.window()->openingFile(s.addFile(2, 3));
    auto *browser = s.view<VAHTableView2>();
    QVERIFY(browser && showList(s, browser));
    for (const char *name : {"tableWidgetMax", "tableWidgetAvg", "tableWidgetMin"}) {
        const auto *table = browser->findChild<QTableWidget *>(name);
        QVERIFY(table);
        const int right = table->columnViewportPosition(4) + table->columnWidth(4);
        QVERIFY2(
            table->columnViewportPosition(0) >= 0 && right <= table->viewport()->width(),
            qPrintable(
                QString("%1: N ends at %2 of %3 px").arg(name).arg(right).arg(table->viewport()->width())));
        QCOMPARE(table->item(0, 4)->text(), QString("N"));
        const int bottom = table->rowViewportPosition(8) + table->rowHeight(8);
        QVERIFY2(bottom <= table->viewport()->height(),
                 qPrintable(QString("%1: the last row ends at %2 of %3 px")
                                .arg(name)
                                .arg(bottom)
                                .arg(table->viewport()->height())));
    }
}

QTEST_MAIN(TestEveryList)
#include "tst_everylist.moc"
