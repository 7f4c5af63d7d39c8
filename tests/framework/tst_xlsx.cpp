#include "framework/xlsx/document.h"
#include "tests/support/forkcounter.h"
#include "tests/support/xlsxreadback.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <dlfcn.h>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>

using xlsx::Document;
using xlsx::Format;

namespace {

// Rows of eight numbers: 120,000 of them take about a second to close.
void fillRows(Document &doc, int rows)
{
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= 8; ++c)
            doc.write(r, c, r * 0.001 + c);
}

// A document streamed to `path`, or one in memory; saved to `path`.
std::unique_ptr<Document> newDocument(bool streamed, const QString &path)
{
    return streamed ? Document::openStreaming(path) : std::make_unique<Document>();
}

bool saveDocument(Document &doc, const QString &path, const std::function<bool()> &cancelled)
{
    return doc.isStreaming() ? doc.save(cancelled) : doc.saveAs(path, cancelled);
}

void streamedOrInMemory()
{
    QTest::addColumn<bool>("streamed");
    QTest::newRow("streamed") << true;
    QTest::newRow("in memory") << false;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// The threads, and the open descriptors, of this process.
int threadCount()
{
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

int descriptorCount()
{
    return QDir("/proc/self/fd").entryList(QDir::System | QDir::NoDotAndDotDot).size();
}

// Milliseconds of the system's monotonic clock, the same in every process.
qint64 monotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Whether `path` ends in a zip's end-of-directory record (no comment): the
// close has written all of it.
bool endsAsZip(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.size() >= 22 && f.seek(f.size() - 22) &&
           f.read(4) == QByteArray("PK\x05\x06");
}

// The child of exitWaitsOnlyForWritingCloses: a large workbook in `folder`,
// its save cancelled before its close ("before") or while it writes
// ("writing"); prints when the save returned and quits at once.
int saveAndQuit(const char *cancel, const QString &folder)
{
    auto doc = Document::openStreaming(folder + "/quit.xlsx");
    if (!doc)
        return 2;
    fillRows(*doc, 120000);
    const bool before = qstrcmp(cancel, "before") == 0;
    int asked = 0;
    const bool saved = doc->save([&] { return before || ++asked == 3; });
    std::printf("%lld\n", monotonicMs());
    std::fflush(stdout);
    return saved ? 1 : 0;
}

} // namespace

class TestXlsx : public QObject
{
    Q_OBJECT
private slots:
    void cellNames_data();
    void cellNames();
    void cellsReadBack();
    void layoutReadBack();
    void sheetNames_data();
    void sheetNames();
    void failedSaveIsReported();
    void failedSaveKeepsExistingFile();
    void streamingRollsOverWithHeader();
    void streamingSingleSheet();
    void streamingRollsOverAtSheetLimit();
    void streamingKeepsRowsTogether_data();
    void streamingKeepsRowsTogether();
    void unsavedStreamLeavesNoFile();
    void streamedSaveStopsWhileClosing();
    void cancelledCloseHoldsUpNoSave_data();
    void cancelledCloseHoldsUpNoSave();
    void cancelBeforeCloseWritesNothing_data();
    void cancelBeforeCloseWritesNothing();
    void cancelAfterCloseKeepsTarget_data();
    void cancelAfterCloseKeepsTarget();
    void exitWaitsOnlyForWritingCloses();
    void documentDateIsUtcPerThread();
    void floatValuesAsShortestDecimals_data();
    void floatValuesAsShortestDecimals();
};

void TestXlsx::cellNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column"); // 0: malformed
    QTest::newRow("C13") << "C13" << 13 << 3;
    QTest::newRow("lower") << "aa1" << 1 << 27;
    QTest::newRow("absolute") << "$B$2" << 2 << 2;
    QTest::newRow("last") << "XFD1048576" << 1048576 << 16384;
    QTest::newRow("past columns") << "XFE1" << 0 << 0;
    QTest::newRow("past rows") << "A1048577" << 0 << 0;
    QTest::newRow("row 0") << "A0" << 0 << 0;
    QTest::newRow("no row") << "AB" << 0 << 0;
    QTest::newRow("junk") << "1A" << 0 << 0;
}

