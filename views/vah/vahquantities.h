#pragma once
// The quantities of voltage, current and frequency records as tables: the
// seven column groups of the list and its export, and the 25 plots of the
// trend chart. Fill, export rows, browser and plots all read these.

#include "views/common/trendchart.h"
#include "views/vah/vahrecord.h"

#include <QtGlobal>

// A list column group: the options box index of its channel boxes (-1 for
// the frequency), the record field, the header unit (V and KV forms) and the
// tool tips of its Max, Avg and Min columns (context "VAHTableView").
struct VahListGroup
{
    int box;
    int field;
    const char *unit;
    const char *unitKV;
    const char *tips[3];
};

inline constexpr VahListGroup kVahListGroups[7] = {
    {0,
     URms,
     "Vrms",
     "KVrms",
     {QT_TRANSLATE_NOOP("VAHTableView", "电压有效值.最大值"),
      QT_TRANSLATE_NOOP("VAHTableView", "电压有效值.平均值"),
      QT_TRANSLATE_NOOP("VAHTableView", "电压有效值.最小值")}},
    {1,
     UPk,
     "V pk",
     "KV pk",
     {QT_TRANSLATE_NOOP("VAHTableView", "电压峰值.最大值"),
      QT_TRANSLATE_NOOP("VAHTableView", "电压峰值.平均值"),
      QT_TRANSLATE_NOOP("VAHTableView", "电压峰值.最小值")}},
    {2,
     UCF,
     "V CF",
     "V CF",
     {QT_TRANSLATE_NOOP("VAHTableView", "电压峰值因数.最大值"),
      QT_TRANSLATE_NOOP("VAHTableView", "电压峰值因数.平均值"),
      QT_TRANSLATE_NOOP("VAHTableView", "电压峰值因数.最小值")}},
    {-1,
     Freq,
     "Hz",
     "Hz",
     {QT_TRANSLATE_NOOP("VAHTableView", "频率.最大值"), QT_TRANSLATE_NOOP("VAHTableView", "频率.平均值"),
      QT_TRANSLATE_NOOP("VAHTableView", "频率.最小值")}},
    {3,
     IRms,
     "Arms",
     "Arms",
     {QT_TRANSLATE_NOOP("VAHTableView", "电流有效值.最大值"),
      QT_TRANSLATE_NOOP("VAHTableView", "电流有效值.平均值"),
      QT_TRANSLATE_NOOP("VAHTableView", "电流有效值.最小值")}},
    {4,
     IPk,
     "A pk",
     "A pk",
     {QT_TRANSLATE_NOOP("VAHTableView", "电流峰值.最大值"),
      QT_TRANSLATE_NOOP("VAHTableView", "电流峰值.平均值"),
      QT_TRANSLATE_NOOP("VAHTableView", "电流峰值.最小值")}},
    {5,
     ICF,
     "A CF",
     "A CF",
     {QT_TRANSLATE_NOOP("VAHTableView", "电流峰值因数.最大值"),
      QT_TRANSLATE_NOOP("VAHTableView", "电流峰值因数.平均值"),
      QT_TRANSLATE_NOOP("VAHTableView", "电流峰值因数.最小值")}},
};

// A trend plot: object names, y title (and its KV form for the voltage RMS
// and peak plots, else null; a crest factor has no unit), phase (-1: the frequency), field, options box index
// (-1: the frequency box) and the Qt colour number of its curves.
struct VahTrendPlot
{
    const char *plot;
    const char *table;
    const char *title;
    const char *titleKV;
    int phase;
    int field;
    int box;
    int colour;
};

// Qt::yellow, Qt::green, Qt::red, Qt::white.
inline constexpr int kPhaseCurveColour[4] = {12, 8, 7, 3};

