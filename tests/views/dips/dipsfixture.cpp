/*
 * Makes dips and swells records whose values follow from record, block, quantity and slot, and
 * adds them to the store with a matching ".SET".
 */
#include "tests/views/dips/dipsfixture.h"

double dipsValue(int record, int storedBlock, bool current, int slot)
{
    // The record term stays below 10 (159 * 0.0625 = 9.9375), so it never reaches the next block's
    // value. Record 7, average current, slot 1 gives 1220.4375.
    return 100 * (slot + 1) + (current ? 1000 : 0) + 10 * storedBlock + (record % 160) * 0.0625;
}

QByteArray dipsRecords(int count, int first, char reservedFill)
{
    QByteArray all;
    all.reserve(count * 112);
    for (int i = first; i < first + count; ++i) {
        ByteWriter w(112);
        for (int block = 0; block < 3; ++block)
            for (int current = 0; current < 2; ++current)
                for (int slot = 0; slot < 4; ++slot)
                    w.f32(32 * block + 16 * current + 4 * slot, float(dipsValue(i, block, current, slot)));
        w.str(96, QByteArray(8, reservedFill));
        writeRecordTime(w, 104, fixtureTime(i));
        all += w.bytes();
    }
    return all;
}

FILE_INFO DipsStore::addFile(int kind, int code, int count, int part, float ratio)
{
    return addEntry(kind, dipsRecords(count), setFile(code, ratio), part);
}

FILE_INFO DipsStore::addTask(int code, int count, int part)
{
    return ViewStore::addTask(dipsRecords(count), setFile(code), part);
}
