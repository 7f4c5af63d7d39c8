#pragma once
// Interharmonic records for the view tests, laid out byte by byte at
// explicit offsets (not through the program's structs), in a ViewStore. A
// statistic block is 36 + 416 P bytes for P phase sections: the frequency,
// the voltage and current fundamentals of A, B, C, N at fixed places, then
// per section the two references and 51 voltage and 51 current orders.

#include "tests/views/common/viewfixture.h"

constexpr int kInterharmonicRecordSize = 5116;

// Offset of order k of quantity q (0 U, 1 I) of section j in statistic
// block s of a family with p sections.
int fixtureInterOffset(int p, int s, int j, int q, int k);

// The values the fixture stores, exact in float and in four decimals.
double interValue(int record, int stat, int phase, int q, int k);
double interReference(int record, int stat, int phase, int q);
double interFundamental(int record, int stat, int phase, int q);
double interFrequency(int record, int stat);

// Records of a wiring code; the bytes the views skip (the head places of
// absent phases included) hold -999.
QByteArray interharmonicRecords(int wiringCode, int count, int first = 0);
void setInterValue(QByteArray &bytes, int wiringCode, int record, int stat, int phase, int q, int k,
                   float value);

class InterharmonicStore : public ViewStore
{
public:
    // A kind-10 entry with `count` records in part 0 and its ".SET".
    FILE_INFO addFile(int wiringCode, int count, float voltageRatio = 1.0f, int setBytes = 848);
    FILE_INFO addFile(int wiringCode, const QByteArray &records);
    // A task entry whose part 3 holds the records.
    FILE_INFO addTask(int wiringCode, int count);
};
