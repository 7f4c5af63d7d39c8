/*
 * Checks the paging, marker, title, time-span, report and status-message behaviour of SubWindow
 * through a small page class that opens up its protected state. Tests set the byte counters or
 * markers directly, call one operation, then compare the page number, the return value and the
 * number of reloads. Report tests write through a relative folder, so they switch the working
 * directory to a temporary one and put it back at the end. The report numbering belongs to the
 * class rather than to a page, so those tests compare against a count read beforehand.
 */
#include "framework/picreportelement.h"
#include "framework/statusmessage.h"
#include "framework/subwindow.h"
#include "framework/timespandialog.h"
#include "tests/framework/fixtureentry.h"
#include "tests/support/bytewriter.h"
#include "tests/support/promptrecorder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

// A page that counts its reloads and exposes the base's state.
class Page : public QWidget, public SubWindow
{
public:
    int loads = 0;
    // Holds the page number as it stood during each reload, so a number that is set just for the
    // call and then put back can still be seen.
    QList<int> loadedPages;
    void loadPage() override
    {
        ++loads;
        loadedPages << page;
    }
    using SubWindow::currentMarker;
    using SubWindow::file;
    using SubWindow::fileBytes;
    using SubWindow::fileBytes2;
    using SubWindow::fullPageBytes;
    using SubWindow::fullPageBytes2;
    using SubWindow::markers;
    using SubWindow::page;
    using SubWindow::pageBytes;
    using SubWindow::pageBytes2;
    using SubWindow::reportDir;
    using SubWindow::timeSpanDialog;
    using SubWindow::viewCode;
};

// Stands in for the main window: anything with an invokable showStatusMessage.
class StatusWindow : public QWidget
{
    Q_OBJECT
public:
    // Entries have the form text/milliseconds, for example "正在打开/500".
    QStringList shown;
    Q_INVOKABLE void showStatusMessage(const QString &text, int ms)
    {
        shown << text + "/" + QString::number(ms);
    }
};

} // namespace

class TestSubWindow : public QObject
{
    Q_OBJECT
private slots:
    void initialState();
    void lastPageByRecords_data();
    void lastPageByRecords();
    void lastPageWithoutFullPageSize();
    void lastPageSecondPair();
    void markers();
    void singleMarker();
    void removeUnknownMarker();
    void titles_data();
    void titles();
    void defaultNames_data();
    void defaultNames();
    void timeSpanDialog();
    void reportPieces();
    void reportPieceOfView();
    void drawAllData();
    void statusMessage();
};

void TestSubWindow::initialState()
{
    Page p;
    QCOMPARE(p.tabIndex(), -1);
    QCOMPARE(p.page, 0);
    QCOMPARE(p.fileBytes, 1u);
    QCOMPARE(p.pageBytes, 1u);
    QVERIFY(p.hasEvents()); // the event list opens for any page
    QVERIFY(p.hasSetups()); // "查看设置" acts on any page
    QVERIFY(!p.isExcelExportable());
    QVERIFY(!p.isDrawAllDataPossible());
    QVERIFY(!p.isFromTask());
    QCOMPARE(p.reportDir, QString("report_temp"));
    // Nothing to count yet: the initial counters give no last page.
    QVERIFY(!p.lastPage());
    QCOMPARE(p.loads, 0);
    QVERIFY(p.firstPage());
    QCOMPARE(p.loads, 1);
    p.setTotalSetup(true);
    p.setViewMode(true);
    QVERIFY(p.isTotalSetup() && p.isViewMode());
}

// Pages count from 0 and hold 600 records. 600 records fill page 0 exactly, so there is nowhere to
// go. 601 spill onto page 1, 1250 = 2 * 600 + 50 end on page 2, and 1800 = 3 * 600 also end on
// page 2, not on an empty page 3.
void TestSubWindow::lastPageByRecords_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("lastPage"); // -1: nothing done
    QTest::newRow("0") << 0 << -1;
    QTest::newRow("1") << 1 << -1;
    QTest::newRow("600") << 600 << -1;
    QTest::newRow("601") << 601 << 1;
    QTest::newRow("1250") << 1250 << 2;
    QTest::newRow("1800") << 1800 << 2;
}

