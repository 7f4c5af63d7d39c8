#pragma once
// The rows and columns of the power and energy list for one choice of
// options: the header, the value columns and the rows a record gives, on
// the page and in the exports. The page fill, the Excel rows and the header
// all read one such layout, so a header always names the cells under it.

#include "views/common/statcolumns.h"
#include "views/power/poweroptions.h"

#include <QString>
#include <QVector>

struct PowerListLayout
{
    StatColumns columns;     // value columns: key = quantity
    QVector<int> shownRows;  // columns (phase code) of the rows the page shows
    QVector<int> familyRows; // every row of the family: the exports write them all
    QString rowNames[4];     // the exports' phase texts of the columns, translated
};

// `familyIndex` is the family's place in kWiringFamilies, -1 for none
// (wiring code 10): the header is built and no row comes.
PowerListLayout powerListLayout(const PowerOptions &options, int familyIndex, bool unityVoltageRatio);

// The cells "------" of a row that has no such field (the RMS values of the total).
QString powerPlaceholder();
// The phase text of an exported row: "A", "B", "C", or "总" (translated) for
// the total. The layout holds them, for exports that write off the GUI thread.
QString powerRowName(int column);

// Hands the value cells of the row `column` of record `r` to `out`, in
// column order: out(true, value) for a field, out(false, 0) for the placeholder.
template <class Out>
void powerRowValues(const PowerEnergyRecord &r, const PowerListLayout &layout, int column, Out &&out)
{
    for (const StatColumn &c : layout.columns.values) {
        const int field = kPowerQuantity[c.key].fields[column];
        if (field < 0)
            out(false, 0.0);
        else
            out(true, double(powerValue(r, c.stat, field)));
    }
}

// The line of a record in the text export: its time, then the RMS voltages
// and currents (Max, Avg, Min of A, B, C each), four spaces before each.
QString powerTextLine(const PowerEnergyRecord &r);
