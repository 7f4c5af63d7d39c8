#pragma once
// Voltage, current and frequency records for the view tests, laid out byte
// by byte at explicit offsets (not through the program's structs), in a
// ViewStore.

#include "tests/views/common/viewfixture.h"

#include <QVector>

// Phases of each family in stored order (0 A, 1 B, 2 C, 3 N).
QVector<int> fixturePhases(int wiringCode);
int fixtureStride(int wiringCode);

// The value the fixture stores: stat 0 max, 1 avg, 2 min; field 0 uRms,
// 1 iRms, 2 uPk, 3 uCF, 4 iPk, 5 iCF, -1 freq. Exact in float and in four
// decimals.
double fixtureValue(int record, int stat, int phase, int field);

QByteArray vahRecords(int wiringCode, int count, int first = 0);
// The same records stamped start, start + step, ... (the stamp's fields are
// start's date and time as given, whatever its Qt::TimeSpec).
QByteArray vahRecordsFrom(int wiringCode, int count, const QDateTime &start, int stepSeconds);

class VahStore : public ViewStore
{
public:
    // A kind-7 entry with `count` records in part 0 and its ".SET".
    FILE_INFO addFile(int wiringCode, int count, float voltageRatio = 1.0f, int setBytes = 848);
    // The same with the records' bytes given (vahRecords, then changed).
    FILE_INFO addFile(int wiringCode, const QByteArray &records);
    // A task entry (kind 1) whose part 0 holds the records; `part0` false puts
    // them in part 1 instead.
    FILE_INFO addTask(int wiringCode, int count, bool part0 = true);
};