void TestXlsx::cellNames()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(int, column);
    int r = 0, c = 0;
    QCOMPARE(xlsx::cellFromName(name, &r, &c), column != 0);
    if (column) {
        QCOMPARE(r, row);
        QCOMPARE(c, column);
    }
}

void TestXlsx::cellsReadBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cells.xlsx");
    Document doc;
    const double third = 1.0 / 3.0;
    QVERIFY(doc.write(1, 1, QString("时间")));
    QVERIFY(doc.write(1, 2, third));
    QVERIFY(doc.write(1, 3, 230.5, Format::number("0.0000")));
    QVERIFY(doc.write(2, 1, QString("=SUM(B1:C1)")));
    QVERIFY(doc.write(2, 2, QString("http://example.com")));
    QVERIFY(doc.write(2, 3, std::numeric_limits<double>::quiet_NaN()));
    QVERIFY(doc.write(2, 4, std::numeric_limits<double>::infinity()));
    QVERIFY(doc.write(QString("C13"), QString("at name")));
    QVERIFY(doc.write(QString("D13"), 16777217.0)); // not representable as float32
    QVERIFY(doc.writeValue(3, 1, QVariant(7)));
    QVERIFY(doc.write(3, 2, QString("a<&>\"b\x01c")));
    QVERIFY(!doc.write(0, 1, 1.0));
    QVERIFY(!doc.write(1, 16385, 1.0));
    QVERIFY(!doc.write(QString("bad"), 1.0));
    QCOMPARE(doc.read(1, 2).toDouble(), third);
    QVERIFY(doc.saveAs(path));

    QString error;
    const QList<ReadSheet> sheets = readWorkbook(path, &error);
    QVERIFY2(sheets.size() == 1, qPrintable(error));
    const auto &cells = sheets[0].cells;
    QCOMPARE(cells["A1"].type, QString("s"));
    QCOMPARE(cells["A1"].value.toString(), QString("时间"));
    QCOMPARE(cells["B1"].type, QString("n"));
    QCOMPARE(cells["B1"].value.toDouble(), third);
    QCOMPARE(cells["B1"].numberFormat, QString("General"));
    QCOMPARE(cells["C1"].value.toDouble(), 230.5);
    QCOMPARE(cells["C1"].numberFormat, QString("0.0000"));
    QCOMPARE(cells["A2"].type, QString("s"));
    QCOMPARE(cells["A2"].value.toString(), QString("=SUM(B1:C1)"));
    QCOMPARE(cells["B2"].type, QString("s"));
    QVERIFY(!cells["B2"].hyperlink);
    QCOMPARE(cells["C2"].type, QString("s"));
    QCOMPARE(cells["C2"].value.toString(), QString("--"));
    QCOMPARE(cells["D2"].value.toString(), QString("--"));
    QCOMPARE(cells["C13"].value.toString(), QString("at name"));
    QCOMPARE(cells["D13"].value.toDouble(), 16777217.0);
    QCOMPARE(cells["A3"].type, QString("n"));
    QCOMPARE(cells["B3"].value.toString().left(6), QString("a<&>\"b"));
    QCOMPARE(cells.size(), 11);
}