void TestSubWindow::lastPageByRecords()
{
    QFETCH(int, records);
    QFETCH(int, lastPage);
    Page p;
    p.file = fixtureEntry(7, "a", "");
    p.setPageSize(600, 352);
    QCOMPARE(p.fullPageBytes, 600u * 352u);
    p.fileBytes = uint32_t(records) * 352;
    // The page last read was a short one: it must not change the count.
    p.pageBytes = 50 * 352;
    QCOMPARE(p.lastPage(), lastPage >= 0);
    QCOMPARE(p.loads, lastPage >= 0 ? 1 : 0);
    QCOMPARE(p.page, lastPage >= 0 ? lastPage : 0);
}

// With no full page size set, the bytes of the page last read serve as the divisor: 352000 /
// 211200 rounds up to two pages, so the last is page 1.
void TestSubWindow::lastPageWithoutFullPageSize()
{
    Page p;
    p.fileBytes = 352000;
    p.pageBytes = 211200;
    QVERIFY(p.lastPage());
    QCOMPARE(p.page, 1);
    // A zero page size has to be refused before any division, leaving the page where it was.
    p.pageBytes = 0;
    p.page = 0;
    QVERIFY(!p.lastPage());
    QCOMPARE(p.page, 0);
}

// A file of kind 15 shown with view code 7 is paged by its second pair of counters. 1300 records
// at 600 a page make three pages, so the last is 2, while the first pair alone would give a single
// page and a false return.
void TestSubWindow::lastPageSecondPair()
{
    Page p;
    p.file = fixtureEntry(15, "q", "");
    p.viewCode = 7;
    p.fileBytes = 1000;
    p.pageBytes = 1000; // one page by the first pair
    p.fileBytes2 = 32 * 1300;
    p.pageBytes2 = 32 * 600;
    QVERIFY(p.lastPage());
    QCOMPARE(p.page, 2);
    // A short page last read does not change the count once the page size is known.
    p.setFlickerPageSize(600, 32);
    // Used as the divisor, 100 records would give 13 pages and page 12. The call also returns true
    // although page 2 is already the current one.
    p.pageBytes2 = 32 * 100;
    QVERIFY(p.lastPage());
    QCOMPARE(p.page, 2);
    // Zero clears the known page size, so the next checks depend on pageBytes2 again.
    p.setFlickerPageSize(0, 32);
    // Without a second pair it falls back to the first.
    p.pageBytes2 = 0;
    p.page = 0;
    QVERIFY(!p.lastPage());
    // Other views of the file page by the first pair.
    p.viewCode = 6;
    p.pageBytes2 = 32 * 600;
    QVERIFY(!p.lastPage());
}

// Markers are kept in a set, which has no order of its own, yet stepping goes by ascending page
// number and wraps. After adding 3, 12 and 8 the current marker is 8, so the steps visit 12, 3 and
// 8. Removing 8 then moves on to its successor 12.
void TestSubWindow::markers()
{
    Page p;
    QVERIFY(!p.nextMarker());
    QVERIFY(!p.removeMarker());
    for (int m : {3, 12, 8}) {
        p.page = m;
        QVERIFY(p.addMarker());
        QCOMPARE(p.currentMarker, m);
    }
    QVERIFY(p.nextMarker());
    QCOMPARE(p.currentMarker, 12);
    QCOMPARE(p.page, 12);
    QVERIFY(p.nextMarker());
    QCOMPARE(p.currentMarker, 3);
    QVERIFY(p.nextMarker());
    QCOMPARE(p.page, 8);
    QVERIFY(p.removeMarker());
    QCOMPARE(p.markers, (QSet<int>{3, 12}));
    QCOMPARE(p.page, 12);
    QCOMPARE(p.currentMarker, 12);
    // Removing the last of the list wraps to the first.
    QVERIFY(p.removeMarker());
    QCOMPARE(p.markers, QSet<int>{3});
    QCOMPARE(p.currentMarker, 3);
    QCOMPARE(p.loads, 0); // marker moves never reload
}

