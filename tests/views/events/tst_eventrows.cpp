// The records of event files and of a measurement's event parts read from
// bytes laid out at explicit offsets, and the rows built from them: every
// event type and form, every limit bit, harmonic orders, marks, intervals.
#include "tests/views/events/eventsfixture.h"
#include "views/events/eventrecords.h"
#include "views/events/eventrows.h"

#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QtTest>
#include <cstring>
#include <limits>

namespace {
// Copies the bytes into a record with memcpy, so the array needs no particular alignment; R has to
// be trivially copyable. The assertion ties the size of the struct to the size the fixture lays
// out, and in a build without assertions a shorter array would be read past its end.
template <class R> R asRecord(const QByteArray &bytes)
{
    R r;
    Q_ASSERT(bytes.size() == int(sizeof r));
    std::memcpy(&r, bytes.constData(), sizeof r);
    return r;
}

// The format has to match the row's time text digit for digit, with a two-digit year and
// milliseconds, since tests compare the two as strings.
QString timeText(const QDateTime &t)
{
    return t.toString("yy-MM-dd hh:mm:ss.zzz");
}

// The index is the bit number in the event type word: bit 7 is "B;SWL", bit 26 is ";FRQ_UP". Types
// without a phase keep the leading semicolon, so the kind stays in the second field. Bit 31 has no
// entry, and typeWordsOfNoType checks that it gives no text.
const char *const kTypeTexts[31] = {
    "A;DIP",   "B;DIP",   "C;DIP",   "A;INT",    "B;INT",   "C;INT",   "A;SWL",   "B;SWL",
    "C;SWL",   "A;RSH",   "B;RSH",   "C;RSH",    "A;U CHG", "B;U CHG", "C;U CHG", "A;I CHG",
    "B;I CHG", "C;I CHG", ";U NEG",  ";U ZRO",   "A;U THD", "B;U THD", "C;U THD", "A;I THD",
    "B;I THD", "C;I THD", ";FRQ_UP", ";FRQ_LOW", "A;TRAN",  "B;TRAN",  "C;TRAN",
};

QStringList typesOf(const QVector<EventRow> &rows)
{
    QStringList t;
    for (const EventRow &r : rows)
        t << r.type;
    return t;
}
// The level is a QVariant: a number in event rows, ready-made text in limit rows. Going through
// toString lets the limit tests compare the exact digits, such as "3.2500".
QStringList levelsOf(const QVector<EventRow> &rows)
{
    QStringList t;
    for (const EventRow &r : rows)
        t << r.level.toString();
    return t;
}
} // namespace

// Each slot X with an X_data partner runs once per data row; the slots share no state. The row
// texts are fields joined by semicolons, the first of which is the form: 0 for an event with a
// duration, 1 for one with a direction, 2 for a limit record. Limit types go on with phase, kind,
// limit and mark, as in "2;A;H5;s95;*", and the mark field is empty without the mark.
class TestEventRows : public QObject
{
    Q_OBJECT
private slots:
    void blockFromBytes();
    void measureRecordsFromBytes();
    void everyEventType_data();
    void everyEventType();
    void typeWordsOfNoType_data();
    void typeWordsOfNoType();
    void formsAndDurations_data();
    void formsAndDurations();
    void levelOfNoFiniteNumberIsANumber_data();
    void levelOfNoFiniteNumberIsANumber();
    void eventCountIsClampedToTheBlock();
    void trendPointsAreClamped_data();
    void trendPointsAreClamped();
    void statisticBits_data();
    void statisticBits();
    void statisticWorkedExample();
    void statisticThdNeedsItsHarmonicRow();
    void harmonicOrderText_data();
    void harmonicOrderText();
    void statisticDurationAndTime();
    void flickerRows();
    void flickerIntervalsMoveTheTime_data();
    void flickerIntervalsMoveTheTime();
    void frequencyRows_data();
    void frequencyRows();
    void frequencyPeriods_data();
    void frequencyPeriods();
    void invalidStampsGiveEmptyTimes();
    void modelRows();
};

