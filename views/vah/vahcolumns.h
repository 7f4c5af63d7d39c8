#pragma once
// The rows and columns of the voltage, current and frequency list for one
// choice of options: the header, the value columns, and the phases that get
// rows. The page fill and the export rows both read one such layout, so a
// header always names the cells under it.

#include "views/common/statcolumns.h"
#include "views/vah/vahdisplayoptionsdialog.h"
#include "views/vah/vahrecord.h"

#include <QVector>

struct VahListLayout
{
    StatColumns columns;
    QVector<int> fields;    // record field of each value column
    QVector<int> rowPhases; // phases with at least one checked box, in family order
};

// `family` may be null (wiring code 10): the header treats A, B and C as
// present and no phase gets rows.
VahListLayout vahListLayout(const VahOptions &options, const WiringFamilyLayout *family,
                            bool unityVoltageRatio);

// Appends the value cells of one row (phase `phase` of record `r`) to `out`.
template <class Out>
void vahRowValues(const VahRecord &r, const VahRecordReader &reader, const VahListLayout &layout, int phase,
                  Out &out)
{
    for (int i = 0; i < layout.columns.values.size(); ++i)
        out(double(reader.value(r, layout.columns.values[i].stat, phase, layout.fields[i])));
}
