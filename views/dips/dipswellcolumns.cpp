/*
 * Turns one snapshot of the display options and one wiring family into the list's column and row
 * plan, and builds the label and colour rows of the trend chart. The plan's value columns and its
 * current flags are parallel arrays, so both are read with one index. Columns depend on the ticked
 * boxes of the family's phases, while row phases also need a real family.
 */
#include "views/dips/dipswellcolumns.h"

#include <QCoreApplication>

DipSwellListLayout dipSwellListLayout(const DipSwellOptions &o, const WiringFamilyLayout *family, bool unity)
{
    // Stands in when there is no family: the A, B and C boxes are consulted, the N box is not.
    static const WiringFamilyLayout kHeaderOnly = {0, 3, {PhaseA, PhaseB, PhaseC, -1}, {0, 1, 2, -1}};
    const WiringFamilyLayout &f = family ? *family : kHeaderOnly;
    static const char *const kStats[3] = {"Max.", "Avg.", "Min."};
    static const char *const kVoltageTips[3] = {QT_TRANSLATE_NOOP("DipSwellsTable", "电压有效值.最大值"),
                                                QT_TRANSLATE_NOOP("DipSwellsTable", "电压有效值.平均值"),
                                                QT_TRANSLATE_NOOP("DipSwellsTable", "电压有效值.最小值")};
    static const char *const kCurrentTips[3] = {QT_TRANSLATE_NOOP("DipSwellsTable", "电流有效值.最大值"),
                                                QT_TRANSLATE_NOOP("DipSwellsTable", "电流有效值.平均值"),
                                                QT_TRANSLATE_NOOP("DipSwellsTable", "电流有效值.最小值")};
    DipSwellListLayout layout;
    for (int i = 0; i < f.phaseCount; ++i) {
        // Only phases the family has count. In family 8, which has phase A alone, ticking just the
        // phase B voltage box adds no voltage columns.
        layout.voltageColumns = layout.voltageColumns || o.voltage[f.phases[i]];
        layout.currentColumns = layout.currentColumns || o.current[f.phases[i]];
    }
    QVector<StatGroupShape> groups(2);
    for (int g = 0; g < 2; ++g) {
        // The key is 0 for voltage and 1 for current; the loop over the finished columns below
        // relies on it to tell the two apart.
        groups[g].key = g;
        groups[g].present = g == 0 ? layout.voltageColumns : layout.currentColumns;
        for (int s = 0; s < 3; ++s) {
            groups[g].header[s] = QLatin1String(kStats[s]) + QLatin1String(g == 1  ? "Arms(A)"
                                                                           : unity ? "Vrms(V)"
                                                                                   : "Vrms(KV)");
            groups[g].tip[s] =
                QCoreApplication::translate("DipSwellsTable", g == 0 ? kVoltageTips[s] : kCurrentTips[s]);
        }
    }
    const QStringList leading = {QCoreApplication::translate("DipSwellsTable", "事件发生时间"),
                                 QCoreApplication::translate("DipSwellsTable", "通道")};
    layout.columns = buildStatColumns(leading, groups, o.stat);
    for (const StatColumn &c : layout.columns.values)
        layout.current.append(c.key == 1);
    if (family) {
        for (int i = 0; i < family->phaseCount; ++i) {
            // Either box earns the phase its row. With only Ua and Ib ticked in family 2, both
            // column groups are asked for and rows A and B appear.
            if (o.phase(family->phases[i]))
                layout.rowPhases.append(family->phases[i]);
        }
    }
    return layout;
}

QVector<TrendPlotRow> dipSwellTrendRows()
{
    static const char *const kNames[8] = {"UaRms", "UbRms", "UcRms", "UnRms",
                                          "IaRms", "IbRms", "IcRms", "InRms"};
    static const char *const kLetters[4] = {"A", "B", "C", "N"};
    static const int kColours[4] = {Qt::yellow, Qt::green, Qt::red, Qt::white};
    QVector<TrendPlotRow> rows;
    for (int i = 0; i < 8; ++i) {
        // Names and plots share the index, so kNames must keep the order of kDipSwellTrendPlots:
        // entry 5 pairs "IbRms" with phase B current.
        const DipSwellTrendPlot &p = kDipSwellTrendPlots[i];
        const QString letter = QLatin1String(kLetters[p.phase]);
        const QString unit = p.current ? " Arms(A)" : " Vrms(V)";
        rows.append({QStringLiteral("qwtPlot") + kNames[i], QStringLiteral("tableWidget") + kNames[i],
                     letter + unit, letter + unit, kColours[p.phase],
                     p.current ? QString() : letter + " Vrms(KV)"});
    }
    return rows;
}