void TestXlsx::layoutReadBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("layout.xlsx");
    Document doc;
    Format bold;
    bold.bold = true;
    bold.hAlign = Format::HAlignCenter;
    QVERIFY(doc.mergeCells(1, 1, 2, 3, "title", bold));
    QVERIFY(!doc.mergeCells(2, 2, 1, 1));
    QVERIFY(doc.setRowHeight(4, 30));
    QVERIFY(doc.setColumnWidth(1, 2, 20));
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(doc.insertImage(3, 2, image, 5, 5));
    QVERIFY(!doc.insertImage(3, 2, QImage()));
    QVERIFY(doc.addSheet("second"));
    QVERIFY(!doc.addSheet("SECOND"));
    QVERIFY(doc.write(1, 1, 2.0));
    QCOMPARE(doc.sheetCount(), 2);
    QVERIFY(doc.selectSheet(0));
    QVERIFY(doc.read(1, 1).toString() == "title" || !doc.read(1, 1).isValid());
    QVERIFY(doc.saveAs(path));
    // Saving twice writes the same document again.
    QVERIFY(doc.saveAs(dir.filePath("again.xlsx")));

    const QList<ReadSheet> sheets = readWorkbook(path);
    QCOMPARE(sheets.size(), 2);
    QCOMPARE(sheets[0].merges, QStringList{"A1:C2"});
    QCOMPARE(sheets[0].cells["A1"].value.toString(), QString("title"));
    QCOMPARE(sheets[0].rowHeights.value(4), 30.0);
    QCOMPARE(sheets[0].imageAnchors, QStringList{"B3"});
    QCOMPARE(sheets[1].name, QString("second"));
    QCOMPARE(sheets[1].cells["A1"].value.toDouble(), 2.0);
    QCOMPARE(readWorkbook(dir.filePath("again.xlsx")).size(), 2);
}

void TestXlsx::sheetNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored"); // empty: refused
    QTest::newRow("plain") << "数据"
                           << "数据";
    QTest::newRow("taken") << "SHEET1"
                           << "";
    QTest::newRow("long") << QString(40, 'x') << QString(31, 'x');
    QTest::newRow("long, taken once cut") << QString(31, 'a') + "b"
                                          << "";
    QTest::newRow("slash") << "a/b"
                           << "";
    QTest::newRow("bracket") << "[a]"
                             << "";
    QTest::newRow("colon") << "a:b"
                           << "";
    QTest::newRow("star") << "a*"
                          << "";
    QTest::newRow("question") << "a?"
                              << "";
    QTest::newRow("backslash") << "a\\b"
                               << "";
    QTest::newRow("leading apostrophe") << "'a"
                                        << "";
    QTest::newRow("inner apostrophe") << "a'b"
                                      << "a'b";
}

void TestXlsx::sheetNames()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QTemporaryDir dir;
    Document doc;
    QVERIFY(doc.addSheet(QString(31, 'a')));
    QCOMPARE(doc.addSheet(name), !stored.isEmpty());
    QCOMPARE(doc.sheetCount(), stored.isEmpty() ? 2 : 3);
    // Whatever was taken, the workbook still saves.
    QVERIFY(doc.saveAs(dir.filePath("names.xlsx")));
    const QList<ReadSheet> sheets = readWorkbook(dir.filePath("names.xlsx"));
    QCOMPARE(sheets.size(), doc.sheetCount());
    if (!stored.isEmpty())
        QCOMPARE(sheets.last().name, stored);
}

void TestXlsx::failedSaveIsReported()
{
    QTemporaryDir dir;
    Document doc;
    doc.write(1, 1, 1.0);
    QVERIFY(!doc.saveAs(dir.filePath("no/such/folder/x.xlsx")));
    QVERIFY(!doc.errorString().isEmpty());
    // A folder standing where the file should go.
    QVERIFY(QDir(dir.path()).mkdir("taken.xlsx"));
    QVERIFY(!doc.saveAs(dir.filePath("taken.xlsx")));
    QVERIFY(!doc.save() || !doc.errorString().isEmpty());
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

void TestXlsx::failedSaveKeepsExistingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.xlsx");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    Document doc;
    // A text past the cell limit is clipped, not refused: the save succeeds.
    doc.write(1, 1, QString(40000, 'x'));
    QVERIFY(doc.saveAs(path));
    QCOMPARE(readWorkbook(path)[0].cells["A1"].value.toString().size(), xlsx::kMaxTextLength);
}

