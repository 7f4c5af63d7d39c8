/*
 * Lays out, byte for byte, the blocks that settings and task files consist of, so that a file can
 * be read straight into the structs without parsing. A block list takes the sizeof of a struct as
 * its length in the file, which makes each size part of the format: a struct grown by four bytes
 * would shift every block behind it. Packing rules out padding, and the static_asserts at the end
 * pin the sizes and chosen offsets. Numbers are not converted, so the machine's byte order has to
 * match the file's.
 */
#pragma once
// The blocks of the analyser's settings and task files, as they lie on disk.
// Ranges whose fields only the setup editors interpret are kept as raw bytes
// here; an editor that needs a field names it in place of the raw range,
// keeping every offset and size.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// The two clock texts take 11 + 9 = 20 bytes, each with room for a closing NUL, so digitsIndex
// follows at 68 + 20 = 88.
struct InstrumentSetupBlock1
{
    int32_t reserved0;
    char ownerId[52];
    int32_t languageIndex;
    int32_t dateFormatIndex;
    int32_t timeZoneIndex;
    char clockDate[11];   // "yyyy-MM-dd"
    char clockTime[9];    // "hh:mm:ss"
    int32_t digitsIndex;
    int32_t phaseLabelIndex;
    int32_t phaseColourIndex;
    int32_t cursorColourIndex;
};
// Each address is text, not a number: 16 bytes hold the longest dotted IPv4 form, 15 characters,
// and a NUL.
struct InstrumentSetupBlock2
{
    int32_t reserved0;
    int32_t backlightBrightness;
    int32_t backlightTimeout;
    char localIp[16];
    char subnetMask[16];
    char gateway[16];
    int32_t localPort;
    char serverIp[16];
    char cellularIp[16];
    int32_t cellularPort;
    int32_t wirelessModeIndex;
};
// The odd lengths 7 and 9 make 16 together, which brings the block to 24 bytes; change one and the
// other has to give way.
struct InstrumentSetupBlock3
{
    int32_t reserved0;
    int32_t baudRateIndex;
    char masterAddress[7];
    char slaveAddress[9];
};

// In a total setup this block starts at byte 232, after the instrument blocks. The two ratios then
// lie at 372 and 376 and end at 380, the length a ".SET" must reach to hold them.
struct MeasurementSetupBlock1
{
    int32_t reserved0;             // written 0, never read
    // wiringFamily groups codes 0 to 6 and hands 7 to 10 back as they are.
    int32_t wiringCode;            // 0..10
    int32_t nominalVoltageIndex;
    float nominalVoltage;
    float nominalCurrent;
    int32_t nominalFrequencyIndex;
    int32_t currentInputIndex;
    int32_t phaseSequence;
    int32_t samplingChannel;
    // GBK uses up to two bytes for a character, so 50 bytes may hold no more than 25, and a cut at
    // the byte limit can split one.
    char monitoringPosition[50];   // GBK
    char monitoredLine[50];        // GBK
    int32_t neutralCurrentInputIndex;
    float voltageRatio;            // PT ratio
    float currentRatio;            // CT ratio
};
struct MeasurementSetupBlock2
{
    int32_t reserved0;             // written 0, never read
    // Unlike reserved0, this value has to survive a rewrite, so saving must start from the block
    // that was loaded, not from a fresh one.
    int32_t reserved4;             // kept as read
    int32_t pulseOutput1;
    int32_t pulseOutput2;
    int32_t calculationCycleIndex;
    int32_t frequencyCycleIndex;
    int32_t voltageCycleIndex;
    char operatingCondition[50];   // GBK
    char testUnit[50];             // GBK
};

// Voltage and frequency deviate both ways, so each has five floats: an upper and lower pair, a
// probability, and a second pair that shares its suffix 2.
struct LimitsSetupBlock1
{
    int32_t reserved0;
    int32_t limitGroup;   // 0 GB, 1 EN50160, 2 user defined
    float voltageDeviationUpper1, voltageDeviationLower1, voltageDeviationProbability2;
    float voltageDeviationUpper2, voltageDeviationLower2;
    float frequencyUpper1, frequencyLower1, frequencyProbability2, frequencyUpper2, frequencyLower2;
};
// These quantities have upper limits only, hence three floats each.
struct LimitsSetupBlock2
{
    int32_t reserved0;
    float unbalanceUpper1, unbalanceProbability2, unbalanceUpper2;
    float pstUpper1, pstProbability2, pstUpper2;
    float pltUpper1, pltProbability2, pltUpper2;
    // Stands apart from the THD limits, which open the next block: in a ".LIM" file it lies at 48
    // + 40 = 88 and thdUpper1 at 92 + 4 = 96.
    int32_t thdReference;
};
struct LimitsSetupBlock3
{
    int32_t reserved0;
    float thdUpper1, thdProbability2, thdUpper2;
    int32_t oddHarmonicReference;
    float oddHarmonicUpper1, oddHarmonicProbability2, oddHarmonicUpper2;
    int32_t evenHarmonicReference;
    float evenHarmonicUpper1, evenHarmonicProbability2, evenHarmonicUpper2;
};
// Swell and dip have the same five fields in the same order; interruption has no reference field,
// so its group is four bytes shorter and the three cannot be read as an array.
struct LimitsSetupBlock4
{
    int32_t reserved0;
    int32_t swellReference;
    float swellThreshold, swellHysteresis;
    int32_t swellsPerWeek;
    int32_t dipReference;
    float dipThreshold, dipHysteresis;
    int32_t dipsPerWeek;
    float interruptionThreshold, interruptionHysteresis;
    int32_t interruptionsPerWeek;
};
struct LimitsSetupBlock5
{
    int32_t reserved0;
    int32_t inrushReferenceCurrent;
    float inrushThreshold, inrushHysteresis;
};

