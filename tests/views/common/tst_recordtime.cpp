// Record time stamps as the views show and plot them: the text comes from the
// stamp's own fields, and every valid stamp has one x value on the time axis,
// whatever the time zone's summer-time rules (the tests run in Asia/Shanghai
// and in Europe/Berlin).

#include "framework/plot/timescaledraw.h"
#include "framework/plot/trackertext.h"
#include "store/records.h"
#include "views/common/recordtime.h"

#include <QtTest>
#include <cmath>
#include <cstring>
#include <ctime>
#include <qwt_text.h>

namespace {

// The 8 stamp bytes as the analyser writes them: six BCD bytes, then the
// milliseconds as a little-endian u16.
RecordTimeStamp stamp(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    auto bcd = [](int v) { return char((v / 10) * 16 + v % 10); };
    const char bytes[8] = {bcd(y), bcd(mo), bcd(d), bcd(h), bcd(mi), bcd(s), char(ms & 0xFF), char(ms >> 8)};
    RecordTimeStamp t;
    std::memcpy(&t, bytes, sizeof t);
    return t;
}

RecordTimeStamp rawStamp(const QByteArray &bytes)
{
    RecordTimeStamp t;
    std::memcpy(&t, bytes.constData(), sizeof t);
    return t;
}

// Where a stamp belongs on the axis: its local time, or inside a gap the
// clock time counted with the offset of the day before (before the jump).
qint64 expectedX(const RecordTimeStamp &t)
{
    const QDate d(2000 + bcdToInt(t.year), bcdToInt(t.month), bcdToInt(t.day));
    const QTime c(bcdToInt(t.hour), bcdToInt(t.minute), bcdToInt(t.second), t.milliseconds);
    const QDateTime local(d, c, Qt::LocalTime);
    if (local.isValid())
        return local.toMSecsSinceEpoch();
    const int before = QDateTime(d.addDays(-1), c, Qt::LocalTime).offsetFromUtc();
    return QDateTime(d, c, Qt::UTC).toMSecsSinceEpoch() - qint64(before) * 1000;
}

} // namespace

class TestRecordTime : public QObject
{
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void axisValueOfEveryStamp();
    void axisLabelsShowTheStamp();
    void halfHourShifts();
    void validStampsAsQtJudgesThem();
};

void TestRecordTime::texts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shortText");
    QTest::addColumn<QString>("longText");
    QTest::newRow("leap day") << QByteArray::fromHex("160229235959e703") << "16-02-29 23:59:59.999"
                              << "2016-02-29 23:59:59.999";
    QTest::newRow("hour 24, minute 61") << QByteArray::fromHex("1809132461990000") << QString() << QString();
    QTest::newRow("second 60") << QByteArray::fromHex("1809131020600000") << QString() << QString();
    QTest::newRow("milliseconds 1000") << QByteArray::fromHex("180913102030e803") << QString() << QString();
    QTest::newRow("month 13") << QByteArray::fromHex("1813010000000000") << QString() << QString();
    // Inside the spring gap and the autumn fold of central European summer time.
    QTest::newRow("spring gap") << QByteArray::fromHex("180325023000fa00") << "18-03-25 02:30:00.250"
                                << "2018-03-25 02:30:00.250";
    QTest::newRow("autumn fold") << QByteArray::fromHex("1810280230000000") << "18-10-28 02:30:00.000"
                                 << "2018-10-28 02:30:00.000";
    // The same in the gap of US eastern time.
    QTest::newRow("US spring gap") << QByteArray::fromHex("1903100215000100") << "19-03-10 02:15:00.001"
                                   << "2019-03-10 02:15:00.001";
}

void TestRecordTime::texts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shortText);
    QFETCH(QString, longText);
    QCOMPARE(bytes.size(), 8);
    const RecordTimeStamp t = rawStamp(bytes);
    QCOMPARE(recordTimeText(t), shortText);
    QCOMPARE(recordTimeText(t, true), longText);
    QCOMPARE(recordDateTime(t).isValid(), !shortText.isEmpty());
    // A stamp that is no time has no place on the axis.
    QCOMPARE(isRecordTime(recordTimeX(t)), !shortText.isEmpty());
}

// 1,000 records four seconds apart from 01:59:56 on the days summer time
// starts and ends: each has its text and its x value, the record's local time
// or, inside a gap, its clock time at the offset before the jump.
void TestRecordTime::axisValueOfEveryStamp()
{
    for (const QDate day : {QDate(2018, 3, 25), QDate(2018, 10, 28), QDate(2019, 3, 10)}) {
        const QDateTime first(day, QTime(1, 59, 56), Qt::UTC);
        for (int i = 0; i < 1000; ++i) {
            const QDateTime t = first.addSecs(4 * i);
            const RecordTimeStamp s = stamp(t.date().year() - 2000, t.date().month(), t.date().day(),
                                            t.time().hour(), t.time().minute(), t.time().second());
            const double x = recordTimeX(s);
            const QByteArray at = t.toString("yyyy-MM-dd hh:mm:ss").toLatin1();
            QVERIFY2(isRecordTime(x), at);
            QVERIFY2(recordTimeText(s) == t.toString("yy-MM-dd hh:mm:ss.zzz"), at);
            QVERIFY2(x == double(expectedX(s)), at);
        }
    }
}

