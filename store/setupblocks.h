#pragma once
// The blocks of the analyser's settings and task files, as they lie on disk.
// Ranges whose fields only the setup editors interpret are kept as raw bytes
// here; an editor that needs a field names it in place of the raw range,
// keeping every offset and size.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct InstrumentSetupBlock1 { uint8_t raw[104]; };
struct InstrumentSetupBlock2 { uint8_t raw[104]; };
struct InstrumentSetupBlock3 { uint8_t raw[24]; };

struct MeasurementSetupBlock1
{
    int32_t reserved0;             // written 0, never read
    int32_t wiringCode;            // 0..10
    int32_t nominalVoltageIndex;
    float nominalVoltage;
    float nominalCurrent;
    int32_t nominalFrequencyIndex;
    int32_t currentInputIndex;
    int32_t phaseSequence;
    int32_t samplingChannel;
    char monitoringPosition[50];   // GBK
    char monitoredLine[50];        // GBK
    int32_t neutralCurrentInputIndex;
    float voltageRatio;            // PT ratio
    float currentRatio;            // CT ratio
};
struct MeasurementSetupBlock2
{
    int32_t reserved0;             // written 0, never read
    int32_t reserved4;             // kept as read
    int32_t pulseOutput1;
    int32_t pulseOutput2;
    int32_t calculationCycleIndex;
    int32_t frequencyCycleIndex;
    int32_t voltageCycleIndex;
    char operatingCondition[50];   // GBK
    char testUnit[50];             // GBK
};

struct LimitsSetupBlock1 { uint8_t raw[48]; };
struct LimitsSetupBlock2 { uint8_t raw[44]; };
struct LimitsSetupBlock3 { uint8_t raw[48]; };
struct LimitsSetupBlock4 { uint8_t raw[48]; };
struct LimitsSetupBlock5 { uint8_t raw[16]; };

struct RecordingSetupBlock1 { uint8_t raw[56]; };
struct RecordingSetupBlock2 { uint8_t raw[36]; };

// Present only in the ".SET" files the analyser writes beside its measurements.
struct WaveformScaleBlock { uint8_t raw[44]; };

struct TaskBlock
{
    uint32_t measureFlags;  // bit n: measurement n of the task form
    char taskName[50];      // GBK, NUL-terminated
    char taskRemark[250];   // GBK, NUL-terminated
    int32_t taskSource;     // low byte -> FILE_INFO::taskSource
    int32_t taskState;      // 1 = completed; low byte -> FILE_INFO::taskDone
    char taskId[50];        // GBK
    char plannedDate[20];   // "yyyy-MM-dd"
    char setupFileName[50]; // name of the chosen total setup
    int32_t recordInterval;
    int32_t recordDuration;
};
#pragma pack(pop)

static_assert(sizeof(InstrumentSetupBlock1) == 104 && sizeof(InstrumentSetupBlock2) == 104);
static_assert(sizeof(InstrumentSetupBlock3) == 24);
static_assert(sizeof(MeasurementSetupBlock1) == 148 && sizeof(MeasurementSetupBlock2) == 128);
static_assert(offsetof(MeasurementSetupBlock1, wiringCode) == 4);
static_assert(offsetof(MeasurementSetupBlock1, voltageRatio) == 140);
static_assert(sizeof(LimitsSetupBlock1) == 48 && sizeof(LimitsSetupBlock2) == 44);
static_assert(sizeof(LimitsSetupBlock3) == 48 && sizeof(LimitsSetupBlock4) == 48);
static_assert(sizeof(LimitsSetupBlock5) == 16);
static_assert(sizeof(RecordingSetupBlock1) == 56 && sizeof(RecordingSetupBlock2) == 36);
static_assert(sizeof(WaveformScaleBlock) == 44);
static_assert(sizeof(TaskBlock) == 440);
static_assert(offsetof(MeasurementSetupBlock1, monitoringPosition) == 36);
static_assert(offsetof(MeasurementSetupBlock1, neutralCurrentInputIndex) == 136);
static_assert(offsetof(MeasurementSetupBlock2, operatingCondition) == 28);
static_assert(offsetof(MeasurementSetupBlock2, testUnit) == 78);
static_assert(offsetof(TaskBlock, taskName) == 4 && offsetof(TaskBlock, taskRemark) == 54);
static_assert(offsetof(TaskBlock, taskSource) == 304 && offsetof(TaskBlock, taskState) == 308);
static_assert(offsetof(TaskBlock, taskId) == 312 && offsetof(TaskBlock, plannedDate) == 362);
static_assert(offsetof(TaskBlock, setupFileName) == 382 && offsetof(TaskBlock, recordInterval) == 432);
