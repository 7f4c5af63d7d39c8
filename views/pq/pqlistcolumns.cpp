/*
 * Turns the display options into the columns of the summary list by walking three constant tables
 * in a fixed order: quantities per phase, then harmonics order by order, then sequence values.
 * Each table entry points to the option members that switch it on and carries its header text and
 * the byte offset of its field. Header and column are appended together, so columns[i] belongs to
 * headers[i + 1], the first header being the time.
 */
#include "views/pq/pqlistcolumns.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("PQSummaryTableView", text);
}

// A quantity per phase; `kv` the headers when voltages are in kV.
struct PhaseGroup
{
    bool PqListOptions::*gate;
    int phases;
    const char *text[4];
    // A null entry means the quantity has no kV form; its header then stays `text` whatever the
    // voltage ratio.
    const char *kv[4];
    size_t offset[4];
};
constexpr PhaseGroup kPhaseGroups[] = {
    {&PqListOptions::uRms,
     4,
     {"A相电压有效值(V)", "B相电压有效值(V)", "C相电压有效值(V)", "N相电压有效值(V)"},
     {"A相电压有效值(KV)", "B相电压有效值(KV)", "C相电压有效值(KV)", "N相电压有效值(KV)"},
     {40, 48, 56, 64}},
    {&PqListOptions::iRms,
     4,
     {"A相电流有效值(A)", "B相电流有效值(A)", "C相电流有效值(A)", "N相电流有效值(A)"},
     {},
     {44, 52, 60, 68}},
    {&PqListOptions::uDev, 3, {"A相电压偏差(%)", "B相电压偏差(%)", "C相电压偏差(%)"}, {}, {72, 76, 80}},
    {&PqListOptions::uThd, 3, {"A相电压THD", "B相电压THD", "C相电压THD"}, {}, {396, 400, 404}},
    {&PqListOptions::iThd, 3, {"A相电流THD", "B相电流THD", "C相电流THD"}, {}, {720, 724, 728}},
};

// One harmonic order of phases A, B, C: the block of 26 orders of each phase.
struct HarmonicGroup
{
    bool PqListOptions::*gate;
    const char *text[3];
    // Offset of order 0 in each phase's block. Order h lies 4 * h bytes further, so the block
    // covers orders 0 to 25.
    size_t block[3];
};
constexpr HarmonicGroup kHarmonicGroups[] = {
    {&PqListOptions::uHarmonics, {"A相电压", "B相电压", "C相电压"}, {84, 188, 292}},
    {&PqListOptions::iHarmonics, {"A相电流", "B相电流", "C相电流"}, {408, 512, 616}},
};

// Unbalance factors and sequence components: shown when both boxes are.
struct SequenceColumn
{
    bool PqListOptions::*gate1;
    bool PqListOptions::*gate2;
    const char *text;
    size_t offset;
};
constexpr SequenceColumn kSequenceColumns[] = {
    {&PqListOptions::unbalance, &PqListOptions::negative, "电压负序不平衡度(%)", 744},
    {&PqListOptions::currentUnbalance, &PqListOptions::negative, "电流负序不平衡度(%)", 764},
    {&PqListOptions::unbalance, &PqListOptions::zero, "电压零序不平衡度(%)", 748},
    {&PqListOptions::currentUnbalance, &PqListOptions::zero, "电流零序不平衡度(%)", 768},
    {&PqListOptions::positive, &PqListOptions::uMag, "电压正序", 732},
    {&PqListOptions::positive, &PqListOptions::iMag, "电流正序", 752},
    {&PqListOptions::negative, &PqListOptions::uMag, "电压负序", 736},
    {&PqListOptions::negative, &PqListOptions::iMag, "电流负序", 756},
    {&PqListOptions::zero, &PqListOptions::uMag, "电压零序", 740},
    {&PqListOptions::zero, &PqListOptions::iMag, "电流零序", 760},
};

} // namespace

PqListLayout pqListLayout(const PqListOptions &o, bool unity)
{
    PqListLayout l;
    l.headers << tr("时间");
    for (const PhaseGroup &g : kPhaseGroups) {
        for (int p = 0; p < g.phases; ++p) {
            if (!(o.*g.gate) || !o.phase[p])
                continue;
            l.headers << tr(!unity && g.kv[p] ? g.kv[p] : g.text[p]);
            l.columns.append({g.offset[p], p});
        }
    }
    const QString voltageUnit = o.percent ? QStringLiteral("(%)")
                                : unity   ? QStringLiteral("(V)")
                                          : QStringLiteral("(KV)");
    const QString currentUnit = o.percent ? QStringLiteral("(%)") : QStringLiteral("(A)");
    // With the order as the outer loop, the voltages and currents of one order stand side by side.
    // A first order above the last gives no harmonic columns.
    for (int h = o.firstOrder; h <= o.lastOrder; ++h) {
        for (const HarmonicGroup &g : kHarmonicGroups) {
            // The unit depends on the position in the table: the first entry is the voltage one,
            // so reordering kHarmonicGroups would swap the units.
            const QString unit = &g == kHarmonicGroups ? voltageUnit : currentUnit;
            for (int p = 0; p < 3; ++p) {
                if (!(o.*g.gate) || !o.phase[p])
                    continue;
                l.headers << tr(g.text[p]) + QString::number(h) + tr("次谐波") + unit;
                // Order 3 of the phase B voltage is read at 188 + 4 * 3 = 200.
                l.columns.append({g.block[p] + size_t(4 * h), p});
            }
        }
    }
    for (const SequenceColumn &c : kSequenceColumns) {
        if (o.*c.gate1 && o.*c.gate2) {
            l.headers << tr(c.text);
            l.columns.append({c.offset, -1});
        }
    }
    return l;
}
