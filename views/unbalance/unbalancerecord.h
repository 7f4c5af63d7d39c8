#pragma once
// The body of an unbalance record: three blocks of 43 float32 (Max, Avg,
// Min), each quantity at the same place in every block, then 8 reserved
// bytes; the time stamp closes the 532-byte record.

#include "store/records.h"

#include <cstddef>
#include <cstring>

inline constexpr int kUnbalanceQuantities = 43;

#pragma pack(push, 1)
struct UnbalanceBody
{
    float block[3][kUnbalanceQuantities]; // Max, Avg, Min
    uint8_t reserved[8];
};
#pragma pack(pop)

static_assert(sizeof(UnbalanceBody) == sizeof(UnbalanceRecord::body),
              "the body fills the record up to its time");
static_assert(offsetof(UnbalanceBody, block[1]) == 172 && offsetof(UnbalanceBody, block[2]) == 344,
              "blocks of 172 bytes");
static_assert(offsetof(UnbalanceBody, reserved) == 516, "8 reserved bytes after the Min block");
static_assert(sizeof(UnbalanceRecord) == 532 && offsetof(UnbalanceRecord, time) == 524,
              "the time stamp closes the record");

// Quantity q of block `stat` (0 Max, 1 Avg, 2 Min), as stored.
inline float unbalanceValue(const UnbalanceRecord &r, int stat, int q)
{
    float v;
    std::memcpy(&v,
                r.body + offsetof(UnbalanceBody, block) + sizeof(float) * (kUnbalanceQuantities * stat + q),
                sizeof v);
    return v;
}

// Quantity numbers the views name beyond their tables.
enum UnbalanceQuantity {
    UbAngIa = 27,
    UbAngIb = 28,
    UbAngIc = 29,
    UbAngUb = 30,
    UbAngUc = 31,
    UbExtra1 = 32, // not shown; handed to the phasor diagram with the angles
    UbExtra2 = 33,
};
