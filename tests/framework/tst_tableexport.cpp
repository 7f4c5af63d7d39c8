/*
 * Exports lists to xlsx and text files and reads the results back, covering names, cell types,
 * sheet rollover, cancelling and failed saves. The save dialog is answered by a recorder that
 * supplies a path or cancels, and the prompts it collects are compared along with the files left
 * on disk. In an export of all pages a callback writes the rows of one page and returns their
 * number, and 0 ends the loop. That callback runs off the GUI thread, so tests can block it until
 * a timer or probe has acted on the progress dialog. A replaced rename function gives the same
 * control over the moment a finished file takes its final name.
 */
#include "framework/subwindow.h"
#include "framework/xlsx/document.h"
#include "store/records.h"
#include "tests/support/bytewriter.h"
#include "tests/support/forkcounter.h"
#include "tests/support/progressprobe.h"
#include "tests/support/promptrecorder.h"
#include "tests/support/xlsxreadback.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <limits>

namespace {

// Run on the renaming thread once a file has been renamed to `renamedTo`
// (an export's file replacing its target). Set while no export runs.
QString renamedTo;
// The hook runs before rename returns to its caller, so blocking inside it holds the export
// between replacing the target and finishing its work.
std::function<void()> afterRename;

class ListPage : public QWidget, public SubWindow
{
public:
    // Kind 7 is what makes the save dialog suggest the name "VAH".
    ListPage() { file.kind = 7; }
    using SubWindow::excelRow;
    using SubWindow::file;
    using SubWindow::fileBytes;
    using SubWindow::page;
    using SubWindow::pageBytes;
    using SubWindow::pageBytes2;
};

// Builds a table with no parent, so the caller owns it. The model in turn takes ownership of the
// items appended to it.
QStandardItemModel *model(const QStringList &header, const QList<QStringList> &rows)
{
    auto *m = new QStandardItemModel(0, header.size());
    m->setHorizontalHeaderLabels(header);
    for (const QStringList &r : rows) {
        QList<QStandardItem *> items;
        for (const QString &t : r)
            items << new QStandardItem(t);
        m->appendRow(items);
    }
    return m;
}

// These items belong to no model, so whoever calls this has to delete them.
QList<QStandardItem *> items(const QStringList &texts)
{
    QList<QStandardItem *> row;
    for (const QString &t : texts)
        row << new QStandardItem(t);
    return row;
}

} // namespace

// The C library's rename, followed by afterRename.
extern "C" int rename(const char *from, const char *to) noexcept
{
    using Rename = int (*)(const char *, const char *);
    // RTLD_NEXT finds the definition that comes after this one in the search order. A plain call
    // to rename would end up here again and recurse without end. The static is set up once, even
    // with several threads arriving together.
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    const int result = real(from, to);
    // Failed renames and renames to other paths pass through without running the hook, so
    // unrelated file work in the process is not held up.
    if (result == 0 && afterRename && QFile::decodeName(to) == renamedTo)
        afterRename();
    return result;
}

class TestTableExport : public QObject
{
    Q_OBJECT
private slots:
    void fileNames_data();
    void fileNames();
    void cancelWritesNothing();
    void pageExport();
    void secondExportIsFresh_data();
    void secondExportIsFresh();
    void pageExportSaveFailure();
    void exportAllPages();
    void exportAllRollsOver();
    void exportAllEmpty_data();
    void exportAllEmpty();
    void exportAllCancelled();
    void closingProgressIsCancel_data();
    void closingProgressIsCancel();
    void exportAllStaysLiveWhileWriting_data();
    void exportAllStaysLiveWhileWriting();
    void exportAllCancelledAfterRename();
    void exportAllReadsThroughOneOpenPart();
    void exportAllSaveFailure_data();
    void exportAllSaveFailure();
    void exportAllToText();
};

// The suffix is compared with its case, so "report.XLSX" still gets ".xlsx" added, while "r.xlsx"
// is kept as typed.
void TestTableExport::fileNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("result");
    QTest::newRow("plain") << "report"
                           << ".xlsx"
                           << "report.xlsx";
    QTest::newRow("upper") << "report.XLSX"
                           << ".xlsx"
                           << "report.XLSX.xlsx";
    QTest::newRow("has") << "r.xlsx"
                         << ".xlsx"
                         << "r.xlsx";
    QTest::newRow("text") << "r"
                          << ".txt"
                          << "r.txt";
}