// The axis, the cursor and the tracker read an x value back as local time:
// the stamp's own time wherever the zone has that time.
void TestRecordTime::axisLabelsShowTheStamp()
{
    TimeScaleDraw draw;
    for (const RecordTimeStamp &s : {stamp(18, 3, 25, 2, 30, 0, 250), stamp(18, 10, 28, 2, 30, 5),
                                     stamp(18, 9, 13, 10, 20, 30), stamp(19, 3, 10, 2, 15, 0)}) {
        const double x = recordTimeX(s);
        const QString text = recordTimeText(s, true);
        const QString shown =
            QDateTime::fromMSecsSinceEpoch(qint64(x), Qt::LocalTime).toString("yyyy-MM-dd hh:mm:ss.zzz");
        QCOMPARE(draw.label(x).text(), shown.mid(11, 8));
        QCOMPARE(localTimeOfMsecs(x).toString("yyyy-MM-dd hh:mm:ss.zzz"), shown);
        QVERIFY2(trackerValueText(QPointF(x, 1.5), true).contains(shown.mid(11)), qPrintable(shown));
        // In the zone's own time the label is the stamp's time.
        const QDate d(2000 + bcdToInt(s.year), bcdToInt(s.month), bcdToInt(s.day));
        const QTime c(bcdToInt(s.hour), bcdToInt(s.minute), bcdToInt(s.second), s.milliseconds);
        if (QDateTime(d, c, Qt::LocalTime).isValid())
            QCOMPARE(shown, text);
    }
}

// A zone whose clock moves by half an hour inside a clock hour (Lord Howe
// Island: 02:00 becomes 02:30 in spring, 02:00 becomes 01:30 in autumn): the
// x value and its label are those of the zone at each stamp, minute by minute.
void TestRecordTime::halfHourShifts()
{
    const QByteArray kept = qgetenv("TZ");
    qputenv("TZ", "Australia/Lord_Howe");
    tzset();
    for (const QDate day : {QDate(2018, 10, 7), QDate(2018, 4, 1)}) {
        const QDateTime first(day, QTime(1, 0), Qt::UTC);
        for (int i = 0; i < 120; ++i) {
            const QDateTime t = first.addSecs(60 * i + 7);
            const RecordTimeStamp s = stamp(t.date().year() - 2000, t.date().month(), t.date().day(),
                                            t.time().hour(), t.time().minute(), t.time().second());
            const double x = recordTimeX(s);
            const QByteArray at = t.toString("yyyy-MM-dd hh:mm:ss").toLatin1();
            QVERIFY2(x == double(expectedX(s)), at);
            const QString shown =
                QDateTime::fromMSecsSinceEpoch(qint64(x), Qt::LocalTime).toString("yyyy-MM-dd hh:mm:ss.zzz");
            QVERIFY2(localTimeOfMsecs(x).toString("yyyy-MM-dd hh:mm:ss.zzz") == shown, at);
        }
    }
    if (kept.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", kept);
    tzset();
}

// RecordTimeStamp::isValid, which every read asks of every record, judges each stamp as
// Qt's date and time do: every month and day byte in a leap year, a common
// year and 2100, and the edges of the time fields.
void TestRecordTime::validStampsAsQtJudgesThem()
{
    auto b = [](int v) { return (v >> 4) * 10 + (v & 0x0F); };
    int checked = 0;
    for (int year : {0x24, 0x23, 0x00, 0x99})
        for (int month = 0; month < 256; ++month)
            for (int day = 0; day < 256; ++day) {
                RecordTimeStamp st{uint8_t(year), uint8_t(month), uint8_t(day), 0x12, 0x30, 0x45, 500};
                QCOMPARE(st.isValid(), QDate::isValid(2000 + b(year), b(month), b(day)));
                ++checked;
            }
    const int fields[] = {0x00, 0x09, 0x0A, 0x23, 0x24, 0x59, 0x5A, 0x60, 0x99, 0xFF};
    for (int hour : fields)
        for (int minute : fields)
            for (int second : fields)
                for (int ms : {0, 999, 1000, 65535}) {
                    RecordTimeStamp st{0x24, 0x02, 0x29, uint8_t(hour), uint8_t(minute), uint8_t(second),
                                       uint16_t(ms)};
                    QCOMPARE(st.isValid(), QTime::isValid(b(hour), b(minute), b(second), ms));
                    ++checked;
                }
    QVERIFY(checked > 260000);
}

QTEST_MAIN(TestRecordTime)
#include "tst_recordtime.moc"