void TestEventRows::blockFromBytes()
{
    // The event made with number 3 is stored at index 2, so the checks on events[2] depend on the
    // stride between entries as well as on the offsets inside one.
    FixtureEvent e = fixtureEvent(3, 1u << 7);
    e.level = 230.5f;
    const QByteArray bytes = eventBlock({fixtureEvent(0), fixtureEvent(1), e}, 77);
    const auto b = asRecord<EventBlock>(bytes);
    QCOMPARE(b.eventCount, 3u);
    QCOMPARE(b.trendPointCount, 77u);
    QCOMPARE(b.events[2].eventType, 1u << 7);
    QCOMPARE(b.events[2].level, 230.5f);
    QCOMPARE(b.events[2].eventForm, 0u);
    QCOMPARE(int(b.events[2].duration.seconds), 0x01);
    QCOMPARE(int(b.events[2].duration.milliseconds), 500);
    // Point 999 of channel 5 lies far into the trend array, so a wrong channel count, point count
    // or element size before it would shift the value read. Point 0 of channel 0 checks where the
    // array starts.
    QCOMPARE(b.rmsTrend[5][999], trendValue(5, 999));
    QCOMPARE(b.rmsTrend[0][0], trendValue(0, 0));
    QCOMPARE(eventCountOf(b), 3);
    QCOMPARE(trendPointsOf(b), 77);
}

void TestEventRows::measureRecordsFromBytes()
{
    const QByteArray path = "MYDB/DATA/00000024/00000005.001";
    const auto m = asRecord<MeasureEventRecord>(measureEventRecord(eventBlock({fixtureEvent(0)}), path));
    // This QByteArray constructor reads up to the first zero byte, so the comparison also needs
    // the stored path to be terminated inside its field.
    QCOMPARE(QByteArray(m.eventPath), path);
    QCOMPARE(m.block.eventCount, 1u);

    FixtureStatistic s;
    s.flags = 1;
    s.deviation[0] = 2.5f;
    s.time = fixtureTime(4);
    // The last argument picks the measurement's layout, which is 8 bytes longer than the event
    // file's: 800 against 792 for statistics, 32 against 24 for flicker, 28 against 20 for
    // frequency. asRecord asserts the size, so each layout fits only its own struct.
    const auto stat = asRecord<MeasureStatisticRecord>(statisticRecord(s, true));
    QCOMPARE(stampOf(stat).dateTime(), fixtureTime(4));
    QCOMPARE(stat.limits.voltageDeviation[0], 2.5f);
    const auto statFile = asRecord<StatisticLimitRecord>(statisticRecord(s, false));
    QCOMPARE(stampOf(statFile).dateTime(), fixtureTime(4));

    const auto f = asRecord<MeasureFlickerRecord>(flickerRecord(1, 2, 3, 5, fixtureTime(6), true));
    QCOMPARE(stampOf(f).dateTime(), fixtureTime(6));
    QCOMPARE(f.limits.fields.flickerValues[2], 3.0f);
    QCOMPARE(f.limits.fields.limitFlags, 5u);
    const auto ff = asRecord<FlickerLimitRecord>(flickerRecord(1, 2, 3, 5, fixtureTime(6)));
    QCOMPARE(stampOf(ff).dateTime(), fixtureTime(6));

    const auto q = asRecord<MeasureFrequencyRecord>(frequencyRecord(-0.05f, 3, fixtureTime(7), true));
    QCOMPARE(stampOf(q).dateTime(), fixtureTime(7));
    QCOMPARE(q.limits.fields.frequencyDeviation, -0.05f);
    const auto qf = asRecord<FrequencyLimitRecord>(frequencyRecord(-0.05f, 3, fixtureTime(7)));
    QCOMPARE(stampOf(qf).dateTime(), fixtureTime(7));
    QCOMPARE(qf.fields.limitFlags, 3u);
}

void TestEventRows::everyEventType_data()
{
    QTest::addColumn<int>("bit");
    for (int bit = 0; bit < 31; ++bit)
        QTest::newRow(kTypeTexts[bit]) << bit;
}

void TestEventRows::everyEventType()
{
    QFETCH(int, bit);
    FixtureEvent e = fixtureEvent(0, 1u << bit);
    const auto b = asRecord<EventBlock>(eventBlock({e}));
    QVector<EventRow> rows;
    // The flag asks for known types only, and the last argument is the source, which becomes the
    // first number of indexText. The second number, 1, is set by the function itself for event
    // rows.
    appendEventBlockRows(rows, b, true, 4);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].type, "0;" + QString(kTypeTexts[bit]));
    QCOMPARE(rows[0].indexText(), QString("4;1"));
    QCOMPARE(eventTypeText(1u << bit), QString(kTypeTexts[bit]));
}

void TestEventRows::typeWordsOfNoType_data()
{
    QTest::addColumn<uint32_t>("type");
    // A type is known only if the whole word is one known bit. 0x3 combines A;DIP and B;DIP, and
    // it gives no text rather than that of the lowest bit, unlike the masks in harmonicOrderText.
    QTest::newRow("0") << 0u;
    QTest::newRow("two bits") << 0x3u;
    QTest::newRow("bit 31") << 0x80000000u;
}

