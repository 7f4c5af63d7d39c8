#pragma once
// Flicker records for the view tests, laid out byte by byte at explicit
// offsets (not through the program's structs): 1-minute records of 28 bytes
// (phases A, B, C at 0, 4, 8, the time at 20), 10-minute and 2-hour records
// of 32 bytes (the phases, a flag word at 12, the time at 24).

#include "tests/views/common/viewfixture.h"

#include <QSet>

class FlickerDisplayOptionsDialog;

// The value the fixture stores for phase 0..2 of record `record` of list
// 0..2 (1-minute, 10-minute, 2-hour): exact in float, distinct per list.
double flickerFixtureValue(int list, int record, int phase);
// Records of list 0..2; a record's time is fixtureTime of its index times
// the list's minutes, so the three lists of a page cover the same time.
QByteArray flickerRecords(int list, int count, uint32_t flags = 0);

// Object names of the nine boxes, all checked as the dialog starts.
QSet<QString> allFlickerBoxes();
// Checks exactly the boxes named, then closes the dialog (which reloads the view).
void applyAndClose(FlickerDisplayOptionsDialog *dialog, const QSet<QString> &checked);

class FlickerStore : public ViewStore
{
public:
    // An entry of `kind` (13 a flicker file, 15 a power-quality file, 1 a
    // task) with `counts` records of the three lists in `parts` (a negative
    // count: no such data part) and the ".SET" of `wiringCode`; the entry
    // records `size` bytes (0: none).
    FILE_INFO addFlicker(int kind, const int (&parts)[3], int wiringCode, const int (&counts)[3],
                         uint32_t size = 0);
    FILE_INFO addFile(int wiringCode, int minutes, int pst, int plt);
};
