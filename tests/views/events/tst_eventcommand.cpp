// The "查看事件" command of the main window: the store-wide list without a
// page, the events of the current page's file (its own, or the task's for a
// measurement of a task), an empty list for a page whose record has none,
// never a message; and which files carry event parts.
#include "framework/subwindow.h"
#include "store/eventparts.h"
#include "tests/views/events/eventsfixture.h"
#include "views/events/eventlist.h"
#include "views/events/eventlistwithmeasure.h"
#include "views/vah/vahtableview.h"

#include <QAction>
#include <QLabel>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest>

namespace {
void triggerEvents(ViewStore &s)
{
    s.window()->findChild<QAction *>("actionEvent")->trigger();
}
int tabCount(const ViewStore &s)
{
    return s.window()->findChild<QTabWidget *>("tabWidget")->count();
}
QString currentTab(const ViewStore &s)
{
    auto *tabs = s.window()->findChild<QTabWidget *>("tabWidget");
    return tabs->tabText(tabs->currentIndex());
}
// Two events of different types and an empty waveform path; the tests that store this record
// expect two rows from it.
QByteArray eventRecord()
{
    return measureEventRecord(eventBlock({fixtureEvent(0, 1u << 6), fixtureEvent(1, 1u << 7)}), QByteArray());
}
// Turns the catalogue entry back into the store's own form by parsing its raw bytes. The explicit
// size keeps zero bytes inside the structure from cutting the copy short.
FixtureEntry fixtureOf(const FILE_INFO &e)
{
    return FixtureStore::parse(QByteArray(reinterpret_cast<const char *>(&e), sizeof e));
}
} // namespace

// Each test builds its own store and window, so tab counts and views never carry over from one
// case to the next. The command is fired through its action, and the outcome is read from the
// tabs, the views and the table model.
class TestEventCommand : public QObject
{
    Q_OBJECT
private slots:
    void withoutPageListsTheStore();
    void pageWithEvents();
    void anyPageOpensItsEventList_data();
    void anyPageOpensItsEventList();
    void measurementOfATask();
    void whichFilesHaveEvents_data();
    void whichFilesHaveEvents();
};

void TestEventCommand::withoutPageListsTheStore()
{
    EventStore s;
    s.addPart(1, 1, eventBlock({fixtureEvent(0)}));
    triggerEvents(s);
    auto *list = s.view<EventList>();
    QVERIFY(list);
    QCOMPARE(list->listedEntryCount(), 1);
    QCOMPARE(currentTab(s), QString("查看事件"));
    // Closing the list takes its tab with it.
    list->parentWidget()->close();
    // Deferred deletions wait for an event loop that this function doesn't return to, so they are
    // delivered by hand before the tabs are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(tabCount(s), 0);
}

void TestEventCommand::pageWithEvents()
{
    ViewStore s;
    const FILE_INFO vah = s.addEntry(7, QByteArray(352, '\0'), setFile(2));
    // The events go into part 6 beside the measurement's own data, without a catalogue entry of
    // their own; the list has to find them from the entry of the open page.
    s.store().writeDataPart(fixtureOf(vah), 6, eventRecord());
    s.window()->openingFile(vah);
    // Counted once the page is open, so the comparison below sees just the tab that the command
    // adds.
    const int tabs = tabCount(s);
    triggerEvents(s);
    auto *v = s.view<EventListWithMeasure>();
    QVERIFY(v);
    QCOMPARE(tabCount(s), tabs + 1);
    QCOMPARE(currentTab(s), QString("查看事件"));
    QCOMPARE(v->tableModel()->rowCount(), 2);
    QVERIFY(!v->isFromTask());
    QCOMPARE(QByteArray(v->fileInfo().storePath), QByteArray(vah.storePath));
    // The command on that list opens the same file's events again.
    triggerEvents(s);
    // The event list is now the current page and stands for the same record, so a second list
    // joins the first instead of replacing it.
    QCOMPARE(s.window()->findChildren<EventListWithMeasure *>().size(), 2);
}

// The last three values are object names of window actions, which the test triggers to open the
// page; the first two select branches that build their own data.
void TestEventCommand::anyPageOpensItsEventList_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("a measurement without event parts") << "measurement";
    QTest::newRow("an event file's list, whose part 6 holds flicker records") << "event file";
    QTest::newRow("a file-management page") << "action_4";
    QTest::newRow("a new instrument setup") << "actionS";
    QTest::newRow("a new text file") << "actionTextFile";
}

