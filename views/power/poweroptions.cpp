/*
 * Copies the dialog's ticks into arrays by quantity and column, and answers from that copy.
 */
#include "views/power/poweroptions.h"

#include "views/common/checkboxgriddialog.h"

bool PowerOptions::hasQuantity(int quantity) const
{
    const bool *b = box[quantity];
    return b[0] || b[1] || b[2] || b[3];
}

bool PowerOptions::anyOfColumn(int column) const
{
    // Sunb's box sits in column A; counting it would show row A when it alone is ticked.
    for (int q = 0; q < kPowerQuantities; ++q)
        if (q != kPowerUnbalance && box[q][column])
            return true;
    return false;
}

PowerOptions readPowerOptions(const CheckBoxGridDialog &dialog)
{
    PowerOptions o;
    // An empty stem ends the test at its first character, so the dialog is not asked and the box
    // stays false.
    for (int q = 0; q < kPowerQuantities; ++q)
        for (int c = 0; c < 4; ++c)
            o.box[q][c] = *kPowerQuantity[q].stems[c] && dialog.isBoxChecked(kPowerQuantity[q].stems[c]);
    static const char *const stats[3] = {"Max", "Avg", "Min"};
    for (int s = 0; s < 3; ++s)
        o.stat[s] = dialog.isBoxChecked(stats[s]);
    return o;
}
