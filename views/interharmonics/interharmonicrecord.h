#pragma once
// The body of an interharmonic record. The store hands whole 5116-byte
// records (InterharmonicRecord: body bytes, then the time stamp); the body
// holds three statistic blocks (max, avg, min) of 36 + 416 P bytes for the
// P phases of the wiring family: a head with the frequency and the voltage
// and current fundamentals of A, B, C and N at fixed places, then one packed
// section per phase of the family with its two "%r" references and its
// voltage and current orders 0..50.

#include "store/records.h"
#include "views/common/wiringfamily.h"

#include <cstddef>
#include <cstring>

#pragma pack(push, 1)
struct InterharmonicPhaseSection
{
    float voltageReference;
    float currentReference;
    float voltageOrders[51];
    float currentOrders[51];
};
struct InterharmonicBlockHead
{
    float frequency;
    float voltageFundamental[4]; // A, B, C, N whatever the family
    float currentFundamental[4];
};
template <int P> struct InterharmonicBlockN
{
    InterharmonicBlockHead head;
    InterharmonicPhaseSection sections[P];
};
#pragma pack(pop)

static_assert(sizeof(InterharmonicPhaseSection) == 416);
static_assert(offsetof(InterharmonicPhaseSection, voltageOrders) == 8);
static_assert(offsetof(InterharmonicPhaseSection, currentOrders) == 212);
static_assert(sizeof(InterharmonicBlockHead) == 36 &&
              offsetof(InterharmonicBlockHead, currentFundamental) == 20);
static_assert(sizeof(InterharmonicBlockN<4>) == 1700 && sizeof(InterharmonicBlockN<3>) == 1284);
static_assert(sizeof(InterharmonicBlockN<2>) == 868 && sizeof(InterharmonicBlockN<1>) == 452);
static_assert(3 * sizeof(InterharmonicBlockN<4>) <= sizeof(InterharmonicRecord::body));
static_assert(sizeof(InterharmonicRecord) == 5116 && offsetof(InterharmonicRecord, time) == 5108);

constexpr int interharmonicBlockSize(int n)
{
    return int(sizeof(InterharmonicBlockHead)) + int(sizeof(InterharmonicPhaseSection)) * n;
}
// Offset in the record of order k (0..50) of quantity q (0 voltage, 1
// current) of section j in statistic block s.
constexpr int interharmonicOrderOffset(int n, int s, int j, int q, int k)
{
    return s * interharmonicBlockSize(n) + 36 + 416 * j + (q == 0 ? 8 : 212) + 4 * k;
}
static_assert(interharmonicOrderOffset(4, 0, 3, 0, 0) == 1292 &&
              interharmonicOrderOffset(4, 2, 3, 0, 0) == 4692);
static_assert(interharmonicOrderOffset(4, 0, 0, 1, 0) == 248 &&
              interharmonicOrderOffset(3, 1, 0, 0, 0) == 1328);
static_assert(interharmonicOrderOffset(3, 2, 2, 1, 0) == 3648 &&
              interharmonicOrderOffset(1, 2, 0, 0, 0) == 948);
static_assert(interharmonicOrderOffset(4, 0, 3, 0, 50) == 1492 &&
              interharmonicOrderOffset(4, 2, 3, 1, 50) == 5096);

// The values of one family's records, addressed by phase.
class InterharmonicReader
{
public:
    static constexpr bool kHasThd = false;

    explicit InterharmonicReader(const WiringFamilyLayout &family) : f(family) {}

    bool has(int phase) const { return familyHasPhase(f, phase); }
    // Order k (0..50) of quantity q (0 U, 1 I); the phase must be present.
    float order(const InterharmonicRecord &r, int stat, int phase, int q, int k) const
    {
        return at(r, interharmonicOrderOffset(f.phaseCount, stat, f.slot[phase], q, k));
    }
    // The "%r" reference of the phase's section.
    float reference(const InterharmonicRecord &r, int stat, int phase, int q) const
    {
        return at(r, block(stat) + 36 + 416 * f.slot[phase] + 4 * q);
    }
    // The head's fundamental, at the phase's fixed place.
    float fundamental(const InterharmonicRecord &r, int stat, int phase, int q) const
    {
        return at(r, block(stat) + 4 + 16 * q + 4 * phase);
    }
    float frequency(const InterharmonicRecord &r, int stat) const { return at(r, block(stat)); }

private:
    int block(int stat) const { return stat * interharmonicBlockSize(f.phaseCount); }
    static float at(const InterharmonicRecord &r, int offset)
    {
        float v;
        std::memcpy(&v, r.body + offset, sizeof v);
        return v;
    }
    const WiringFamilyLayout &f;
};
