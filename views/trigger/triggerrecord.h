#pragma once
// The body of a trigger record: the maxima, minima and averages (in this
// order) of nineteen quantities, 8 reserved bytes, then the time stamp of
// the event. Quantity q (0..18) lies at byte 4q of each block.

#include "store/records.h"

#include <cstddef>
#include <cstring>

inline constexpr int kTriggerQuantities = 19;

#pragma pack(push, 1)
struct TriggerValues
{
    float vtUn[4];    // voltage change of A, B, C, N (%Un)
    float itUn[4];    // current change (%In)
    float voltTHD[4]; // voltage THD (%)
    float ampTHD[4];  // current THD (%)
    float vneg;       // negative-sequence voltage (%)
    float vzero;      // zero-sequence voltage (%)
    float freq;       // Hz
};
struct TriggerBody
{
    TriggerValues max;
    TriggerValues min;
    TriggerValues avg;
    uint8_t reserved[8];
};
#pragma pack(pop)

static_assert(sizeof(TriggerValues) == 4 * kTriggerQuantities, "nineteen floats a block");
static_assert(offsetof(TriggerValues, itUn) == 16 && offsetof(TriggerValues, voltTHD) == 32);
static_assert(offsetof(TriggerValues, ampTHD) == 48 && offsetof(TriggerValues, vneg) == 64);
static_assert(offsetof(TriggerValues, vzero) == 68 && offsetof(TriggerValues, freq) == 72);
static_assert(offsetof(TriggerBody, min) == 76 && offsetof(TriggerBody, avg) == 152);
static_assert(offsetof(TriggerBody, reserved) == 228 && sizeof(TriggerBody) == sizeof(TriggerRecord::body));
static_assert(sizeof(TriggerRecord) == 244 && offsetof(TriggerRecord, time) == 236,
              "the time closes the record");

// Quantity q of statistic `stat` as the views order them (0 Max, 1 Avg,
// 2 Min); the record stores Max, Min, Avg.
inline float triggerValue(const TriggerRecord &r, int stat, int q)
{
    static constexpr std::size_t kBlock[3] = {offsetof(TriggerBody, max), offsetof(TriggerBody, avg),
                                              offsetof(TriggerBody, min)};
    float v;
    std::memcpy(&v, r.body + kBlock[stat] + sizeof(float) * q, sizeof v);
    return v;
}

// The phase of quantity q (0 A .. 3 N), -1 for the three system quantities.
constexpr int triggerPhaseOf(int q)
{
    return q < 16 ? q % 4 : -1;
}
