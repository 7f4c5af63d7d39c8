#pragma once
// Where a measurement file and a task file keep the events the analyser
// recorded with them: five data parts beside the measurement's own, each a
// bare array of records (the event block with its waveform path, statistic,
// short- and long-term flicker and frequency records, each closed by 8 bytes).

#include <QString>
#include <cstdint>

struct FILE_INFO;

struct MeasureEventPart
{
    uint32_t part;
    uint32_t recordSize;
};

struct MeasureEventParts
{
    MeasureEventPart events;
    MeasureEventPart statistics;
    MeasureEventPart shortFlicker;
    MeasureEventPart longFlicker;
    MeasureEventPart frequency;
};

// The parts of a measurement file and those of a task file for its measurements.
inline constexpr MeasureEventParts kMeasureEventParts{{6, 32920}, {9, 800}, {7, 32}, {8, 32}, {10, 28}};
inline constexpr MeasureEventParts kTaskEventParts{{16, 32920}, {19, 800}, {17, 32}, {18, 32}, {20, 28}};

constexpr const MeasureEventParts &measureEventParts(bool fromTask)
{
    return fromTask ? kTaskEventParts : kMeasureEventParts;
}

// True when the stored file can carry event parts and one of them holds a
// whole record under `parent`. A task carries them only for its measurements
// (fromTask); settings files and event files carry none: their parts with
// these numbers hold other records.
bool hasMeasureEvents(const QString &parent, const FILE_INFO &entry, bool fromTask);
