#pragma once
// The views of waveform captures as tables: the ten column groups of the
// data list and its export, the cells of the record browser, the channels
// of the trend chart and the sample layouts of the waveform plot. Fill,
// export rows, browser, curves and loaders all read these.

#include "views/common/statcolumns.h"
#include "views/common/trendchart.h"
#include "views/common/wavedisplayoptionsdialog.h"
#include "views/wave/waverecord.h"

#include <QString>
#include <QtGlobal>

// The channel boxes at one moment, by channel slot.
struct WaveChannelOptions
{
    bool channel[WaveChannelCount] = {};
};
WaveChannelOptions waveChannelOptions(const WaveDisplayOptionsDialog &dialog);

// The data parts of a capture: its statistics records in part 0 of its own
// file (11 of a task's), its waveform records in part 2 (22 of a task's).
int waveRecordsPart(bool fromTask);
int waveformPart(bool fromTask);

// ---------------------------------------------------------------- data list

// A column group of the list: a quantity with its Max, Avg and Min columns,
// or three angle columns (of phases a, b, c) whatever the statistics say.
struct WaveListGroup
{
    bool stats;
    // Statistic groups: the field (of phase A or of the whole record) and
    // how a phase row moves it: 0 not at all, Pair by channel pair, Slot by
    // the phase's power slot.
    int field;
    int perPhase;
    // Angle groups: the Avg field of each column, -1 for the reference 0.
    int angleFields[3];
    int decimals;
    const char *headers[3];
    const char *tips[3]; // context "WaveTable"
};
enum WavePerPhase { WholeRecord = 0, ByPair = 1, BySlot = 2 };

// In list order; the options boxes of the groups are in the same order.
inline constexpr WaveListGroup kWaveListGroups[10] = {
    {true,
     FieldU,
     ByPair,
     {},
     4,
     {"Max.U(V)", "Avg.U(V)", "Min.U(V)"},
     {QT_TRANSLATE_NOOP("WaveTable", "电压(V).最大值"), QT_TRANSLATE_NOOP("WaveTable", "电压(V).平均值"),
      QT_TRANSLATE_NOOP("WaveTable", "电压(V).最小值")}},
    {true,
     FieldI,
     ByPair,
     {},
     4,
     {"Max.I(A)", "Avg.I(A)", "Min.I(A)"},
     {QT_TRANSLATE_NOOP("WaveTable", "电流(A).最大值"), QT_TRANSLATE_NOOP("WaveTable", "电流(A).平均值"),
      QT_TRANSLATE_NOOP("WaveTable", "电流(A).最小值")}},
    {true,
     FieldPa,
     BySlot,
     {},
     4,
     {"Max.P(W)", "Avg.P(W)", "Min.P(W)"},
     {QT_TRANSLATE_NOOP("WaveTable", "有功功率(W).最大值"),
      QT_TRANSLATE_NOOP("WaveTable", "有功功率(W).平均值"),
      QT_TRANSLATE_NOOP("WaveTable", "有功功率(W).最小值")}},
    {true,
     FieldQa,
     BySlot,
     {},
     4,
     {"Max.Q(Var)", "Avg.Q(Var)", "Min.Q(Var)"},
     {QT_TRANSLATE_NOOP("WaveTable", "无功功率(Var).最大值"),
      QT_TRANSLATE_NOOP("WaveTable", "无功功率(Var).平均值"),
      QT_TRANSLATE_NOOP("WaveTable", "无功功率(Var).最小值")}},
    {false, 0, WholeRecord, {-1, FieldPhiUb, FieldPhiUc}, 1, {"ΦUa(°)", "ΦUb(°)", "ΦUc(°)"}, {"", "", ""}},
    {false, 0, WholeRecord, {FieldPhiIa, FieldPhiIb, FieldPhiIc}, 1, {"ΦIa", "ΦIb", "ΦIc"}, {"", "", ""}},
    {true,
     FieldCosPhi,
     WholeRecord,
     {},
     4,
     {"Max.COSΦ", "Avg.COSΦ", "Min.COSΦ"},
     {QT_TRANSLATE_NOOP("WaveTable", "功率因数.最大值"), QT_TRANSLATE_NOOP("WaveTable", "功率因数.平均值"),
      QT_TRANSLATE_NOOP("WaveTable", "功率因数.最小值")}},
    {true,
     FieldHz,
     WholeRecord,
     {},
     4,
     {"Max.Hz", "Avg.Hz", "Min.Hz"},
     {QT_TRANSLATE_NOOP("WaveTable", "频率.最大值"), QT_TRANSLATE_NOOP("WaveTable", "频率.平均值"),
      QT_TRANSLATE_NOOP("WaveTable", "频率.最小值")}},
    {true,
     FieldSumP,
     WholeRecord,
     {},
     4,
     {"Max.ΣP(W)", "Avg.ΣP(W)", "Min.ΣP(W)"},
     {QT_TRANSLATE_NOOP("WaveTable", "总有功功率(W).最大值"),
      QT_TRANSLATE_NOOP("WaveTable", "总有功功率(W).平均值"),
      QT_TRANSLATE_NOOP("WaveTable", "总有功功率(W).最小值")}},
    {true,
     FieldSumQ,
     WholeRecord,
     {},
     4,
     {"Max.ΣQ(Var)", "Avg.ΣQ(Var)", "Min.ΣQ(Var)"},
     {QT_TRANSLATE_NOOP("WaveTable", "总无功功率(Var).最大值"),
      QT_TRANSLATE_NOOP("WaveTable", "总无功功率(Var).平均值"),
      QT_TRANSLATE_NOOP("WaveTable", "总无功功率(Var).最小值")}},
};

