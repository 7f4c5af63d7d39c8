// The events of one measurement inside a real main window: the five event
// parts of a measurement file (6 to 10) or of a task file (16 to 20), the
// rows and their index texts, the time stamps of the measurement records,
// the plots drawn from the records read, and the waveform files their paths
// name, validated as store paths.
#include "framework/settings.h"
#include "tests/views/events/eventsfixture.h"
#include "views/common/wavedisplayoptionsdialog.h"
#include "views/events/eventlistwithmeasure.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

namespace {
// The suffix carries its semicolon, as in ";1", so it matches the whole second field of an index
// text. "0;1" counts for ";1". Each bool adds 0 or 1 to the sum.
int bySubFile(const QStringList &index, const QString &suffix)
{
    int n = 0;
    for (const QString &i : index)
        n += i.endsWith(suffix);
    return n;
}
// The time of fixture record `record`, moved back by `seconds`.
QString t(int record, int seconds = 0)
{
    // The shift exists because a measurement row shows the start of its period while the record is
    // stamped later: t(1200, 600) is the stamp of fixture time 1200 less ten minutes.
    return fixtureTime(record).addSecs(-seconds).toString("yy-MM-dd hh:mm:ss.zzz");
}
// Builds one event record: event k takes the time of fixture record first + k and a single type
// bit of the same number, so events(3, 0) sets bits 0, 1 and 2. With n = 0 it is still a whole
// record, only without events.
QByteArray events(int n, int first, const QByteArray &eventPath = QByteArray())
{
    QVector<FixtureEvent> list;
    // The modulus keeps the shift between 0 and 30, whatever the numbers passed in.
    for (int k = 0; k < n; ++k)
        list << fixtureEvent(first + k, 1u << ((first + k) % 31));
    // The 30 is the length of the trend in the block; the tests later look for 30 points in each
    // rms curve they measure.
    return measureEventRecord(eventBlock(list, 30), eventPath);
}

// The five parts of a measurement written at `base` (6 for a measurement
// file, 16 for a task file) into an entry of `kind`.
struct MeasureParts
{
    // Raw bytes of each part, ready to be written. A part left empty gives no rows, which the
    // tests use to look at one kind of record alone.
    QByteArray events, statistics, shortFlicker, longFlicker, frequency;
};
// A set that gives eight rows: three events, two statistic rows, one row for each flicker part and
// one frequency row. Only the first event record carries the given path.
MeasureParts sampleParts(const QByteArray &eventPath = QByteArray())
{
    MeasureParts p;
    // The second record holds no events. It adds no row but still counts as a record, so the view
    // keeps two event records while its event rows all read "0;1".
    p.events = events(3, 0, eventPath) + events(0, 3);
    FixtureStatistic st;
    // Two bits in one record make two rows, both with the index text "0;2": 2.0 for phase A and
    // -1.0 for phase B.
    st.flags = 1u << 0 | 1u << 2;
    st.deviation[0] = 2.0f;
    st.deviation[1] = -1.0f;
    st.time = fixtureTime(20);
    p.statistics = statisticRecord(st, true);
    p.shortFlicker = flickerRecord(1.5f, 0, 0, 1, fixtureTime(1200), true);
    p.longFlicker = flickerRecord(0, 2.5f, 0, 1u << 4, fixtureTime(7200), true);
    p.frequency = frequencyRecord(-0.1f, 2, fixtureTime(30), true);
    return p;
}
// Creates the entry with its event part, then adds the other four around the same base. The part
// numbers do not follow the index texts: statistics lie at base + 3 but show as ";2", while short
// flicker at base + 1 shows as ";4", long flicker at base + 2 as ";5" and frequency at base + 4 as
// ";6".
FILE_INFO addMeasurement(ViewStore &s, const MeasureParts &p, const QByteArray &set, bool task = false)
{
    const FILE_INFO e = task ? s.addTask(p.events, set, 16) : s.addEntry(15, p.events, set, 6);
    // The entry is handed over as its raw bytes, so FILE_INFO must keep the byte layout that the
    // fixture parser expects.
    FixtureEntry f = FixtureStore::parse(QByteArray(reinterpret_cast<const char *>(&e), sizeof e));
    const int base = task ? 16 : 6;
    s.store().writeDataPart(f, base + 3, p.statistics);
    s.store().writeDataPart(f, base + 1, p.shortFlicker);
    s.store().writeDataPart(f, base + 2, p.longFlicker);
    s.store().writeDataPart(f, base + 4, p.frequency);
    return e;
}
// Goes through the main window, as a user's command would, so the tests cover the window's choice
// of view as well as the view itself. The flag must agree with how the entry was added, since it
// selects parts 6 to 10 or 16 to 20.
EventListWithMeasure *openEvents(ViewStore &s, const FILE_INFO &e, bool fromTask = false)
{
    s.window()->openActiveFileEvents(e, fromTask);
    return s.view<EventListWithMeasure>();
}
} // namespace

