#pragma once
// Unbalance records for the view tests, laid out byte by byte at explicit
// offsets (not through the program's structs): 43 float32 quantities in a Max
// block at 0, an Avg block at 172 and a Min block at 344, 8 reserved bytes,
// and the time stamp at 524.

#include "tests/views/common/viewfixture.h"

#include <QSet>

class UnbalanceDisplayOptionsDialog;

// The value the fixture stores for quantity q of block `stat` (0 Max, 1 Avg,
// 2 Min): exact in float, distinct for every quantity and block.
double unbalanceFixtureValue(int record, int stat, int q);

// `count` records from record `first` on.
QByteArray unbalanceRecords(int count, int first = 0);
// Writes float `v` at quantity q of block `stat` of record `record` in `records`.
void setUnbalanceValue(QByteArray &records, int record, int stat, int q, float v);

// The first row of record `record` of the page of the unbalance list `list`
// (a row a phase), -1 when it has none.
int unbalanceRowOfRecord(const QWidget *list, int record);
// Shows record `record` of the page of `view` where it shows one record:
// picked on its trend chart's first plot, on its browser's slider, or a row
// of it clicked in the unbalance list (its phasor diagram).
void pickRecordOf(QWidget *view, int record);

// Object names of the 26 option boxes, and of those checked as the dialog
// starts (all but the two angle boxes).
QSet<QString> allUnbalanceBoxes();
QSet<QString> startUnbalanceBoxes();
// Checks exactly the boxes named; closing the dialog after it (in any way)
// reloads the view.
void applyUnbalanceBoxes(UnbalanceDisplayOptionsDialog *dialog, const QSet<QString> &checked);
void applyAndClose(UnbalanceDisplayOptionsDialog *dialog, const QSet<QString> &checked);

class UnbalanceStore : public ViewStore
{
public:
    // A kind-12 entry with `count` records in part 0 and its ".SET" (setBytes 0: none).
    FILE_INFO addFile(int wiringCode, int count, int setBytes = 848);
    FILE_INFO addFile(int wiringCode, const QByteArray &records);
    // A task entry whose part 5 holds the records (`part5` false: part 4).
    FILE_INFO addTask(int wiringCode, int count, bool part5 = true);
};
