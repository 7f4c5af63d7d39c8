/*
 * Builds the binary contents of power-quality recordings and registers them in a test store. The
 * record builders place each value at a fixed byte offset, and their buffers are joined into whole
 * parts. PqStore then adds a catalogue entry, writes the buffers as its numbered parts and, for
 * recordings, puts a ".SET" beside them. Entry and parts are tied by the FixtureEntry that
 * addEntry() returns, so the entry has to come first.
 */
#include "tests/views/pq/pqfixture.h"

using namespace pqfix;

// Record 3 at offset 44 gives 11 + 0.375 = 11.375. Values repeat every 64 records and may meet
// across fields: record 8 at offset 40 gives 11, like record 0 at offset 44.
float summaryValue(int record, int offset)
{
    // Distinct per field, exact in float and in three or four decimals.
    return float(offset) / 4.0f + float(record % 64) * 0.125f;
}

QByteArray summaryRecord(int record, uint32_t status, const QDateTime &time)
{
    ByteWriter w(kSummarySize);
    w.u32(0, status);
    // The end is included: 183 floats, the last at offset 768.
    for (int offset = 40; offset <= 768; offset += 4)
        w.f32(offset, summaryValue(record, offset));
    // An invalid time, the default, means the stamp that belongs to the record's index.
    writeRecordTime(w, kSummaryTime, time.isValid() ? time : fixtureTime(record));
    return w.bytes();
}

QByteArray summaryRecords(int count)
{
    QByteArray all;
    for (int i = 0; i < count; ++i)
        all += summaryRecord(i);
    return all;
}

QByteArray flickerRecord(float a, float b, float c, uint32_t status, const QDateTime &time)
{
    ByteWriter w(kFlickerSize);
    w.f32(0, a).f32(4, b).f32(8, c).u32(kFlickerStatus, status);
    writeRecordTime(w, kFlickerTime, time);
    return w.bytes();
}

QByteArray frequencyRecord(float hz, float deviation, uint32_t status, const QDateTime &time)
{
    ByteWriter w(kFrequencySize);
    w.f32(0, hz).f32(4, deviation).u32(kFrequencyStatus, status);
    writeRecordTime(w, kFrequencyTime, time);
    return w.bytes();
}

QByteArray oneMinuteRecords(int count)
{
    QByteArray all;
    for (int i = 0; i < count; ++i) {
        ByteWriter w(kOneMinuteSize);
        w.f32(0, 0.5f);
        writeRecordTime(w, kOneMinuteTime, fixtureTime(i));
        all += w.bytes();
    }
    return all;
}

// A count of 0 or more is stored as given, even if it disagrees with the events; a negative one
// stores their real number. At most 30 entries are written, so 35 events still store 35.
QByteArray eventBlock(const QVector<FixtureEvent> &events, int count)
{
    ByteWriter w(kEventBlockSize);
    w.u32(4, uint32_t(count < 0 ? events.size() : count));
    for (int i = 0; i < events.size() && i < 30; ++i) {
        // Entries are 28 bytes each after an 8-byte head: entry 0 starts at 8, entry 29 at 820.
        const int at = 8 + 28 * i;
        writeRecordTime(w, at, events[i].time);
        w.u32(at + 8, events[i].type).u32(at + 16, events[i].flag);
    }
    return w.bytes();
}

QByteArray pqSetFile(const PqSetup &s)
{
    ByteWriter w(848);
    // The general settings go in first, since this copy covers all 848 bytes and would overwrite
    // the fields set below.
    w.raw(0, setFile(s.wiringCode, s.pt).constData(), 848);
    // MeasurementSetupBlock1 at 232, MeasurementSetupBlock2 at 380, the
    // limits blocks at 508, 556, 600 and 648.
    w.f32(232 + 144, s.ct);
    w.f32(232 + 12, s.nominalVoltage);
    // The two texts start 50 bytes apart, at 268 and 318, which leaves the first one 25 two-byte
    // GBK characters.
    w.gbk(232 + 36, s.location).gbk(232 + 86, s.line);
    w.gbk(380 + 28, s.condition).gbk(380 + 78, s.organisation);
    w.f32(508 + 16, s.uDevProbability).f32(508 + 36, s.frequencyProbability);
    w.f32(556 + 8, s.unbalanceProbability).f32(556 + 20, s.pstProbability);
    w.f32(600 + 8, s.thdProbability);
    w.i32(648 + 16, s.swellsAllowed).i32(648 + 32, s.dipsAllowed).i32(648 + 44, s.interruptionsAllowed);
    return w.bytes();
}

namespace {
FILE_INFO addParts(PqStore &s, int kind, const PqParts &p, const PqSetup &setup, const int parts[5])
{
    FixtureEntry e = s.store().addEntry(kind, "2018-09-13 10:20:30");
    if (kind == 1)
        s.store().writeContent(e, QByteArray(440, '\0'));
    // Same order as the part numbers in parts[]: data[i] is written as part parts[i].
    const QByteArray *data[5] = {&p.summary, &p.oneMinute, &p.pst, &p.plt, &p.frequency};
    // An empty buffer writes no part at all, which is how a test gets a recording with a part
    // absent.
    for (int i = 0; i < 5; ++i)
        if (!data[i]->isEmpty())
            s.store().writeDataPart(e, parts[i], *data[i]);
    s.store().writeSibling(e, "SET", pqSetFile(setup));
    return toFileInfo(e);
}
} // namespace

FILE_INFO PqStore::addFile(const PqParts &parts, const PqSetup &setup)
{
    static const int own[5] = {0, 1, 2, 3, 4};
    return addParts(*this, 15, parts, setup, own);
}

FILE_INFO PqStore::addTask(const PqParts &parts, const PqSetup &setup)
{
    static const int task[5] = {8, 12, 13, 14, 15};
    return addParts(*this, 1, parts, setup, task);
}

FixtureEntry PqStore::addEventFile(const QDateTime &day, const QByteArray &block, int entryPart)
{
    FixtureEntry e;
    e.kind = 24;
    e.modified = day.toString("yyyy-MM-dd hh:mm:ss").toLatin1();
    const uint32_t number = store().cfg[FixtureStore::counterEntry(24)];
    e.storePath = (FixtureStore::kindFolder(24) + FixtureStore::eight(number) + '.' +
                   QStringLiteral("%1").arg(entryPart, 3, 10, QLatin1Char('0')))
                      .toLatin1();
    e = store().addEntry(e);
    // The block goes to part 1 whatever entryPart says, so the catalogue entry can name another
    // part than the one holding the data.
    store().writeDataPart(e, 1, block);
    return e;
}