// Qt Test runs the private slots one by one; a slot whose name ends in _data fills the rows for
// the slot of the same name, which then runs once per row. Each test builds its own store on the
// stack, so no files or windows are carried from one test to the next.
class TestEventListWithMeasure : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void partsOfAMeasurementAndOfATask_data();
    void partsOfAMeasurementAndOfATask();
    void recordsWithoutEventsAndUnknownTypes();
    void partsReadTheirFirstPage();
    void frequencyPeriod_data();
    void frequencyPeriod();
    void sameRowsForEveryFamily_data();
    void sameRowsForEveryFamily();
    void noFamilyOrNoParts_data();
    void noFamilyOrNoParts();
    void plotsOfARecord();
    void waveformPathForms_data();
    void waveformPathForms();
    void hostileEventPathIsNeverOpened_data();
    void hostileEventPathIsNeverOpened();
    void waveformPagesOfTenRecords();
    void lastPageRightAfterOpening();
    void codeNineCurves();
};

void TestEventListWithMeasure::formAsBuilt()
{
    ViewStore s;
    const FILE_INFO e = addMeasurement(s, sampleParts(), setFile(2));
    EventListWithMeasure *v = openEvents(s, e);
    QVERIFY(v);
    QCOMPARE(v->objectName(), QString("EventListWithMeasure"));
    // Equal minimum and maximum fix the width: the table must not grow with the window.
    QCOMPARE(v->table()->minimumWidth(), 480);
    QCOMPARE(v->table()->maximumWidth(), 480);
    auto *tabs = s.window()->findChild<QTabWidget *>("tabWidget");
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("查看事件"));
    QCOMPARE(v->tableModel()->headerData(2, Qt::Horizontal).toString(), QString("程度"));
    QVERIFY(v->windowTitle().contains("2018-09-13 10:20:30"));
    QVERIFY(!v->isFromTask());
}

void TestEventListWithMeasure::partsOfAMeasurementAndOfATask_data()
{
    QTest::addColumn<bool>("task");
    QTest::newRow("measurement, parts 6 to 10") << false;
    QTest::newRow("task, parts 16 to 20") << true;
}

