#pragma once
// Power and energy records for the view tests, laid out byte by byte at
// explicit offsets (not through the program's structs), in a ViewStore: 4 bytes,
// the Max, Avg and Min blocks of 66 four-byte slots from bytes 4, 268 and
// 532, 4 bytes, the time stamp at 800.

#include "tests/views/common/viewfixture.h"

#include <QVector>

constexpr int kPowerRecordSize = 808;
// Byte of slot `slot` of block `stat` (0 Max, 1 Avg, 2 Min) in a record.
constexpr int powerSlotOffset(int stat, int slot)
{
    return 4 + 264 * stat + 4 * slot;
}

// The value the fixture stores in a named slot: exact in float and in four
// decimals, different for every slot and block. The unnamed slots (6, 7,
// 65) and the head and tail bytes hold kPowerUnshown.
double powerFixtureValue(int record, int stat, int slot);
constexpr float kPowerUnshown = 98765.5f;

QByteArray powerRecords(int count, int first = 0);
// Puts `value` into slot `slot` of block `stat` of record `record` of `bytes`.
void setPowerValue(QByteArray &bytes, int record, int stat, int slot, float value);

class PowerStore : public ViewStore
{
public:
    // A kind-11 entry with `count` records in part 0 and its ".SET".
    FILE_INFO addFile(int wiringCode, int count, float voltageRatio = 1.0f, int setBytes = 848);
    // The same with the records' bytes given (powerRecords, then changed).
    FILE_INFO addFile(int wiringCode, const QByteArray &records);
    // A task entry (kind 1) whose part 4 holds the records (`part` otherwise).
    FILE_INFO addTask(int wiringCode, int count, int part = 4);
};