void TestTableExport::fileNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, suffix);
    QFETCH(QString, result);
    PromptRecorder prompts;
    prompts.nextPath = typed;
    ListPage p;
    // Called without a page callback, these functions just ask for a name and return it with its
    // suffix. Nothing is created on disk, which the last check confirms.
    const QString name = suffix == ".txt" ? p.exportAllToText(nullptr) : p.exportAllToExcel(nullptr);
    QCOMPARE(name, result);
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked[0].title, QString("保存"));
    QCOMPARE(prompts.asked[0].text, QString("VAH"));
    QCOMPARE(prompts.asked[0].filter, suffix == ".txt" ? QString("文件 (*.txt)") : QString("文件 (*.xlsx)"));
    QVERIFY(!QFile::exists(name));
}

void TestTableExport::cancelWritesNothing()
{
    PromptRecorder prompts; // answers every dialog with "cancel"
    ListPage p;
    std::unique_ptr<QStandardItemModel> m(model({"a"}, {{"1"}}));
    QCOMPARE(p.exportPageToExcel(&p, nullptr), QString());
    QCOMPARE(prompts.asked.size(), 0); // no model: no dialog
    QCOMPARE(p.exportPageToExcel(&p, m.get()), QString());
    QCOMPARE(p.exportAllToExcel(&p), QString());
    QCOMPARE(p.exportAllToText(&p), QString());
    // Counts the page callbacks; it must stay 0, because no page may be read before a target has
    // been chosen.
    int reads = 0;
    QCOMPARE(p.exportAllPages(&p, {"h"}, 1, [&](int) { return ++reads; }), QString());
    QCOMPARE(p.exportAllPagesToText(&p, 1, [&](int, QTextStream &) { return ++reads; }), QString());
    QCOMPARE(reads, 0);
    // A cancelled dialog of an export of all pages says "保存失败"; the page
    // export and the bare name questions say nothing.
    QCOMPARE(prompts.messages(), QStringList({"提示: 保存失败", "提示: 保存失败"}));
    QCOMPARE(prompts.count(UiPromptRequest::Critical), 2);
    // One question from the page export with a model, two from the plain name calls and two from
    // the exports of all pages. The call without a model asks nothing.
    QCOMPARE(prompts.count(UiPromptRequest::SaveFile), 5);
}

void TestTableExport::pageExport()
{
    QTemporaryDir dir;
    PromptRecorder prompts;
    prompts.nextPath = dir.filePath("page");
    ListPage p;
    // The second column holds phase codes that come out as letters: 0 is A, 2 is C and 3 is N,
    // while an unknown "x" stays as it is. The last two columns mix numbers with text that merely
    // resembles them.
    std::unique_ptr<QStandardItemModel> m(model({"时间", "相", "U", "I"}, {
                                                                              {"t0", "2", "230.5", "--"},
                                                                              {"t1", "0", "12--3", "abc"},
                                                                              {"t2", "3", "=1+1", "-1.25"},
                                                                              {"t3", "x", "", "1e3"},
                                                                          }));
    const QString path = p.exportPageToExcel(&p, m.get());
    QCOMPARE(path, dir.filePath("page.xlsx"));
    QCOMPARE(prompts.messages(), QStringList());
    const QList<ReadSheet> sheets = readWorkbook(path);
    QCOMPARE(sheets.size(), 1);
    const auto &c = sheets[0].cells;
    QCOMPARE(c["A1"].value.toString(), QString("时间"));
    QCOMPARE(c["D1"].value.toString(), QString("I"));
    QCOMPARE(c["A2"].value.toString(), QString("t0"));
    QCOMPARE(c["B2"].value.toString(), QString("C"));
    // Type "n" is a numeric cell and "s" a string cell. Checking the type matters because a number
    // stored as text would read back with the same value.
    QCOMPARE(c["C2"].type, QString("n"));
    QCOMPARE(c["C2"].value.toDouble(), 230.5);
    QCOMPARE(c["C2"].numberFormat, QString("0.0000"));
    QCOMPARE(c["D2"].type, QString("s"));
    QCOMPARE(c["D2"].value.toString(), QString("--"));
    QCOMPARE(c["B3"].value.toString(), QString("A"));
    QCOMPARE(c["C3"].value.toString(), QString("12--3"));
    // Text that is no number stays text rather than becoming 0.
    QCOMPARE(c["D3"].type, QString("s"));
    QCOMPARE(c["D3"].value.toString(), QString("abc"));
    QCOMPARE(c["B4"].value.toString(), QString("N"));
    // Had this been stored as a formula, a spreadsheet would show 2 instead of the text.
    QCOMPARE(c["C4"].type, QString("s"));
    QCOMPARE(c["C4"].value.toString(), QString("=1+1"));
    QCOMPARE(c["D4"].value.toDouble(), -1.25);
    QCOMPARE(c["B5"].value.toString(), QString("x"));
    // An empty text (the hidden index cells of some lists) is the number 0.
    QCOMPARE(c["C5"].type, QString("n"));
    QCOMPARE(c["C5"].value.toDouble(), 0.0);
    QCOMPARE(c["C5"].numberFormat, QString("0.0000"));
    // Exponent notation counts as a number, so "1e3" becomes 1000.
    QCOMPARE(c["D5"].value.toDouble(), 1000.0);
}

