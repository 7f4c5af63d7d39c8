#pragma once
// The tables of the three interharmonic views: the list's columns, the
// bar-graph browser's plots and the trend chart's plots, and the values each
// reads of an interharmonic record.

#include "views/common/spectrumbars.h"
#include "views/common/spectrumbrowser.h"
#include "views/common/spectrumcolumns.h"
#include "views/common/spectrumtrend.h"
#include "views/interharmonics/interharmonicrecord.h"

extern const SpectrumListShape kInterharmonicListShape;
extern const SpectrumBrowserShape kInterharmonicBrowserShape;
extern const SpectrumTrendShape kInterharmonicTrendShape;

// Plot i of the browser and of the trend chart: quantity i / 3, statistic i % 3.
inline constexpr int kInterharmonicPlots = 6;

// The bars and table values of phase `phase` of the browser's plot `plot`:
// the orders, the percent base ("%f": order 1; "%r": the section's
// reference), the head's fundamental and order 1 for the table.
void interharmonicPhaseValues(const InterharmonicRecord &r, const WiringFamilyLayout &family, int plot,
                              int phase, bool fundamentalBase, SpectrumPhaseValues *out);
// Where the record's body holds the trend value of order `order` (0..50).
int interharmonicTrendOffset(const WiringFamilyLayout &family, int plot, int phase, int order);
// The trend read-out of a phase: the section's reference, then order 1.
void interharmonicReadOut(const InterharmonicRecord &r, const WiringFamilyLayout &family, int plot, int phase,
                          double *reference, double *order1);
