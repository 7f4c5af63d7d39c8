#pragma once
// The columns and rows of the unbalance list for one snapshot of the
// options: the header, the value cells of a row, and the phases that get
// rows (in the list and in an all-pages export). The page fill and the export rows both read one such layout,
// so a header always names the cells under it.

#include "views/common/wiringfamily.h"
#include "views/unbalance/unbalancequantities.h"
#include "views/unbalance/unbalancerecord.h"

#include <QStringList>
#include <QVector>

// Column 2 of the list: an item without text that keeps the record's place
// in the page under this role; the table hides it, the exports write it.
inline constexpr int kRecordIndexRole = Qt::UserRole + 2;
inline constexpr int kIndexColumn = 2;

struct UnbalanceCell
{
    int group; // in kUnbalanceListGroups
    int part;  // stat 0..2 of a stat group, column 0..2 of an angle group
};

struct UnbalanceListLayout
{
    QStringList headers;          // time, channel, "index", then one per cell
    QVector<UnbalanceCell> cells; // the value columns
    QVector<int> rowPhases;       // phases that get rows, in family order
    QVector<int> exportPhases;    // phases that get rows in an all-pages export
};

// `family` may be null (wiring code 10): no angle columns and no rows. The
// voltage and power headers name kV and kW when `unityVoltageRatio` is false.
UnbalanceListLayout unbalanceListLayout(const UnbalanceOptions &options, const WiringFamilyLayout *family,
                                        bool unityVoltageRatio);

// One value cell of a row: a number shown with `decimals`, or the literal
// "------" where the neutral has no such quantity.
struct UnbalanceCellValue
{
    double value;
    int decimals;
    bool absent;
};
UnbalanceCellValue unbalanceCell(const UnbalanceRecord &r, const UnbalanceCell &cell, int phase);