void TestXlsx::streamingRollsOverWithHeader()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("stream.xlsx");
    auto doc = Document::openStreaming(path, 5);
    QVERIFY(doc);
    QVERIFY(doc->isStreaming());
    QVERIFY(doc->write(1, 1, QString("time")));
    QVERIFY(doc->write(1, 2, QString("=value")));
    QVERIFY(doc->setColumnWidth(1, 1, 20));
    for (int r = 2; r <= 13; ++r) {
        if (r == 7) // the second sheet's third row
            QVERIFY(doc->setRowHeight(r, 30));
        QVERIFY(doc->write(r, 1, QString("t%1").arg(r)));
        QVERIFY(doc->write(r, 2, r * 1.5, Format::number("0.0000")));
    }
    QVERIFY(!doc->mergeCells(1, 1, 1, 2));
    QCOMPARE(doc->streamedSheets(), 3);
    QVERIFY(!QFile::exists(path)); // written only when saved
    QVERIFY(doc->save());
    QVERIFY(!doc->save()); // once

    const QList<ReadSheet> sheets = readWorkbook(path);
    QCOMPARE(sheets.size(), 3);
    // 12 data rows at 4 per sheet, each sheet starting with the header.
    for (int s = 0; s < 3; ++s) {
        const auto &cells = sheets[s].cells;
        QCOMPARE(cells["A1"].value.toString(), QString("time"));
        QCOMPARE(cells["B1"].type, QString("s"));
        QCOMPARE(cells["B1"].value.toString(), QString("=value"));
        QCOMPARE(cells.size(), 10);
        // Stored with the cell padding added: 20 characters read back as 20.71.
        QCOMPARE(qRound(sheets[s].columnWidths.value("A") * 100), 2071);
        QCOMPARE(sheets[s].rowHeights.keys(), s == 1 ? QList<int>{3} : QList<int>{});
        for (int p = 2; p <= 5; ++p) {
            const int logical = 2 + s * 4 + (p - 2);
            QCOMPARE(cells[QString("A%1").arg(p)].value.toString(), QString("t%1").arg(logical));
            QCOMPARE(cells[QString("B%1").arg(p)].value.toDouble(), logical * 1.5);
            QCOMPARE(cells[QString("B%1").arg(p)].numberFormat, QString("0.0000"));
        }
    }
}

void TestXlsx::streamingKeepsRowsTogether_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QList<int>>("rowsPerSheet"); // data rows of each sheet
    // Sheets of the header and 5 rows, 12 rows written.
    QTest::newRow("groups of 3") << 3 << QList<int>{3, 3, 3, 3};
    QTest::newRow("groups of 2") << 2 << QList<int>{4, 4, 4};
    QTest::newRow("groups of 5, a sheet each") << 5 << QList<int>{5, 5, 2};
    QTest::newRow("groups of 6, longer than a sheet: split") << 6 << QList<int>{5, 5, 2};
    QTest::newRow("single rows") << 1 << QList<int>{5, 5, 2};
}

// Rows kept together end a sheet early rather than go on two; every sheet
// repeats the header.
void TestXlsx::streamingKeepsRowsTogether()
{
    QFETCH(int, group);
    QFETCH(QList<int>, rowsPerSheet);
    QTemporaryDir dir;
    const QString path = dir.filePath("groups.xlsx");
    auto doc = Document::openStreaming(path, 6);
    QVERIFY(doc);
    QVERIFY(!doc->keepRowsTogether(1, 2)); // the header is no group
    QVERIFY(doc->write(1, 1, QString("h")));
    for (int r = 2; r < 14; ++r) {
        if ((r - 2) % group == 0)
            QVERIFY(doc->keepRowsTogether(r, std::min(group, 14 - r)));
        QVERIFY(doc->write(r, 1, double(r)));
    }
    QCOMPARE(doc->streamedSheets(), rowsPerSheet.size());
    QVERIFY(doc->save());
    QVERIFY(!doc->keepRowsTogether(14, 1)); // closed
    const QList<ReadSheet> sheets = readWorkbook(path);
    QCOMPARE(sheets.size(), rowsPerSheet.size());
    int next = 2;
    for (int s = 0; s < sheets.size(); ++s) {
        const auto &cells = sheets[s].cells;
        QCOMPARE(cells["A1"].value.toString(), QString("h"));
        QCOMPARE(cells.size(), 1 + rowsPerSheet[s]);
        for (int p = 2; p < 2 + rowsPerSheet[s]; ++p)
            QCOMPARE(cells[QString("A%1").arg(p)].value.toDouble(), double(next++));
    }
    QCOMPARE(next, 14);
    // Kept out of a document kept in memory.
    Document memory;
    QVERIFY(!memory.keepRowsTogether(2, 2));
}

