#pragma once
// The bodies of the CT-ratio, DC-charger and meter-error records, by byte
// offset from the start of the record (the store hands whole records).

#include "store/records.h"

#include <cstring>

// CT ratio (60 bytes): primary and secondary currents of A, B, C, the
// frequency, the angle differences and the ratios, then the time stamp.
namespace ct {
constexpr int kI1A = 0, kI1B = 4, kI1C = 8, kI2A = 12, kI2B = 16, kI2C = 20, kFreq = 24;
constexpr int kJcA = 28, kJcB = 32, kJcC = 36, kKA = 40, kKB = 44, kKC = 48, kTime = 52;
} // namespace ct
static_assert(sizeof(CTRatioRecord) == 60 && offsetof(CTRatioRecord, time) == ct::kTime);

// DC charger (196 bytes): measured, charger and error groups of six 4-byte
// fields, counters, three GBK texts, the time stamp, temperature, humidity.
namespace dc {
constexpr int kNameOffset = 88, kNameWidth = 30, kAddressOffset = 118, kAddressWidth = 30;
constexpr int kAssetOffset = 148, kAssetWidth = 32, kTime = 180, kTemperature = 188, kHumidity = 192;
} // namespace dc
static_assert(sizeof(DCChargerRecord) == 196 && offsetof(DCChargerRecord, time) == dc::kTime &&
              offsetof(DCChargerRecord, value1) == dc::kTemperature &&
              offsetof(DCChargerRecord, value2) == dc::kHumidity);

// Meter error (4340 bytes): scalar values, eight 256-sample waveforms, the
// two errors (float64, restored by the reader), reserved bytes, time stamp.
namespace me {
constexpr int kFreq = 0, kUaRms = 4, kIaRms = 8, kUbRms = 12, kIbRms = 16, kUcRms = 20, kIcRms = 24;
constexpr int kUnRms = 28, kInRms = 32, kAngleIa = 36, kAngleIb = 40, kAngleIc = 44, kAngleUb = 48;
constexpr int kAngleUc = 52, kSpareAngle1 = 56, kSpareAngle2 = 60;
constexpr int kPa = 64, kPb = 68, kPc = 72, kPtot = 76, kQa = 80, kQb = 84, kQc = 88, kQtot = 92, kCos = 96;
constexpr int kWaveform = 100, kWaveSamples = 256, kWaveChannels = 8;
constexpr int kErr1 = 4196, kErr2 = 4204; // pseudo offsets of the two doubles
} // namespace me
static_assert(offsetof(MeterErrorRecord, value1) == me::kErr1 &&
              offsetof(MeterErrorRecord, value2) == me::kErr2);
static_assert(me::kWaveform + 2 * me::kWaveSamples * me::kWaveChannels == me::kErr1);

// A float32 at `offset` of a record's bytes (alignment-safe).
template <class R> float floatAt(const R &r, int offset)
{
    float v;
    std::memcpy(&v, reinterpret_cast<const char *>(&r) + offset, sizeof v);
    return v;
}
template <class R> int32_t int32At(const R &r, int offset)
{
    int32_t v;
    std::memcpy(&v, reinterpret_cast<const char *>(&r) + offset, sizeof v);
    return v;
}

// A meter-error value by its offset; the errors come from the restored doubles.
inline double meterErrorValue(const MeterErrorRecord &r, int offset)
{
    if (offset == me::kErr1)
        return r.value1;
    if (offset == me::kErr2)
        return r.value2;
    return double(floatAt(r, offset));
}
// Sample `i` of waveform channel `channel` (Ua, Ia, Ub, Ib, Uc, Ic, Un, In).
inline int16_t meterErrorSample(const MeterErrorRecord &r, int channel, int i)
{
    int16_t v;
    std::memcpy(&v, reinterpret_cast<const char *>(&r) + me::kWaveform + 2 * (me::kWaveSamples * channel + i),
                sizeof v);
    return v;
}