void TestSubWindow::singleMarker()
{
    Page p;
    p.page = 5;
    p.addMarker();
    // The view has moved off its marker. Stepping must bring it back to 5 even though 5 is already
    // the current marker and has no other to follow it.
    p.page = 9;
    QVERIFY(p.nextMarker());
    QCOMPARE(p.currentMarker, 5);
    QCOMPARE(p.page, 5);
    // With no marker left to move to, both the current marker and the page go back to 0.
    QVERIFY(p.removeMarker());
    QVERIFY(p.markers.isEmpty());
    QCOMPARE(p.currentMarker, 0);
    QCOMPARE(p.page, 0);
}

// A current marker that is not in the set removes nothing, but the call still returns true and
// resets page and marker to 0.
void TestSubWindow::removeUnknownMarker()
{
    Page p;
    p.markers = {4, 7};
    p.currentMarker = 5;
    p.page = 5;
    QVERIFY(p.removeMarker());
    QCOMPARE(p.markers, (QSet<int>{4, 7}));
    QCOMPARE(p.page, 0);
    QCOMPARE(p.currentMarker, 0);
}

// Titles are compared character by character. A kind without a label drops that segment together
// with its separator, as for kind 25, whereas a view code past the label table leaves the
// separator in front of the time.
void TestSubWindow::titles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("title");
    QTest::newRow("harmonic bars") << 9 << 3 << QString("测试 | 谐波 | 柱状图2018-09-13 10:20:30");
    QTest::newRow("vah list") << 7 << 0 << QString("测试 | VAH | 数据列表 2018-09-13 10:20:30");
    QTest::newRow("no kind label") << 25 << 1 << QString("测试 | 趋势图 2018-09-13 10:20:30");
    QTest::newRow("flicker") << 15 << 8 << QString("测试 | 电能质量 | 闪变 | 趋势图 2018-09-13 10:20:30");
    QTest::newRow("code past table") << 11 << 12 << QString("测试 | 功率能量 | 2018-09-13 10:20:30");
}

void TestSubWindow::titles()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QString, title);
    Page p;
    // The entry's name is stored in GBK, where these two characters take four bytes, so a title
    // that matches also proves the decoding.
    ByteWriter name(12);
    name.gbk(0, QString("测试"));
    p.setFileInfo(fixtureEntry(kind, name.bytes(), "2018-09-13 10:20:30"), &p, code);
    QCOMPARE(p.windowTitle(), title);
    QCOMPARE(p.viewCodeOf(), code);
    QCOMPARE(p.fileInfo().kind, kind);
}

void TestSubWindow::defaultNames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("7") << 7 << "VAH";
    QTest::newRow("18") << 18 << "波形";
    QTest::newRow("25") << 25 << "data";
    QTest::newRow("26") << 26 << "CT变比";
    QTest::newRow("1") << 1 << "data";
}

void TestSubWindow::defaultNames()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QCOMPARE(SubWindow::defaultExportName(kind), name);
}

void TestSubWindow::timeSpanDialog()
{
    Page p;
    TimeSpanDialog *d = p.timeSpanDialog;
    QVERIFY(d);
    QVERIFY(!d->parent());
    QVERIFY(d->isModal());
    // Equal minimum and maximum sizes are what make the dialog impossible to resize.
    QCOMPARE(d->minimumSize(), QSize(378, 99));
    QCOMPARE(d->maximumSize(), QSize(378, 99));
    QCOMPARE(d->windowTitle(), QString("时间范围"));
    // The widgets are looked up by object name, so renaming them in the dialog makes this lookup
    // return null.
    auto *box = d->findChild<QCheckBox *>("checkBox");
    auto *start = d->findChild<QDateTimeEdit *>("dateTimeEdit");
    auto *end = d->findChild<QDateTimeEdit *>("dateTimeEdit_2");
    QVERIFY(box && start && end);
    QCOMPARE(box->text(), QString("全部时间"));
    QVERIFY(d->isAllTime());
    QVERIFY(!start->isEnabled() && !end->isEnabled());
    box->setChecked(false);
    QVERIFY(start->isEnabled() && end->isEnabled());
    QVERIFY(!d->isAllTime());
    box->setChecked(true);
    QVERIFY(!start->isEnabled() && !end->isEnabled());
    // The call must return while the modal dialog is still open. A blocking exec() would never
    // reach the next check.
    p.showTimeSpan();
    QVERIFY(d->isVisible());
}