inline constexpr VahTrendPlot kVahTrendPlots[25] = {
    {"qwtPlotUaRms", "tableWidgetUaRms", "A Vrms(V)", "A Vrms(KV)", 0, URms, 0, kPhaseCurveColour[0]},
    {"qwtPlotUbRms", "tableWidgetUbRms", "B Vrms(V)", "B Vrms(KV)", 1, URms, 0, kPhaseCurveColour[1]},
    {"qwtPlotUcRms", "tableWidgetUcRms", "C Vrms(V)", "C Vrms(KV)", 2, URms, 0, kPhaseCurveColour[2]},
    {"qwtPlotUnRms", "tableWidgetUnRms", "N Vrms(V)", "N Vrms(KV)", 3, URms, 0, kPhaseCurveColour[3]},
    {"qwtPlotUaPk", "tableWidgetUaPk", "A V pk(V)", "A V pk(KV)", 0, UPk, 1, kPhaseCurveColour[0]},
    {"qwtPlotUbPk", "tableWidgetUbPk", "B V pk(V)", "B V pk(KV)", 1, UPk, 1, kPhaseCurveColour[1]},
    {"qwtPlotUcPk", "tableWidgetUcPk", "C V pk(V)", "C V pk(KV)", 2, UPk, 1, kPhaseCurveColour[2]},
    {"qwtPlotUnPk", "tableWidgetUnPk", "N V pk(V)", "N V pk(KV)", 3, UPk, 1, kPhaseCurveColour[3]},
    {"qwtPlotUaCF", "tableWidgetUaCF", "A V CF", nullptr, 0, UCF, 2, kPhaseCurveColour[0]},
    {"qwtPlotUbCF", "tableWidgetUbCF", "B V CF", nullptr, 1, UCF, 2, kPhaseCurveColour[1]},
    {"qwtPlotUcCF", "tableWidgetUcCF", "C V CF", nullptr, 2, UCF, 2, kPhaseCurveColour[2]},
    {"qwtPlotUnCF", "tableWidgetUnCF", "N V CF", nullptr, 3, UCF, 2, kPhaseCurveColour[3]},
    {"qwtPlotHz", "tableWidgetHz", "Hz", nullptr, -1, Freq, -1, 3},
    {"qwtPlotIaRms", "tableWidgetIaRms", "A Arms(A)", nullptr, 0, IRms, 3, kPhaseCurveColour[0]},
    {"qwtPlotIbRms", "tableWidgetIbRms", "B Arms(A)", nullptr, 1, IRms, 3, kPhaseCurveColour[1]},
    {"qwtPlotIcRms", "tableWidgetIcRms", "C Arms(A)", nullptr, 2, IRms, 3, kPhaseCurveColour[2]},
    {"qwtPlotInRms", "tableWidgetInRms", "N Arms(A)", nullptr, 3, IRms, 3, kPhaseCurveColour[3]},
    {"qwtPlotIaPk", "tableWidgetIaPk", "A A pk(A)", nullptr, 0, IPk, 4, kPhaseCurveColour[0]},
    {"qwtPlotIbPk", "tableWidgetIbPk", "B A pk(A)", nullptr, 1, IPk, 4, kPhaseCurveColour[1]},
    {"qwtPlotIcPk", "tableWidgetIcPk", "C A pk(A)", nullptr, 2, IPk, 4, kPhaseCurveColour[2]},
    {"qwtPlotInPk", "tableWidgetInPk", "N A pk(A)", nullptr, 3, IPk, 4, kPhaseCurveColour[3]},
    {"qwtPlotIaCF", "tableWidgetIaCF", "A A CF", nullptr, 0, ICF, 5, kPhaseCurveColour[0]},
    {"qwtPlotIbCF", "tableWidgetIbCF", "B A CF", nullptr, 1, ICF, 5, kPhaseCurveColour[1]},
    {"qwtPlotIcCF", "tableWidgetIcCF", "C A CF", nullptr, 2, ICF, 5, kPhaseCurveColour[2]},
    {"qwtPlotInCF", "tableWidgetInCF", "N A CF", nullptr, 3, ICF, 5, kPhaseCurveColour[3]},
};

// The chart's rows of the 25 plots.
inline QVector<TrendPlotRow> vahTrendRows()
{
    QVector<TrendPlotRow> rows;
    for (const VahTrendPlot &p : kVahTrendPlots)
        rows.append({p.plot, p.table, p.title, p.title, p.colour, p.titleKV ? p.titleKV : ""});
    return rows;
}
