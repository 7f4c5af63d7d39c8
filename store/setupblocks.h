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
    uint8_t raw0[4];
    int32_t wiringCode;   // 0..10
    uint8_t raw8[132];
    float voltageRatio;   // PT ratio
    float currentRatio;   // CT ratio
};
struct MeasurementSetupBlock2 { uint8_t raw[128]; };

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
    uint8_t raw0[4];
    char name[50];        // GBK, NUL-terminated
    char remark[250];     // GBK, NUL-terminated
    uint32_t source;      // low byte -> FILE_INFO::taskSource
    uint32_t done;        // low byte -> FILE_INFO::taskDone
    uint8_t raw312[128];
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
static_assert(offsetof(TaskBlock, name) == 4 && offsetof(TaskBlock, remark) == 54);
static_assert(offsetof(TaskBlock, source) == 304 && offsetof(TaskBlock, done) == 308);