void TestEventListWithMeasure::partsOfAMeasurementAndOfATask()
{
    QFETCH(bool, task);
    ViewStore s;
    const FILE_INFO e = addMeasurement(s, sampleParts(), eventSetFile(2, 1.0f, 0), task);
    // The other file's parts hold other records: never read.
    FixtureEntry f = FixtureStore::parse(QByteArray(reinterpret_cast<const char *>(&e), sizeof e));
    // The loop fills the opposite range, 16 to 20 for a measurement and 6 to 10 for a task. The
    // decoys are valid frequency records with another value and time, so a view that mixed up the
    // two bases would show extra or different rows below.
    for (int part = task ? 6 : 16; part <= (task ? 10 : 20); ++part)
        s.store().writeDataPart(f, part, frequencyRecord(9, 3, fixtureTime(99), true).repeated(2000));
    EventListWithMeasure *v = openEvents(s, e, task);
    QCOMPARE(v->isFromTask(), task);
    QCOMPARE(v->parts().events.part, task ? 16u : 6u);
    // An index text is the record number within its part, then the kind of part. No "1;1" appears,
    // because the second event record is empty.
    QCOMPARE(indexTexts(v), QStringList({"0;1", "0;1", "0;1", "0;2", "0;2", "0;4", "0;5", "0;6"}));
    QCOMPARE(column(v->tableModel(), 1),
             QStringList({"0;A;DIP", "0;B;DIP", "0;C;DIP", "2;A;VDEV;s95;", "2;B;VDEV;d95;", "2;A;FLK;s100;",
                          "2;B;FLK;s95;", "2;A;FRQ;d95;"}));
    // The measurement records keep their stamps in their last 8 bytes.
    QCOMPARE(column(v->tableModel(), 0),
             QStringList({t(0), t(1), t(2), t(20), t(20), t(1200, 600), t(7200, 7200), t(30, 1)}));
    // The first three rows are events, which this check leaves out; the rest show their value with
    // four decimals.
    QCOMPARE(column(v->tableModel(), 2).mid(3),
             QStringList({"2.0000", "-1.0000", "1.5000", "2.5000", "-0.1000"}));
    QCOMPARE(v->eventRecords().size(), 2);
    QVERIFY(v->table()->isColumnHidden(4));
}

// Record numbers must count records without events too, because a row finds its block through that
// number.
void TestEventListWithMeasure::recordsWithoutEventsAndUnknownTypes()
{
    ViewStore s;
    QVector<FixtureEvent> mixed = {fixtureEvent(5, 0), fixtureEvent(6, 1u << 8), fixtureEvent(7, 3)};
    MeasureParts p;
    // Three records: none, two and three events. Of the last three, only the one with the single
    // bit 8 gives a row; a type word of 0 has no bit set and 3 has two. The rows therefore start
    // at "1;1", not "0;1".
    p.events = events(0, 0) + events(2, 3) + measureEventRecord(eventBlock(mixed), QByteArray());
    const FILE_INFO e = addMeasurement(s, p, setFile(2));
    EventListWithMeasure *v = openEvents(s, e);
    QCOMPARE(indexTexts(v), QStringList({"1;1", "1;1", "2;1"}));
    QCOMPARE(column(v->tableModel(), 1), QStringList({"0;A;INT", "0;B;INT", "0;C;SWL"}));
    QCOMPARE(v->eventRecords().size(), 3);
    // A row of the second record draws the second record's block.
    v->table()->verticalHeader()->sectionDoubleClicked(1);
    // Row 1 has the index text "1;1", so it belongs to record 1, whose first event has fixture
    // time 3. Looking records up by row or by a count of non-empty ones would draw another block.
    QCOMPARE(v->rmsCurve(ChannelUa)->sample(0).x(), double(fixtureTime(3).toMSecsSinceEpoch()));
    QCOMPARE(v->rmsCurve(ChannelUa)->dataSize(), size_t(30));
}

// A part is read up to 600 records when the view opens, and only whole records count.
void TestEventListWithMeasure::partsReadTheirFirstPage()
{
    ViewStore s;
    MeasureParts p;
    FixtureStatistic st;
    st.flags = 1u << 15;
    st.time = fixtureTime(0);
    // One record more than a page, each with a single event, so 601 stored records must give
    // exactly 600 rows. The statistics below do the same with one flag each.
    p.events = events(1, 0).repeated(601);
    p.statistics = statisticRecord(st, true).repeated(601);
    p.shortFlicker = flickerRecord(1, 1, 1, 1, fixtureTime(0), true) + QByteArray(20, '\0');
    // Cut short on purpose, so that this part holds a beginning but no complete record.
    p.frequency = frequencyRecord(1, 1, fixtureTime(0), true).left(27);
    const FILE_INFO e = addMeasurement(s, p, setFile(2));
    EventListWithMeasure *v = openEvents(s, e);
    const QStringList index = indexTexts(v);
    QCOMPARE(v->eventRecords().size(), 600);
    QCOMPARE(bySubFile(index, ";1"), 600);
    QCOMPARE(bySubFile(index, ";2"), 600);
    QCOMPARE(bySubFile(index, ";4"), 1); // the 20 spare bytes give no row
    QCOMPARE(bySubFile(index, ";6"), 0); // no whole record
    // Long flicker is empty and frequency has no whole record, so the one short flicker row ends
    // the list.
    QCOMPARE(index.last(), QString("0;4"));
}

