#pragma once
// The records of event files and of the event parts of a measurement.
//
// An event recording is catalogued as one entry of kind 24 per data part,
// the last digit of its path naming the part: 1 the event block with its RMS
// trend, 2 the waveforms (reached from part 1, never listed), 3 statistic
// records, 5 and 6 short- and long-term flicker, 7 frequency, 4 not read.
// A measurement (or a task) keeps the same records in its parts 6 to 10
// (16 to 20), each followed by 8 bytes that are not read, the event blocks
// also by the path of their waveform file before those.

#include "store/eventparts.h"
#include "store/records.h"

#include <cstddef>
#include <cstdint>

constexpr int kEventEntriesPerBlock = 30;
constexpr int kEventTrendPoints = 1000;
constexpr int kEventTrendChannels = 8; // Ua, Ub, Uc, Un, Ia, Ib, Ic, In
constexpr int kEventTypeCount = 31;

// The sub-file number of a catalogue entry (eventSubFileIndex) and the data
// part it stands for.
enum EventSubFile {
    SubFileNone = 0,
    SubFileEvents = 1,
    SubFileStatistics = 2,
    SubFilePart4 = 3,
    SubFileShortFlicker = 4,
    SubFileLongFlicker = 5,
    SubFileFrequency = 6
};
constexpr uint32_t kEventWaveformPart = 2;
// Data part of a sub-file number; 0 for none.
constexpr uint32_t eventPartOf(int subFile)
{
    return subFile == SubFileEvents                                      ? 1u
           : subFile >= SubFileStatistics && subFile <= SubFileFrequency ? uint32_t(subFile) + 1
                                                                         : 0u;
}

#pragma pack(push, 1)
// A duration as hours, minutes, seconds (BCD) and milliseconds; 0xFF hours: none.
struct EventDuration
{
    uint8_t hours;
    uint8_t minutes;
    uint8_t seconds;
    uint8_t reserved3;
    uint16_t milliseconds;
    uint8_t reserved6[2];
};

// One event. eventForm 0: `duration` holds how long it lasted; 1: the
// first four bytes of it are a direction (1 swell, 0 dip); else unused.
struct EventEntry
{
    RecordTimeStamp eventTime;
    uint32_t eventType; // one bit 0..30 of the event types
    float level;
    uint32_t eventForm;
    EventDuration duration;
};

// Data part 1 of an event file: up to 30 events and the RMS trend of the
// block, one point a second from the first event's time.
struct EventBlock
{
    uint32_t reserved0;
    uint32_t eventCount;
    EventEntry events[kEventEntriesPerBlock];
    uint32_t trendPointCount;
    float rmsTrend[kEventTrendChannels][kEventTrendPoints];
};

// A record of a measurement's event part: the block and the path of the
// file whose part 2 holds its waveforms.
struct MeasureEventRecord
{
    EventBlock block;
    char eventPath[60];
    uint8_t reserved[8];
};

// Data part 3: the limits a statistic interval exceeded.
struct StatisticLimitRecord
{
    uint32_t limitFlags;
    uint32_t harmonicMask[6]; // A100, A95, B100, B95, C100, C95
    uint8_t reserved28[44];
    float voltageDeviation[3];
    float harmonicValues[3][26];
    float voltageThd[3];
    uint8_t reserved408[336];
    float unbalance;
    uint8_t reserved748[28];
    RecordTimeStamp recordTime;
    EventDuration duration;
};

// Data parts 5 and 6: flicker of phases A, B, C and the limits it exceeded.
struct FlickerLimitFields
{
    float flickerValues[3];
    uint32_t limitFlags;
};
struct FlickerLimitRecord
{
    FlickerLimitFields fields;
    RecordTimeStamp recordTime;
};

// Data part 7: the frequency deviation and the limits it exceeded.
struct FrequencyLimitFields
{
    uint32_t reserved0;
    float frequencyDeviation;
    uint32_t limitFlags;
};
struct FrequencyLimitRecord
{
    FrequencyLimitFields fields;
    RecordTimeStamp recordTime;
};

