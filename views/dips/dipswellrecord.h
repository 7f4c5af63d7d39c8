#pragma once
// The body of a dips and swells record (also inrush and transient events):
// three channel blocks, maximum, minimum and average in stored order, each
// the RMS voltage then the RMS current of channel slots 0..3, then 8
// reserved bytes and the time stamp. The wiring family packs its phases into
// the first slots (wiringfamily.h gives the slot of each phase).

#include "store/records.h"
#include "views/common/wiringfamily.h"

#include <cstddef>
#include <cstring>

#pragma pack(push, 1)
struct DipSwellChannelBlock
{
    float voltage[4];
    float current[4];
};
struct DipSwellBody
{
    DipSwellChannelBlock maxValues;
    DipSwellChannelBlock minValues;
    DipSwellChannelBlock avgValues;
    uint8_t reserved[8];
};
#pragma pack(pop)

static_assert(sizeof(DipSwellChannelBlock) == 32 && offsetof(DipSwellChannelBlock, current) == 16);
static_assert(offsetof(DipSwellBody, minValues) == 32 && offsetof(DipSwellBody, avgValues) == 64);
static_assert(sizeof(DipSwellBody) == sizeof(DipSwellRecord::body));
static_assert(sizeof(DipSwellRecord) == 112 && offsetof(DipSwellRecord, time) == 104);

// The statistics in the order the views show them.
enum DipStat { DipMax = 0, DipAvg = 1, DipMin = 2 };

// The stored value of a statistic of the voltage or current in `slot`.
inline float dipSwellValue(const DipSwellRecord &r, int stat, bool current, int slot)
{
    static constexpr int kBlockOffset[3] = {0, 64, 32}; // Max, Avg, Min
    float v;
    std::memcpy(&v, r.body + kBlockOffset[stat] + (current ? 16 : 0) + 4 * slot, sizeof v);
    return v;
}