void TestEventListWithMeasure::frequencyPeriod_data()
{
    QTest::addColumn<QByteArray>("set"); // empty: no ".SET"
    QTest::addColumn<QString>("duration");
    QTest::addColumn<int>("shift");
    // The third argument is the stored period code, and the last column is the number of seconds
    // by which the row's time precedes the stamp. Code 1 gives three seconds in both the duration
    // text and the shift; code 5 gives neither.
    QTest::newRow("1: 3 s") << eventSetFile(2, 1.0f, 1) << "2;00:00:03.000" << 3;
    QTest::newRow("5: none") << eventSetFile(2, 1.0f, 5) << "2" << 0;
    // Zero blocks without a ".SET", as in one of zeros: period 0, one second.
    QTest::newRow("no .SET: 1 s") << QByteArray() << "2;00:00:01.000" << 1;
    QTest::newRow(".SET of zeros: 1 s") << QByteArray(848, '\0') << "2;00:00:01.000" << 1;
}

// With only the frequency part filled, the table has a single row, so whole columns can be
// compared. Duration and time must change together: the time shown is the stamp less the period.
void TestEventListWithMeasure::frequencyPeriod()
{
    QFETCH(QByteArray, set);
    QFETCH(QString, duration);
    QFETCH(int, shift);
    ViewStore s;
    MeasureParts p;
    p.frequency = frequencyRecord(0.2f, 1, fixtureTime(40), true);
    const FILE_INFO e = addMeasurement(s, p, set);
    EventListWithMeasure *v = openEvents(s, e);
    QCOMPARE(column(v->tableModel(), 1), QStringList({"2;A;FRQ;s100;"}));
    QCOMPARE(column(v->tableModel(), 2), QStringList({"0.2000"}));
    QCOMPARE(column(v->tableModel(), 3), QStringList({duration}));
    QCOMPARE(column(v->tableModel(), 0), QStringList({t(40, shift)}));
}

void TestEventListWithMeasure::sameRowsForEveryFamily_data()
{
    QTest::addColumn<int>("code"); // -1: no ".SET"
    QTest::addColumn<QString>("frequencyDuration");
    QTest::addColumn<QString>("frequencyTime");
    for (int code : {2, 0, 8, 7, 9})
        QTest::newRow(qPrintable(QString::number(code))) << code << "2;00:00:01.000" << t(30, 1);
    // Zero blocks: frequency period 0, one second.
    QTest::newRow("no .SET") << -1 << "2;00:00:01.000" << t(30, 1);
}

// The rows of every family, and of a file without settings; the event drawn
// when built shows its waveform in its family's layout, none without settings.
void TestEventListWithMeasure::sameRowsForEveryFamily()
{
    QFETCH(int, code);
    QFETCH(QString, frequencyDuration);
    QFETCH(QString, frequencyTime);
    EventStore s;
    const QByteArray path = "MYDB/DATA/00000024/00000003.001";
    // The event path names part 001 of file 3, while the waveform is read from part 002 of that
    // file. Without settings the records still need some layout to be written in, so that of code
    // 2 is used; the view must then draw none of them.
    s.writePart(3, 2, eventWaveformRecords(code < 0 ? 2 : code, 2));
    const FILE_INFO e = addMeasurement(s, sampleParts(path), code < 0 ? QByteArray() : setFile(code));
    EventListWithMeasure *v = openEvents(s, e);
    QCOMPARE(column(v->tableModel(), 1),
             QStringList({"0;A;DIP", "0;B;DIP", "0;C;DIP", "2;A;VDEV;s95;", "2;B;VDEV;d95;", "2;A;FLK;s100;",
                          "2;B;FLK;s95;", "2;A;FRQ;d95;"}));
    QCOMPARE(column(v->tableModel(), 3).last(), frequencyDuration);
    QCOMPARE(column(v->tableModel(), 0).last(), frequencyTime);
    QVERIFY(v->plotArea()->isVisibleTo(v));
    QCOMPARE(v->rmsCurve(ChannelUa)->dataSize(), size_t(30));
    // Two records of 1024 samples each make 2048 points; without settings the curve stays empty
    // although the file is there.
    QCOMPARE(v->waveCurve(ChannelUa)->dataSize(), size_t(code < 0 ? 0 : 2 * 1024));
}