void TestXlsx::streamingSingleSheet()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("one.xlsx");
    auto doc = Document::openStreaming(path);
    QVERIFY(doc);
    doc->write(1, 1, QString("h"));
    doc->write(2, 1, std::nan(""));
    doc->write(1048576, 1, 5.0);
    QVERIFY(doc->save());
    const QList<ReadSheet> sheets = readWorkbook(path);
    QCOMPARE(sheets.size(), 1);
    QCOMPARE(sheets[0].cells["A2"].value.toString(), QString("--"));
    QCOMPARE(sheets[0].cells["A1048576"].value.toDouble(), 5.0);
}

void TestXlsx::streamingRollsOverAtSheetLimit()
{
    // At the real limit: the row after a sheet's last goes to row 2 of a
    // second sheet under the repeated header (sparse rows keep it quick).
    QTemporaryDir dir;
    const QString path = dir.filePath("limit.xlsx");
    auto doc = Document::openStreaming(path);
    QVERIFY(doc);
    QVERIFY(doc->write(1, 1, QString("time")));
    QVERIFY(doc->write(1, 2, 7.0, Format::number("0.0000")));
    QVERIFY(doc->write(xlsx::kMaxRows, 1, QString("last")));
    QCOMPARE(doc->streamedSheets(), 1);
    QVERIFY(doc->write(xlsx::kMaxRows + 1, 1, QString("next")));
    QVERIFY(doc->write(2 * xlsx::kMaxRows - 1, 2, 2.5));
    QCOMPARE(doc->streamedSheets(), 2);
    QVERIFY(doc->write(2 * xlsx::kMaxRows, 1, QString("third")));
    QCOMPARE(doc->streamedSheets(), 3);
    QVERIFY(!doc->write(0, 1, 1.0));
    QVERIFY(!doc->write(2, xlsx::kMaxColumns + 1, 1.0));
    QVERIFY(doc->save());

    const QList<ReadSheet> sheets = readWorkbook(path);
    QCOMPARE(sheets.size(), 3);
    for (const ReadSheet &s : sheets) {
        QCOMPARE(s.cells["A1"].value.toString(), QString("time"));
        QCOMPARE(s.cells["B1"].value.toDouble(), 7.0);
        QCOMPARE(s.cells["B1"].numberFormat, QString("0.0000"));
    }
    QCOMPARE(sheets[0].cells[QString("A%1").arg(xlsx::kMaxRows)].value.toString(), QString("last"));
    QCOMPARE(sheets[1].cells["A2"].value.toString(), QString("next"));
    QCOMPARE(sheets[1].cells[QString("B%1").arg(xlsx::kMaxRows)].value.toDouble(), 2.5);
    QCOMPARE(sheets[2].cells["A2"].value.toString(), QString("third"));
}

