/*
 * Builds the trend chart's rows and finds a row by its stem, both from kPowerTrendPlots, so an
 * index from the search fits the list of rows.
 */
#include "views/power/powerquantities.h"

#include <QCoreApplication>
#include <cstring>

int powerPlotIndex(const char *stem)
{
    // The stem must match exactly, case included: "Pa" gives 6, "Pa1" gives 22.
    for (int i = 0; i < 39; ++i)
        if (std::strcmp(powerPlotStem(kPowerTrendPlots[i]), stem) == 0)
            return i;
    return -1;
}

QVector<TrendPlotRow> powerTrendRows()
{
    static const char *const kPrefixes[4] = {"A ", "B ", "C ", "总 "};
    // Qt::yellow, Qt::green, Qt::red for the phases; Qt::white for the totals.
    static const int kColours[4] = {12, 8, 7, 3};
    const auto tr = [](const QString &text) {
        return QCoreApplication::translate("PowerEnergyTrends", text.toUtf8().constData());
    };
    QVector<TrendPlotRow> rows;
    for (const PowerTrendPlot &p : kPowerTrendPlots) {
        const PowerQuantity &q = kPowerQuantity[p.quantity];
        // Sunb is stored under column 0, which would give it the prefix "A " and colour 12; it
        // takes no prefix and colour 3 instead.
        const bool whole = p.quantity == kPowerUnbalance; // no phase, no total
        const QString name = (whole ? "" : kPrefixes[p.column]) + QString::fromUtf8(q.trendName);
        const QString stem = powerPlotStem(p);
        rows.append({"qwtPlot" + stem, "tableWidget" + stem, name + q.legendUnit, tr(name + q.axisUnit),
                     kColours[whole ? 3 : p.column], q.axisUnitK ? tr(name + q.axisUnitK) : QString()});
    }
    return rows;
}