struct RecordingSetupBlock1
{
    int32_t reserved0;
    int32_t preTriggerCycles, postTriggerCycles;
    int32_t voltageStepTrigger, voltageStepPercent;
    int32_t currentStepTrigger, currentStepPercent;
    int32_t negSeqVoltageTrigger, negSeqVoltagePercent;
    int32_t zeroSeqVoltageTrigger, zeroSeqVoltagePercent;
    int32_t voltageThdTrigger, voltageThdPercent;
    // Its percentage opens the next block, behind that block's reserved0: in a ".REC" file the
    // trigger lies at 52 and the percentage at 56 + 4 = 60, so the pair is not adjacent like those
    // above.
    int32_t currentThdTrigger;
};
struct RecordingSetupBlock2
{
    int32_t reserved0;
    int32_t currentThdPercent;
    int32_t freqHighTrigger;
    // The two frequency limits are floats among integers of the same width; a mix-up of the types
    // would pass every size check and only give wrong numbers.
    float freqHighLimit;
    int32_t freqLowTrigger;
    float freqLowLimit;
    int32_t steadyStateLogging;
    int32_t loggingInterval;
    int32_t transientVoltageLimit;
};

// Present only in the ".SET" files the analyser writes beside its measurements.
struct WaveformScaleBlock { uint8_t raw[44]; };

// Forms a whole ".TSK" file by itself and, unlike the setup blocks, has no reserved field in
// front.
struct TaskBlock
{
    // With bits 0 and 3 set, for example, the value is 9.
    uint32_t measureFlags;  // bit n: measurement n of the task form
    // With the NUL, 50 bytes leave 49 for text: 24 two-byte characters at most. The remark has
    // room for 124.
    char taskName[50];      // GBK, NUL-terminated
    char taskRemark[250];   // GBK, NUL-terminated
    // Values above 255 lose their upper part on the way: 256 would arrive as 0.
    int32_t taskSource;     // low byte -> FILE_INFO::taskSource
    int32_t taskState;      // 1 = completed; low byte -> FILE_INFO::taskDone
    char taskId[50];        // GBK
    char plannedDate[20];   // "yyyy-MM-dd"
    char setupFileName[50]; // name of the chosen total setup
    int32_t recordInterval;
    int32_t recordDuration;
};
#pragma pack(pop)

// A size that changes here moves the rest of a total setup: 104 + 104 + 24 = 232 is where the
// measurement blocks begin.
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
static_assert(offsetof(InstrumentSetupBlock1, clockDate) == 68 && offsetof(InstrumentSetupBlock1, digitsIndex) == 88);
static_assert(offsetof(InstrumentSetupBlock2, cellularIp) == 80 && offsetof(InstrumentSetupBlock2, wirelessModeIndex) == 100);
// Catches what the size check cannot: lengths 8 and 8 would still give 24 bytes but move
// slaveAddress to 16.
static_assert(offsetof(InstrumentSetupBlock3, slaveAddress) == 15);
static_assert(offsetof(LimitsSetupBlock2, thdReference) == 40 && offsetof(LimitsSetupBlock3, evenHarmonicUpper2) == 44);
static_assert(offsetof(LimitsSetupBlock4, interruptionsPerWeek) == 44 && offsetof(LimitsSetupBlock5, inrushHysteresis) == 12);
static_assert(offsetof(RecordingSetupBlock1, currentThdTrigger) == 52);
static_assert(offsetof(RecordingSetupBlock2, transientVoltageLimit) == 32);
static_assert(offsetof(MeasurementSetupBlock1, monitoringPosition) == 36);
static_assert(offsetof(MeasurementSetupBlock1, neutralCurrentInputIndex) == 136);
static_assert(offsetof(MeasurementSetupBlock2, operatingCondition) == 28);
static_assert(offsetof(MeasurementSetupBlock2, testUnit) == 78);
static_assert(offsetof(TaskBlock, taskName) == 4 && offsetof(TaskBlock, taskRemark) == 54);
static_assert(offsetof(TaskBlock, taskSource) == 304 && offsetof(TaskBlock, taskState) == 308);
static_assert(offsetof(TaskBlock, taskId) == 312 && offsetof(TaskBlock, plannedDate) == 362);
static_assert(offsetof(TaskBlock, setupFileName) == 382 && offsetof(TaskBlock, recordInterval) == 432);
