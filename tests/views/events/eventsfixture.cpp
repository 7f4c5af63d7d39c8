/*
 * Builds the binary test data for the event views: each record function writes fields into a
 * fixed-size buffer at literal offsets and returns the bytes. The small helpers supply tails,
 * times and computed values, so a test can work out the expected number from the same indices that
 * filled the record. EventStore then catalogues such bytes as numbered parts, with every path it
 * derives from a number and part coming from partPath. The last two functions read a table model
 * back as strings for comparison.
 */
#include "tests/views/events/eventsfixture.h"

#include "views/events/eventlistview.h"

#include <QStandardItemModel>

// Hours, minutes and seconds are packed as two decimal digits per byte, so 59 becomes 5 * 16 + 9 =
// 0x59; this holds for 0 to 99. The milliseconds stay plain binary in 16 bits.
QByteArray eventDuration(int h, int m, int s, int ms)
{
    auto bcd = [](int v) { return uint8_t((v / 10) * 16 + v % 10); };
    ByteWriter w(8);
    w.u8(0, bcd(h)).u8(1, bcd(m)).u8(2, bcd(s)).u16(4, uint16_t(ms));
    return w.bytes();
}

QByteArray noDuration()
{
    return ByteWriter(8).u8(0, 0xFF).bytes();
}

QByteArray eventDirection(uint32_t d)
{
    return ByteWriter(8).u32(0, d).bytes();
}

FixtureEvent fixtureEvent(int k, uint32_t type)
{
    FixtureEvent e;
    e.time = fixtureTime(k);
    e.type = type;
    e.level = 200.0f + k;
    e.tail = eventDuration(0, 0, 1, 500);
    return e;
}

// Half steps are exact in a float, so values compare without rounding: channel 1, point 3 gives
// 201.5.
float trendValue(int channel, int point)
{
    return float(100 * (channel + 1) + point * 0.5);
}

QByteArray eventBlock(const QVector<FixtureEvent> &events, uint32_t trendPoints, qint64 eventCount)
{
    ByteWriter w(32852);
    w.u32(4, eventCount < 0 ? uint32_t(events.size()) : uint32_t(eventCount));
    // Entry 30 would start at 8 + 28 * 30 = 848, on top of the trend count, so writing stops after
    // 30 entries while the count at 4 still reports the full number.
    for (int k = 0; k < events.size() && k < 30; ++k) {
        const FixtureEvent &e = events[k];
        const int at = 8 + 28 * k;
        writeRecordTime(w, at, e.time);
        w.u32(at + 8, e.type).f32(at + 12, e.level).u32(at + 16, e.form);
        w.raw(at + 20, e.tail.constData(), e.tail.size());
    }
    w.u32(848, trendPoints);
    // All 1000 points of each channel are filled whatever trendPoints says, so a reader that
    // ignores the count picks up plausible values. The last one ends at 32852, the block's size.
    for (int c = 0; c < 8; ++c)
        for (int p = 0; p < 1000; ++p)
            w.f32(852 + 4000 * c + 4 * p, trendValue(c, p));
    return w.bytes();
}

QByteArray measureEventRecord(const QByteArray &block, const QByteArray &eventPath)
{
    ByteWriter w(32920);
    w.raw(0, block.constData(), block.size());
    w.str(32852, eventPath.left(60));
    return w.bytes();
}

// The shift of 40 days back and 1:02:03.111 forward makes a mix-up of the two stamps show in the
// date as well as the time.
QDateTime trailingTime(const QDateTime &t)
{
    return t.addDays(-40).addSecs(3723).addMSecs(111);
}

QByteArray statisticRecord(const FixtureStatistic &s, bool measure)
{
    ByteWriter w(measure ? 800 : 792);
    w.u32(0, s.flags);
    for (int i = 0; i < 6; ++i)
        w.u32(4 + 4 * i, s.masks[i]);
    for (int p = 0; p < 3; ++p) {
        w.f32(72 + 4 * p, s.deviation[p]).f32(396 + 4 * p, s.thd[p]);
        for (int h = 0; h < 26; ++h)
            w.f32(84 + 104 * p + 4 * h, s.harmonics[p][h]);
    }
    w.f32(744, s.unbalance);
    writeRecordTime(w, 776, s.time);
    if (measure)
        writeRecordTime(w, 792, trailingTime(s.time));
    const QByteArray d = s.duration.isEmpty() ? noDuration() : s.duration;
    // Exactly 8 bytes are copied, so a duration that is given must hold at least that many.
    w.raw(784, d.constData(), 8);
    return w.bytes();
}