void TestEventRows::typeWordsOfNoType()
{
    QFETCH(uint32_t, type);
    // The word 4 is bit 2, hence "C;DIP". This event stands after the odd one, so the test also
    // shows that an unknown type does not end the walk through the block.
    FixtureEvent ok = fixtureEvent(1, 4);
    FixtureEvent odd = fixtureEvent(0, type);
    odd.form = 1;
    odd.tail = eventDirection(1);
    const auto b = asRecord<EventBlock>(eventBlock({odd, ok}));
    QVector<EventRow> all, known;
    appendEventBlockRows(all, b, false, 0);
    appendEventBlockRows(known, b, true, 0);
    // An event file's list shows the prefix alone; a measurement's leaves it out.
    QCOMPARE(typesOf(all), QStringList({"1;", "0;C;DIP"}));
    QCOMPARE(typesOf(known), QStringList({"0;C;DIP"}));
    QVERIFY(eventTypeText(type).isEmpty());
}

// The form decides how the 8 tail bytes are read: 0 as a duration, 1 as a direction, and any other
// form leaves the duration text empty and drops the prefix from the type.
void TestEventRows::formsAndDurations_data()
{
    QTest::addColumn<uint32_t>("form");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("duration");
    QTest::newRow("1.5 s") << 0u << eventDuration(0, 0, 1, 500) << "0;B;SWL"
                           << "0;00:00:01.500";
    QTest::newRow("hours 12") << 0u << eventDuration(12, 34, 56, 789) << "0;B;SWL"
                              << "0;12:34:56.789";
    // A duration marked as absent shows dashes, while one that makes no time of day, as in the
    // next two cases, shows only the prefix "0;". The two must stay distinct.
    QTest::newRow("no duration") << 0u << noDuration() << "0;B;SWL"
                                 << "0;--:--:--.---";
    // The hour byte is written raw, because the case needs a value outside the hours of a day.
    QTest::newRow("hour 0x25") << 0u << ByteWriter(8).u8(0, 0x25).bytes() << "0;B;SWL"
                               << "0;";
    QTest::newRow("1000 ms") << 0u << eventDuration(0, 0, 0, 1000) << "0;B;SWL"
                             << "0;";
    // The shown digit is the reverse of the stored one: direction 1 gives "1;0" and direction 0
    // gives "1;1". Any other value, here 7, leaves only the prefix.
    QTest::newRow("direction 1") << 1u << eventDirection(1) << "1;B;SWL"
                                 << "1;0";
    QTest::newRow("direction 0") << 1u << eventDirection(0) << "1;B;SWL"
                                 << "1;1";
    QTest::newRow("direction 7") << 1u << eventDirection(7) << "1;B;SWL"
                                 << "1;";
    QTest::newRow("form 2") << 2u << eventDuration(0, 0, 1, 0) << "B;SWL"
                            << "";
}

void TestEventRows::formsAndDurations()
{
    QFETCH(uint32_t, form);
    QFETCH(QByteArray, tail);
    QFETCH(QString, type);
    QFETCH(QString, duration);
    FixtureEvent e = fixtureEvent(2, 1u << 7);
    e.form = form;
    e.tail = tail;
    e.level = 230.5f;
    // eventEntryRow works on a single entry and knows neither block nor source, so source and
    // subFile are left to its caller; modelRows fills them in by hand.
    const EventRow r = eventEntryRow(asRecord<EventBlock>(eventBlock({e})).events[0]);
    QCOMPARE(r.type, type);
    QCOMPARE(r.duration, duration);
    QCOMPARE(r.time, timeText(fixtureTime(2)));
    QCOMPARE(r.level.toDouble(), 230.5); // a number, no text, no unit
    QVERIFY(r.level.type() != QVariant::String);
}

void TestEventRows::levelOfNoFiniteNumberIsANumber_data()
{
    QTest::addColumn<float>("level");
    QTest::addColumn<QString>("shown");
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << "nan";
    QTest::newRow("inf") << std::numeric_limits<float>::infinity() << "inf";
    QTest::newRow("-inf") << -std::numeric_limits<float>::infinity() << "-inf";
}

