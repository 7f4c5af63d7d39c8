/*
 * Turns one set of options into a list layout: it describes seven column groups, has
 * buildStatColumns() combine them with the chosen statistics, then uses each column's key, the
 * group index, to find its record field.
 */
#include "views/vah/vahcolumns.h"

#include "views/vah/vahquantities.h"

#include <QCoreApplication>

VahListLayout vahListLayout(const VahOptions &o, const WiringFamilyLayout *family, bool unity)
{
    // Used when there is no family. A phase count of 3 keeps the loop below away from the -1
    // entry, which would index the options out of range.
    static const WiringFamilyLayout kHeaderOnly = {0, 3, {PhaseA, PhaseB, PhaseC, -1}, {0, 1, 2, -1}};
    const WiringFamilyLayout &f = family ? *family : kHeaderOnly;
    static const char *const kStatNames[3] = {"Max.", "Avg.", "Min."};

    QVector<StatGroupShape> groups;
    for (int g = 0; g < 7; ++g) {
        const VahListGroup &q = kVahListGroups[g];
        StatGroupShape group;
        group.key = g;
        group.present = q.box < 0 ? o.freq : false;
        // One checked phase of the family is enough to show a group. With a family of A and N,
        // checking only B's Vrms box adds no Vrms columns.
        for (int i = 0; q.box >= 0 && i < f.phaseCount; ++i)
            group.present = group.present || o.channel[f.phases[i]][q.box];
        for (int s = 0; s < 3; ++s) {
            group.header[s] = QLatin1String(kStatNames[s]) + QLatin1String(unity ? q.unit : q.unitKV);
            group.tip[s] = QCoreApplication::translate("VAHTableView", q.tips[s]);
        }
        groups.append(group);
    }
    const QStringList leading = {QCoreApplication::translate("VAHTableView", "事件发生时间"),
                                 QCoreApplication::translate("VAHTableView", "通道")};
    VahListLayout layout;
    layout.columns = buildStatColumns(leading, groups, o.stat);
    for (const StatColumn &c : layout.columns.values)
        layout.fields.append(kVahListGroups[c.key].field);
    // A phase with one checked box gets a full row, with values even in columns that another
    // phase's box brought in.
    if (family) {
        for (int i = 0; i < family->phaseCount; ++i) {
            if (o.checkedBoxes(family->phases[i]) > 0)
                layout.rowPhases.append(family->phases[i]);
        }
    }
    return layout;
}