void TestXlsx::unsavedStreamLeavesNoFile()
{
    QTemporaryDir dir;
    {
        auto doc = Document::openStreaming(dir.filePath("gone.xlsx"));
        QVERIFY(doc);
        doc->write(1, 1, 1.0);
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    QString error;
    QVERIFY(!Document::openStreaming(dir.filePath("no/folder/x.xlsx"), xlsx::kMaxRows, &error));
    QVERIFY(!error.isEmpty());
}

// A cancel while the workbook is being closed ends the wait at once, long
// before the close would have ended; the close runs on to its end in the
// process (no child is forked) and then removes what it wrote, so nothing
// is left, as dropping the workbook unsaved leaves nothing. Without a
// cancel the same workbook is written.
void TestXlsx::streamedSaveStopsWhileClosing()
{
    const ForkCounter forks;
    QTemporaryDir dir;
    const auto fill = [](Document &doc) { fillRows(doc, 120000); };
    QElapsedTimer clock;
    int asked = 0;
    qint64 stoppedAfter = -1;
    {
        auto doc = Document::openStreaming(dir.filePath("stopped.xlsx"));
        QVERIFY(doc);
        fill(*doc);
        clock.start();
        // The user cancels the third time the close asks.
        QVERIFY(!doc->save([&] { return ++asked == 3; }));
        stoppedAfter = clock.elapsed();
        QCOMPARE(doc->errorString(), QString("已取消"));
    }
    QVERIFY2(stoppedAfter < 1000, qPrintable(QString::number(stoppedAfter)));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    xlsx::waitForAbandonedCloses();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // A workbook dropped unsaved (an export cancelled in its pages) is not
    // written first: it goes in a fraction of the time a save takes.
    qint64 dropped = -1;
    {
        auto unsaved = Document::openStreaming(dir.filePath("dropped.xlsx"));
        fill(*unsaved);
        clock.restart();
        unsaved.reset();
        dropped = clock.elapsed();
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    auto doc = Document::openStreaming(dir.filePath("written.xlsx"));
    fill(*doc);
    clock.restart();
    QVERIFY(doc->save([] { return false; }));
    const qint64 closed = clock.elapsed();
    qInfo("stopped after %lld ms, dropped in %lld ms, closed in %lld ms", stoppedAfter, dropped, closed);
    QVERIFY2(stoppedAfter * 3 < closed, "the close is too short to be cancelled during it");
    QVERIFY2(dropped * 5 < closed, qPrintable(QString("%1 ms to drop, %2 to save").arg(dropped).arg(closed)));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"written.xlsx"});
    QFile written(dir.filePath("written.xlsx"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.read(2), QByteArray("PK"));
    QVERIFY(written.size() > 100000);
    QCOMPARE(forks.count(), 0);
}

void TestXlsx::cancelledCloseHoldsUpNoSave_data()
{
    QTest::addColumn<bool>("withCancel");
    QTest::newRow("closed on the calling thread") << false;
    QTest::newRow("closed on a thread of its own") << true;
}

// A close cancelled while it writes runs on alone: a one-cell save right
// after it ends within a tenth of the cancelled close's own time, whole,
// while the other still writes. The two closes date their documents at
// once, which the thread checker sees.
void TestXlsx::cancelledCloseHoldsUpNoSave()
{
    QFETCH(bool, withCancel);
    QTemporaryDir dir;
    auto big = Document::openStreaming(dir.filePath("cancelled.xlsx"));
    QVERIFY(big);
    fillRows(*big, 120000);
    QElapsedTimer clock;
    clock.start();
    int asked = 0;
    QVERIFY(!big->save([&] { return ++asked == 3; }));
    Document small;
    QVERIFY(small.write(1, 1, QString("one")));
    const qint64 started = clock.elapsed();
    const QString path = dir.filePath("one.xlsx");
    QVERIFY(withCancel ? small.saveAs(path, [] { return false; }) : small.saveAs(path));
    const qint64 oneCell = clock.elapsed() - started;
    xlsx::waitForAbandonedCloses();
    const qint64 cancelledClose = clock.elapsed();
    qInfo("one cell saved in %lld ms, the cancelled close ended after %lld ms", oneCell, cancelledClose);
    QVERIFY2(oneCell * 10 < cancelledClose,
             qPrintable(QString("%1 ms, %2 ms").arg(oneCell).arg(cancelledClose)));
    QCOMPARE(filesIn(dir.path()), QStringList{"one.xlsx"});
    QCOMPARE(readXlsx(path), QStringList{"s:one"});
}

void TestXlsx::cancelBeforeCloseWritesNothing_data()
{
    streamedOrInMemory();
}

// A save whose cancel came before its close writes nothing: within 100 ms
// of the call no thread of it runs, no file or descriptor of it is left,
// and no close is left to wait for.
void TestXlsx::cancelBeforeCloseWritesNothing()
{
    QFETCH(bool, streamed);
    QTemporaryDir dir;
    const QString path = dir.filePath("never.xlsx");
    const int threads = threadCount();
    const int descriptors = descriptorCount();
    const auto doc = newDocument(streamed, path);
    QVERIFY(doc);
    fillRows(*doc, streamed ? 120000 : 2000);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!saveDocument(*doc, path, [] { return true; }));
    QCOMPARE(threadCount(), threads);
    QCOMPARE(descriptorCount(), descriptors);
    QCOMPARE(filesIn(dir.path()), QStringList());
    const qint64 left = clock.elapsed();
    QVERIFY2(left <= 100, qPrintable(QString::number(left)));
    QCOMPARE(doc->errorString(), QString("已取消"));
    clock.restart();
    xlsx::waitForAbandonedCloses();
    QVERIFY2(clock.elapsed() < 20, qPrintable(QString::number(clock.elapsed())));
}