void TestTableExport::secondExportIsFresh_data()
{
    QTest::addColumn<bool>("firstAllPages");
    QTest::addColumn<bool>("secondAllPages");
    QTest::newRow("page, page") << false << false;
    QTest::newRow("all, all") << true << true;
    QTest::newRow("all, page") << true << false;
    QTest::newRow("page, all") << false << true;
}

// Runs two exports on the same page object, with both procedures in each order, to show that
// nothing of the first workbook gets into the second.
void TestTableExport::secondExportIsFresh()
{
    QFETCH(bool, firstAllPages);
    QFETCH(bool, secondAllPages);
    QTemporaryDir dir;
    PromptRecorder prompts;
    ListPage p;
    // Exports the model's rows through the page export or the all-pages procedure.
    const auto exportModel = [&p](bool allPages, QStandardItemModel *m) {
        if (!allPages)
            return p.exportPageToExcel(&p, m);
        QStringList header;
        for (int c = 0; c < m->columnCount(); ++c)
            header << m->headerData(c, Qt::Horizontal).toString();
        return p.exportAllPages(&p, header, 1, [&](int page) {
            // All rows go out as page 0. The 0 returned for the next page is what ends the export.
            if (page > 0)
                return 0;
            for (int r = 0; r < m->rowCount(); ++r) {
                QList<QStandardItem *> row;
                for (int c = 0; c < m->columnCount(); ++c)
                    row << m->item(r, c);
                // The items still belong to the model, so they are lent to the writer and not
                // deleted here.
                p.writeExcelRow(row);
            }
            return m->rowCount();
        });
    };
    // The first table is larger in both directions, so leftovers would appear in the second file
    // as extra cells such as C1 or A3.
    std::unique_ptr<QStandardItemModel> big(
        model({"a", "b", "c", "d"}, {{"1", "0", "1", "1"}, {"2", "1", "2", "2"}, {"3", "2", "3", "3"}}));
    std::unique_ptr<QStandardItemModel> small(model({"x", "y"}, {{"9", "N"}}));
    prompts.nextPath = dir.filePath("first.xlsx");
    QVERIFY(!exportModel(firstAllPages, big.get()).isEmpty());
    prompts.nextPath = dir.filePath("second.xlsx");
    QVERIFY(!exportModel(secondAllPages, small.get()).isEmpty());
    const QList<ReadSheet> sheets = readWorkbook(dir.filePath("second.xlsx"));
    QCOMPARE(sheets.size(), 1);
    const auto &cells = sheets[0].cells;
    // Comparing the complete set of cell names catches stray cells that checks of single values
    // would miss.
    QCOMPARE(cells.keys(), (QList<QString>{"A1", "A2", "B1", "B2"}));
    QCOMPARE(cells["A1"].value.toString(), QString("x"));
    QCOMPARE(cells["B2"].value.toString(), QString("N"));
}