void TestSubWindow::reportPieces()
{
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    Page a, b;
    QVERIFY(a.addToPicReport());
    QVERIFY(QDir("report_temp").exists());
    PicReportElement e;
    e.texts << "t1";
    // The counter is shared by all pages and carries over from earlier tests, so the expected file
    // names are built from its present value instead of from 0.
    const int first = SubWindow::reportElementCount();
    QVERIFY(a.saveReportElement(&e));
    QVERIFY(b.saveReportElement(&e));
    QVERIFY(QFile::exists(QString("report_temp/reportElement%1.dat").arg(first)));
    QVERIFY(QFile::exists(QString("report_temp/reportElement%1.dat").arg(first + 1)));
    // A piece that cannot be written does not use up a number.
    b.reportDir = "missing/folder";
    QVERIFY(!b.saveReportElement(&e));
    QCOMPARE(SubWindow::reportElementCount(), first + 2);
    QDir::setCurrent(old);
}

void TestSubWindow::reportPieceOfView()
{
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    StatusWindow main;
    // Allocated on the heap because the parent window deletes its children when it goes out of
    // scope.
    auto *p = new Page;
    p->setParent(&main);
    p->resize(64, 48);
    const int n = SubWindow::reportElementCount();
    QVERIFY(p->storeReportPiece(p, {"VAH 趋势图", "接线方式: 3P4W"}));
    PicReportElement back;
    QVERIFY(loadReportPiece(QString("reportElement%1").arg(n), back));
    QCOMPARE(back.texts, (QStringList{"VAH 趋势图", "接线方式: 3P4W"}));
    QCOMPARE(back.pixmap.size(), QSize(64, 48));
    // A piece added says nothing; one that could not be written says so.
    QCOMPARE(main.shown, QStringList());
    // A plain file takes the place of the parent folder, so report_temp cannot be created beneath
    // it and the write is bound to fail.
    QFile blocker("blocker");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    p->reportDir = "blocker/report_temp";
    QVERIFY(!p->storeReportPiece(p, {"VAH 趋势图"}));
    QCOMPARE(main.shown.last(), QStringLiteral("未能添加为图文报告元素: VAH 趋势图/5000"));
    // Just the first piece took a number; the failed one left the counter alone.
    QCOMPARE(SubWindow::reportElementCount(), n + 1);
    QDir::setCurrent(old);
}

void TestSubWindow::drawAllData()
{
    PromptRecorder prompts;
    Page p;
    // Drawing everything reloads once with page set to -1, then restores the page, so the view
    // stays on page 3 afterwards.
    p.page = 3;
    p.drawAllData();
    QCOMPARE(p.loadedPages, QList<int>{-1});
    QCOMPARE(p.page, 3);
    QCOMPARE(prompts.messages(), QStringList{"提示: 已经将所有数据绘制到趋势图中"});
    QCOMPARE(prompts.asked[0].kind, UiPromptRequest::Information);
}

void TestSubWindow::statusMessage()
{
    StatusWindow main;
    // The view sits two levels below the window, so the lookup has to climb past a parent that has
    // no such method.
    auto *view = new QWidget(new QWidget(&main));
    QVERIFY(showStatusMessage(view, "正在打开", 500));
    QCOMPARE(main.shown, QStringList{"正在打开/500"});
    QWidget alone;
    QVERIFY(!showStatusMessage(&alone, "x", 1));
    QVERIFY(!showStatusMessage(nullptr, "x", 1));
}

// The classes marked Q_OBJECT live in this source file, which is why the generated moc file is
// included after the main function.
QTEST_MAIN(TestSubWindow)
#include "tst_subwindow.moc"