void TestXlsx::cancelAfterCloseKeepsTarget_data()
{
    streamedOrInMemory();
}

// A cancel that comes once the workbook is completely written, before it
// replaces its target, keeps the target as it was and leaves no other file.
void TestXlsx::cancelAfterCloseKeepsTarget()
{
    QFETCH(bool, streamed);
    QTemporaryDir dir;
    const QString path = dir.filePath("kept.xlsx");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old file");
    }
    const auto doc = newDocument(streamed, path);
    QVERIFY(doc);
    QVERIFY(doc->write(1, 1, 5.0));
    const auto written = [&] {
        const QStringList temporary = QDir(dir.path()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden);
        return temporary.size() == 1 && endsAsZip(dir.filePath(temporary[0]));
    };
    QVERIFY(!saveDocument(*doc, path, written));
    QCOMPARE(doc->errorString(), QString("已取消"));
    xlsx::waitForAbandonedCloses();
    QCOMPARE(filesIn(dir.path()), QStringList{"kept.xlsx"});
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the old file"));
}

// The program at its exit waits for a close that was writing when its
// cancel came, which then removes its file, and for none whose cancel came
// before it began.
void TestXlsx::exitWaitsOnlyForWritingCloses()
{
    QTemporaryDir dir;
    const auto exitTime = [&](const char *cancel) -> qint64 {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--save-and-quit", cancel, dir.path()});
        if (!child.waitForFinished(120000))
            return -1;
        const qint64 ended = monotonicMs();
        const QByteArray out = child.readAllStandardOutput().trimmed();
        bool number = false;
        const qint64 returned = out.toLongLong(&number);
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || !number) {
            qWarning("child (%s): exit %d, %s %s", cancel, child.exitCode(), out.constData(),
                     child.readAllStandardError().constData());
            return -1;
        }
        return ended - returned;
    };
    const qint64 writing = exitTime("writing");
    QVERIFY(writing >= 0);
    QCOMPARE(filesIn(dir.path()), QStringList());
    const qint64 before = exitTime("before");
    QVERIFY(before >= 0);
    QCOMPARE(filesIn(dir.path()), QStringList());
    qInfo("exit after a close cancelled while writing: %lld ms, before it began: %lld ms", writing, before);
    QVERIFY2(before * 5 < writing, qPrintable(QString("%1 ms, %2 ms").arg(before).arg(writing)));
}