// The export does not create the missing folder. It returns an empty path and reports the failure
// in one critical prompt.
void TestTableExport::pageExportSaveFailure()
{
    QTemporaryDir dir;
    PromptRecorder prompts;
    prompts.nextPath = dir.filePath("missing/folder/page.xlsx");
    ListPage p;
    std::unique_ptr<QStandardItemModel> m(model({"a"}, {{"1"}}));
    QCOMPARE(p.exportPageToExcel(&p, m.get()), QString());
    QCOMPARE(prompts.messages(), QStringList{"提示: 保存失败"});
    QCOMPARE(prompts.count(UiPromptRequest::Critical), 1);
}

void TestTableExport::exportAllPages()
{
    QTemporaryDir dir;
    PromptRecorder prompts;
    prompts.nextPath = dir.filePath("all");
    ListPage p;
    // These differ from the initial counters, so a reset to defaults would be noticed as well as a
    // value left behind by the callback.
    p.page = 4;
    p.fileBytes = 123;
    p.pageBytes = 45;
    std::strcpy(p.file.storePath, "MYDB/DATA/00000007/00000001.VAH");
    // Pages of 3, 3 and 1 records; the writer uses its own page numbers.
    QList<int> asked;
    const QString path = p.exportAllPages(&p, {"time", "phase", "U"}, 3, [&](int page) {
        asked << page;
        // A writer that reads through the view's own counters and entry.
        p.page = page;
        p.fileBytes = p.pageBytes = p.pageBytes2 = 7;
        // Offset 28 is where the extension starts: 5 + 5 + 9 characters of folders, then 8 digits
        // and a dot. Three bytes replace "VAH" and leave the terminator in place.
        std::memcpy(p.file.storePath + 28, "SET", 3);
        // Pages 0, 1 and 2 give 3 + 3 + 1 = 7 records. Page 3 is still asked for, since the end is
        // found by the 0 it returns and not by the page count of 3 passed in.
        const int n = page < 2 ? 3 : page == 2 ? 1 : 0;
        for (int i = 0; i < n; ++i) {
            const int rec = page * 3 + i;
            // Odd rows within a page go through the overload for items, even ones through the
            // overload for values, so both are covered in one file.
            if (i % 2) {
                QList<QStandardItem *> row =
                    items({QString("t%1").arg(rec), "A", QString::number(rec + 0.5), "--", "abc", "=1+1"});
                p.writeExcelRow(row);
                // Deleting right after the call means the writer must have taken the texts by then
                // and may not hold on to the pointers.
                qDeleteAll(row);
            } else {
                p.writeExcelRow(QVector<ExcelValue>{QString("t%1").arg(rec), "A", rec + 0.5, 1.0 / 3,
                                                    std::numeric_limits<double>::quiet_NaN(), "=A1"});
            }
        }
        return n;
    });
    QCOMPARE(path, dir.filePath("all.xlsx"));
    QCOMPARE(asked, (QList<int>{0, 1, 2, 3}));
    QCOMPARE(prompts.messages(), QStringList{"提示: 保存成功"});
    // The view's own page and counters are untouched.
    QCOMPARE(p.page, 4);
    QCOMPARE(p.fileBytes, 123u);
    QCOMPARE(p.pageBytes, 45u);
    // This counter was not set above, so it has to come back as its initial 1, not the callback's
    // 7.
    QCOMPARE(p.pageBytes2, 1u);
    QCOMPARE(QByteArray(p.file.storePath), QByteArray("MYDB/DATA/00000007/00000001.VAH"));

    const QList<ReadSheet> sheets = readWorkbook(path);
    QCOMPARE(sheets.size(), 1);
    const auto &c = sheets[0].cells;
    QCOMPARE(c["C1"].value.toString(), QString("U"));
    for (int rec = 0; rec < 7; ++rec) {
        // Row 1 is the header, so record 0 lands in row 2 and record 6 in row 8.
        const int row = rec + 2;
        QCOMPARE(c[QString("A%1").arg(row)].value.toString(), QString("t%1").arg(rec));
        QCOMPARE(c[QString("C%1").arg(row)].type, QString("n"));
        QCOMPARE(c[QString("C%1").arg(row)].value.toDouble(), rec + 0.5);
        // Rows written by a callback carry the General format, unlike the page export with its
        // four decimals.
        QCOMPARE(c[QString("C%1").arg(row)].numberFormat, QString("General"));
    }
    // Row 3 is record 1, written from items. Row 2 is record 0, written from values.
    QCOMPARE(c["D3"].value.toString(), QString("--"));
    QCOMPARE(c["D2"].value.toDouble(), 1.0 / 3);
    // Text that is no number stays text; NaN is written as "--"; "=" starts no formula.
    const QList<QPair<QString, QString>> texts{{"E3", "abc"}, {"F3", "=1+1"}, {"E2", "--"}, {"F2", "=A1"}};
    for (const auto &t : texts) {
        QCOMPARE(c[t.first].type, QString("s"));
        QCOMPARE(c[t.first].value.toString(), t.second);
    }
    // Row 9 would be an eighth record.
    QVERIFY(!c.contains("A9"));
}