// An event's level that is no finite number is the number as stored, shown
// as the table shows a number.
void TestEventRows::levelOfNoFiniteNumberIsANumber()
{
    QFETCH(float, level);
    QFETCH(QString, shown);
    FixtureEvent e = fixtureEvent(2, 1u << 7);
    e.level = level;
    const EventRow r = eventEntryRow(asRecord<EventBlock>(eventBlock({e})).events[0]);
    QStandardItemModel model;
    setEventRows(&model, {r});
    const QVariant cell = model.index(0, EventLevelColumn).data();
    // The type is checked before the value because toFloat would convert a string or a double as
    // well, which would hide a change of what the model stores.
    QCOMPARE(cell.type(), QVariant::Type(QMetaType::Float));
    const float v = cell.toFloat();
    // NaN compares unequal to itself, so a plain == would fail for the right result.
    QVERIFY(std::isnan(level) ? std::isnan(v) : v == level);
    QStyledItemDelegate delegate;
    // The delegate turns the cell into text as a table view does by default, so this covers what
    // the user sees and not just what is stored.
    QCOMPARE(delegate.displayText(cell, QLocale()), shown);
}

void TestEventRows::eventCountIsClampedToTheBlock()
{
    QVector<FixtureEvent> events;
    for (int k = 0; k < 30; ++k)
        events << fixtureEvent(k, 1u << (k % 31));
    // The third argument of eventBlock sets the stored count apart from the events given. A block
    // has room for 30: 31 is the first count too large, and 0xFFFFFFFF would turn into -1 if it
    // were made a signed int before clamping. Either must end at 30 rows without a read past the
    // array.
    for (qint64 count : {qint64(30), qint64(31), qint64(0xFFFFFFFF)}) {
        const auto b = asRecord<EventBlock>(eventBlock(events, 60, count));
        QVector<EventRow> rows;
        appendEventBlockRows(rows, b, false, 0);
        QCOMPARE(rows.size(), 30);
        QCOMPARE(rows[29].time, timeText(fixtureTime(29)));
    }
    // The count decides, not the contents: all 30 entries are filled here, yet a count of 0 gives
    // no row.
    const auto empty = asRecord<EventBlock>(eventBlock(events, 60, 0));
    QVector<EventRow> rows;
    appendEventBlockRows(rows, empty, false, 0);
    QVERIFY(rows.isEmpty());
}

void TestEventRows::trendPointsAreClamped_data()
{
    QTest::addColumn<uint32_t>("stored");
    QTest::addColumn<int>("drawn");
    QTest::newRow("0") << 0u << 0;
    QTest::newRow("60") << 60u << 60;
    // The trend holds 1000 points per channel, so larger stored counts are cut to 1000 before
    // anything is drawn from them.
    QTest::newRow("1200") << 1200u << 1000;
    QTest::newRow("0xFFFFFFFF") << 0xFFFFFFFFu << 1000;
}

void TestEventRows::trendPointsAreClamped()
{
    QFETCH(uint32_t, stored);
    QFETCH(int, drawn);
    QCOMPARE(trendPointsOf(asRecord<EventBlock>(eventBlock({}, stored))), drawn);
}

// Bits 0 to 5 are the voltage deviation and bits 6 to 11 the harmonics, two bits per phase with 95
// on the even bit and 100 on the odd one. Bit 3 is therefore phase B at 100, and bit 10 is phase C
// at 95. Bits 15 and 16 both give the same unbalance row.
void TestEventRows::statisticBits_data()
{
    QTest::addColumn<int>("bit");
    QTest::addColumn<float>("deviation");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("level");
    QTest::newRow("0 s") << 0 << 3.25f << "2;A;VDEV;s95;"
                         << "3.2500";
    // Only a deviation above zero is marked s; zero counts as d. NaN also ends up as d, as the
    // case for bit 5 shows, because it is not greater than zero.
    QTest::newRow("0 d at 0") << 0 << 0.0f << "2;A;VDEV;d95;"
                              << "0.0000";
    QTest::newRow("1 d") << 1 << -2.0f << "2;A;VDEV;d100;"
                         << "-2.0000";
    QTest::newRow("2 at 0") << 2 << 0.0f << "2;B;VDEV;d95;"
                            << "0.0000";
    QTest::newRow("3") << 3 << 1.5f << "2;B;VDEV;s100;"
                       << "1.5000";
    QTest::newRow("4") << 4 << 1.5f << "2;C;VDEV;s95;"
                       << "1.5000";
    // A value that is no finite number as the fixed-point formatter writes it.
    QTest::newRow("5 NaN") << 5 << std::numeric_limits<float>::quiet_NaN() << "2;C;VDEV;d100;"
                           << "nan";
    QTest::newRow("3 inf") << 3 << std::numeric_limits<float>::infinity() << "2;B;VDEV;s100;"
                           << "inf";
    QTest::newRow("1 -inf") << 1 << -std::numeric_limits<float>::infinity() << "2;A;VDEV;d100;"
                            << "-inf";
    QTest::newRow("6") << 6 << 0.0f << "2;A;H3;s95;"
                       << "3.0300";
    QTest::newRow("7") << 7 << 0.0f << "2;A;H3;s100;"
                       << "3.0300";
    QTest::newRow("8") << 8 << 0.0f << "2;B;H3;s95;"
                       << "3.1300";
    QTest::newRow("9") << 9 << 0.0f << "2;B;H3;s100;"
                       << "3.1300";
    QTest::newRow("10") << 10 << 0.0f << "2;C;H3;s95;"
                        << "3.2300";
    QTest::newRow("11") << 11 << 0.0f << "2;C;H3;s100;"
                        << "3.2300";
    QTest::newRow("15") << 15 << 0.0f << "2;;UNB;unb;"
                        << "1.2500";
    QTest::newRow("16") << 16 << 0.0f << "2;;UNB;unb;"
                        << "1.2500";
    // Bit 12 lies between the harmonic and unbalance bits and gives no row. Bit 30 is the mark: it
    // adds "*" to rows that other bits produce and makes none by itself.
    QTest::newRow("12 ignored") << 12 << 0.0f << ""
                                << "";
    QTest::newRow("30 alone") << 30 << 0.0f << ""
                              << "";
}

