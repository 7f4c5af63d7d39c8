// Events and limit records whose time stamp makes no date and time, in the
// list of an event file and in the events of a measurement: such a record's
// rows are those it gives with a valid time, with an empty time text, a
// double click on them draws what it draws on any row of the part, and the
// file's note says how many of the records read have no valid time. A block
// whose first event has no valid time draws no trend or waveform.
#include "tests/views/events/eventsfixture.h"
#include "views/events/eventlist.h"
#include "views/events/eventlistwithmeasure.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>
#include <qwt_plot_curve.h>

namespace {

// Three records of a part: record 1 is the untimed one, with values and
// flags that would give rows of their own.
struct PartCase
{
    QByteArray records;
    int recordSize;
    int stampAt; // of a record (of an event: inside the block)
};

PartCase partCase(int subFile, bool measure)
{
    switch (subFile) {
    case SubFileEvents: {
        QVector<FixtureEvent> events;
        for (int k = 0; k < 3; ++k)
            events << fixtureEvent(k, 1u << k);
        const QByteArray block = eventBlock(events);
        // Event k at 8 + 28 k of the block.
        return {measure ? measureEventRecord(block, QByteArray()) : block, 28, 8};
    }
    case SubFileStatistics: {
        QByteArray all;
        for (int i = 0; i < 3; ++i) {
            FixtureStatistic s;
            s.flags = 1u << 0 | 1u << 15;
            s.deviation[0] = 1.0f + i;
            s.unbalance = 3.0f;
            s.time = fixtureTime(i);
            all += statisticRecord(s, measure);
        }
        return {all, measure ? 800 : 792, 776};
    }
    case SubFileShortFlicker:
    case SubFileLongFlicker: {
        QByteArray all;
        for (int i = 0; i < 3; ++i)
            all += flickerRecord(1.5f + i, 0, 0, 1, fixtureTime(7200 + i), measure);
        return {all, measure ? 32 : 24, 16};
    }
    default: {
        QByteArray all;
        for (int i = 0; i < 3; ++i)
            all += frequencyRecord(0.25f + i, 1, fixtureTime(i), measure);
        return {all, measure ? 28 : 20, 12};
    }
    }
}

// The data part of a measurement that holds the records of `subFile`.
int measurePart(int subFile)
{
    switch (subFile) {
    case SubFileEvents:
        return int(kMeasureEventParts.events.part);
    case SubFileStatistics:
        return int(kMeasureEventParts.statistics.part);
    case SubFileShortFlicker:
        return int(kMeasureEventParts.shortFlicker.part);
    case SubFileLongFlicker:
        return int(kMeasureEventParts.longFlicker.part);
    default:
        return int(kMeasureEventParts.frequency.part);
    }
}

// The part with record 1 under a stamp of no date.
QByteArray partBytes(const PartCase &c, int subFile)
{
    QByteArray bytes = c.records;
    bytes.replace(c.stampAt + c.recordSize, 8, untimedStamp(subFile));
    return bytes;
}

// What the list shows: the four visible cells of each row.
QStringList rowTexts(const QStandardItemModel *m)
{
    QStringList rows;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << m->data(m->index(r, c)).toString();
        rows << cells.join('|');
    }
    return rows;
}

struct Shown
{
    QStringList rows;
    QString note;
    EventListView *view = nullptr;
};

// The list of the part of `subFile` (an event file's, or a measurement's
// with `measure`) in `s`.
Shown openPart(EventStore &s, int subFile, bool measure, const QByteArray &bytes)
{
    Shown shown;
    if (measure) {
        FixtureEntry e = s.store().addEntry(15, "2018-09-13 10:20:30");
        s.store().writeDataPart(e, 0, QByteArray(800, '\0'));
        s.store().writeDataPart(e, measurePart(subFile), bytes);
        s.store().writeSibling(e, "SET", eventSetFile(2));
        s.window()->openActiveFileEvents(toFileInfo(e), false);
        shown.view = s.view<EventListWithMeasure>();
    } else {
        s.window()->openingFile(s.addPart(1, int(eventPartOf(subFile)), bytes));
        shown.view = s.view<EventList>();
    }
    if (!shown.view)
        return shown;
    shown.rows = rowTexts(shown.view->tableModel());
    shown.note = s.window()->findChild<QLabel *>("fileNote")->text();
    return shown;
}

} // namespace

class TestUntimedEvents : public QObject
{
    Q_OBJECT
private slots:
    void untimedRecordKeepsItsRows_data();
    void untimedRecordKeepsItsRows();
    void blockWithUntimedFirstEventDrawsNothing_data();
    void blockWithUntimedFirstEventDrawsNothing();
};