void TestTableExport::exportAllRollsOver()
{
    QTemporaryDir dir;
    PromptRecorder prompts;
    prompts.nextPath = dir.filePath("roll.xlsx");
    ListPage p;
    // Two pages of 4 rows make 8 rows, which fill sheets of 3, 3 and 2. The first break falls
    // inside page 0, so rollover has to happen row by row and not between pages.
    p.setExportRowsPerSheet(4); // header + 3 rows per sheet
    const QString path = p.exportAllPages(&p, {"h1", "h2"}, 0, [&](int page) {
        if (page > 1)
            return 0;
        for (int i = 0; i < 4; ++i)
            p.writeExcelRow(QVector<ExcelValue>{QString("r%1").arg(page * 4 + i), double(page * 4 + i)});
        return 4;
    });
    QVERIFY(!path.isEmpty());
    QCOMPARE(prompts.messages().size(), 1);
    // The closing message has to mention the number of sheets.
    QVERIFY(prompts.messages()[0].contains("3"));
    const QList<ReadSheet> sheets = readWorkbook(path);
    QCOMPARE(sheets.size(), 3);
    // Runs on across the sheets, so a row lost, doubled or out of order at a break shifts the
    // values that follow.
    int next = 0;
    for (const ReadSheet &s : sheets) {
        QCOMPARE(s.cells["A1"].value.toString(), QString("h1"));
        QCOMPARE(s.cells["B1"].value.toString(), QString("h2"));
        for (int r = 2; s.cells.contains(QString("A%1").arg(r)); ++r, ++next)
            QCOMPARE(s.cells[QString("B%1").arg(r)].value.toDouble(), double(next));
    }
    QCOMPARE(next, 8);
}

void TestTableExport::exportAllEmpty_data()
{
    QTest::addColumn<bool>("text");
    QTest::newRow("excel") << false;
    QTest::newRow("text") << true;
}

void TestTableExport::exportAllEmpty()
{
    QFETCH(bool, text);
    QTemporaryDir dir;
    PromptRecorder prompts;
    prompts.nextPath = dir.filePath("empty");
    ListPage p;
    const QString path = text ? p.exportAllPagesToText(&p, 0, [](int, QTextStream &) { return 0; })
                              : p.exportAllPages(&p, {"h"}, 0, [](int) { return 0; });
    // Saved without rows: the header alone, or an empty text file.
    QCOMPARE(path, dir.filePath(text ? "empty.txt" : "empty.xlsx"));
    QCOMPARE(prompts.messages(), QStringList{"提示: 保存成功"});
    // Hidden files are listed too, so a temporary file left beside the result would fail the
    // comparison.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
    if (text)
        QCOMPARE(QFileInfo(path).size(), 0);
    else
        QCOMPARE(readWorkbook(path)[0].cells.keys(), QList<QString>{"A1"});
}