// The list options at one moment: the ten groups, phases A, B, C, statistics.
struct WaveListOptions
{
    bool group[10] = {};
    bool phase[3] = {};
    bool stat[3] = {};
};

// The columns of one choice of options: time, phase and "index" first, then
// one value column per {group, statistic or angle column}. Angle groups
// add columns only when `hasFamily`. Voltage and power headers and tips name
// kV and kW when `unityVoltageRatio` is false.
StatColumns waveListColumns(const WaveListOptions &options, bool hasFamily, bool unityVoltageRatio);

// A field of block `stat`: of the whole record, or moved to `phase` by its
// channel pair or power slot (the phase must be present in the family).
float waveFieldValue(const WaveRecordReader &reader, const WaveRecord &record, int stat, int field,
                     int perPhase, int phase);

// The value of one cell of a list row (phase `phase` of `record`); its text
// has the decimals of the column's group.
double waveListValue(const WaveRecordReader &reader, const WaveRecord &record, const StatColumn &column,
                     int phase);

// ------------------------------------------------------------ record browser

// A column of the browser's value tables: rows 1 to 3 (phases A, B, C) take
// the phase columns, row 4 the values of the whole record after their prefix.
struct WaveBrowserColumn
{
    int column;
    const char *prefix;
    int field;
    int perPhase;
};
inline constexpr int kBrowserTotalsRow = 4;
inline constexpr WaveBrowserColumn kWaveBrowserPhaseColumns[4] = {
    {1, "", FieldU, ByPair}, {2, "", FieldI, ByPair}, {3, "", FieldPa, BySlot}, {4, "", FieldQa, BySlot}};
inline constexpr WaveBrowserColumn kWaveBrowserTotalColumns[4] = {{1, "f=", FieldHz, WholeRecord},
                                                                  {2, "COSΦ=", FieldCosPhi, WholeRecord},
                                                                  {3, "ΣP=", FieldSumP, WholeRecord},
                                                                  {4, "ΣQ=", FieldSumQ, WholeRecord}};

// A cell of the angle legends (list and browser), from the Avg block: the
// phase it needs, or -1 for the reference "ΦUa=0.0°".
struct WaveAngleCell
{
    int row;
    int column;
    const char *prefix;
    int field;
    int phase;
};
inline constexpr WaveAngleCell kWaveAngleCells[6] = {{1, 0, "ΦUa=", -1, -1},
                                                     {2, 0, "ΦUb=", FieldPhiUb, PhaseB},
                                                     {3, 0, "ΦUc=", FieldPhiUc, PhaseC},
                                                     {1, 1, "ΦIa=", FieldPhiIa, PhaseA},
                                                     {2, 1, "ΦIb=", FieldPhiIb, PhaseB},
                                                     {3, 1, "ΦIc=", FieldPhiIc, PhaseC}};

