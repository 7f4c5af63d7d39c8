#pragma once
// The tables of the three harmonic views: the list's columns, the bar-graph
// browser's plots and the trend chart's plots, and the values each reads of
// a harmonic record.

#include "views/common/spectrumbars.h"
#include "views/common/spectrumbrowser.h"
#include "views/common/spectrumcolumns.h"
#include "views/common/spectrumtrend.h"
#include "views/harmonics/harmonicrecord.h"

extern const SpectrumListShape kHarmonicListShape;
extern const SpectrumBrowserShape kHarmonicBrowserShape;
extern const SpectrumTrendShape kHarmonicTrendShape;

// Plot i of the browser and of the trend chart: quantity i / 3, statistic i % 3.
inline constexpr int kHarmonicPlots = 9;

// The bars and table values of phase `phase` of the browser's plot `plot`:
// orders as stored, THD, the percent base ("%f": order 1; "%r": the phase's
// RMS for voltage and current, order 1 for power), THD and order 1 for the table,
// and the y range's seed (phase A's voltage DC of the plot's block).
void harmonicPhaseValues(const HarmonicRecord &r, const WiringFamilyLayout &family, int plot, int phase,
                         bool fundamentalBase, SpectrumPhaseValues *out);
// The trend value of order `order` (0..50; kHarmonicThd the THD), and where
// the record's body holds it.
int harmonicTrendOffset(const WiringFamilyLayout &family, int plot, int phase, int order);
double harmonicTrendValue(const HarmonicRecord &r, const WiringFamilyLayout &family, int plot, int phase,
                          int order);