void TestEventListWithMeasure::noFamilyOrNoParts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("parts");
    QTest::newRow("wiring code 10") << 10 << true;
    QTest::newRow("no parts") << 2 << false;
}

// An unsupported wiring code hides even complete parts, and an entry without them ends in the same
// state: no rows, no records and no plots. Going to the first page still succeeds there, while
// going to the last page reports false.
void TestEventListWithMeasure::noFamilyOrNoParts()
{
    QFETCH(int, code);
    QFETCH(bool, parts);
    ViewStore s;
    const QByteArray set = setFile(code);
    const FILE_INFO e =
        parts ? addMeasurement(s, sampleParts(), set) : s.addEntry(15, QByteArray(800, '\0'), set);
    EventListWithMeasure *v = openEvents(s, e);
    QCOMPARE(v->tableModel()->rowCount(), 0);
    QVERIFY(v->table()->isColumnHidden(4)); // unlike an empty event list
    QVERIFY(v->eventRecords().isEmpty());
    QVERIFY(!v->plotArea()->isVisibleTo(v));
    QVERIFY(!v->lastPage());
    QVERIFY(v->firstPage());
}

// The 100.0f passed to the settings must change neither the axis title nor the trend values, which
// are compared with the fixture's raw ones.
void TestEventListWithMeasure::plotsOfARecord()
{
    ViewStore s;
    const FILE_INFO e = addMeasurement(s, sampleParts(), setFile(2, 100.0f));
    EventListWithMeasure *v = openEvents(s, e);
    QVERIFY(v->plotArea()->isVisibleTo(v));
    // The voltage axis is always in volts; the trend as stored.
    QCOMPARE(v->plot(EventListView::PlotURms)->axisTitle(QwtPlot::yLeft).text(), QString("V rms(V)"));
    QCOMPARE(v->rmsCurve(ChannelUb)->dataSize(), size_t(30));
    QCOMPARE(v->rmsCurve(ChannelUb)->sample(29).y(), double(trendValue(1, 29)));
    // Trend points lie one second apart, so the last of 30 is 29000 ms after the first. Qwt takes
    // the x values as doubles, here milliseconds since the epoch.
    QCOMPARE(v->rmsCurve(ChannelUb)->sample(29).x(), double(fixtureTime(0).toMSecsSinceEpoch()) + 29000);
    // Row 4 is the second statistic row, which has no block to draw. The plot area is hidden, but
    // the curves are not cleared and the current row stays at the event drawn last.
    v->table()->verticalHeader()->sectionDoubleClicked(4); // a statistic row
    QVERIFY(!v->plotArea()->isVisibleTo(v));
    QCOMPARE(v->rmsCurve(ChannelUb)->dataSize(), size_t(30)); // as it was
    QCOMPARE(v->currentRow(), 0);
}

void TestEventListWithMeasure::waveformPathForms_data()
{
    QTest::addColumn<QByteArray>("eventPath");
    QTest::newRow("slashes") << QByteArray("MYDB/DATA/00000024/00000003.001");
    QTest::newRow("backslashes, leading") << QByteArray("\\MYDB\\DATA\\00000024\\00000003.001");
    // The part number in the path does not matter: it is replaced by that of the waveform part, so
    // 005 leads to 002 just as 001 does.
    QTest::newRow("another part named") << QByteArray("MYDB/DATA/00000024/00000003.005");
    QTest::newRow("60 bytes, no NUL")
        << QByteArray("MYDB/DATA/00000024/00000003.001").leftJustified(60, '\0');
}