void TestTableExport::exportAllCancelled()
{
    QTemporaryDir dir;
    PromptRecorder prompts;
    prompts.nextPath = dir.filePath("stop.xlsx");
    ListPage p;
    // Pressing the progress dialog's cancel button while the second page is written.
    ProgressProbe probe(&p);
    // A value of 1 means the first page is done, so the button is pressed no earlier than during
    // the second.
    probe.cancelWhen([](QProgressDialog *d) { return d->value() >= 1; });
    int written = 0;
    const QString path = p.exportAllPages(&p, {"h"}, 10, [&](int page) {
        // Holds the second page open until the press has happened. Otherwise several more pages
        // could be written first and the count below would vary from run to run.
        if (page == 1)
            waitFor(probe.pressed);
        p.writeExcelRow(QVector<ExcelValue>{"t", "A", 1.0});
        // The result is never 0, so cancelling is the one thing that can end this export. The 10
        // passed as page count does not limit it.
        return ++written;
    });
    QVERIFY(probe.pressed);
    QCOMPARE(written, 2); // stopped after the page in progress
    QCOMPARE(path, QString());
    QCOMPARE(prompts.messages(), QStringList());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestTableExport::closingProgressIsCancel_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("close button") << false;
    QTest::newRow("escape") << true;
}

// Closing the progress dialog cancels the export, and the dialog stays over
// the window until the work has stopped.
void TestTableExport::closingProgressIsCancel()
{
    QFETCH(bool, escape);
    QTemporaryDir dir;
    PromptRecorder prompts;
    prompts.nextPath = dir.filePath("closed.xlsx");
    ListPage p;
    // Both flags are atomic because the timer sets them on the GUI thread while the page callback
    // waits on another. The two plain variables below are written and read on the GUI thread
    // alone.
    std::atomic<bool> closed{false}, looked{false};
    bool shownAfterClose = false;
    QString labelAfterClose;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *d = p.findChild<QProgressDialog *>();
        // The timer may fire before the dialog exists or after it is gone.
        if (!d)
            return;
        if (!closed && d->isVisible()) {
            if (escape)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                d->close();
            closed = true;
        } else if (closed && !looked) {
            shownAfterClose = d->isVisible();
            labelAfterClose = d->labelText();
            looked = true;
        }
    });
    watch.start(2);
    int written = 0;
    const QString path = p.exportAllPages(&p, {"h"}, 10, [&](int) {
        waitFor(looked); // the work goes on while the dialog is looked at
        p.writeExcelRow(QVector<ExcelValue>{"t", "A", 1.0});
        return ++written;
    });
    QVERIFY(closed && looked);
    QVERIFY(shownAfterClose);
    QCOMPARE(labelAfterClose, QString("正在取消..."));
    QCOMPARE(written, 1);
    QCOMPARE(path, QString());
    QCOMPARE(prompts.messages(), QStringList());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestTableExport::exportAllStaysLiveWhileWriting_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("written") << false;
    QTest::newRow("cancelled while writing") << true;
}

// The window's event loop turns while the workbook is closed, under a
// "writing" stage whose cancel leaves no file; the close forks no child.
void TestTableExport::exportAllStaysLiveWhileWriting()
{
    QFETCH(bool, cancel);
    // Created first, so that forks are counted from before the export starts.
    const ForkCounter forks;
    QTemporaryDir dir;
    PromptRecorder prompts;
    prompts.nextPath = dir.filePath("big.xlsx");
    ListPage p;
    ProgressProbe probe(&p);
    QStringList labels;
    int turnsWhileWriting = 0;
    // Collects each label once in the order it first appeared, and counts the turns seen in the
    // writing stage. That count being above zero proves the GUI thread was not blocked during the
    // close.
    probe.onTurn([&](QProgressDialog *d) {
        if (!labels.contains(d->labelText()))
            labels << d->labelText();
        turnsWhileWriting += d->labelText() == QStringLiteral("正在写入文件...");
    });
    QElapsedTimer clock;
    clock.start();
    qint64 pressed = -1;
    probe.cancelWhen([&](QProgressDialog *) {
        // Waits for at least one turn in the writing stage, so the cancel hits the close and not
        // the page loop.
        if (!cancel || turnsWhileWriting == 0)
            return false;
        pressed = clock.elapsed();
        return true;
    });
    // Enough rows that closing the workbook takes a while.
    constexpr int kPages = 40, kRows = 5000;
    const QString path = p.exportAllPages(&p, {"t", "v", "w"}, kPages, [&](int page) {
        // Without this wait the pages could be finished before the dialog appears, and the first
        // label would never be recorded.
        if (page == 0)
            waitFor(probe.shown);
        if (page >= kPages)
            return 0;
        for (int i = 0; i < kRows; ++i)
            p.writeExcelRow(QVector<ExcelValue>{"2024-01-01 00:00:00.000", double(i), double(page)});
        return kRows;
    });
    QVERIFY(turnsWhileWriting > 0);
    QCOMPARE(labels.mid(0, 2), (QStringList{"正在导出...", "正在写入文件..."}));
    if (cancel) {
        QVERIFY(probe.pressed);
        QCOMPARE(labels.last(), QString("正在取消..."));
        QCOMPARE(path, QString());
        QCOMPARE(prompts.messages(), QStringList());
        // Hidden files are left out of this listing because the close may still be running with
        // its temporary file. The check after the wait includes them.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
        // The export ended long before the close it left, which then removes
        // its temporary file.
        const qint64 returned = clock.elapsed();
        xlsx::waitForAbandonedCloses();
        const qint64 closed = clock.elapsed();
        qInfo("cancelled at %lld ms, returned at %lld ms, the close ended at %lld ms", pressed, returned,
              closed);
        // The time from press to return must be under a third of the time from press to the end of
        // the close. With 1000, 1050 and 1400 ms that is 150 < 400. Comparing the two spans avoids
        // a fixed limit that would depend on the machine.
        QVERIFY2((returned - pressed) * 3 < closed - pressed,
                 qPrintable(QString("%1, %2, %3 ms").arg(pressed).arg(returned).arg(closed)));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    } else {
        QCOMPARE(labels.size(), 2);
        QCOMPARE(path, dir.filePath("big.xlsx"));
        QCOMPARE(prompts.messages(), QStringList{"提示: 保存成功"});
        QVERIFY(QFileInfo(path).size() > 0);
    }
    QCOMPARE(forks.count(), 0);
}

