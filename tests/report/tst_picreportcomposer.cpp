// The picture-report composer: thumbnails from report_temp, drag and drop
// into the report list, entries, and the workbook read back with openpyxl.
#include "report/creatpicreporttooldialog.h"
#include "report/picreportworkbook.h"
#include "tests/report/reportfixture.h"

#include <QDropEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

// Drives the composer dialog the way a user would: pieces are written into report_temp, the
// dialog's thread turns them into thumbnails, and a thumbnail's MIME data is dropped into the
// report list, whose entries are then checked on screen or in the saved workbook. Pieces have to
// be on disk before the dialog is built, and readyComposer waits for the thread, so a test that
// gets a composer back can use its thumbnails at once. New entries go in at the list's drop row,
// which starts at 0, so pieces are inserted in the reverse of the order they should show. The save
// tests press the dialog's button or call the workbook functions directly.
class TestPicReportComposer : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and before each data row. A piece left over from
    // an earlier run would add a thumbnail and break the exact count that readyComposer checks.
    void init() { clearReportFolder(); }
    void thumbnails();
    void dropOntoEmptyListThenBeforeEntry();
    void dropAfterRemovalInsertsAtRemovedRow();
    void dropGoesBeforeTheEntry_data();
    void dropGoesBeforeTheEntry();
    void dropsThatChangeNothing();
    void entryShowsLinesAndCollapses();
    void workbookLayout();
    void workbookOrderFollowsList();
    void workbookNames_data();
    void workbookNames();
    void saveShowsNothing_data();
    void saveShowsNothing();
    void failedSaveIsReported();
    void damagedPieceIsReported();
    void closedComposerStopsItsThread();
    void everyPieceIsRead();
};

namespace {

// A composer whose thumbnail thread has finished.
std::unique_ptr<CreatPicReportToolDialog> readyComposer(int thumbnails)
{
    auto c = std::make_unique<CreatPicReportToolDialog>();
    // The unique_ptr owns the dialog; with the attribute left on, a close would delete it and the
    // pointer would delete it again.
    c->setAttribute(Qt::WA_DeleteOnClose, false);
    // The wait runs the event loop, so the thread's results can arrive. After 10 seconds without
    // an end the caller gets null, which its QVERIFY turns into a failure.
    if (!QTest::qWaitFor([&] { return !c->isReadingThumbnails(); }, 10000))
        return nullptr;
    // Events still queued when the wait ended are delivered before the thumbnails are counted.
    QCoreApplication::processEvents();
    // A wrong number of thumbnails also gives null, so QVERIFY(c) in a test checks the count as
    // well as the end of the reading.
    if (c->thumbnailList()->count() != thumbnails)
        return nullptr;
    return c;
}

// The drag data of the thumbnail of `baseName`, as the thumbnail list makes it.
std::unique_ptr<QMimeData> dragOf(CreatPicReportToolDialog *c, const QString &baseName)
{
    PicReportItemList *list = c->thumbnailList();
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole + 1).toString() == baseName) {
            // currentPieceData takes no row and works from the current one, so the row has to be
            // selected first.
            list->setCurrentRow(i);
            // The caller becomes the owner of the data and must keep it alive while events made
            // from it are being sent.
            return std::unique_ptr<QMimeData>(list->currentPieceData());
        }
    return nullptr;
}

// Sends the enter and the drop straight to the widget, with no real drag and no mouse involved.
// The point is in the coordinates of `target`, and for a scroll area the target has to be its
// viewport, as that is where Qt delivers such events.
bool sendDrop(QWidget *target, const QMimeData *data, QPoint at = QPoint(5, 5))
{
    QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // A widget that refuses the enter gets no drop in a real drag either, so the helper stops here
    // and reports a refusal.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// Gives one string per row, in row order. A row without an entry widget or without lines shows as
// "?", so it still takes its place in the comparison instead of shifting the rows after it.
QStringList firstLines(PicReportItemListShow *report)
{
    QStringList l;
    for (int i = 0; i < report->count(); ++i)
        l << (report->entry(i) && !report->entry(i)->texts().isEmpty() ? report->entry(i)->texts().first()
                                                                       : QStringLiteral("?"));
    return l;
}

// A QVERIFY that fails in here returns from this helper alone: the failure is recorded, but the
// calling test goes on and usually stops at its readyComposer check.
void writePieces(int n)
{
    // Colours repeat after four pieces: piece 1 is green, piece 4 is red again. The thumbnail test
    // relies on piece 1 being green.
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int i = 0; i < n; ++i)
        QVERIFY(writePieceFile(QStringLiteral("reportElement%1").arg(i),
                               {QStringLiteral("piece %1").arg(i), QStringLiteral("接线方式: 3P4W")},
                               pieceImage(320, 240, colours[i % 4])));
}

} // namespace

