// The three harmonic views on demo stores of 600 and of 50,000 harmonic
// records; what is measured: bench/spectrumbench.h.
#include "bench/spectrumbench.h"
#include "views/harmonics/harmotable.h"
#include "views/harmonics/harmotable2.h"
#include "views/harmonics/harmotrends.h"

int main(int argc, char **argv)
{
    // Voltage order h of slot k in statistic block s of family 2 (blocks of 5012 bytes).
    return spectrumbench::run<HarmonicRecord, HarmoTable, HarmoTable2, HarmoTrends>(
        argc, argv, 9, [](int s, int k, int h) { return s * 5012 + 12 + 1252 * k + 4 * h; });
}