void TestEventRows::statisticBits()
{
    QFETCH(int, bit);
    QFETCH(float, deviation);
    QFETCH(QString, type);
    QFETCH(QString, level);
    FixtureStatistic s;
    s.flags = 1u << bit;
    // Values are set for all three phases although one flag bit is set, so the single row expected
    // below proves that flags, not values, create rows.
    for (int p = 0; p < 3; ++p) {
        s.deviation[p] = deviation;
        // Both masks of a phase hold orders 3 and 9. Order 3 must win, so phase B shows 3.03 + 0.1
        // = "3.1300", and the 9.0 stored for order 9 would give away a wrong choice. Bit 28 is
        // left clear, which keeps a THD row from appearing.
        s.masks[2 * p] = s.masks[2 * p + 1] = 1u << 3 | 1u << 9;
        s.harmonics[p][3] = 3.03f + 0.1f * p;
        s.harmonics[p][9] = 9.0f;
    }
    s.unbalance = 1.25f;
    s.time = fixtureTime(1);
    QVector<EventRow> rows;
    const auto r = asRecord<StatisticLimitRecord>(statisticRecord(s));
    appendStatisticRows(rows, r, stampOf(r), 0, 2);
    if (type.isEmpty()) {
        QVERIFY(rows.isEmpty());
        return;
    }
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].type, type);
    QCOMPARE(rows[0].level.toString(), level);
    QCOMPARE(rows[0].indexText(), QString("0;2"));
}

void TestEventRows::statisticWorkedExample()
{
    FixtureStatistic s;
    s.flags = 1u << 0 | 1u << 6;
    s.deviation[0] = 3.25f;
    // The masks are stored the other way round from the flag bits: masks[2p + 1] belongs to the 95
    // limit and masks[2p] to the 100 limit of phase p. Flag bit 6, phase A at 95, thus reads
    // masks[1]. Of orders 5 and 7 only the lower makes a row, H5 with 4.5, and bit 28 adds the
    // VTHD row with thd[0].
    s.masks[1] = 1u << 5 | 1u << 7 | 1u << 28;
    s.harmonics[0][5] = 4.5f;
    s.thd[0] = 6.0f;
    s.duration = eventDuration(0, 10, 0, 0);
    s.time = fixtureTime(2);
    QVector<EventRow> rows;
    auto r = asRecord<StatisticLimitRecord>(statisticRecord(s));
    appendStatisticRows(rows, r, stampOf(r), 0, 2);
    QCOMPARE(typesOf(rows), QStringList({"2;A;VDEV;s95;", "2;A;H5;s95;", "2;A;VTHD;s95;"}));
    QCOMPARE(levelsOf(rows), QStringList({"3.2500", "4.5000", "6.0000"}));
    for (const EventRow &row : rows) {
        QCOMPARE(row.duration, QString("2;00:10:00.000"));
        QCOMPARE(row.time, timeText(fixtureTime(2)));
    }
    // The same record with the mark bit gives the same rows, each with "*" in its last field; the
    // mark belongs to the record and not to one limit.
    s.flags |= 1u << 30;
    rows.clear();
    r = asRecord<StatisticLimitRecord>(statisticRecord(s));
    appendStatisticRows(rows, r, stampOf(r), 0, 2);
    QCOMPARE(typesOf(rows), QStringList({"2;A;VDEV;s95;*", "2;A;H5;s95;*", "2;A;VTHD;s95;*"}));
}

