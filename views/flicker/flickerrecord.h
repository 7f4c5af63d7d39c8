#pragma once
// The bodies of the three flicker lists: the flicker values of phases A, B
// and C, then (10-minute and 2-hour lists) a flag word the flicker views do
// not show, and reserved bytes; the time stamp closes each record.

#include "store/records.h"

#include <cstddef>
#include <cstring>

#pragma pack(push, 1)
struct FlickerBody1M
{
    float flicker[3]; // A, B, C
    uint8_t reserved[8];
};
struct FlickerBodySeverity // Pst and Plt
{
    float flicker[3];
    uint32_t flags;
    uint8_t reserved[8];
};
#pragma pack(pop)

static_assert(sizeof(FlickerBody1M) == sizeof(FlickerRecord1M::body), "a 20-byte body");
static_assert(sizeof(FlickerBodySeverity) == sizeof(FlickerRecordPst::body) &&
                  sizeof(FlickerBodySeverity) == sizeof(FlickerRecordPlt::body),
              "a 24-byte body");
static_assert(offsetof(FlickerBodySeverity, flags) == 12 && offsetof(FlickerBodySeverity, reserved) == 16);
static_assert(sizeof(FlickerRecord1M) == 28 && offsetof(FlickerRecord1M, time) == 20);
static_assert(sizeof(FlickerRecordPst) == 32 && offsetof(FlickerRecordPst, time) == 24);
static_assert(sizeof(FlickerRecordPlt) == 32 && offsetof(FlickerRecordPlt, time) == 24);

// The flicker value of phase 0..2 (A, B, C) of any of the three records.
template <class R> float flickerValue(const R &r, int phase)
{
    float v;
    std::memcpy(&v, r.body + sizeof(float) * phase, sizeof v);
    return v;
}
