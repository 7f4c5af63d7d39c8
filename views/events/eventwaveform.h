#pragma once
// The waveform records of an event (data part 2 of an event file): per
// channel of the wiring's list one block of 1024 signed 16-bit samples,
// unscaled, no time stamp. Read ten records a page.

#include "views/common/wavedisplayoptionsdialog.h"

#include <cstdint>

constexpr int kEventWaveformSamples = 1024;
constexpr int kEventWaveformRecordsPerPage = 10;

struct EventWaveformLayout
{
    int family;
    int channelCount;
    WaveChannel channels[WaveChannelCount]; // in record order
    constexpr uint32_t recordSize() const { return uint32_t(channelCount) * kEventWaveformSamples * 2; }
};

// In the order of the wiring families 2, 4, 8, 7, 9 (kWiringFamilies).
inline constexpr EventWaveformLayout kEventWaveformLayouts[5] = {
    {2, 8, {ChannelUa, ChannelUb, ChannelUc, ChannelUn, ChannelIa, ChannelIb, ChannelIc, ChannelIn}},
    {4, 6, {ChannelUa, ChannelUb, ChannelUc, ChannelIa, ChannelIb, ChannelIc}},
    {8, 2, {ChannelUa, ChannelIa}},
    {7, 4, {ChannelUa, ChannelUn, ChannelIa, ChannelIn}},
    {9, 6, {ChannelUa, ChannelUb, ChannelUn, ChannelIa, ChannelIb, ChannelIn}},
};
static_assert(kEventWaveformLayouts[0].recordSize() == 16384 &&
              kEventWaveformLayouts[1].recordSize() == 12288);
static_assert(kEventWaveformLayouts[2].recordSize() == 4096 && kEventWaveformLayouts[3].recordSize() == 8192);

// Position of a raw wiring code's layout in kEventWaveformLayouts (that of
// its wiring family), or -1 (code 10 and any code of no family).
int eventWaveformLayoutIndex(int wiringCode);
const EventWaveformLayout *eventWaveformLayoutOf(int wiringCode);
