#pragma once
// The columns of the power-quality summary list for one choice of options:
// the header texts and, per value column, the record field and its phase.
// The page fill and the export rows both read one such layout, so a header
// always names the cells under it.

#include "store/records.h"
#include "views/common/wiringfamily.h"
#include "views/pq/pqrecords.h"
#include "views/pq/pqsummarytabledisplayoptionsdialog.h"

#include <QStringList>
#include <QVector>

struct PqListColumn
{
    size_t offset; // float field of the summary record
    int phase;     // Phase A..N; -1 for the sequence columns (every family has them)
};

struct PqListLayout
{
    QStringList headers; // the time, then one per column
    QVector<PqListColumn> columns;
};

PqListLayout pqListLayout(const PqListOptions &options, bool unityVoltageRatio);

// The cells after the time of one record: value(v) for a field the family
// has, absent() for a phase it lacks.
template <class Value, class Absent>
void pqRowValues(const PQSummaryRecord &r, const WiringFamilyLayout &family, const PqListLayout &layout,
                 Value value, Absent absent)
{
    for (const PqListColumn &c : layout.columns) {
        if (c.phase >= 0 && !familyHasPhase(family, c.phase))
            absent();
        else
            value(double(pq::floatAt(r, c.offset)));
    }
}