// The THD bit sits in a harmonic mask, but that mask is read only when the flag bit of its phase
// and limit is set. With the flag set and no order in the mask, the harmonic row still comes
// first, as "H" with level "0", followed by the THD row.
void TestEventRows::statisticThdNeedsItsHarmonicRow()
{
    FixtureStatistic s;
    s.masks[4] = 1u << 28; // C100: THD only, no harmonic bit
    s.thd[2] = 7.0f;
    s.time = fixtureTime(0);
    QVector<EventRow> rows;
    auto r = asRecord<StatisticLimitRecord>(statisticRecord(s));
    appendStatisticRows(rows, r, stampOf(r), 0, 2);
    QVERIFY(rows.isEmpty()); // bit 11 of the flags is clear
    s.flags = 1u << 11 | 1u << 15 | 1u << 16;
    r = asRecord<StatisticLimitRecord>(statisticRecord(s));
    appendStatisticRows(rows, r, stampOf(r), 0, 2);
    QCOMPARE(typesOf(rows), QStringList({"2;C;H;s100;", "2;C;VTHD;s100;", "2;;UNB;unb;", "2;;UNB;unb;"}));
    // The "0" is the fallback of harmonicOrderText and not a formatted value, so it has no
    // decimals, unlike the unbalance of zero written as "0.0000".
    QCOMPARE(levelsOf(rows), QStringList({"0", "7.0000", "0.0000", "0.0000"}));
}

void TestEventRows::harmonicOrderText_data()
{
    QTest::addColumn<uint32_t>("mask");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("value");
    QTest::newRow("none") << 0u << "H"
                          << "0";
    QTest::newRow("bit 0") << 1u << "H0"
                           << "0.5000";
    QTest::newRow("bit 3") << (1u << 3) << "H3"
                           << "3.5000";
    QTest::newRow("lowest of several") << (1u << 25 | 1u << 7 | 1u << 4) << "H4"
                                       << "4.5000";
    QTest::newRow("bit 25") << (1u << 25) << "H25"
                            << "25.5000";
    // Only bits 0 to 25 name an order. Bit 28 is among the ones set here, so the THD bit must not
    // be taken for a harmonic, nor may values be read past its 26 elements.
    QTest::newRow("bits 26 to 31 only") << 0xFC000000u << "H"
                                        << "0";
}

void TestEventRows::harmonicOrderText()
{
    QFETCH(uint32_t, mask);
    QFETCH(QString, order);
    QFETCH(QString, value);
    float values[26];
    for (int i = 0; i < 26; ++i)
        values[i] = i + 0.5f;
    // The leading :: is needed because the test slot has the same name and would hide the free
    // function inside the class.
    const QPair<QString, QString> t = ::harmonicOrderText(mask, values);
    QCOMPARE(t.first, order);
    QCOMPARE(t.second, value);
}

void TestEventRows::statisticDurationAndTime()
{
    FixtureStatistic s;
    s.flags = 1;
    s.time = fixtureTime(5);
    QVector<EventRow> rows;
    auto r = asRecord<StatisticLimitRecord>(statisticRecord(s)); // no duration
    appendStatisticRows(rows, r, stampOf(r), 3, 2);
    QCOMPARE(rows[0].duration, QString("2;--:--:--.---"));
    // The second record is appended to the same list, so its row is rows[1]. An unusable duration
    // empties only the duration text; time and index stay as they are.
    s.duration = eventDuration(0, 0, 0, 1000); // no time of day
    r = asRecord<StatisticLimitRecord>(statisticRecord(s));
    appendStatisticRows(rows, r, stampOf(r), 3, 2);
    QCOMPARE(rows[1].duration, QString("2;"));
    QCOMPARE(rows[1].time, timeText(fixtureTime(5)));
    QCOMPARE(rows[1].indexText(), QString("3;2"));
}

