#pragma once
// Trigger records for the view tests, laid out byte by byte at explicit
// offsets (not through the program's structs): nineteen float32 quantities in a
// Max block at 0, a Min block at 76 and an Avg block at 152, 8 reserved
// bytes, and the time stamp at 236.

#include "tests/views/common/viewfixture.h"

#include <QSet>

class TriggerDisplayOptionsDialog;

// The value the fixture stores for quantity q of stored block `block`
// (0 Max, 1 Min, 2 Avg): exact in float, distinct for every quantity and block.
double triggerFixtureValue(int record, int block, int q);
// The same by the views' statistic order (0 Max, 1 Avg, 2 Min).
double triggerFixtureStat(int record, int stat, int q);

QByteArray triggerRecords(int count, int first = 0);
void setTriggerValue(QByteArray &records, int record, int block, int q, float v);

// Object names of the 22 option boxes (all checked as the dialog starts).
QSet<QString> allTriggerBoxes();
// Checks exactly the boxes named, then closes the dialog (which reloads the view).
void applyAndClose(TriggerDisplayOptionsDialog *dialog, const QSet<QString> &checked);

class TriggerStore : public ViewStore
{
public:
    // A kind-17 entry with `count` records in part 0 and its ".SET" (setBytes 0: none).
    FILE_INFO addFile(int wiringCode, int count, int setBytes = 848);
    FILE_INFO addFile(int wiringCode, const QByteArray &records);
    // A task entry whose part 10 holds the records (`part10` false: part 0).
    FILE_INFO addTask(int wiringCode, int count, bool part10 = true);
};
