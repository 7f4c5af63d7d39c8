// The three interharmonic views on demo stores of 600 and of 50,000
// interharmonic records; what is measured: bench/spectrumbench.h.
#include "bench/spectrumbench.h"
#include "views/interharmonics/harmitable.h"
#include "views/interharmonics/harmitable2.h"
#include "views/interharmonics/harmitrends.h"

int main(int argc, char **argv)
{
    // Voltage order h of section k in statistic block s of family 2 (blocks of 1700 bytes).
    return spectrumbench::run<InterharmonicRecord, HarmITable, HarmITable2, HarmiTrends>(
        argc, argv, 10, [](int s, int k, int h) { return s * 1700 + 44 + 416 * k + 4 * h; });
}
