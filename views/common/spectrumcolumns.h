#pragma once
// The columns of a spectrum list (harmonics, interharmonics) for one choice
// of options: for every order of the range, the chosen statistics of the
// chosen quantities, then (harmonics) the THD columns once the range reaches
// order 50. The page fill and the export rows read one such layout, so a
// header always names the cells under it.

#include "views/common/spectrumoptions.h"
#include "views/common/spectrumorders.h"
#include "views/common/wiringfamily.h"

#include <QStringList>
#include <QVector>

// What a family's list is made of.
struct SpectrumListShape
{
    const char *context;     // translation context of the leading headers and tool tips
    int quantities;          // 3 (U, I, P) or 2 (U, I)
    const char *stems[3];    // header code after "Max." etc.: "UH", "IH", "PH"
    const char *tipWords[3]; // tool tip before the order: "电压谐波", ...
    const char *units[3][2]; // unit when the voltage ratio is 1, and when it is not
    bool percent;            // the percent box turns every order unit into "(%)"
    bool unitInTips;         // the tool tips end with the unit too
    // Tool tips of the THD columns by quantity and statistic; null: no THD columns.
    const char *thdTips[3][3];
};

struct SpectrumColumn
{
    int quantity; // 0 U, 1 I, 2 P
    int stat;     // 0 Max, 1 Avg, 2 Min
    int order;    // 0..50, or kSpectrumThd
};

struct SpectrumListLayout
{
    QStringList headers; // the two leading columns, then one per value column
    QStringList tips;
    QVector<SpectrumColumn> columns;
    QVector<int> rowPhases; // the family's phases whose box is on, in stored order
    bool percent = false;   // order cells as percent of order 1
};

// `family` may be null (wiring code 10): the header is built, no phase gets rows.
SpectrumListLayout spectrumListLayout(const SpectrumListShape &shape, const SpectrumOptions &options,
                                      const WiringFamilyLayout *family, bool unityVoltageRatio);

// Appends the value cells of one row (phase `phase` of record `r`) to `out`:
// the stored value, or with `percent` value x 100 / order 1 of the same
// spectrum (0 when that is 0); THD cells always as stored. Reader::kHasThd
// says whether the reader has thd().
template <class Reader, class Rec, class Out>
void spectrumRowValues(const Reader &reader, const Rec &r, const SpectrumListLayout &layout, int phase,
                       Out &&out)
{
    for (const SpectrumColumn &c : layout.columns) {
        if constexpr (Reader::kHasThd) {
            if (c.order == kSpectrumThd) {
                out(double(reader.thd(r, c.stat, phase, c.quantity)));
                continue;
            }
        }
        const double v = reader.order(r, c.stat, phase, c.quantity, c.order);
        if (!layout.percent) {
            out(v);
            continue;
        }
        const double base = reader.order(r, c.stat, phase, c.quantity, 1);
        out(base == 0 ? 0.0 : v * 100 / base);
    }
}
