#pragma once
// Harmonic records for the view tests, laid out byte by byte at explicit
// offsets (not through the program's structs), in a ViewStore. A statistic block
// is 4 + 1252 n bytes for n channel slots: the frequency, then per slot uRms,
// iRms and the voltage, current and power spectra (51 orders, 51 bytes the
// views skip, the THD) 416 bytes apart.

#include "tests/views/common/viewfixture.h"

#include <QVector>

constexpr int kHarmonicRecordSize = 15052;

// Offset of order h (0..50; 51 the THD) of quantity q (0 U, 1 I, 2 P) of slot k in
// statistic block s of a family with n slots.
int fixtureOrderOffset(int n, int s, int k, int q, int h);

// The values the fixture stores, exact in float and in four decimals:
// order h (51: the THD) of quantity q, the RMS of U (q 0) and I (q 1), the frequency.
double harmonicValue(int record, int stat, int phase, int q, int h);
double harmonicRms(int record, int stat, int phase, int q);
double harmonicFrequency(int record, int stat);

// Records of a wiring code; the bytes the views skip hold -999.
QByteArray harmonicRecords(int wiringCode, int count, int first = 0);
// Sets order h (51: THD) of quantity q of `phase` in record `record` of `bytes`.
void setHarmonicValue(QByteArray &bytes, int wiringCode, int record, int stat, int phase, int q, int h,
                      float value);

class HarmonicStore : public ViewStore
{
public:
    // A kind-9 entry with `count` records in part 0 and its ".SET".
    FILE_INFO addFile(int wiringCode, int count, float voltageRatio = 1.0f, int setBytes = 848);
    FILE_INFO addFile(int wiringCode, const QByteArray &records);
    // A task entry whose part 2 holds the records.
    FILE_INFO addTask(int wiringCode, int count);
};
