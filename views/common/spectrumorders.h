#pragma once
// The order choice of the spectrum views: combo index 0..50 is the harmonic
// (or interharmonic) order, 0 being DC; a harmonic choice has "THD" after them.

inline constexpr int kSpectrumOrders = 51;
inline constexpr int kSpectrumThd = 51;