// A cancel that comes once the workbook has replaced its target, before
// the work has ended: the export says it saved, and the file is whole.
void TestTableExport::exportAllCancelledAfterRename()
{
    QTemporaryDir dir;
    PromptRecorder prompts;
    const QString target = dir.filePath("late.xlsx");
    prompts.nextPath = target;
    ListPage p;
    ProgressProbe probe(&p);
    // Atomic because the renaming thread sets it while the probe reads it from the GUI side.
    std::atomic<bool> renamed{false};
    probe.cancelWhen([&](QProgressDialog *) { return renamed.load(); });
    renamedTo = target;
    // First lets the probe press cancel, then keeps rename from returning until it has. The press
    // therefore always falls after the target was replaced and before the work could report its
    // end.
    afterRename = [&] {
        renamed = true;
        waitFor(probe.pressed);
    };
    const QString path = p.exportAllPages(&p, {"t", "v"}, 2, [&](int page) {
        if (page == 0)
            waitFor(probe.shown);
        if (page >= 2)
            return 0;
        p.writeExcelRow(QVector<ExcelValue>{"t", double(page)});
        return 1;
    });
    // The hook captures local variables by reference, so it must be gone before this function
    // returns.
    afterRename = nullptr;
    QVERIFY(probe.pressed);
    QCOMPARE(path, target);
    QCOMPARE(prompts.messages(), QStringList{"提示: 保存成功"});
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"late.xlsx"});
    // A cell reads as type:value, with the format after @ for numbers, and | separates the cells
    // of a row.
    QCOMPARE(readXlsx(target), (QStringList{"s:t|s:v", "s:t|n:0.0@General", "s:t|n:1.0@General"}));
}