void TestPicReportComposer::thumbnails()
{
    PromptRecorder prompts;
    writePieces(3);
    auto c = readyComposer(3);
    QVERIFY(c);
    QCOMPARE(c->windowTitle(), QStringLiteral("图文报告生成"));
    // A set, because the order in which the thread delivers the pieces is not part of what is
    // checked.
    QSet<QString> names;
    for (int i = 0; i < 3; ++i) {
        QListWidgetItem *item = c->thumbnailList()->item(i);
        names << item->data(Qt::UserRole + 1).toString();
        const QPixmap thumb = item->data(Qt::UserRole).value<QPixmap>();
        // The 320 x 240 pictures have the same 4:3 shape as the thumbnail, so scaling them by half
        // gives exactly this size.
        QCOMPARE(thumb.size(), QSize(160, 120));
        // Neither editable nor a drop target: a thumbnail can be selected and dragged, nothing
        // else.
        QCOMPARE(item->flags(), Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
        QCOMPARE(item->sizeHint(), QSize(160, 120));
    }
    QCOMPARE(names, (QSet<QString>{"reportElement0", "reportElement1", "reportElement2"}));
    // The drag data: the thumbnail picture, then the base name.
    auto data = dragOf(c.get(), "reportElement1");
    QVERIFY(data);
    // The stream carries no field names, so the reads must follow the order of the writes: picture
    // first, name second.
    QDataStream in(data->data("image/x-report-piece"));
    QPixmap pix;
    QString name;
    in >> pix >> name;
    QCOMPARE(name, QStringLiteral("reportElement1"));
    QCOMPARE(pix.size(), QSize(160, 120));
    // Sampled well away from the top-left, where pieceImage puts its black marker square.
    QCOMPARE(pix.toImage().pixelColor(100, 100), QColor(Qt::green));
}

void TestPicReportComposer::dropOntoEmptyListThenBeforeEntry()
{
    PromptRecorder prompts;
    writePieces(2);
    auto c = readyComposer(2);
    QVERIFY(c);
    PicReportItemListShow *report = c->reportList();
    auto a = dragOf(c.get(), "reportElement0");
    QVERIFY(sendDrop(report->viewport(), a.get()));
    QCOMPARE(firstLines(report), QStringList{"piece 0"});
    // Onto the entry's widget: the new entry goes before it.
    auto b = dragOf(c.get(), "reportElement1");
    QVERIFY(sendDrop(report->entry(0), b.get()));
    QCOMPARE(firstLines(report), (QStringList{"piece 1", "piece 0"}));
    // The same thumbnail again, any number of times.
    QVERIFY(sendDrop(report->entry(1), b.get()));
    // After the second drop entry 1 was "piece 0", so the third lands between the two rows and the
    // same piece stands there twice.
    QCOMPARE(firstLines(report), (QStringList{"piece 1", "piece 1", "piece 0"}));
    // The drag is a move, yet the thumbnails stay: dropping copies a piece into the report and
    // takes nothing from the source list.
    QCOMPARE(c->thumbnailList()->count(), 2);
}

void TestPicReportComposer::dropAfterRemovalInsertsAtRemovedRow()
{
    PromptRecorder prompts;
    writePieces(4);
    auto c = readyComposer(4);
    QVERIFY(c);
    PicReportItemListShow *report = c->reportList();
    for (int i = 0; i < 3; ++i) {
        auto d = dragOf(c.get(), QStringLiteral("reportElement%1").arg(i));
        QVERIFY(report->insertPiece(d ? reportPieceName(d.get()) : QString()));
    }
    // Each insertPiece went in at row 0 and pushed the earlier ones down, hence the reversed
    // order.
    QCOMPARE(firstLines(report), (QStringList{"piece 2", "piece 1", "piece 0"}));
    // The search starts at the entry, since the composer's save button has the same object name.
    QTest::mouseClick(report->entry(2)->findChild<QToolButton *>("toolButton"), Qt::LeftButton);
    QTRY_COMPARE(report->count(), 2);
    // The removed entry was at row 2, and that row is now remembered. With two entries left it is
    // the position just after the last one.
    QCOMPARE(report->dropRowValue(), 2);
    auto d = dragOf(c.get(), "reportElement3");
    // Received by the list itself, over the first entry's cell: at the row
    // removed last, wherever the pointer is.
    QVERIFY(sendDrop(report->viewport(), d.get()));
    // Row 0 would have been the answer if the pointer's position counted; the remembered row 2
    // puts the piece at the end.
    QCOMPARE(firstLines(report), (QStringList{"piece 2", "piece 1", "piece 3"}));
}

void TestPicReportComposer::dropGoesBeforeTheEntry_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("part");  // where the drop lands: a part of the entry, its cell, below the last
    QTest::addColumn<double>("height"); // fraction of the entry's (or its cell's) height
    QTest::addColumn<bool>("collapsed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("order");
    // The report starts as piece 0, piece 1, and piece 2 is dropped. before0 is an insertion at
    // row 0, before1 one at row 1.
    const QStringList unchanged{"piece 0", "piece 1"}, before0{"piece 2", "piece 0", "piece 1"},
        before1{"piece 0", "piece 2", "piece 1"};
    // This row and the next differ in the half of the picture that is hit and expect the same
    // order: there is no "insert after" for the lower half.
    QTest::newRow("picture, upper half") << 0 << "graphicsView" << 0.3 << false << true << before0;
    QTest::newRow("picture, lower half") << 0 << "graphicsView" << 0.8 << false << true << before0;
    QTest::newRow("captions") << 0 << "textBrowser" << 0.1 << false << true << before0;
    QTest::newRow("button strip") << 0 << "widget" << 0.02 << false << true << before0;
    QTest::newRow("last entry's picture, lower half")
        << 1 << "graphicsView" << 0.9 << false << true << before1;
    // A collapsed entry leaves its cell empty but for the buttons: the list
    // takes the drop and inserts at its drop row, 0 until a drop onto an
    // entry or a removal.
    QTest::newRow("collapsed entry's cell, lower half") << 0 << "list" << 0.75 << true << true << before0;
    // Expects before0 although the pointer is over entry 1: the list uses its drop row, still 0,
    // and not the cell under the pointer.
    QTest::newRow("collapsed last entry's cell") << 1 << "list" << 0.75 << true << true << before0;
    // Below the last entry the list takes nothing.
    QTest::newRow("below the last entry") << 1 << "below" << 0.0 << false << false << unchanged;
}

void TestPicReportComposer::dropGoesBeforeTheEntry()
{
    QFETCH(int, entry);
    QFETCH(QString, part);
    QFETCH(double, height);
    QFETCH(bool, collapsed);
    QFETCH(bool, accepted);
    QFETCH(QStringList, order);
    PromptRecorder prompts;
    writePieces(3);
    auto c = readyComposer(3);
    QVERIFY(c);
    PicReportItemListShow *report = c->reportList();
    QVERIFY(report->insertPiece("reportElement1"));
    // Inserted second, so it ends up on top and the list reads piece 0, piece 1.
    QVERIFY(report->insertPiece("reportElement0"));
    // An expanded entry is at least 600 high, so two of them need 1200; the rest leaves room for a
    // point below the last one.
    c->resize(1000, 1500);
    c->show();
    // Cell rectangles and widget sizes are used below, and they are settled once the window has
    // been laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(c.get()));
    PicReportItemWidget *w = report->entry(entry);
    if (collapsed) {
        QTest::mouseClick(w->findChild<QToolButton *>("toolButton_3"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    auto d = dragOf(c.get(), "reportElement2");
    QWidget *target;
    QPoint at;
    if (part == QLatin1String("list") || part == QLatin1String("below")) {
        target = report->viewport();
        const QRect cell = report->visualItemRect(report->item(entry));
        at = part == QLatin1String("list")
                 ? QPoint(cell.center().x(), cell.top() + int(cell.height() * height))
                 : QPoint(cell.center().x(), cell.bottom() + 20);
        QVERIFY2(target->rect().contains(at), qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
        // Checks the test's own aim: the "list" point must hit a cell and the "below" point must
        // hit none, or the row would test another case than its name says.
        QCOMPARE(report->itemAt(at) != nullptr, part == QLatin1String("list"));
    } else {
        auto *child = w->findChild<QWidget *>(part);
        QVERIFY(child);
        auto *area = qobject_cast<QAbstractScrollArea *>(child);
        // The picture and the captions are scroll areas and take drops on their viewports; the
        // button strip is a plain widget and takes them itself.
        target = area ? area->viewport() : child;
        // The fraction is of the whole entry, then mapped into the part. In an entry 600 high, 0.3
        // is y = 180 from its top.
        at = target->mapFrom(w, QPoint(w->width() / 2, int(w->height() * height)));
        QVERIFY2(target->rect().contains(at), qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    }
    QCOMPARE(sendDrop(target, d.get(), at), accepted);
    QCOMPARE(firstLines(report), order);
}

void TestPicReportComposer::dropsThatChangeNothing()
{
    PromptRecorder prompts;
    writePieces(1);
    auto c = readyComposer(1);
    QVERIFY(c);
    auto d = dragOf(c.get(), "reportElement0");
    // Back onto the thumbnails: accepted for the move cursor, nothing added.
    QDropEvent back(QPoint(5, 5), Qt::MoveAction, d.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(c->thumbnailList()->viewport(), &back);
    QCOMPARE(c->thumbnailList()->count(), 1);
    QCOMPARE(c->reportList()->count(), 0);
    // Data of another kind is refused by the report list and its entries.
    QMimeData text;
    // The text is a valid piece name, so a refusal can come from the missing data format and not
    // from an unknown name.
    text.setText("reportElement0");
    QVERIFY(!sendDrop(c->reportList()->viewport(), &text));
    // A proper drop in between, needed to have an entry for the next check.
    QVERIFY(sendDrop(c->reportList()->viewport(), d.get()));
    QVERIFY(!sendDrop(c->reportList()->entry(0), &text));
    // A name whose file is missing adds nothing.
    QMimeData missing;
    missing.setData("image/x-report-piece", reportPiecePayload(QPixmap(), "reportElement77"));
    // Whether the event is accepted is left open here; what counts is that the report keeps its
    // one entry.
    sendDrop(c->reportList()->viewport(), &missing);
    QCOMPARE(c->reportList()->count(), 1);
}

void TestPicReportComposer::entryShowsLinesAndCollapses()
{
    PromptRecorder prompts;
    QVERIFY(writePieceFile("reportElement0", {"one", "two", "three"}, pieceImage(300, 200, Qt::cyan)));
    auto c = readyComposer(1);
    QVERIFY(c);
    QVERIFY(c->reportList()->insertPiece("reportElement0"));
    PicReportItemWidget *w = c->reportList()->entry(0);
    auto *browser = w->findChild<QTextBrowser *>("textBrowser");
    auto *view = w->findChild<QGraphicsView *>("graphicsView");
    // One block per line, with no empty block after the last.
    QCOMPARE(browser->document()->blockCount(), 3);
    QCOMPARE(browser->toPlainText(), QStringLiteral("one\ntwo\nthree"));
    // The entry holds the picture at full size, not the 160 x 120 thumbnail that was dragged.
    QCOMPARE(w->pictureImage().size(), QSize(300, 200));
    QCOMPARE(w->pictureImage().pixelColor(100, 100), QColor(Qt::cyan));
    auto *toggle = w->findChild<QToolButton *>("toolButton_3");
    c->show();
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(toggle->text(), QStringLiteral("+"));
    // isHidden looks at the widget's own hidden state, so the result does not depend on whether
    // its parents are visible.
    QVERIFY(browser->isHidden() && view->isHidden());
    QCOMPARE(w->maximumHeight(), 39);
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(toggle->text(), QStringLiteral("-"));
    QVERIFY(!browser->isHidden() && !view->isHidden());
    QCOMPARE(w->minimumHeight(), 600);
}

void TestPicReportComposer::workbookLayout()
{
    ViewStore s;
    QVERIFY(writePieceFile("reportElement0", {"a1", "a2"}, pieceImage(400, 600, Qt::red)));
    QVERIFY(writePieceFile("reportElement1", {"b1", "b2"}, pieceImage(400, 600, Qt::blue)));
    auto c = readyComposer(2);
    QVERIFY(c);
    QVERIFY(c->reportList()->insertPiece("reportElement1"));
    QVERIFY(c->reportList()->insertPiece("reportElement0"));
    s.prompts.nextPath = s.tempPath("report");
    // A press without a release: the save starts on the press, so a plain press is enough to run
    // it.
    QTest::mousePress(c->findChild<QToolButton *>("toolButton"), Qt::LeftButton);
    const QList<ReadSheet> sheets = readWorkbook(s.tempPath("report.xlsx"));
    QCOMPARE(sheets.size(), 1);
    const ReadSheet &sheet = sheets[0];
    // An entry starting at row r puts its n lines at r, its picture at r + n + 1, and the next
    // entry at r + n + height / 15. Here 1 + 2 + 600 / 15 = 43, so the second entry's lines are in
    // rows 43 and 44.
    QCOMPARE(sheet.cells.keys(), (QStringList{"A1", "A2", "A43", "A44"}));
    QCOMPARE(sheet.cells["A1"].value.toString(), QStringLiteral("a1"));
    QCOMPARE(sheet.cells["A44"].value.toString(), QStringLiteral("b2"));
    QCOMPARE(sheet.cells["A43"].type, QStringLiteral("s"));
    // From the same rule: 1 + 2 + 1 = 4 for the first picture, 43 + 2 + 1 = 46 for the second.
    QCOMPARE(sheet.imageAnchors, (QStringList{"B4", "B46"}));
    QVERIFY(sheet.rowHeights.isEmpty());
}

void TestPicReportComposer::workbookOrderFollowsList()
{
    ViewStore s;
    QVERIFY(writePieceFile("reportElement0", {"only line"}, pieceImage(100, 480, Qt::red)));
    QVERIFY(writePieceFile("reportElement1", {}, pieceImage(100, 30, Qt::blue)));
    auto c = readyComposer(2);
    QVERIFY(c);
    QVERIFY(c->reportList()->insertPiece("reportElement0"));
    const QString path = s.tempPath("one.xlsx");
    QVERIFY(saveReportXlsx(c->reportList(), path));
    // value(0) gives an empty sheet when nothing could be read, so the comparisons fail instead of
    // an index running out of range.
    ReadSheet one = readWorkbook(path).value(0);
    QCOMPARE(one.cells.keys(), QStringList{"A1"});
    QCOMPARE(one.imageAnchors, QStringList{"B3"});
    // An entry without lines before it: its picture one row below row 1; the
    // other entry starts at int(1 + 30 / 15) = 3.
    c->reportList()->dropItemEvent(c->reportList()->item(0), "reportElement1");
    QVERIFY(saveReportXlsx(c->reportList(), path));
    ReadSheet two = readWorkbook(path).value(0);
    QCOMPARE(two.cells.keys(), QStringList{"A3"});
    // The entry without lines has its picture at 1 + 0 + 1 = 2; the other starts at row 3 with one
    // line, so its picture is at 3 + 1 + 1 = 5.
    QCOMPARE(two.imageAnchors, (QStringList{"B2", "B5"}));
    // An empty report writes no file, and that is no failure.
    QString error;
    QVERIFY(writeReportWorkbook({}, s.tempPath("empty.xlsx"), &error));
    QVERIFY(error.isEmpty());
    QVERIFY(!QFile::exists(s.tempPath("empty.xlsx")));
}

void TestPicReportComposer::workbookNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "report"
                               << "report.xlsx";
    QTest::newRow("suffix") << "r.xlsx"
                            << "r.xlsx";
    // The suffix test is case-sensitive: capitals do not count as the suffix, so it is appended
    // once more.
    QTest::newRow("upper case") << "REPORT.XLSX"
                                << "REPORT.XLSX.xlsx";
}

void TestPicReportComposer::workbookNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    ViewStore s;
    QVERIFY(writePieceFile("reportElement0", {"x"}, pieceImage(50, 50, Qt::red)));
    auto c = readyComposer(1);
    QVERIFY(c);
    QVERIFY(c->reportList()->insertPiece("reportElement0"));
    s.prompts.nextPath = s.tempPath(typed);
    QTest::mousePress(c->findChild<QToolButton *>("toolButton"), Qt::LeftButton);
    QVERIFY(QFile::exists(s.tempPath(written)));
    QCOMPARE(s.prompts.asked.first().title, QStringLiteral("保存图文报告"));
    QCOMPARE(s.prompts.asked.first().filter, QStringLiteral("文件 (*.xlsx)"));
}

void TestPicReportComposer::saveShowsNothing_data()
{
    QTest::addColumn<int>("entries");
    QTest::newRow("one entry") << 1;
    QTest::newRow("empty report") << 0;
}

// A save says nothing afterwards: a report is written, an empty one writes
// no file.
void TestPicReportComposer::saveShowsNothing()
{
    QFETCH(int, entries);
    ViewStore s;
    QVERIFY(writePieceFile("reportElement0", {"x"}, pieceImage(50, 50, Qt::red)));
    auto c = readyComposer(1);
    QVERIFY(c);
    for (int i = 0; i < entries; ++i)
        QVERIFY(c->reportList()->insertPiece("reportElement0"));
    s.prompts.nextPath = s.tempPath("report.xlsx");
    QTest::mousePress(c->findChild<QToolButton *>("toolButton"), Qt::LeftButton);
    // The dialog is shown for an empty report too; that there is nothing to write shows up only in
    // the missing file.
    QCOMPARE(s.prompts.count(UiPromptRequest::SaveFile), 1);
    QCOMPARE(s.prompts.messages(), QStringList());
    QCOMPARE(QFile::exists(s.tempPath("report.xlsx")), entries > 0);
}

void TestPicReportComposer::failedSaveIsReported()
{
    ViewStore s;
    QVERIFY(writePieceFile("reportElement0", {"x"}, pieceImage(50, 50, Qt::red)));
    auto c = readyComposer(1);
    QVERIFY(c);
    QVERIFY(c->reportList()->insertPiece("reportElement0"));
    // Neither "missing" nor "folder" is created, so the file cannot be opened for writing.
    s.prompts.nextPath = s.tempPath("missing/folder/report.xlsx");
    QTest::mousePress(c->findChild<QToolButton *>("toolButton"), Qt::LeftButton);
    // Said in its own words, nothing appended.
    QCOMPARE(s.prompts.messages(), QStringList{"提示: 图文报告未能保存"});
}

void TestPicReportComposer::damagedPieceIsReported()
{
    ViewStore s;
    writePieces(1);
    QFile bad("report_temp/reportElement1.dat");
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray::fromHex("7fffffff00000002"));
    bad.close();
    // Two files but one thumbnail expected: the damaged one gets none and does not keep the other
    // from being read.
    auto c = readyComposer(1);
    QVERIFY(c);
    QCOMPARE(c->thumbnailList()->item(0)->data(Qt::UserRole + 1).toString(),
             QStringLiteral("reportElement0"));
    // The message has to name the file, so that the user can tell which piece was left out.
    QVERIFY(s.prompts.saw("reportElement1.dat"));
}

void TestPicReportComposer::closedComposerStopsItsThread()
{
    PromptRecorder prompts;
    // Sixty pictures of 800 x 600 give the thread enough work to be likely still reading when the
    // dialog is closed.
    for (int i = 0; i < 60; ++i)
        QVERIFY(
            writePieceFile(QStringLiteral("reportElement%1").arg(i), {"p"}, pieceImage(800, 600, Qt::red)));
    // Here the dialog keeps its delete-on-close attribute and no smart pointer owns it; the
    // QPointer turns null once it is gone.
    QPointer<CreatPicReportToolDialog> c = new CreatPicReportToolDialog;
    c->show();
    c->close(); // deletes itself: the thread is stopped and joined first
    // Deferred deletes wait for an event loop that the test does not enter, so they are sent by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(c.isNull());
    QCoreApplication::processEvents(); // nothing reports into the dead dialog
}

// However many pieces the folder holds, each gets its thumbnail, and
// nothing is said about their number.
void TestPicReportComposer::everyPieceIsRead()
{
    ViewStore s;
    const int n = 1003;
    for (int i = 0; i < n; ++i)
        QVERIFY(writePieceFile(QStringLiteral("reportElement%1").arg(i), {}, QImage()));
    // The real check: null comes back unless exactly 1003 thumbnails are there within the 10
    // seconds.
    auto c = readyComposer(n);
    QVERIFY(c);
    QCOMPARE(s.prompts.messages(), QStringList());
}

QTEST_MAIN(TestPicReportComposer)
#include "tst_picreportcomposer.moc"
