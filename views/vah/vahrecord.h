#pragma once
// The body of a voltage, current and frequency record. The store hands whole
// 352-byte records (VahRecord: body bytes, then the time stamp); the body is
// three statistic blocks (max, avg, min) whose stride depends on the wiring
// family, each the frequency then one phase group per phase the family has.

#include "store/records.h"
#include "views/common/wiringfamily.h"

#include <cstddef>
#include <cstring>

#pragma pack(push, 1)
struct VahPhaseValues
{
    float uRms;
    float iRms;
    float uPk;
    float uCF;
    float iPk;
    float iCF;
};

// One statistic block of a family with N phases; family 2 adds 12 bytes.
template <int N, int Tail> struct VahStatBlockN
{
    float freq;
    VahPhaseValues phases[N];
    uint8_t reserved[Tail > 0 ? Tail : 1];
};
template <int N> struct VahStatBlockN<N, 0>
{
    float freq;
    VahPhaseValues phases[N];
};

template <class Block> struct VahBodyOf
{
    Block maxBlock;
    Block avgBlock;
    Block minBlock;
};
#pragma pack(pop)

using VahStatBlock2 = VahStatBlockN<4, 12>; // A, B, C, N
using VahStatBlock4 = VahStatBlockN<3, 0>;  // A, B, C  (family 9: A, B, N)
using VahStatBlock7 = VahStatBlockN<2, 0>;  // A, N
using VahStatBlock8 = VahStatBlockN<1, 0>;  // A

static_assert(sizeof(VahPhaseValues) == 24);
static_assert(offsetof(VahPhaseValues, iRms) == 4 && offsetof(VahPhaseValues, uPk) == 8);
static_assert(offsetof(VahPhaseValues, uCF) == 12 && offsetof(VahPhaseValues, iPk) == 16);
static_assert(offsetof(VahPhaseValues, iCF) == 20);
static_assert(sizeof(VahStatBlock2) == 112 && offsetof(VahStatBlock2, reserved) == 100);
static_assert(sizeof(VahStatBlock4) == 76 && sizeof(VahStatBlock7) == 52 && sizeof(VahStatBlock8) == 28);
static_assert(offsetof(VahStatBlock4, phases) == 4);
static_assert(sizeof(VahBodyOf<VahStatBlock2>) == 336 &&
              sizeof(VahBodyOf<VahStatBlock2>) <= sizeof(VahRecord::body));
static_assert(offsetof(VahBodyOf<VahStatBlock2>, minBlock) == 224);
static_assert(offsetof(VahBodyOf<VahStatBlock7>, minBlock) == 104);
static_assert(sizeof(VahRecord) == 352 && offsetof(VahRecord, time) == 344);

// The fields of a phase group, in stored order.
enum VahField { URms = 0, IRms, UPk, UCF, IPk, ICF, Freq = -1 };
// The statistic blocks, in stored order.
enum VahStat { StatMax = 0, StatAvg = 1, StatMin = 2 };

// Block stride of a family: 112 for family 2, 4 + 24 x phases otherwise.
constexpr int vahBlockStride(const WiringFamilyLayout &f)
{
    return f.family == 2 ? int(sizeof(VahStatBlock2)) : 4 + int(sizeof(VahPhaseValues)) * f.phaseCount;
}

// Byte offset in the record of a value: the frequency when field is Freq,
// else the field of the phase group in `slot`.
constexpr int vahValueOffset(int stride, int stat, int slot, int field)
{
    return stat * stride + (field == Freq ? 0 : 4 + 24 * slot + 4 * field);
}

// Reads one float of the body at a byte offset (alignment-safe).
inline float vahValueAt(const VahRecord &r, int offset)
{
    float v;
    std::memcpy(&v, r.body + offset, sizeof v);
    return v;
}

// The values of one family's layout, read by phase rather than slot.
class VahRecordReader
{
public:
    explicit VahRecordReader(const WiringFamilyLayout &f) : m_family(f), m_stride(vahBlockStride(f)) {}
    const WiringFamilyLayout &family() const { return m_family; }
    int stride() const { return m_stride; }
    // The value of `field` of `phase` (or the frequency for Freq); the phase
    // must be present in the family.
    float value(const VahRecord &r, int stat, int phase, int field) const
    {
        return vahValueAt(r, vahValueOffset(m_stride, stat, field == Freq ? 0 : m_family.slot[phase], field));
    }

private:
    const WiringFamilyLayout &m_family;
    int m_stride;
};