void TestUntimedEvents::untimedRecordKeepsItsRows_data()
{
    QTest::addColumn<int>("subFile");
    QTest::addColumn<bool>("measure");
    QTest::addColumn<int>("part"); // as the note names it
    const struct
    {
        const char *name;
        int subFile;
    } kinds[] = {{"event", SubFileEvents},
                 {"statistic record", SubFileStatistics},
                 {"short-term flicker", SubFileShortFlicker},
                 {"long-term flicker", SubFileLongFlicker},
                 {"frequency", SubFileFrequency}};
    for (const auto &k : kinds) {
        QTest::addRow("event file's %s", k.name) << k.subFile << false << int(eventPartOf(k.subFile));
        QTest::addRow("measurement's %s", k.name) << k.subFile << true << measurePart(k.subFile);
    }
}

// Record 1 of three (event 1 of a block) has values and flags under a stamp
// of no date: its rows are those of the timed part, their time text empty
// (the rows of record 1 are those of the timed part's second time); a
// double click on them draws what it draws there; the note counts it.
void TestUntimedEvents::untimedRecordKeepsItsRows()
{
    QFETCH(int, subFile);
    QFETCH(bool, measure);
    QFETCH(int, part);
    const PartCase c = partCase(subFile, measure);
    EventStore timed;
    const Shown expected = openPart(timed, subFile, measure, c.records);
    QVERIFY(expected.view);
    QCOMPARE(expected.note, QString());
    QStringList times; // of the timed part's rows, in order, each once
    for (const QString &row : expected.rows)
        if (!times.contains(row.section('|', 0, 0)))
            times << row.section('|', 0, 0);
    QCOMPARE(times.size(), 3);

    EventStore s;
    const Shown shown = openPart(s, subFile, measure, partBytes(c, subFile));
    QVERIFY(shown.view);
    QCOMPARE(shown.rows.size(), expected.rows.size());
    QVector<int> untimed;
    for (int r = 0; r < expected.rows.size(); ++r) {
        const bool recordOne = expected.rows[r].section('|', 0, 0) == times[1];
        QCOMPARE(shown.rows[r], recordOne ? expected.rows[r].section('|', 1).prepend('|') : expected.rows[r]);
        if (recordOne)
            untimed << r;
    }
    QVERIFY(!untimed.isEmpty());

    // Its rows draw what the timed part's draw: the plot area hidden (a row
    // without plots), or the same plots.
    for (int r : untimed) {
        expected.view->table()->verticalHeader()->sectionDoubleClicked(r);
        shown.view->table()->verticalHeader()->sectionDoubleClicked(r);
        const bool plots = expected.view->plotArea()->isVisibleTo(expected.view);
        QCOMPARE(shown.view->plotArea()->isVisibleTo(shown.view), plots);
        for (int ch = 0; ch < WaveChannelCount && plots; ++ch) {
            QCOMPARE(shown.view->rmsCurve(WaveChannel(ch))->dataSize(),
                     expected.view->rmsCurve(WaveChannel(ch))->dataSize());
            QCOMPARE(shown.view->waveCurve(WaveChannel(ch))->dataSize(),
                     expected.view->waveCurve(WaveChannel(ch))->dataSize());
        }
    }
    QCOMPARE(shown.note, QString("文件\"fixture\"不完整: 数据部分 .%1 读取的 3 条记录中有 1 条没有有效时间。")
                             .arg(part, 3, 10, QChar('0')));
}

void TestUntimedEvents::blockWithUntimedFirstEventDrawsNothing_data()
{
    QTest::addColumn<bool>("measure");
    QTest::addColumn<bool>("untimed");
    QTest::newRow("event file's, timed") << false << false;
    QTest::newRow("event file's, untimed") << false << true;
    QTest::newRow("measurement's, timed") << true << false;
    QTest::newRow("measurement's, untimed") << true << true;
}

// A block's trend and waveform start at its first event's time: a block
// whose first event has none draws nothing for any of its events, rather
// than times the file does not hold.
void TestUntimedEvents::blockWithUntimedFirstEventDrawsNothing()
{
    QFETCH(bool, measure);
    QFETCH(bool, untimed);
    const PartCase c = partCase(SubFileEvents, measure);
    QByteArray bytes = c.records;
    if (untimed)
        bytes.replace(c.stampAt, 8, untimedStamp(SubFileEvents)); // event 0
    EventStore s;
    const Shown shown = openPart(s, SubFileEvents, measure, bytes);
    QVERIFY(shown.view);
    int timed = -1; // a row of a timed event of the block
    for (int r = 0; r < shown.rows.size() && timed < 0; ++r)
        if (!shown.rows[r].startsWith('|'))
            timed = r;
    QVERIFY2(timed >= 0, qPrintable(shown.rows.join('\n')));
    shown.view->table()->verticalHeader()->sectionDoubleClicked(timed);
    size_t points = 0;
    for (int ch = 0; ch < WaveChannelCount; ++ch)
        points += shown.view->rmsCurve(WaveChannel(ch))->dataSize() +
                  shown.view->waveCurve(WaveChannel(ch))->dataSize();
    if (untimed)
        QCOMPARE(points, size_t(0));
    else
        QVERIFY(points > 0);
}

QTEST_MAIN(TestUntimedEvents)
#include "tst_untimedevents.moc"
