/*
 * Builds interharmonic record bytes from formulas, so a test can recompute a stored number instead
 * of keeping a table of them. Writing and patching share one offset function, and both take the
 * phase list from fixturePhasesOf(), whose order decides which section a phase lands in. The store
 * methods wrap such bytes into file or task entries.
 */
#include "tests/views/interharmonics/interharmonicsfixture.h"

#include <cstring>

int fixtureInterOffset(int p, int s, int j, int q, int k)
{
    // Two references and 51 voltage orders take 8 + 204 bytes, so current starts at 212. For p=4,
    // s=1, j=2, q=1, k=5: 1700 + 36 + 832 + 212 + 20 = 2800.
    return s * (36 + 416 * p) + 36 + 416 * j + (q == 0 ? 8 : 212) + 4 * k;
}

double interValue(int record, int stat, int phase, int q, int k)
{
    // Multiples of 1/64, which float holds exactly; the pattern repeats every four records.
    const double wobble = stat * 0.03125 + (record % 4) * 0.015625;
    if (k == 1)
        return (q == 0 ? 220 + 10 * phase : 10 + phase) + wobble;
    return 0.5 + k * 0.25 + phase * 0.125 + q * 0.0625 + wobble;
}

double interReference(int record, int stat, int phase, int q)
{
    return (q == 0 ? 230 : 12) + phase + stat * 0.5 + (record % 4) * 0.25;
}

double interFundamental(int record, int stat, int phase, int q)
{
    return (q == 0 ? 221 : 11) + phase * 2 + stat * 0.25 + (record % 4) * 0.125;
}

double interFrequency(int record, int stat)
{
    return 50 + stat * 0.125 + (record % 4) * 0.0625;
}

QByteArray interharmonicRecords(int code, int count, int first)
{
    const QVector<int> phases = fixturePhasesOf(code);
    // A code without phases still gets four-section blocks, with only the frequencies written.
    const int p = phases.isEmpty() ? 4 : phases.size();
    const int block = 36 + 416 * p;
    ByteWriter skipped(kInterharmonicRecordSize);
    for (int at = 0; at + 4 <= 5108; at += 4)
        skipped.f32(at, -999.0f);
    QByteArray all;
    all.reserve(count * kInterharmonicRecordSize);
    for (int i = first; i < first + count; ++i) {
        // Starting from the filled copy leaves -999 wherever nothing is written: two sections use
        // 3 * 868 = 2604 of the 5108 bytes.
        ByteWriter w = skipped;
        for (int s = 0; s < 3; ++s) {
            w.f32(s * block, float(interFrequency(i, s)));
            for (int j = 0; j < phases.size(); ++j) {
                const int phase = phases[j];
                w.f32(s * block + 4 + 4 * phase, float(interFundamental(i, s, phase, 0)));
                w.f32(s * block + 20 + 4 * phase, float(interFundamental(i, s, phase, 1)));
                const int section = s * block + 36 + 416 * j;
                w.f32(section, float(interReference(i, s, phase, 0)));
                w.f32(section + 4, float(interReference(i, s, phase, 1)));
                for (int q = 0; q < 2; ++q)
                    for (int k = 0; k <= 50; ++k)
                        w.f32(fixtureInterOffset(p, s, j, q, k), float(interValue(i, s, phase, q, k)));
            }
        }
        writeRecordTime(w, 5108, fixtureTime(i));
        all += w.bytes();
    }
    return all;
}

void setInterValue(QByteArray &bytes, int code, int record, int stat, int phase, int q, int k, float value)
{
    const QVector<int> phases = fixturePhasesOf(code);
    // The phase must belong to the code: indexOf() gives -1 otherwise, and the offset falls one
    // section too low. The record counts from the start of the array.
    const int at = record * kInterharmonicRecordSize +
                   fixtureInterOffset(phases.size(), stat, phases.indexOf(phase), q, k);
    std::memcpy(bytes.data() + at, &value, 4);
}

FILE_INFO InterharmonicStore::addFile(int code, int count, float ratio, int setBytes)
{
    return addEntry(10, interharmonicRecords(code, count),
                    setBytes > 0 ? setFile(code, ratio, setBytes) : QByteArray());
}

FILE_INFO InterharmonicStore::addFile(int code, const QByteArray &records)
{
    return addEntry(10, records, setFile(code));
}

FILE_INFO InterharmonicStore::addTask(int code, int count)
{
    return ViewStore::addTask(interharmonicRecords(code, count), setFile(code), 3);
}
