#pragma once
// Fields of the power-quality records: the summary record (800 bytes), the
// short- and long-term flicker records (32) and the frequency record (28),
// read at their byte offsets; the event block of an event file's part 1.

#include "store/records.h"

#include <QDateTime>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace pq {

template <class R> float floatAt(const R &record, size_t offset)
{
    float v;
    std::memcpy(&v, reinterpret_cast<const char *>(&record) + offset, sizeof v);
    return v;
}
template <class R> uint32_t u32At(const R &record, size_t offset)
{
    uint32_t v;
    std::memcpy(&v, reinterpret_cast<const char *>(&record) + offset, sizeof v);
    return v;
}

// PQSummaryRecord
constexpr size_t kSummaryStatus = 0;
constexpr size_t kDeviation[3] = {72, 76, 80}; // voltage deviation, %
constexpr size_t kFundamentalVoltage[3] = {88, 192, 296};
constexpr size_t kHarmonicVoltage[3] = {92, 196, 300}; // + 4 x (order - 2), % of fundamental
constexpr size_t kVoltageThd[3] = {396, 400, 404};
constexpr size_t kFundamentalCurrent[3] = {412, 516, 620};
constexpr size_t kHarmonicCurrent[3] = {416, 520, 624}; // + 4 x (order - 2), A
constexpr size_t kUnbalance = 744;                      // voltage negative-sequence unbalance, %
constexpr size_t kCurrentUnbalance = 764;               // current negative-sequence unbalance, %
// Keeps the record out of the harmonic and unbalance counts and the report.
constexpr uint32_t kSummaryExcluded = 1u << 30;

// FlickerRecordPst and FlickerRecordPlt
constexpr size_t kFlicker[3] = {0, 4, 8};
constexpr size_t kFlickerStatus = 12;
constexpr uint32_t kFlickerExcluded = 1u << 6;

// FrequencyRecord
constexpr size_t kFrequency = 0;
constexpr size_t kFrequencyDeviation = 4;
constexpr size_t kFrequencyStatus = 8;
constexpr uint32_t kFrequencyExcluded = 1u << 2;

inline uint32_t status(const PQSummaryRecord &r)
{
    return u32At(r, kSummaryStatus);
}
inline uint32_t status(const FlickerRecordPst &r)
{
    return u32At(r, kFlickerStatus);
}
inline uint32_t status(const FlickerRecordPlt &r)
{
    return u32At(r, kFlickerStatus);
}
inline uint32_t status(const FrequencyRecord &r)
{
    return u32At(r, kFrequencyStatus);
}

// Record 0 of an event file's part 1: the event count at byte 4 and up to 30
// events of 28 bytes from byte 8.
constexpr uint32_t kEventBlockBytes = 32852;
constexpr int kMaxEvents = 30;
#pragma pack(push, 1)
struct EventEntry
{
    RecordTimeStamp time;
    uint32_t type; // one EventType bit
    uint32_t reserved12;
    uint32_t flag; // non-zero: not counted
    uint8_t reserved20[8];
};
struct EventBlock
{
    uint32_t reserved0;
    uint32_t count;
    EventEntry events[kMaxEvents];
    uint8_t rest[kEventBlockBytes - 8 - kMaxEvents * sizeof(EventEntry)];
};
#pragma pack(pop)
static_assert(sizeof(EventEntry) == 28 && offsetof(EventEntry, type) == 8 &&
              offsetof(EventEntry, flag) == 16);
static_assert(sizeof(EventBlock) == kEventBlockBytes && offsetof(EventBlock, events) == 8);

// A record time as one wall-clock number, yyyyMMddhhmmsszzz; 0 for a stamp
// that is no valid date and time. Comparing these keys compares local times
// without converting them (no summer-time gap or fold in the way).
uint64_t timeKey(const RecordTimeStamp &time);
uint64_t timeKey(const QDateTime &time);

// The span a summary or report is limited to; off, nothing lies outside.
struct TimeFilter
{
    bool on = false;
    uint64_t from = 0, to = 0; // both inside

    TimeFilter() = default;
    TimeFilter(const QDateTime &start, const QDateTime &end)
        : on(true), from(timeKey(start)), to(timeKey(end))
    {
    }
    // A stamp of no valid time lies outside every span.
    bool outside(const RecordTimeStamp &time) const
    {
        if (!on)
            return false;
        const uint64_t k = timeKey(time);
        return k == 0 || k < from || k > to;
    }
};

} // namespace pq