// The same records in a measurement's event parts, each followed by 8 bytes
// that are not read: the offsets, the time stamp's among them, are those of
// the event file's records.
struct MeasureStatisticRecord
{
    StatisticLimitRecord limits;
    uint8_t unread[8];
};
struct MeasureFlickerRecord
{
    FlickerLimitRecord limits;
    uint8_t unread[8];
};
struct MeasureFrequencyRecord
{
    FrequencyLimitRecord limits;
    uint8_t unread[8];
};
#pragma pack(pop)

static_assert(sizeof(EventDuration) == 8 && offsetof(EventDuration, milliseconds) == 4);
static_assert(sizeof(EventEntry) == 28);
static_assert(offsetof(EventEntry, eventType) == 8 && offsetof(EventEntry, level) == 12);
static_assert(offsetof(EventEntry, eventForm) == 16 && offsetof(EventEntry, duration) == 20);
static_assert(sizeof(EventBlock) == 32852);
static_assert(offsetof(EventBlock, eventCount) == 4 && offsetof(EventBlock, events) == 8);
static_assert(offsetof(EventBlock, trendPointCount) == 848 && offsetof(EventBlock, rmsTrend) == 852);
static_assert(sizeof(MeasureEventRecord) == 32920 && offsetof(MeasureEventRecord, eventPath) == 32852);
static_assert(sizeof(StatisticLimitRecord) == 792);
static_assert(offsetof(StatisticLimitRecord, harmonicMask) == 4);
static_assert(offsetof(StatisticLimitRecord, voltageDeviation) == 72);
static_assert(offsetof(StatisticLimitRecord, harmonicValues) == 84);
static_assert(offsetof(StatisticLimitRecord, voltageThd) == 396);
static_assert(offsetof(StatisticLimitRecord, unbalance) == 744);
static_assert(offsetof(StatisticLimitRecord, recordTime) == 776);
static_assert(offsetof(StatisticLimitRecord, duration) == 784);
static_assert(sizeof(FlickerLimitRecord) == 24 && offsetof(FlickerLimitRecord, recordTime) == 16);
static_assert(offsetof(FlickerLimitFields, limitFlags) == 12);
static_assert(sizeof(FrequencyLimitRecord) == 20 && offsetof(FrequencyLimitRecord, recordTime) == 12);
static_assert(offsetof(FrequencyLimitFields, frequencyDeviation) == 4 &&
              offsetof(FrequencyLimitFields, limitFlags) == 8);

static_assert(sizeof(MeasureEventRecord) == kMeasureEventParts.events.recordSize &&
              sizeof(MeasureStatisticRecord) == kMeasureEventParts.statistics.recordSize &&
              sizeof(MeasureFlickerRecord) == kMeasureEventParts.shortFlicker.recordSize &&
              sizeof(MeasureFlickerRecord) == kMeasureEventParts.longFlicker.recordSize &&
              sizeof(MeasureFrequencyRecord) == kMeasureEventParts.frequency.recordSize);

// The time stamp of each record, read from its own layout.
inline const RecordTimeStamp &stampOf(const StatisticLimitRecord &r)
{
    return r.recordTime;
}
inline const RecordTimeStamp &stampOf(const FlickerLimitRecord &r)
{
    return r.recordTime;
}
inline const RecordTimeStamp &stampOf(const FrequencyLimitRecord &r)
{
    return r.recordTime;
}
inline const RecordTimeStamp &stampOf(const MeasureStatisticRecord &r)
{
    return r.limits.recordTime;
}
inline const RecordTimeStamp &stampOf(const MeasureFlickerRecord &r)
{
    return r.limits.recordTime;
}
inline const RecordTimeStamp &stampOf(const MeasureFrequencyRecord &r)
{
    return r.limits.recordTime;
}

// The entries of a block that it can hold (a larger count on disk names
// entries the block has no room for) and the trend points it draws.
inline int eventCountOf(const EventBlock &b)
{
    return int(b.eventCount < uint32_t(kEventEntriesPerBlock) ? b.eventCount
                                                              : uint32_t(kEventEntriesPerBlock));
}
inline int trendPointsOf(const EventBlock &b)
{
    return int(b.trendPointCount < uint32_t(kEventTrendPoints) ? b.trendPointCount
                                                               : uint32_t(kEventTrendPoints));
}