// The list opens for any current page, of the page's record, and nothing
// is said; a record without event parts of its own lists no rows.
void TestEventCommand::anyPageOpensItsEventList()
{
    QFETCH(QString, page);
    EventStore s;
    if (page == "measurement") {
        s.window()->openingFile(s.addEntry(7, QByteArray(352, '\0'), setFile(2)));
    } else if (page == "event file") {
        const FILE_INFO e = s.addPart(1, 1, eventBlock({fixtureEvent(0)}));
        // 3000 records of 24 bytes make 72000 bytes, more than the 32920 of a measurement's event
        // record. Size alone therefore can't rule this part out, and the list must still come up
        // empty.
        s.addPart(1, 6, flickerRecord(1, 1, 1, 1, fixtureTime(0)).repeated(3000)); // part 6 of an event file
        s.window()->openingFile(e);
        QVERIFY(s.view<EventList>());
    } else {
        s.window()->findChild<QAction *>(page)->trigger();
    }
    const int tabs = tabCount(s);
    auto *bar = s.window()->statusBar();
    // Opening the page may have left a message, so the bar is emptied and the note's text is saved
    // first; whatever differs afterwards comes from the command.
    bar->clearMessage();
    const QString note = s.window()->findChild<QLabel *>("fileNote")->text();
    triggerEvents(s);
    auto *v = s.view<EventListWithMeasure>();
    QVERIFY(v);
    QCOMPARE(tabCount(s), tabs + 1);
    QCOMPARE(currentTab(s), QString("查看事件"));
    QCOMPARE(v->tableModel()->rowCount(), 0);
    QCOMPARE(bar->currentMessage(), QString());
    QCOMPARE(s.window()->findChild<QLabel *>("fileNote")->text(), note);
}

// A task's measurement takes its events from the task's file at part 16, ten above the part 6 used
// by a measurement with a file of its own. Both parts are present here, so a lookup that ignores
// where the page came from would land on the wrong one.
void TestEventCommand::measurementOfATask()
{
    ViewStore s;
    const FILE_INFO task = s.addTask(QByteArray(352, '\0'), setFile(2), 0);
    s.store().writeDataPart(fixtureOf(task), 16, eventRecord());
    s.store().writeDataPart(fixtureOf(task), 6, QByteArray(352 * 3, '\1')); // the task's inrush part
    s.window()->openingTaskMeasureFile(7, task);
    // Makes sure the page counts as coming from the task before the command runs, since the choice
    // of parts rests on that.
    QVERIFY(s.view<VAHTableView>()->isFromTask());
    triggerEvents(s);
    auto *v = s.view<EventListWithMeasure>();
    QVERIFY(v);
    QVERIFY(v->isFromTask());
    QCOMPARE(v->parts().events.part, 16u);
    QCOMPARE(v->tableModel()->rowCount(), 2);
}

// Sizes matter as well as part numbers: 800 bytes is one whole statistic record of a measurement
// and passes, 799 falls one byte short and fails. For kind 1 the fromTask flag moves the accepted
// parts, so 19 passes with it while 6 fails both with and without it. Kind 15 with the flag set is
// refused even at part 16.
void TestEventCommand::whichFilesHaveEvents_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("fromTask");
    QTest::addColumn<bool>("has");
    QTest::newRow("power quality, events") << 15 << 6 << 32920 << false << true;
    QTest::newRow("power quality, frequency") << 15 << 10 << 28 << false << true;
    QTest::newRow("power quality, a short part") << 15 << 9 << 799 << false << false;
    QTest::newRow("voltage file, statistics") << 7 << 9 << 800 << false << true;
    QTest::newRow("task measurement") << 1 << 19 << 800 << true << true;
    QTest::newRow("task measurement, parts 6 to 10") << 1 << 6 << 32920 << true << false;
    QTest::newRow("task form") << 1 << 6 << 32920 << false << false;
    QTest::newRow("measurement from task") << 15 << 16 << 32920 << true << false;
    QTest::newRow("setting") << 4 << 6 << 32920 << false << false;
    QTest::newRow("event file") << 24 << 6 << 32920 << false << false;
}

void TestEventCommand::whichFilesHaveEvents()
{
    QFETCH(int, kind);
    QFETCH(int, part);
    QFETCH(int, bytes);
    QFETCH(bool, fromTask);
    QFETCH(bool, has);
    ViewStore s;
    // A task needs its own way into the store; the other kinds share addEntry. The content is all
    // zeros in every row, so the answer can depend on kind, part, size and the flag, but not on
    // any event being recorded.
    const FILE_INFO e = kind == 1 ? s.addTask(QByteArray(bytes, '\0'), setFile(2), part)
                                  : s.addEntry(kind, QByteArray(bytes, '\0'), setFile(2), part);
    QCOMPARE(hasMeasureEvents(s.folder(), e, fromTask), has);
}

QTEST_MAIN(TestEventCommand)
#include "tst_eventcommand.moc"
