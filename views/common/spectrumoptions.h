#pragma once
// The display choices of a spectrum view (harmonics, interharmonics) at one
// moment, so that a header and its rows are built from the same choice.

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
};
