#pragma once
// The columns and rows of the trigger list for one snapshot of the options:
// the header, the value cells of a row, the phases that get rows in the list
// and those that get rows in the all-pages export. The page fill and the
// export rows both read one such layout, so a header names the cells under it.

#include "views/common/wiringfamily.h"
#include "views/trigger/triggerquantities.h"
#include "views/trigger/triggerrecord.h"

#include <QStringList>
#include <QVector>

struct TriggerCell
{
    int group; // in kTriggerListGroups
    int stat;  // 0 Max, 1 Avg, 2 Min
};

struct TriggerListLayout
{
    QStringList headers;        // time, channel, then one per cell
    QVector<TriggerCell> cells; // the value columns
    QVector<int> rowPhases;     // phases of the family whose phase test holds: rows of the list
    QVector<int> familyPhases;  // every phase of the family: rows of the all-pages export
};

// `family` may be null (wiring code 10): the header, and no rows.
TriggerListLayout triggerListLayout(const TriggerOptions &options, const WiringFamilyLayout *family);

// The value of a cell in the row of `phase`: a phase group's own phase, a
// system group's one value.
inline float triggerCellValue(const TriggerRecord &r, const TriggerCell &cell, int phase)
{
    const TriggerListGroup &g = kTriggerListGroups[cell.group];
    return triggerValue(r, cell.stat, g.perPhase ? g.first + phase : g.first);
}