// The pages of an export come through the data part opened for the first:
// the loop sees one file, though it is removed behind its back.
void TestTableExport::exportAllReadsThroughOneOpenPart()
{
    QTemporaryDir dir;
    PromptRecorder prompts;
    prompts.nextPath = dir.filePath("parts.xlsx");
    const QString parent = dir.path() + "/";
    QVERIFY(QDir().mkpath(parent + "MYDB/DATA/00000007"));
    // The entry names a .VAH path, while the records themselves are read from a part with the
    // extension .000 beside it.
    const QString part = parent + "MYDB/DATA/00000007/00000003.000";
    ByteWriter w(1300 * 352);
    // Each 352-byte record starts with its own index, so the exported column shows which records
    // were read.
    for (int i = 0; i < 1300; ++i)
        w.u32(i * 352, uint32_t(i));
    QVERIFY(writeFixtureFile(part, w.bytes()));
    ListPage p;
    std::strcpy(p.file.storePath, "MYDB/DATA/00000007/00000003.VAH");
    const FILE_INFO entry = p.file;
    QVector<VahRecord> records;
    int written = 0;
    const QString path = p.exportAllPages(&p, {"n"}, 3, [&](int page) {
        uint64_t fileBytes = 0, pageBytes = 0;
        // A negative result counts as no records, which ends the export and leaves the total
        // short.
        const int n = std::max(readVahRecords(parent, entry, records, page, 0, fileBytes, pageBytes), 0);
        // Removed once the first page has been read. On Unix an open file stays readable after its
        // name is gone, so later pages succeed only if the part is kept open; opening it again by
        // path would fail.
        if (page == 0)
            QFile::remove(part);
        for (const VahRecord &r : records) {
            // Copied out byte by byte, as the record body need not be aligned for a 32-bit read.
            uint32_t v;
            std::memcpy(&v, r.body, 4);
            p.writeExcelRow(QVector<ExcelValue>{double(v)});
        }
        written += n;
        return n;
    });
    QCOMPARE(path, dir.filePath("parts.xlsx"));
    QCOMPARE(written, 1300);
    const QList<ReadSheet> sheets = readWorkbook(path);
    // Record i is in row i + 2, so the last one, 1299, is in row 1301.
    QCOMPARE(sheets[0].cells["A1301"].value.toDouble(), 1299.0);
}

// There are two ways to fail: the folder does not exist, or a folder already has the target's
// name, so a finished file cannot take its place.
void TestTableExport::exportAllSaveFailure_data()
{
    QTest::addColumn<bool>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("excel, no folder") << false << "no/folder/x"
                                      << "保存失败";
    QTest::newRow("excel, folder in the way") << false << "taken.xlsx"
                                              << "保存失败";
    QTest::newRow("text, no folder") << true << "no/folder/x"
                                     << "保存失败";
    QTest::newRow("text, folder in the way") << true << "taken.txt"
                                             << "保存失败";
}

void TestTableExport::exportAllSaveFailure()
{
    QFETCH(bool, text);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(text ? "taken.txt" : "taken.xlsx"));
    PromptRecorder prompts;
    prompts.nextPath = dir.filePath(name);
    ListPage p;
    int reads = 0;
    const QString path = text ? p.exportAllPagesToText(&p, 0,
                                                       [&](int, QTextStream &out) {
                                                           out << "x\n";
                                                           // The first call reports one row and the second
                                                           // reports none, so the failure is met by an export
                                                           // that has content to save.
                                                           return ++reads > 1 ? 0 : 1;
                                                       })
                              : p.exportAllPages(&p, {"h"}, 0, [&](int) {
                                    p.writeExcelRow(QVector<ExcelValue>{"t", "A", 1.0});
                                    return ++reads > 1 ? 0 : 1;
                                });
    QCOMPARE(path, QString());
    QCOMPARE(prompts.messages(), QStringList{"提示: " + message});
    QCOMPARE(prompts.count(UiPromptRequest::Critical), 1);
    // Directories are not listed, so the folder in the way does not count. An empty list means no
    // partial or temporary file stayed behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestTableExport::exportAllToText()
{
    QTemporaryDir dir;
    PromptRecorder prompts;
    prompts.nextPath = dir.filePath("volts");
    ListPage p;
    const QString path = p.exportAllPagesToText(&p, 2, [](int page, QTextStream &out) {
        if (page > 1)
            return 0;
        // Four fixed decimals turn 230.25 into 230.2500.
        out << "line" << page << "    " << QString::number(230.25, 'f', 4) << "\n";
        return 1;
    });
    QCOMPARE(path, dir.filePath("volts.txt"));
    QCOMPARE(prompts.messages(), QStringList{"提示: 保存成功"});
    QFile f(path);
    // Opened without the Text flag, so line ends are compared as the bytes on disk.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("line0    230.2500\nline1    230.2500\n"));
}

// This creates a full widget application, which the progress dialogs need, and runs the slots one
// after another on its GUI thread.
QTEST_MAIN(TestTableExport)
#include "tst_tableexport.moc"