// The text of an angle cell: its prefix, one decimal and "°"; with
// `dashAbsent`, "------" where the family lacks the phase.
QString waveAngleText(const WaveAngleCell &cell, const WaveRecordReader &reader, const WaveRecord &record,
                      bool dashAbsent);

// --------------------------------------------------------- trend and waveform

// A channel slot: its read-out table, the table's title (context
// "WaveTrends"), the phase and whether it is a current.
struct WaveChannelSlot
{
    const char *table;
    const char *title;
    int phase;
    bool current;
};
inline constexpr WaveChannelSlot kWaveChannelSlots[WaveChannelCount] = {
    {"tableWidgetUa", QT_TRANSLATE_NOOP("WaveTrends", "A 电压 (V)"), PhaseA, false},
    {"tableWidgetUb", QT_TRANSLATE_NOOP("WaveTrends", "B 电压 (V)"), PhaseB, false},
    {"tableWidgetUc", QT_TRANSLATE_NOOP("WaveTrends", "C 电压 (V)"), PhaseC, false},
    {"tableWidgetUn", QT_TRANSLATE_NOOP("WaveTrends", "N 电压 (V)"), PhaseN, false},
    {"tableWidgetIa", QT_TRANSLATE_NOOP("WaveTrends", "A 电流 (A)"), PhaseA, true},
    {"tableWidgetIb", QT_TRANSLATE_NOOP("WaveTrends", "B 电流 (A)"), PhaseB, true},
    {"tableWidgetIc", QT_TRANSLATE_NOOP("WaveTrends", "C 电流 (A)"), PhaseC, true},
    {"tableWidgetIn", QT_TRANSLATE_NOOP("WaveTrends", "N 电流 (A)"), PhaseN, true},
};
// Qt::yellow, Qt::green, Qt::red, Qt::white: the curves of phases A, B, C, N.
inline constexpr int kWaveCurveColours[4] = {12, 8, 7, 3};
// Plot 0 holds the voltage slots 0..3, plot 1 the current slots 4..7.
inline constexpr int kWaveVoltagePlot = 0, kWaveCurrentPlot = 1;
inline int waveSlotOf(int plot, int channel)
{
    return 4 * plot + channel;
}

// The chart of the two plots: their object names and y titles (translated
// already), each with its four channel curves and, when `readOuts`, the
// read-out tables of its channels.
QVector<TrendPlotRow> waveChartRows(const QString &voltageTitle, const QString &currentTitle, bool readOuts);

// A sample format of the waveform part: bytes per sample and samples per
// channel. The analyser writes the first; the others are known formats no
// wiring code selects.
struct WaveformFormat
{
    int sampleBytes;
    int samplesPerChannel;
};
inline constexpr WaveformFormat kWaveformFormats[3] = {{2, 256}, {4, 256}, {4, 80}};
inline constexpr int kWaveformRecordsPerPage = 10;

// The channels of one waveform record of a family, in stored order (the
// voltages of its phases, then their currents), as channel slots.
struct WaveformLayout
{
    int channels = 0;
    int channelSlots[WaveChannelCount] = {};
    int recordBytes(const WaveformFormat &f) const { return channels * f.samplesPerChannel * f.sampleBytes; }
};
WaveformLayout waveformLayout(const WiringFamilyLayout &family);

// The samples of `records` waveform records in `bytes`, scaled by the
// factors of their slots, appended to `x` (one per sample, from `firstX`,
// 1 ms apart) and to the vectors of the layout's slots.
void scaleWaveformRecords(const char *bytes, int records, const WaveformLayout &layout,
                          const WaveformFormat &format, const float factors[WaveChannelCount], qint64 firstX,
                          QVector<double> &x, QVector<double> samples[WaveChannelCount]);
// The factors of a scale block: eight float32 in slot order.
void waveformFactors(const uint8_t raw[44], float out[WaveChannelCount]);
