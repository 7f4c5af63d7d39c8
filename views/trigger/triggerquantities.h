#pragma once
// The quantities of trigger records as tables: the 22 option boxes, the seven
// column groups of the list and its export, and the 19 plots of the trend
// chart. The options are read once into a snapshot that header, rows and
// curves all use.

#include <QtGlobal>

// Boxes 0..18 are the quantities in record order; then the statistics.
enum TriggerBox { BoxTriggerMax = 19, BoxTriggerAvg = 20, BoxTriggerMin = 21, kTriggerBoxes = 22 };

struct TriggerOptions
{
    bool box[kTriggerBoxes] = {};

    bool quantity(int q) const { return box[q]; }
    bool stat(int s) const { return box[BoxTriggerMax + s]; }
    bool anyStat() const { return stat(0) || stat(1) || stat(2); }
    // A phase gets rows when one of its four boxes or a system box is ticked.
    bool anyPhase(int p) const
    {
        return box[p] || box[4 + p] || box[8 + p] || box[12 + p] || box[16] || box[17] || box[18];
    }
};

// A list column group: per phase (quantities first .. first + 3, chosen by
// any of their boxes, each row showing its own phase) or of the system
// (quantity first, the same in every row). Headers pass through the
// "TriggerTable" catalogue.
struct TriggerListGroup
{
    int first;
    bool perPhase;
    const char *headers[3]; // Max, Avg, Min
};

#define TT_TR(text) QT_TRANSLATE_NOOP("TriggerTable", text)
inline constexpr TriggerListGroup kTriggerListGroups[7] = {
    {0, true, {TT_TR("Max.电压突变量(%Un)"), TT_TR("Avg.电压突变量(%Un)"), TT_TR("Min.电压突变量(%Un)")}},
    {4, true, {TT_TR("Max.电流突变量(%In)"), TT_TR("Avg.电流突变量(%In)"), TT_TR("Min.电流突变量(%In)")}},
    {8,
     true,
     {TT_TR("Max.电压总谐波畸变量(%)"), TT_TR("Avg.电压总谐波畸变量(%)"), TT_TR("Min.电压总谐波畸变量(%)")}},
    {12,
     true,
     {TT_TR("Max.电流总谐波畸变量(%)"), TT_TR("Avg.电流总谐波畸变量(%)"), TT_TR("Min.电流总谐波畸变量(%)")}},
    {16, false, {TT_TR("Max.电压负序(%)"), TT_TR("Avg.电压负序(%)"), TT_TR("Min.电压负序(%)")}},
    {17, false, {TT_TR("Max.电压零序(%)"), TT_TR("Avg.电压零序(%)"), TT_TR("Min.电压零序(%)")}},
    {18, false, {TT_TR("Max.频率(Hz)"), TT_TR("Avg.频率(Hz)"), TT_TR("Min.频率(Hz)")}},
};
#undef TT_TR

// A trend plot and its legend, in quantity order: qwtPlot + name,
// tableWidget + name, the legend (context "TriggerTrends") and the Qt
// colour of its curves.
struct TriggerTrendPlot
{
    const char *name;
    const char *legend;
    int colour;
};

// Qt::yellow, Qt::green, Qt::red, Qt::white.
inline constexpr int kTgYellow = 12, kTgGreen = 8, kTgRed = 7, kTgWhite = 3;

#define TG_TR(text) QT_TRANSLATE_NOOP("TriggerTrends", text)
inline constexpr TriggerTrendPlot kTriggerTrendPlots[19] = {
    {"AVtUn", TG_TR("A 电压突变量(%Un)"), kTgYellow},
    {"BVtUn", TG_TR("B 电压突变量(%Un)"), kTgGreen},
    {"CVtUn", TG_TR("C 电压突变量(%Un)"), kTgRed},
    {"NVtUn", TG_TR("N 电压突变量(%Un)"), kTgWhite},
    {"AItUn", TG_TR("A 电流突变量(%In)"), kTgYellow},
    {"BItUn", TG_TR("B 电流突变量(%In)"), kTgGreen},
    {"CItUn", TG_TR("C 电流突变量(%In)"), kTgRed},
    {"NItUn", TG_TR("N 电流突变量(%In)"), kTgWhite},
    {"AVoltTHD", TG_TR("A 电压总谐波畸变量(%)"), kTgYellow},
    {"BVoltTHD", TG_TR("B 电压总谐波畸变量(%)"), kTgGreen},
    {"CVoltTHD", TG_TR("C 电压总谐波畸变量(%)"), kTgRed},
    {"NVoltTHD", TG_TR("N 电压总谐波畸变量(%)"), kTgWhite},
    {"AAmpTHD", TG_TR("A 电流总谐波畸变量(%)"), kTgYellow},
    {"BAmpTHD", TG_TR("B 电流总谐波畸变量(%)"), kTgGreen},
    {"CAmpTHD", TG_TR("C 电流总谐波畸变量(%)"), kTgRed},
    {"NAmpTHD", TG_TR("N 电流总谐波畸变量(%)"), kTgWhite},
    {"Vneg", TG_TR("电压负序(%)"), kTgWhite},
    {"Vzero", TG_TR("电压零序(%)"), kTgWhite},
    {"Freq", TG_TR("频率(Hz)"), kTgWhite},
};
#undef TG_TR
