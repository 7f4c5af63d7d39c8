#pragma once
// Waveform captures for the view tests, laid out byte by byte at explicit
// offsets (not through the program's structs), in a ViewStore: statistics
// records in part 0 (a task's part 11) and waveform records in part 2 (22).

#include "tests/views/common/viewfixture.h"

#include <QVector>

class PicReportElement;
class QCheckBox;
class QDialog;
class QModelIndex;
class SubWindow;

// 68 + 8 per channel (fixturePhasesOf gives the channels of a code).
int waveBlockBytes(int wiringCode);

// Field keys of a statistic block, by their offset / 4: 0 Hz, 1..5 PhiIa,
// PhiIb, PhiIc, PhiUb, PhiUc, 6 Phi6, 7 Phi7, 8..11 Pa, Pb, Pc, SumP, 12..15
// Qa, Qb, Qc, SumQ, 16 CosPhi; the U of channel pair k is key 17 + 2k, its I 18 + 2k.
enum FixtureKey {
    KeyHz = 0,
    KeyPhiIa = 1,
    KeyPhiUb = 4,
    KeyPhi6 = 6,
    KeyPa = 8,
    KeySumP = 11,
    KeyQa = 12,
    KeySumQ = 15,
    KeyCos = 16,
    KeyU = 17,
    KeyI = 18
};
// The value stored for key `key` of block `stat` (0 Max, 1 Avg, 2 Min) of
// record i: exact in float, with four decimals.
double waveValue(int record, int stat, int key);
// The key of the U (or I) of channel pair `pair`.
inline int pairKey(int pair, bool current)
{
    return KeyU + 2 * pair + (current ? 1 : 0);
}

QByteArray waveRecords(int wiringCode, int count, int first = 0);

// Waveform records of a code: 256 int16 samples per channel, channels in
// stored order (voltages of its phases, then their currents).
int waveformBytes(int wiringCode);
int16_t waveformSample(int record, int channel, int sample);
QByteArray waveformRecords(int wiringCode, int count);

// A ".SET" with the wiring code and the eight scale factors at 804.
QByteArray waveSetFile(int wiringCode, const float factors[8]);
extern const float kFixtureFactors[8];

// Stores `view`'s picture-report piece and reads it back (takeReportPiece).
bool storeReportPiece(SubWindow *view, PicReportElement &piece);

// Double-clicks the cell of `index` of a shown table; whether its editor opened.
bool doubleClickOpensEditor(QTableView *table, const QModelIndex &index);

// The box of a channel slot in a view's channel options.
QCheckBox *channelBox(QDialog *options, int channel);

class WaveStore : public ViewStore
{
public:
    // A kind-18 entry with `records` statistics records, `waveforms` waveform
    // records and a ".SET" with kFixtureFactors (`setBytes` 0: none).
    FILE_INFO addCapture(int wiringCode, int records, int waveforms = 0, int setBytes = 848);
    // The same with the statistics records' bytes given.
    FILE_INFO addCapture(int wiringCode, const QByteArray &records, int waveforms = 0);
    // A task (kind 1) whose parts 11 and 22 hold the capture.
    FILE_INFO addTaskCapture(int wiringCode, int records, int waveforms);
    // Writes data part `part` of an entry.
    void writePart(const FILE_INFO &entry, int part, const QByteArray &bytes);
};
