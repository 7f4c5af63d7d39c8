#pragma once
// The body of a harmonic record. The store hands whole 15052-byte records
// (HarmonicRecord: body bytes, then the time stamp); the body holds three
// statistic blocks (max, avg, min), each the frequency and one channel block
// per channel slot of the wiring family, so every field after the first
// channel block moves with the family.

#include "store/records.h"
#include "views/common/spectrumorders.h"
#include "views/common/wiringfamily.h"

#include <cstddef>
#include <cstring>

#pragma pack(push, 1)
struct HarmonicSpectrum
{
    float orders[51]; // order 0 (DC) .. 50
    float orderAux[51];
    float thd; // percent
};
struct HarmonicChannelBlock
{
    float uRms;
    float iRms;
    HarmonicSpectrum uSpectrum;
    float uExtra;
    HarmonicSpectrum iSpectrum;
    float iExtra;
    HarmonicSpectrum pSpectrum;
};
template <int N> struct HarmonicStatBlockN
{
    float frequency;
    HarmonicChannelBlock channels[N];
};
#pragma pack(pop)

static_assert(sizeof(HarmonicSpectrum) == 412 && offsetof(HarmonicSpectrum, thd) == 408);
static_assert(sizeof(HarmonicChannelBlock) == 1252);
static_assert(offsetof(HarmonicChannelBlock, uSpectrum) == 8 &&
              offsetof(HarmonicChannelBlock, uExtra) == 420);
static_assert(offsetof(HarmonicChannelBlock, iSpectrum) == 424 &&
              offsetof(HarmonicChannelBlock, iExtra) == 836);
static_assert(offsetof(HarmonicChannelBlock, pSpectrum) == 840);
static_assert(sizeof(HarmonicStatBlockN<4>) == 5012 && sizeof(HarmonicStatBlockN<3>) == 3760);
static_assert(sizeof(HarmonicStatBlockN<2>) == 2508 && sizeof(HarmonicStatBlockN<1>) == 1256);
static_assert(3 * sizeof(HarmonicStatBlockN<4>) <= sizeof(HarmonicRecord::body));
static_assert(sizeof(HarmonicRecord) == 15052 && offsetof(HarmonicRecord, time) == 15044);

// Quantities of a channel block, in stored order.
enum HarmonicQuantity { HarmonicU = 0, HarmonicI = 1, HarmonicP = 2 };
// Index of the THD in an order choice: after orders 0..50.
inline constexpr int kHarmonicThd = kSpectrumThd;

constexpr int harmonicBlockSize(int n)
{
    return 4 + int(sizeof(HarmonicChannelBlock)) * n;
}
// Offset in the record of order h (0..50) or, for h = 51, the THD of
// quantity q of channel slot k in statistic block s.
constexpr int harmonicOrderOffset(int n, int s, int k, int q, int h)
{
    return s * harmonicBlockSize(n) + 4 + 1252 * k + 8 + 416 * q + 4 * (h > 50 ? 102 : h);
}
constexpr int harmonicRmsOffset(int n, int s, int k, int q)
{
    return s * harmonicBlockSize(n) + 4 + 1252 * k + 4 * q;
}
static_assert(harmonicOrderOffset(4, 0, 0, 0, 0) == 12 && harmonicOrderOffset(4, 0, 0, 0, 51) == 420);
static_assert(harmonicOrderOffset(4, 2, 3, 2, 51) == 15032 && harmonicOrderOffset(1, 2, 0, 2, 51) == 3764);
static_assert(harmonicOrderOffset(2, 2, 1, 2, 0) == 7112 && harmonicOrderOffset(3, 2, 2, 2, 51) == 11276);

// The values of one family's records, addressed by phase.
class HarmonicReader
{
public:
    static constexpr bool kHasThd = true;

    explicit HarmonicReader(const WiringFamilyLayout &family) : f(family) {}

    bool has(int phase) const { return familyHasPhase(f, phase); }
    // Order h (0..50) or the THD (h 51) of quantity q; the phase must be present.
    float order(const HarmonicRecord &r, int stat, int phase, int q, int h) const
    {
        return at(r, harmonicOrderOffset(f.phaseCount, stat, f.slot[phase], q, h));
    }
    float thd(const HarmonicRecord &r, int stat, int phase, int q) const
    {
        return order(r, stat, phase, q, kHarmonicThd);
    }
    // uRms (q 0) or iRms (q 1).
    float rms(const HarmonicRecord &r, int stat, int phase, int q) const
    {
        return at(r, harmonicRmsOffset(f.phaseCount, stat, f.slot[phase], q));
    }
    float frequency(const HarmonicRecord &r, int stat) const
    {
        return at(r, stat * harmonicBlockSize(f.phaseCount));
    }
    const WiringFamilyLayout &family() const { return f; }

private:
    static float at(const HarmonicRecord &r, int offset)
    {
        float v;
        std::memcpy(&v, r.body + offset, sizeof v);
        return v;
    }
    const WiringFamilyLayout &f;
};