QByteArray flickerRecord(float a, float b, float c, uint32_t flags, const QDateTime &t, bool measure)
{
    ByteWriter w(measure ? 32 : 24);
    w.f32(0, a).f32(4, b).f32(8, c).u32(12, flags);
    writeRecordTime(w, 16, t);
    if (measure)
        writeRecordTime(w, 24, trailingTime(t));
    return w.bytes();
}

QByteArray frequencyRecord(float deviation, uint32_t flags, const QDateTime &t, bool measure)
{
    ByteWriter w(measure ? 28 : 20);
    w.f32(0, 50.0f + deviation).f32(4, deviation).u32(8, flags);
    writeRecordTime(w, 12, t);
    if (measure)
        writeRecordTime(w, 20, trailingTime(t));
    return w.bytes();
}

int waveChannelCount(int code)
{
    switch (code) {
    case 2:
    case 3:
    case 5:
        return 8;
    case 0:
    case 1:
    case 4:
    case 6:
    case 9:
        return 6;
    case 7:
        return 4;
    case 8:
        return 2;
    default:
        return 0;
    }
}

// Odd samples drop by 3000, so neighbours differ sharply: record 1, channel 2, sample 3 gives 2000
// + 10 + 3 - 3000 = -987.
int16_t waveSample(int record, int channel, int sample)
{
    return int16_t(1000 * channel + 10 * record + sample % 10 - (sample & 1) * 3000);
}

QByteArray eventWaveformRecords(int code, int count)
{
    const int channels = waveChannelCount(code);
    const int size = 2048 * channels;
    ByteWriter w(size * count);
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < channels; ++c)
            for (int s = 0; s < 1024; ++s)
                w.u16(r * size + 2048 * c + 2 * s, uint16_t(waveSample(r, c, s)));
    return w.bytes();
}

QByteArray eventSetFile(int code, float ratio, int period)
{
    ByteWriter w(848);
    const QByteArray base = setFile(code, ratio);
    w.raw(0, base.constData(), base.size());
    // Written after the base bytes, which could otherwise overwrite the period.
    w.i32(380 + 20, period);
    return w.bytes();
}

QByteArray EventStore::partPath(uint32_t number, int part)
{
    return ("MYDB/DATA/00000024/" + FixtureStore::eight(number) +
            QStringLiteral(".%1").arg(part, 3, 10, QLatin1Char('0')))
        .toLatin1();
}

FILE_INFO EventStore::addPart(uint32_t number, int part, const QByteArray &data, const QByteArray &set)
{
    FixtureEntry e;
    e.kind = 24;
    e.storePath = partPath(number, part);
    e.size = uint32_t(data.size());
    e = store().addEntry(e);
    // Null and empty differ here: null data leaves the entry without a file, while empty non-null
    // data is still passed on to be written.
    if (!data.isNull())
        writeFixtureFile(store().path(QString::fromLatin1(e.storePath)), data);
    if (!set.isEmpty())
        store().writeSibling(e, "SET", set);
    return toFileInfo(e);
}

FILE_INFO EventStore::addPathEntry(const QByteArray &storePath, bool deleted)
{
    FixtureEntry e;
    e.kind = 24;
    e.storePath = storePath;
    e.deleted = deleted;
    return toFileInfo(store().addEntry(e));
}

void EventStore::writePart(uint32_t number, int part, const QByteArray &data)
{
    writeFixtureFile(store().path(QString::fromLatin1(partPath(number, part))), data);
}

QStringList column(const QStandardItemModel *m, int c, int role)
{
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, c).data(role).toString();
    return out;
}

QStringList indexTexts(const EventListView *v)
{
    return column(v->tableModel(), EventIndexColumn, kIndexRole);
}
