#pragma once
// The body of a waveform capture's statistics record (WaveRecord, 316 bytes:
// body, then the time stamp): three statistic blocks, Max, Avg and Min, back
// to back. A block is 17 values of the whole record, then one voltage and
// current pair per channel of the wiring family, so its length, and where
// the Avg and Min blocks lie, depend on the family.

#include "store/records.h"
#include "views/common/wiringfamily.h"

#include <cstddef>
#include <cstring>

#pragma pack(push, 1)
struct WaveChannelPair
{
    float u;
    float i;
};

// One statistic block of a family with N channels.
template <int N> struct WaveStatBlockN
{
    float Hz;
    float PhiIa; // angles relative to the voltage of phase A, degrees
    float PhiIb;
    float PhiIc;
    float PhiUb;
    float PhiUc;
    float Phi6; // two more angles, handed to the phasor diagram only
    float Phi7;
    float Pa;
    float Pb;
    float Pc;
    float SumP;
    float Qa;
    float Qb;
    float Qc;
    float SumQ;
    float CosPhi;
    WaveChannelPair channelPairs[N]; // in the family's channel order
};
#pragma pack(pop)

using WaveStatBlock2 = WaveStatBlockN<4>; // A, B, C, N
using WaveStatBlock4 = WaveStatBlockN<3>; // A, B, C (family 9: A, B, N)
using WaveStatBlock7 = WaveStatBlockN<2>; // A, N
using WaveStatBlock8 = WaveStatBlockN<1>; // A

// Offsets of the fields in a block (the same in every family).
enum WaveField : int {
    FieldHz = offsetof(WaveStatBlock2, Hz),
    FieldPhiIa = offsetof(WaveStatBlock2, PhiIa),
    FieldPhiIb = offsetof(WaveStatBlock2, PhiIb),
    FieldPhiIc = offsetof(WaveStatBlock2, PhiIc),
    FieldPhiUb = offsetof(WaveStatBlock2, PhiUb),
    FieldPhiUc = offsetof(WaveStatBlock2, PhiUc),
    FieldPhi6 = offsetof(WaveStatBlock2, Phi6),
    FieldPhi7 = offsetof(WaveStatBlock2, Phi7),
    FieldPa = offsetof(WaveStatBlock2, Pa), // Pb, Pc follow at 4-byte steps
    FieldSumP = offsetof(WaveStatBlock2, SumP),
    FieldQa = offsetof(WaveStatBlock2, Qa), // Qb, Qc follow
    FieldSumQ = offsetof(WaveStatBlock2, SumQ),
    FieldCosPhi = offsetof(WaveStatBlock2, CosPhi),
    FieldU = offsetof(WaveStatBlock2, channelPairs), // of pair 0; pairs at 8-byte steps
    FieldI = FieldU + int(offsetof(WaveChannelPair, i)),
};

static_assert(FieldHz == 0 && FieldPhiIa == 4 && FieldPhiUb == 16 && FieldPhi6 == 24 && FieldPhi7 == 28);
static_assert(FieldPa == 32 && FieldSumP == 44 && FieldQa == 48 && FieldSumQ == 60 && FieldCosPhi == 64);
static_assert(FieldU == 68 && FieldI == 72 && sizeof(WaveChannelPair) == 8);
static_assert(sizeof(WaveStatBlock2) == 100 && sizeof(WaveStatBlock4) == 92);
static_assert(sizeof(WaveStatBlock7) == 84 && sizeof(WaveStatBlock8) == 76);
static_assert(3 * sizeof(WaveStatBlock2) <= sizeof(WaveRecord::body));
static_assert(sizeof(WaveRecord) == 316 && offsetof(WaveRecord, time) == 308);

// The statistic blocks, in stored order.
enum WaveStat { WaveMax = 0, WaveAvg = 1, WaveMin = 2 };

// Block length of a family: 68 + 8 per channel (100, 92, 84, 76).
constexpr int waveBlockLength(const WiringFamilyLayout &f)
{
    return FieldU + int(sizeof(WaveChannelPair)) * f.phaseCount;
}
static_assert(waveBlockLength(kWiringFamilies[0]) == int(sizeof(WaveStatBlock2)));
static_assert(waveBlockLength(kWiringFamilies[1]) == int(sizeof(WaveStatBlock4)));
static_assert(waveBlockLength(kWiringFamilies[2]) == int(sizeof(WaveStatBlock8)));
static_assert(waveBlockLength(kWiringFamilies[3]) == int(sizeof(WaveStatBlock7)));
static_assert(waveBlockLength(kWiringFamilies[4]) == int(sizeof(WaveStatBlock4)));

// The fields of one family's records.
class WaveRecordReader
{
public:
    explicit WaveRecordReader(const WiringFamilyLayout &f) : m_family(f), m_length(waveBlockLength(f)) {}
    const WiringFamilyLayout &family() const { return m_family; }
    bool hasPhase(int phase) const { return familyHasPhase(m_family, phase); }

    // The float at `offset` of block `stat` (alignment-safe).
    float at(const WaveRecord &r, int stat, int offset) const
    {
        float v;
        std::memcpy(&v, r.body + stat * m_length + offset, sizeof v);
        return v;
    }
    // The voltage and current of `phase` (its channel pair); the phase must be present.
    float u(const WaveRecord &r, int stat, int phase) const { return at(r, stat, FieldU + 8 * pair(phase)); }
    float i(const WaveRecord &r, int stat, int phase) const { return at(r, stat, FieldI + 8 * pair(phase)); }
    // Pa/Pb/Pc and Qa/Qb/Qc keep their places in every family: by phase A, B, C.
    float p(const WaveRecord &r, int stat, int phase) const { return at(r, stat, FieldPa + 4 * phase); }
    float q(const WaveRecord &r, int stat, int phase) const { return at(r, stat, FieldQa + 4 * phase); }
    // The seven angle slots of the Avg block, PhiIa to Phi7.
    void angles(const WaveRecord &r, float out[7]) const
    {
        for (int k = 0; k < 7; ++k)
            out[k] = at(r, WaveAvg, FieldPhiIa + 4 * k);
    }

private:
    int pair(int phase) const { return m_family.slot[phase]; }

    const WiringFamilyLayout &m_family;
    int m_length;
};
