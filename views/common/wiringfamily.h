#pragma once
// Wiring families as data: which phases a family has, in stored order, and the
// one dispatch every view uses to run its per-family function.

#include <array>
#include <cstddef>
#include <utility>

enum Phase { PhaseA = 0, PhaseB = 1, PhaseC = 2, PhaseN = 3 };

struct WiringFamilyLayout
{
    int family;     // 2, 4, 8, 7, 9
    int phaseCount; // phases present
    int phases[4];  // present phases in stored and shown order
    int slot[4];    // stored slot of phase A, B, C, N; -1 when absent
};

// In the order the views test the families: 2, 4, 8, 7, 9.
inline constexpr WiringFamilyLayout kWiringFamilies[5] = {
    {2, 4, {PhaseA, PhaseB, PhaseC, PhaseN}, {0, 1, 2, 3}},
    {4, 3, {PhaseA, PhaseB, PhaseC, -1}, {0, 1, 2, -1}},
    {8, 1, {PhaseA, -1, -1, -1}, {0, -1, -1, -1}},
    {7, 2, {PhaseA, PhaseN, -1, -1}, {0, -1, -1, 1}},
    {9, 3, {PhaseA, PhaseB, PhaseN, -1}, {0, 1, -1, 2}},
};

// The wiring family of a wiring code: 4 for 0, 1, 4, 6; 2 for 2, 3, 5; any
// other value unchanged (7, 8, 9 are families; 10 and the rest are none).
int wiringFamilyOf(int wiringCode);
// Position 0..4 of the code's family in kWiringFamilies; -1 for none.
int familyIndexOf(int wiringCode);
// The layout of the code's family, or null (wiring code 10).
const WiringFamilyLayout *familyLayoutOf(int wiringCode);
inline bool familyHasPhase(const WiringFamilyLayout &f, int phase)
{
    return f.slot[phase] >= 0;
}

// Calls the member function of the code's family (in kWiringFamilies order)
// on obj with args; false, calling nothing, for a code of no family.
template <class T, class... P, class... A>
bool dispatchWiringFamily(int wiringCode, T *obj, const std::array<void (T::*)(P...), 5> &fns, A &&...args)
{
    const int i = familyIndexOf(wiringCode);
    if (i < 0)
        return false;
    (obj->*fns[std::size_t(i)])(std::forward<A>(args)...);
    return true;
}