void TestEventListWithMeasure::waveformPathForms()
{
    QFETCH(QByteArray, eventPath);
    EventStore s;
    s.writePart(3, 2, eventWaveformRecords(2, 4));
    const FILE_INFO e = addMeasurement(s, sampleParts(eventPath), setFile(2));
    EventListWithMeasure *v = openEvents(s, e);
    // Both sides are cleaned first, so that doubled separators do not make equal paths differ.
    QCOMPARE(QDir::cleanPath(v->waveformPartPath(v->eventRecords().first())),
             QDir::cleanPath(s.store().path("MYDB/DATA/00000024/00000003.002")));
    QCOMPARE(v->waveformRecordCount(), 4);
    QCOMPARE(v->waveCurve(ChannelUa)->dataSize(), size_t(4 * 1024));
    // Point 1024 + 2 is sample 2 of the second record, which shows that records are joined in
    // order. In this layout Ic is the stored channel 6.
    QCOMPARE(v->waveCurve(ChannelIc)->sample(1024 + 2).y(), double(waveSample(1, 6, 2)));
    // Both records' rows name the same file: the same waveform.
    QCOMPARE(v->waveCurve(ChannelUa)->sample(0).x(), double(fixtureTime(0).toMSecsSinceEpoch()));
}

void TestEventListWithMeasure::hostileEventPathIsNeverOpened_data()
{
    QTest::addColumn<QByteArray>("eventPath");
    QTest::newRow("up and out") << QByteArray("MYDB/../../@VICTIM@.001");
    QTest::newRow("absolute") << QByteArray("@ABS@.001");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a store path") << QByteArray("MYDB/DATA/00000024/x.y.001");
}

// A path that is not a valid store path gives an empty waveform path. The event itself must stay
// usable: its trend is drawn and only the waveform is left out.
void TestEventListWithMeasure::hostileEventPathIsNeverOpened()
{
    QFETCH(QByteArray, eventPath);
    EventStore s;
    QTemporaryDir outside;
    const QString victim = outside.path() + "/victim";
    // The file holds real records under the suffix the view looks for. Had it been read, the
    // record count would be 3, so a count of 0 shows that it was not opened.
    writeFixtureFile(victim + ".002", eventWaveformRecords(2, 3));
    // The temporary folder is known only at run time, so the data rows carry placeholders that are
    // filled in here; rows without one pass unchanged.
    eventPath.replace("@ABS@", victim.toLatin1());
    eventPath.replace("MYDB/../../@VICTIM@",
                      "MYDB/../" + QDir(s.folder()).relativeFilePath(victim).toLatin1());
    writeFixtureFile(s.folder() + ".002", eventWaveformRecords(2, 3)); // root + ".002"
    const FILE_INFO e = addMeasurement(s, sampleParts(eventPath), setFile(2));
    EventListWithMeasure *v = openEvents(s, e);
    QVERIFY(v->waveformPartPath(v->eventRecords().first()).isEmpty());
    QVERIFY(v->plotArea()->isVisibleTo(v));
    QCOMPARE(v->rmsCurve(ChannelUa)->dataSize(), size_t(30)); // the trend still
    QCOMPARE(v->waveformRecordCount(), 0);
    QCOMPARE(v->waveCurve(ChannelUa)->dataSize(), size_t(0));
}

// "Last page" reaches the last waveform page before any page turn.
void TestEventListWithMeasure::lastPageRightAfterOpening()
{
    EventStore s;
    // With ten records to a page, 21 records fill pages 0 and 1 and leave one for page 2, the
    // last.
    s.writePart(3, 2, eventWaveformRecords(2, 21));
    const FILE_INFO e = addMeasurement(s, sampleParts("MYDB/DATA/00000024/00000003.001"), setFile(2));
    EventListWithMeasure *v = openEvents(s, e);
    QVERIFY(v->lastPage());
    QCOMPARE(v->currentPage(), 2);
    QCOMPARE(v->waveformRecordCount(), 1);
}

