/*
 * Turns the ticked boxes into the columns and rows of the power list, and writes a record as one
 * line of text. The layout walks the quantities in list order, hands a group for each to
 * buildStatColumns, then picks the family's rows by their boxes. A column's key later selects its
 * entry in kPowerQuantity, so it must stay that table's index and not the place in the list.
 */
#include "views/power/powerlistlayout.h"

#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"

#include <QCoreApplication>

namespace {
// Must equal the context in the QT_TRANSLATE_NOOP marks, or lookups miss and return the source
// text.
const char *const kContext = "PowerEnergyTable";

QString tr(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}
} // namespace

PowerListLayout powerListLayout(const PowerOptions &o, int familyIndex, bool unity)
{
    static const char *const kStatNames[3] = {"Max.", "Avg.", "Min."};
    static const char *const kStatWords[3] = {QT_TRANSLATE_NOOP("PowerEnergyTable", "最大值"),
                                              QT_TRANSLATE_NOOP("PowerEnergyTable", "平均值"),
                                              QT_TRANSLATE_NOOP("PowerEnergyTable", "最小值")};
    QVector<StatGroupShape> groups;
    for (int q : kPowerListOrder) {
        const PowerQuantity &quantity = kPowerQuantity[q];
        StatGroupShape group;
        group.key = q;
        group.present = o.hasQuantity(q);
        // s counts as PowerStat and o.stat do. For quantity 0 and s = 0 the header is "Max.V rms",
        // or "Max.KV rms" when unity is false.
        for (int s = 0; s < 3; ++s) {
            group.header[s] =
                QLatin1String(kStatNames[s]) + QLatin1String(unity ? quantity.unit : quantity.unitK);
            group.tip[s] = tr(quantity.text) + QLatin1Char('.') + tr(kStatWords[s]);
        }
        groups.append(group);
    }
    PowerListLayout layout;
    layout.columns = buildStatColumns({tr("事件发生时间"), tr("通道")}, groups, o.stat);
    for (int c = 0; c < 4; ++c)
        layout.rowNames[c] = powerRowName(c);
    if (familyIndex < 0)
        return layout;
    const PowerFamilyRows &family = kPowerFamilyRows[familyIndex];
    // The rows are those the phase and total boxes give; the unbalance power
    // is one value of the record and no row's box.
    for (int i = 0; i < family.count; ++i) {
        const int column = family.columns[i];
        layout.familyRows.append(column);
        // With Ptot alone ticked, family 0 gets four familyRows but only the total in shownRows.
        if (o.anyOfColumn(column))
            layout.shownRows.append(column);
    }
    return layout;
}

QString powerPlaceholder()
{
    return QStringLiteral("------");
}

QString powerRowName(int column)
{
    static const char *const kLetters[3] = {"A", "B", "C"};
    return column >= 0 && column < 3 ? QString::fromLatin1(kLetters[column]) : tr("总");
}

QString powerTextLine(const PowerEnergyRecord &r)
{
    QString line = recordTimeText(r.time);
    static const QLatin1String kSeparator("    ");
    // Both quantities have fields for A, B and C, so no -1 reaches powerValue; the line gets 2 * 3
    // * 3 = 18 values.
    for (int q = 0; q < 2; ++q)     // the RMS voltages, then the currents
        for (int s = 0; s < 3; ++s) // Max, Avg, Min
            for (int c = 0; c < 3; ++c)
                line += kSeparator + valueText(double(powerValue(r, s, kPowerQuantity[q].fields[c])));
    return line;
}