void TestEventRows::flickerRows()
{
    // 0x7F sets the six limit bits and bit 6, the mark. The limit bits are grouped by limit and
    // not by phase: bits 0 to 2 are A, B and C at 100, bits 3 to 5 the same phases at 95. Each
    // phase value therefore appears twice, in that order.
    const auto r = asRecord<FlickerLimitRecord>(flickerRecord(1.25f, 2.5f, 3.75f, 0x7F, fixtureTime(0)));
    QVector<EventRow> rows;
    appendFlickerRows(rows, r.fields, stampOf(r), kShortFlickerSeconds, 2, 4);
    QCOMPARE(typesOf(rows), QStringList({"2;A;FLK;s100;*", "2;B;FLK;s100;*", "2;C;FLK;s100;*",
                                         "2;A;FLK;s95;*", "2;B;FLK;s95;*", "2;C;FLK;s95;*"}));
    QCOMPARE(levelsOf(rows), QStringList({"1.2500", "2.5000", "3.7500", "1.2500", "2.5000", "3.7500"}));
    for (const EventRow &row : rows) {
        QCOMPARE(row.duration, QString("2;00:10:00.000"));
        QCOMPARE(row.indexText(), QString("2;4"));
    }
    // No flags, the mark alone, and all bits from 7 upward: none of these names a limit, so no row
    // may appear although all three values are set.
    for (uint32_t flags : {0u, 1u << 6, 0xFFFFFF80u}) {
        const auto none = asRecord<FlickerLimitRecord>(flickerRecord(1, 1, 1, flags, fixtureTime(0)));
        QVector<EventRow> empty;
        appendFlickerRows(empty, none.fields, stampOf(none), kShortFlickerSeconds, 0, 4);
        QVERIFY2(empty.isEmpty(), qPrintable(QString::number(flags, 16)));
    }
    // Bit 4 is phase B at 95. The duration text comes from the seconds passed in and not from the
    // record, so the same record layout serves both the 10 minute and the 2 hour interval.
    const auto b = asRecord<FlickerLimitRecord>(flickerRecord(1, 0.5f, 1, 1u << 4, fixtureTime(0)));
    rows.clear();
    appendFlickerRows(rows, b.fields, stampOf(b), kLongFlickerSeconds, 0, 5);
    QCOMPARE(typesOf(rows), QStringList({"2;B;FLK;s95;"}));
    QCOMPARE(rows[0].duration, QString("2;02:00:00.000"));
}

// The stamp is the end of the interval and the row shows its start: 12:10 less 600 seconds is
// 12:00, and 01:00 less two hours falls on the day before.
void TestEventRows::flickerIntervalsMoveTheTime_data()
{
    QTest::addColumn<QDateTime>("stamp");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("time");
    const QDate d(2018, 9, 13);
    QTest::newRow("10 min") << QDateTime(d, QTime(12, 10)) << kShortFlickerSeconds << "18-09-13 12:00:00.000";
    QTest::newRow("2 h") << QDateTime(d, QTime(2, 0)) << kLongFlickerSeconds << "18-09-13 00:00:00.000";
    QTest::newRow("2 h, day before") << QDateTime(d, QTime(1, 0)) << kLongFlickerSeconds
                                     << "18-09-12 23:00:00.000";
    // Wall-clock intervals, also across a change of summer time.
    QTest::newRow("summer time") << QDateTime(QDate(2024, 3, 31), QTime(3, 30)) << kLongFlickerSeconds
                                 << "24-03-31 01:30:00.000";
}

void TestEventRows::flickerIntervalsMoveTheTime()
{
    QFETCH(QDateTime, stamp);
    QFETCH(int, seconds);
    QFETCH(QString, time);
    const auto r = asRecord<FlickerLimitRecord>(flickerRecord(1, 1, 1, 1, stamp));
    QVector<EventRow> rows;
    appendFlickerRows(rows, r.fields, stampOf(r), seconds, 0, 4);
    QCOMPARE(rows[0].time, time);
}

// Bit 0 is the 100 limit, bit 1 the 95 limit and bit 2 the mark, with the 100 row first. The sign
// follows the rule of the voltage deviation: above zero is s, zero and below is d.
void TestEventRows::frequencyRows_data()
{
    QTest::addColumn<float>("deviation");
    QTest::addColumn<uint32_t>("flags");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QString>("level");
    QTest::newRow("0.0") << 0.0f << 3u << QStringList({"2;A;FRQ;d100;", "2;A;FRQ;d95;"}) << "0.0000";
    QTest::newRow("0.02") << 0.02f << 3u << QStringList({"2;A;FRQ;s100;", "2;A;FRQ;s95;"}) << "0.0200";
    QTest::newRow("-0.05 marked") << -0.05f << 7u << QStringList({"2;A;FRQ;d100;*", "2;A;FRQ;d95;*"})
                                  << "-0.0500";
    QTest::newRow("95 only") << -0.05f << 2u << QStringList({"2;A;FRQ;d95;"}) << "-0.0500";
    QTest::newRow("mark only") << 1.0f << 4u << QStringList() << "";
    QTest::newRow("none") << 1.0f << 0xFFFFFFF8u << QStringList() << "";
}