// Covers the edge where the records exactly fill a page. A full page allows one more step down,
// since only reading the next page shows that it is empty.
void TestEventListWithMeasure::waveformPagesOfTenRecords()
{
    EventStore s;
    s.writePart(3, 2, eventWaveformRecords(2, 10));
    const FILE_INFO e = addMeasurement(s, sampleParts("MYDB/DATA/00000024/00000003.001"), setFile(2));
    EventListWithMeasure *v = openEvents(s, e);
    QCOMPARE(v->waveformRecordCount(), 10);
    // Page 1 holds no record: it is taken, and page 0's drawing stays.
    v->pageDown();
    QCOMPARE(v->currentPage(), 1);
    QCOMPARE(v->waveformRecordCount(), 0);
    QCOMPARE(v->waveCurve(ChannelUa)->dataSize(), size_t(10240));
    QVERIFY(!v->lastPage());
    // The file grows while page 1 is empty. The steps after this show that an empty page blocks
    // going further down, and that going up and down again reads the file afresh: page 1 then
    // holds 10 records instead of 0.
    s.writePart(3, 2, eventWaveformRecords(2, 21));
    v->pageDown(); // after a page of no record: nothing
    QCOMPARE(v->currentPage(), 1);
    v->pageUp();
    v->pageDown();
    QCOMPARE(v->waveformRecordCount(), 10);
    v->pageDown();
    QCOMPARE(v->currentPage(), 2);
    QCOMPARE(v->waveformRecordCount(), 1);
    QVERIFY(v->firstPage());
    QCOMPARE(v->currentPage(), 0);
    QCOMPARE(v->waveCurve(ChannelUa)->sample(0).y(), double(waveSample(0, 0, 0)));
    QVERIFY(v->lastPage());
    QCOMPARE(v->currentPage(), 2);
}

void TestEventListWithMeasure::codeNineCurves()
{
    EventStore s;
    s.writePart(3, 2, eventWaveformRecords(9, 1));
    const FILE_INFO e = addMeasurement(s, sampleParts("MYDB/DATA/00000024/00000003.001"), setFile(9));
    EventListWithMeasure *v = openEvents(s, e);
    // Every curve is switched on first, so that a missing one below is due to the wiring and not
    // to a display option.
    for (QCheckBox *b : v->optionsDialog()->findChildren<QCheckBox *>())
        b->setChecked(true);
    v->optionsDialog()->show();
    v->optionsDialog()->close();
    // The six channels of this layout each get the 1024 samples of the one record. Uc is not among
    // them and must stay empty, although its trend is still drawn.
    for (WaveChannel c : {ChannelUa, ChannelUb, ChannelUn, ChannelIa, ChannelIb, ChannelIn})
        QVERIFY(v->waveCurve(c)->dataSize() == 1024 && v->waveCurve(c)->isVisible());
    QCOMPARE(v->waveCurve(ChannelUc)->dataSize(), size_t(0));
    QCOMPARE(v->waveCurve(ChannelUn)->pen().color().rgb(), QColor(Qt::white).rgb());
    // Channels are stored in the order of the list above, so In is the sixth, index 5. A fixed
    // eight-channel order would take the wrong samples here.
    QCOMPARE(v->waveCurve(ChannelIn)->sample(3).y(), double(waveSample(0, 5, 3)));
    // The box is found by its object name, so renaming it in the dialog breaks this step.
    v->optionsDialog()->findChild<QCheckBox *>("checkBoxIb")->setChecked(false);
    v->optionsDialog()->show();
    v->optionsDialog()->close();
    QVERIFY(!v->waveCurve(ChannelIb)->isVisible());
    // The trend of all eight channels whatever the wiring.
    QCOMPARE(v->rmsCurve(ChannelUc)->dataSize(), size_t(30));
}

// Supplies main() with the application object that widgets need. The include after it is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestEventListWithMeasure)
#include "tst_eventlistwithmeasure.moc"
