/*
 * Turns a raw wiring code into its waveform layout, with one index serving both the family table
 * and the layout table.
 */
#include "views/events/eventwaveform.h"

#include "views/common/wiringfamily.h"

namespace {
constexpr bool layoutsFollowFamilies()
{
    for (int i = 0; i < 5; ++i)
        if (kEventWaveformLayouts[i].family != kWiringFamilies[i].family)
            return false;
    return true;
}
// Reordering either table alone stops the build here, before an index could pick another family's
// channels.
static_assert(layoutsFollowFamilies());
} // namespace

int eventWaveformLayoutIndex(int wiringCode)
{
    return familyIndexOf(wiringCode);
}

const EventWaveformLayout *eventWaveformLayoutOf(int wiringCode)
{
    const int i = familyIndexOf(wiringCode);
    return i < 0 ? nullptr : &kEventWaveformLayouts[i];
}