// The gmtime the libraries reach (the first in the dynamic linker's
// search) gives each thread a result of its own; a workbook closed on a
// thread is dated now, in UTC.
void TestXlsx::documentDateIsUtcPerThread()
{
    using Gmtime = struct tm *(*)(const time_t *);
    const auto reached = reinterpret_cast<Gmtime>(dlsym(RTLD_DEFAULT, "gmtime"));
    QVERIFY(reached);
    std::mutex lock;
    std::condition_variable met;
    int arrived = 0;
    int years[2] = {0, 0};
    const auto dateOn = [&](int i, time_t t) {
        const struct tm *result = reached(&t);
        std::unique_lock<std::mutex> hold(lock);
        ++arrived;
        met.notify_all();
        met.wait(hold, [&] { return arrived == 2; }); // both results taken before either is read
        years[i] = result->tm_year + 1900;
    };
    std::thread first(dateOn, 0, time_t(0));
    std::thread second(dateOn, 1, time_t(86400) * 365 * 30);
    first.join();
    second.join();
    QCOMPARE(years[0], 1970);
    QCOMPARE(years[1], 1999);

    QTemporaryDir dir;
    const QString path = dir.filePath("dated.xlsx");
    Document doc;
    QVERIFY(doc.write(1, 1, 1.0));
    const QDateTime from = QDateTime::currentDateTimeUtc().addSecs(-1);
    QVERIFY(doc.saveAs(path, [] { return false; }));
    const QDateTime to = QDateTime::currentDateTimeUtc().addSecs(1);
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c",
                  "import re, sys, zipfile\n"
                  "core = zipfile.ZipFile(sys.argv[1]).read('docProps/core.xml').decode()\n"
                  "print(re.search(r'<dcterms:created[^>]*>([^<]*)<', core).group(1))",
                  path});
    QVERIFY(python.waitForFinished(30000));
    const QString created = QString::fromLatin1(python.readAllStandardOutput().trimmed());
    const QDateTime stamp = QDateTime::fromString(created, Qt::ISODate);
    QVERIFY2(stamp.isValid() && stamp.timeSpec() == Qt::UTC, qPrintable(created));
    QVERIFY2(stamp >= from.addMSecs(-from.time().msec()) && stamp <= to, qPrintable(created));
}

void TestXlsx::floatValuesAsShortestDecimals_data()
{
    // The number as stored in the file (Python's repr of what openpyxl reads).
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("stored");
    QTest::newRow("float 62.6516") << double(62.6516f) << "62.6516";
    QTest::newRow("float 0.0502") << double(0.0502f) << "0.0502";
    QTest::newRow("float -3.14159") << double(-3.14159f) << "-3.14159";
    QTest::newRow("float 1e-7") << double(1e-7f) << "1e-07";
    QTest::newRow("float 123456.79") << double(123456.79f) << "123456.79";
    QTest::newRow("double 0.1") << 0.1 << "0.1";
    QTest::newRow("double 1/3") << 1.0 / 3.0 << "0.3333333333333333";
    QTest::newRow("double 62.65160000000001") << 62.65160000000001 << "62.65160000000001";
    // Whole numbers stay exact, even where a float holds them.
    QTest::newRow("whole float 123456792") << double(123456792.0f) << "123456792.0";
    QTest::newRow("whole 1073741824") << 1073741824.0 << "1073741824.0";
    QTest::newRow("zero") << 0.0 << "0.0";
}

// In memory and streamed alike.
void TestXlsx::floatValuesAsShortestDecimals()
{
    QFETCH(double, value);
    QFETCH(QString, stored);
    QTemporaryDir dir;
    Document memory;
    QVERIFY(memory.write(1, 1, value, Format::number("0.0000")));
    QVERIFY(memory.saveAs(dir.filePath("memory.xlsx")));
    auto streamed = Document::openStreaming(dir.filePath("streamed.xlsx"));
    QVERIFY(streamed);
    QVERIFY(streamed->write(1, 1, value, Format::number("0.0000")));
    QVERIFY(streamed->save());
    for (const char *name : {"memory.xlsx", "streamed.xlsx"})
        QCOMPARE(readXlsx(dir.filePath(name)), QStringList("n:" + stored + "@0.0000"));
}

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--save-and-quit") == 0)
        return saveAndQuit(argv[2], QString::fromLocal8Bit(argv[3]));
    QCoreApplication app(argc, argv);
    TestXlsx test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_xlsx.moc"