void TestEventRows::frequencyRows()
{
    QFETCH(float, deviation);
    QFETCH(uint32_t, flags);
    QFETCH(QStringList, types);
    QFETCH(QString, level);
    const auto r = asRecord<FrequencyLimitRecord>(frequencyRecord(deviation, flags, fixtureTime(0)));
    QVector<EventRow> rows;
    appendFrequencyRows(rows, r.fields, stampOf(r), 1, 1, 6);
    QCOMPARE(typesOf(rows), types);
    // For the cases that expect no row this loop does not run, so the empty level in their data is
    // never compared.
    for (const EventRow &row : rows) {
        QCOMPARE(row.level.toString(), level);
        QCOMPARE(row.indexText(), QString("1;6"));
    }
}

// The period is an index: 0, 1 and 2 stand for 1, 3 and 10 seconds. Any other index, such as 3 or
// -1, gives the duration "2" without a semicolon and leaves the time at the stamp.
void TestEventRows::frequencyPeriods_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<int>("shift");
    QTest::newRow("0") << 0 << "2;00:00:01.000" << 1;
    QTest::newRow("1") << 1 << "2;00:00:03.000" << 3;
    QTest::newRow("2") << 2 << "2;00:00:10.000" << 10;
    QTest::newRow("3") << 3 << "2" << 0;
    QTest::newRow("-1") << -1 << "2" << 0;
}

void TestEventRows::frequencyPeriods()
{
    QFETCH(int, period);
    QFETCH(QString, duration);
    QFETCH(int, shift);
    const auto r = asRecord<FrequencyLimitRecord>(frequencyRecord(0.1f, 1, fixtureTime(20)));
    QVector<EventRow> rows;
    appendFrequencyRows(rows, r.fields, stampOf(r), frequencyIntervalSeconds(period), 0, 6);
    QCOMPARE(rows[0].duration, duration);
    // The row's time is moved back by the same interval the duration shows, so both must come from
    // one period; period 2 moves it by 10 seconds.
    QCOMPARE(rows[0].time, timeText(fixtureTime(20).addSecs(-shift)));
}

void TestEventRows::invalidStampsGiveEmptyTimes()
{
    ByteWriter w(24);
    // The flags are at offset 12, after three floats, and the stamp starts at 16. Setting flag bit
    // 0 makes sure there is a row, so the test can see that a bad stamp empties the time text and
    // does not drop the record.
    w.u32(12, 1).u8(16, 0x18).u8(17, 0x00).u8(18, 0x13); // month 0
    const auto f = asRecord<FlickerLimitRecord>(w.bytes());
    QVector<EventRow> rows;
    appendFlickerRows(rows, f.fields, stampOf(f), kShortFlickerSeconds, 0, 4);
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows[0].time.isEmpty());
    // Event 0 begins at offset 8 with its stamp, and only offsets 4 and 16 are written, so the
    // stamp gets no date here.
    const auto b = asRecord<EventBlock>(ByteWriter(32852).u32(4, 1).u32(16, 1).bytes());
    QVERIFY(eventEntryRow(b.events[0]).time.isEmpty());
}

void TestEventRows::modelRows()
{
    QStandardItemModel model;
    model.setColumnCount(5);
    EventRow r = eventEntryRow(asRecord<EventBlock>(eventBlock({fixtureEvent(1, 1u << 6)})).events[0]);
    // These are set by hand because eventEntryRow does not fill them in. The values differ between
    // the two rows so that a mix-up in column 4 would show.
    r.source = 3;
    r.subFile = 1;
    EventRow limit;
    limit.type = "2;;UNB;unb;";
    limit.level = QString("1.2500");
    limit.source = 1;
    limit.subFile = 2;
    setEventRows(&model, {r, limit});
    // Without clearing first, this second call would leave four rows instead of two.
    setEventRows(&model, {r, limit}); // replaces, never appends
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.item(0, 0)->text(), timeText(fixtureTime(1)));
    QCOMPARE(model.item(0, 1)->text(), QString("0;A;SWL"));
    // Read through data and not text, since the level cell of an event has to remain a number in
    // the model.
    QCOMPARE(model.item(0, 2)->data(Qt::DisplayRole).toDouble(), 201.0);
    QCOMPARE(model.item(0, 3)->text(), QString("0;00:00:01.500"));
    // The row's source and subFile travel as "3;1" under the decoration role of the last column,
    // so code that reads the display text of that cell will not find them.
    QCOMPARE(model.item(0, 4)->data(Qt::DecorationRole).toString(), QString("3;1"));
    QCOMPARE(model.item(1, 4)->data(Qt::DecorationRole).toString(), QString("1;2"));
    QCOMPARE(model.item(1, 2)->data(Qt::DisplayRole).toString(), QString("1.2500"));
    QVERIFY(!(model.item(1, 1)->flags() & Qt::ItemIsEditable));
}

QTEST_MAIN(TestEventRows)
#include "tst_eventrows.moc"
