/*
 * Builds power records whose shown slots hold predictable numbers and files them as entries or
 * tasks under a wiring code. powerRecords writes what powerFixtureValue computes, so a test can
 * ask the same function for the expected value; setPowerValue then replaces single values in the
 * finished bytes.
 */
#include "tests/views/power/powerfixture.h"

#include <cstring>

namespace {
// The three excluded slots are filled with kPowerUnshown, so a view reading one would show that
// number.
bool isNamedSlot(int slot)
{
    return slot != 6 && slot != 7 && slot != 65;
}
} // namespace

// Slot 0, statistic 1, record 4 gives 10 + 1 + 0.25 = 11.25. The record part repeats after 160
// records.
double powerFixtureValue(int record, int stat, int slot)
{
    return 10.0 * (slot + 1) + stat + (record % 160) * 0.0625;
}

QByteArray powerRecords(int count, int first)
{
    QByteArray all;
    all.reserve(count * kPowerRecordSize);
    for (int i = first; i < first + count; ++i) {
        ByteWriter w(kPowerRecordSize);
        w.f32(0, kPowerUnshown).f32(796, kPowerUnshown);
        for (int stat = 0; stat < 3; ++stat)
            for (int slot = 0; slot < 66; ++slot)
                w.f32(powerSlotOffset(stat, slot),
                      isNamedSlot(slot) ? float(powerFixtureValue(i, stat, slot)) : kPowerUnshown);
        writeRecordTime(w, 800, fixtureTime(i));
        all += w.bytes();
    }
    return all;
}

void setPowerValue(QByteArray &bytes, int record, int stat, int slot, float value)
{
    std::memcpy(bytes.data() + record * kPowerRecordSize + powerSlotOffset(stat, slot), &value, 4);
}

FILE_INFO PowerStore::addFile(int code, int count, float ratio, int setBytes)
{
    // A setBytes of 0 or less passes an empty array in place of the set file.
    return addEntry(11, powerRecords(count), setBytes > 0 ? setFile(code, ratio, setBytes) : QByteArray());
}

FILE_INFO PowerStore::addFile(int code, const QByteArray &records)
{
    return addEntry(11, records, setFile(code));
}

FILE_INFO PowerStore::addTask(int code, int count, int part)
{
    return ViewStore::addTask(powerRecords(count), setFile(code), part);
}
