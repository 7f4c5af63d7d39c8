/*
 * Builds the bytes of harmonic records from formulas, so a test can work out any stored value
 * again without reading it back. The value functions give one number per record, statistic, phase
 * and quantity; harmonicRecords writes them at the places fixtureOrderOffset returns, and
 * setHarmonicValue overwrites one of them there. The HarmonicStore methods put such bytes into a
 * store entry with its settings.
 */
#include "tests/views/harmonics/harmonicsfixture.h"

#include <cstring>

int fixtureOrderOffset(int n, int s, int k, int q, int h)
{
    const int block = 4 + 1252 * n;
    // For n 4, s 2, k 3, q 2, h 51 this is 10024 + 4 + 3756 + 8 + 832 + 408 = 15032.
    return s * block + 4 + 1252 * k + 8 + 416 * q + (h == 51 ? 408 : 4 * h);
}

double harmonicValue(int record, int stat, int phase, int q, int h)
{
    // Every term is a multiple of 1/32, so the cast to float loses nothing. Records repeat after
    // four: record 600 holds the values of record 0.
    const double wobble = stat * 0.0625 + (record % 4) * 0.03125;
    if (h == 51)
        return 3 + phase * 0.5 + q * 0.25 + wobble;
    if (h == 1)
        return 200 + 40 * q + 10 * phase + wobble;
    return 1 + h * 0.5 + phase * 0.25 + q * 0.125 + wobble;
}

double harmonicRms(int record, int stat, int phase, int q)
{
    return (q == 0 ? 230 : 12) + phase + stat * 0.5 + (record % 4) * 0.25;
}

double harmonicFrequency(int record, int stat)
{
    return 50 + stat * 0.125 + (record % 4) * 0.0625;
}

QByteArray harmonicRecords(int code, int count, int first)
{
    const QVector<int> phases = fixturePhasesOf(code);
    const int n = phases.isEmpty() ? 4 : phases.size();
    const int block = 4 + 1252 * n;
    QByteArray all;
    all.reserve(count * kHarmonicRecordSize);
    ByteWriter skipped(kHarmonicRecordSize);
    // Fills bytes 0 to 15043; the eight behind them are the time stamp's.
    for (int at = 0; at + 4 <= 15044; at += 4)
        skipped.f32(at, -999.0f);
    for (int i = first; i < first + count; ++i) {
        ByteWriter w = skipped;
        for (int s = 0; s < 3; ++s) {
            w.f32(s * block, float(harmonicFrequency(i, s)));
            for (int k = 0; k < phases.size(); ++k) {
                // The index k picks the slot while phases[k] picks the value, so N of a two-phase
                // family sits in slot 1 with the values of phase 3.
                const int slot = s * block + 4 + 1252 * k;
                w.f32(slot, float(harmonicRms(i, s, phases[k], 0)));
                w.f32(slot + 4, float(harmonicRms(i, s, phases[k], 1)));
                for (int q = 0; q < 3; ++q)
                    for (int h = 0; h <= 51; ++h)
                        w.f32(fixtureOrderOffset(n, s, k, q, h), float(harmonicValue(i, s, phases[k], q, h)));
            }
        }
        writeRecordTime(w, 15044, fixtureTime(i));
        all += w.bytes();
    }
    return all;
}

void setHarmonicValue(QByteArray &bytes, int code, int record, int stat, int phase, int q, int h, float value)
{
    const QVector<int> phases = fixturePhasesOf(code);
    // The phase must belong to the family: indexOf gives -1 for another one, and the offset then
    // misses its slots.
    const int at =
        record * kHarmonicRecordSize + fixtureOrderOffset(phases.size(), stat, phases.indexOf(phase), q, h);
    std::memcpy(bytes.data() + at, &value, 4);
}

FILE_INFO HarmonicStore::addFile(int code, int count, float ratio, int setBytes)
{
    // With setBytes 0 the entry gets empty settings.
    return addEntry(9, harmonicRecords(code, count),
                    setBytes > 0 ? setFile(code, ratio, setBytes) : QByteArray());
}

FILE_INFO HarmonicStore::addFile(int code, const QByteArray &records)
{
    return addEntry(9, records, setFile(code));
}

FILE_INFO HarmonicStore::addTask(int code, int count)
{
    return ViewStore::addTask(harmonicRecords(code, count), setFile(code), 2);
}
