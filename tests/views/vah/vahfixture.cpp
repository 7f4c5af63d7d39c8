/*
 * Computes voltage, current and frequency records from a formula and stores them as file or task
 * entries, so that a test can recompute the values it expects on screen. vahRecords and
 * vahRecordsFrom hand their own time function to vahRecordsTimed, which writes three statistic
 * blocks and a time per record; VahStore adds the settings bytes for the same wiring code.
 */
#include "tests/views/vah/vahfixture.h"

#include <functional>

QVector<int> fixturePhases(int code)
{
    return fixturePhasesOf(code);
}

int fixtureStride(int code)
{
    const int n = fixturePhases(code).size();
    // Four phases take a fixed 112 bytes, 12 more than the frequency and values fill; otherwise
    // the block is packed, so three phases give 4 + 72 = 76.
    return n == 4 ? 112 : 4 + 24 * n;
}

double fixtureValue(int record, int stat, int phase, int field)
{
    const double base = field < 0 ? 50 : 1000 * (phase + 1) + 100 * (field + 1);
    // The record's share stays below 10 (159 * 0.0625 = 9.9375), so neighbouring statistics never
    // overlap; record 160 repeats record 0.
    return base + 10 * stat + (record % 160) * 0.0625;
}

namespace {
QByteArray vahRecordsTimed(int code, int count, int first, const std::function<QDateTime(int)> &time)
{
    const QVector<int> phases = fixturePhases(code);
    // A code without phases still gets full-size records, holding the frequency and the time
    // alone.
    const int stride = phases.isEmpty() ? 112 : fixtureStride(code);
    QByteArray all;
    all.reserve(count * 352);
    for (int i = first; i < first + count; ++i) {
        ByteWriter w(352);
        for (int stat = 0; stat < 3; ++stat) {
            w.f32(stat * stride, float(fixtureValue(i, stat, 0, -1)));
            for (int slot = 0; slot < phases.size(); ++slot)
                for (int field = 0; field < 6; ++field)
                    w.f32(stat * stride + 4 + 24 * slot + 4 * field,
                          float(fixtureValue(i, stat, phases[slot], field)));
        }
        writeRecordTime(w, 344, time(i));
        all += w.bytes();
    }
    return all;
}
} // namespace

QByteArray vahRecords(int code, int count, int first)
{
    return vahRecordsTimed(code, count, first, fixtureTime);
}

QByteArray vahRecordsFrom(int code, int count, const QDateTime &start, int stepSeconds)
{
    return vahRecordsTimed(code, count, 0, [&](int i) { return start.addSecs(qint64(stepSeconds) * i); });
}

FILE_INFO VahStore::addFile(int code, int count, float ratio, int setBytes)
{
    return addEntry(7, vahRecords(code, count), setBytes > 0 ? setFile(code, ratio, setBytes) : QByteArray());
}

FILE_INFO VahStore::addFile(int code, const QByteArray &records)
{
    return addEntry(7, records, setFile(code));
}

FILE_INFO VahStore::addTask(int code, int count, bool part0)
{
    return ViewStore::addTask(vahRecords(code, count), setFile(code), part0 ? 0 : 1);
}
