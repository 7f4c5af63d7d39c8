#pragma once
// The display choices of a spectrum view (harmonics, interharmonics) at one
// moment, so that a header and its rows are built from the same choice, and
// a close without a change can be told apart.

#include <algorithm>

struct SpectrumOptions
{
    bool quantity[3] = {}; // U, I, P
    bool stat[3] = {};     // Max, Avg, Min
    bool phase[4] = {};    // A, B, C, N
    int h1 = 0;
    int h2 = 0;
    bool percent = false;
    bool fundamentalBase = true; // "%f" (else "%r")

    bool anyStat() const { return stat[0] || stat[1] || stat[2]; }
    bool operator==(const SpectrumOptions &o) const
    {
        return std::equal(quantity, quantity + 3, o.quantity) && std::equal(stat, stat + 3, o.stat) &&
               std::equal(phase, phase + 4, o.phase) && h1 == o.h1 && h2 == o.h2 && percent == o.percent &&
               fundamentalBase == o.fundamentalBase;
    }
    bool operator!=(const SpectrumOptions &o) const { return !(*this == o); }
};
