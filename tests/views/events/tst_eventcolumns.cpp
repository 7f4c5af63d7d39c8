// The tables of both event lists as their forms give them: 450 and 480
// pixels wide, columns of 118, 90, 90 and 90 pixels. At the interface's own
// font (Qt's "Sans Serif" 9 pt where no desktop gives another) a time, a
// limit's name beside its picture and a duration are wider than the room
// their cells leave them: each is drawn whole inside it, narrowed.
#include "tests/support/paintrecorder.h"
#include "tests/views/events/eventsfixture.h"
#include "views/events/eventitemdelegate.h"
#include "views/events/eventlist.h"
#include "views/events/eventlistwithmeasure.h"

#include <QAction>
#include <QApplication>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>
#include <functional>

namespace {

using Opener = std::function<EventListView *(EventStore &)>;

// A statistic record whose limit-100 harmonic row of phase C brings a
// voltage THD row (bit 11, bit 28 of the C100 mask), lasting ten minutes.
FixtureStatistic thdRecord()
{
    FixtureStatistic st;
    st.flags = 1u << 11;
    st.masks[4] = 1u << 5 | 1u << 28;
    st.harmonics[2][5] = 4.5f;
    st.thd[2] = 4.6579f;
    st.time = fixtureTime(0);
    st.duration = eventDuration(0, 10, 0, 0);
    return st;
}

EventListView *storeWide(EventStore &s)
{
    s.addPart(1, 3, statisticRecord(thdRecord()));
    s.window()->findChild<QAction *>("actionEvent")->trigger();
    return s.view<EventList>();
}

EventListView *ofMeasurement(EventStore &s)
{
    const FILE_INFO e = s.addEntry(15, measureEventRecord(eventBlock({fixtureEvent(0)}), QByteArray()),
                                   eventSetFile(2), 6);
    s.store().writeDataPart(FixtureStore::parse(QByteArray(reinterpret_cast<const char *>(&e), sizeof e)), 9,
                            statisticRecord(thdRecord(), true));
    s.window()->openActiveFileEvents(e, false);
    return s.view<EventListWithMeasure>();
}

// The texts drawn (not as bare glyphs) with their centre inside `area`;
// empty when one of them reaches outside [left, end).
QStringList drawnWithin(const PaintRecorder &r, const QRect &area, int left, int end)
{
    QStringList texts;
    for (const PaintRecorder::Text &t : r.texts()) {
        if (t.text.isEmpty() || !area.contains(t.box.center().toPoint()))
            continue;
        if (t.box.left() < left - 0.5 || t.box.right() > end + 0.5)
            return {};
        texts << t.text;
    }
    return texts;
}

int rowOf(const QStandardItemModel *m, const QString &type)
{
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->item(r, EventTypeColumn)->text() == type)
            return r;
    return -1;
}

} // namespace

Q_DECLARE_METATYPE(Opener)

class TestEventColumns : public QObject
{
    Q_OBJECT
private slots:
    void textsWholeInTheirColumns_data();
    void textsWholeInTheirColumns();
};

void TestEventColumns::textsWholeInTheirColumns_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<int>("tableWidth");
    QTest::newRow("event files") << Opener(storeWide) << 450;
    QTest::newRow("one measurement") << Opener(ofMeasurement) << 480;
}

void TestEventColumns::textsWholeInTheirColumns()
{
    QFETCH(Opener, open);
    const QFont font = QApplication::font();
    QApplication::setFont(QFont("Sans Serif", 9));
    const auto restore = qScopeGuard([&] { QApplication::setFont(font); });
    EventStore s;
    EventListView *v = open(s);
    QVERIFY(v);
    QTableView *table = v->table();
    QTEST(table->minimumWidth(), "tableWidth");
    QTEST(table->maximumWidth(), "tableWidth");
    const int widths[4] = {118, 90, 90, 90};
    for (int c = 0; c < 4; ++c)
        QCOMPARE(table->columnWidth(c), widths[c]);

    const int row = rowOf(v->tableModel(), "2;C;VTHD;s100;");
    QVERIFY(row >= 0);
    s.window()->resize(1200, 800);
    s.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.window()));
    QApplication::processEvents();
    PaintRecorder cells(table->viewport()->width(), table->viewport()->height());
    table->viewport()->render(&cells);

    const QRect time = table->visualRect(v->tableModel()->index(row, EventTimeColumn));
    QCOMPARE(drawnWithin(cells, time, time.left(), time.left() + time.width()),
             QStringList{fixtureTime(0).toString("yy-MM-dd hh:mm:ss.zzz")});
    // The name stands from 30 pixels in up to the picture against the right edge.
    const QRect type = table->visualRect(v->tableModel()->index(row, EventTypeColumn));
    const EventItemDelegate delegate;
    const int picture = type.left() + type.width() - 1 - delegate.picture(EventItemDelegate::Swell100).width();
    QCOMPARE(drawnWithin(cells, type, type.left() + 30, picture), QStringList{"VTHD"});
    const QRect duration = table->visualRect(v->tableModel()->index(row, EventDurationColumn));
    QCOMPARE(drawnWithin(cells, duration, duration.left() + 8, duration.left() + duration.width()),
             QStringList{"00:10:00.000"});
}

QTEST_MAIN(TestEventColumns)
#include "tst_eventcolumns.moc"
