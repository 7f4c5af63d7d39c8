#pragma once
// Dips and swells records for the view tests, laid out byte by byte at
// explicit offsets (not through the program's structs), in a ViewStore.

#include "tests/views/common/viewfixture.h"

// Stored blocks in file order: 0 maximum (offset 0), 1 minimum (32), 2
// average (64); each the voltage of slots 0..3, then the current.
constexpr int kStoredMax = 0, kStoredMin = 1, kStoredAvg = 2;

// The value the fixture stores in `slot` of a block; exact in float and in
// four decimals. Reserved bytes hold `reservedFill`.
double dipsValue(int record, int storedBlock, bool current, int slot);
QByteArray dipsRecords(int count, int first = 0, char reservedFill = 0x5a);

class DipsStore : public ViewStore
{
public:
    // An entry of `kind` (8, 13, 14, 15, 16) with `count` records in `part`
    // and a ".SET" of the wiring code and voltage ratio.
    FILE_INFO addFile(int kind, int wiringCode, int count, int part = 0, float voltageRatio = 1.0f);
    // A task entry whose part `part` holds the records.
    FILE_INFO addTask(int wiringCode, int count, int part);
};
