#pragma once
// The boxes of a power and energy options dialog at one moment, so that a
// header and its rows (or an export's header and rows) come from one choice.

#include "views/power/powerquantities.h"

class CheckBoxGridDialog;

struct PowerOptions
{
    bool box[kPowerQuantities][4] = {}; // [quantity][A, B, C, total]
    bool stat[3] = {};                  // Max, Avg, Min

    bool anyStat() const { return stat[0] || stat[1] || stat[2]; }
    // Any box of the quantity: its columns are shown.
    bool hasQuantity(int quantity) const;
    // Any box of the column (phase or total) but the unbalance power's: the
    // row test of that column.
    bool anyOfColumn(int column) const;
};

// The boxes of the dialog's quantities (those it lacks stay unticked).
PowerOptions readPowerOptions(const CheckBoxGridDialog &dialog);
