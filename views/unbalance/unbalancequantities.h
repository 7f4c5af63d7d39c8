#pragma once
// The quantities of unbalance records as tables: the 22 column groups of the
// list and its export, and the 42 plots of the trend chart. The options are
// read once into a snapshot that header, rows and curves all use.

#include <QtGlobal>

// The 26 boxes of the display options, in the order of their getters.
enum UnbalanceBox {
    BoxU,
    BoxI,
    BoxP,
    BoxQ,
    BoxUAng,
    BoxIAng,
    BoxCos,
    BoxHz,
    BoxPTot,
    BoxQTot,
    BoxPhaseA,
    BoxPhaseB,
    BoxPhaseC,
    BoxPhaseN,
    BoxMax,
    BoxAvg,
    BoxMin,
    BoxUFund,
    BoxIFund,
    BoxUMag,
    BoxIMag,
    BoxUnbaln,
    BoxInbaln,
    BoxPos,
    BoxNeg,
    BoxZero,
    kUnbalanceBoxes
};

struct UnbalanceOptions
{
    bool box[kUnbalanceBoxes] = {};

    bool operator[](int b) const { return b < 0 || box[b]; }
    bool stat(int s) const { return box[BoxMax + s]; }
    bool phase(int p) const { return box[BoxPhaseA + p]; }
    bool anyStat() const { return stat(0) || stat(1) || stat(2); }
};

// Cell sources of the list beyond quantity numbers.
inline constexpr int kNoValue = -1;   // "------": the neutral has no such power
inline constexpr int kZeroAngle = -2; // "0.0": the reference angle of Ua

// A list column group. A stat group has a Max, Avg and Min column (each when
// its box is checked) and takes quantity q[phase] of the row's phase; an
// angle group has three columns, always from the Avg block, q[column].
struct UnbalanceListGroup
{
    int gate;
    int inner; // second box asked inside the gate, -1 for none
    bool angles;
    int q[4];
    const char *headers[3];
    bool translated; // headers pass through the "UnbalanceTable" catalogue
};

inline constexpr UnbalanceListGroup kUnbalanceListGroups[22] = {
    {BoxU, -1, false, {1, 3, 5, 7}, {"Max.U(V)", "Avg.U(V)", "Min.U(V)"}, false},
    {BoxI, -1, false, {2, 4, 6, 8}, {"Max.I(A)", "Avg.I(A)", "Min.I(A)"}, false},
    {BoxP, -1, false, {34, 35, 36, kNoValue}, {"Max.P(W)", "Avg.P(W)", "Min.P(W)"}, false},
    {BoxQ, -1, false, {38, 39, 40, kNoValue}, {"Max.Q(Var)", "Avg.Q(Var)", "Min.Q(Var)"}, false},
    {BoxUAng, -1, true, {kZeroAngle, 30, 31, 0}, {"ΦUa(°)", "ΦUb(°)", "ΦUc(°)"}, false},
    {BoxIAng, -1, true, {27, 28, 29, 0}, {"ΦIa", "ΦIb", "ΦIc"}, false},
    {BoxCos, -1, false, {42, 42, 42, 42}, {"Max.COSΦ", "Avg.COSΦ", "Min.COSΦ"}, false},
    {BoxHz, -1, false, {0, 0, 0, 0}, {"Max.Hz", "Avg.Hz", "Min.Hz"}, false},
    {BoxPTot, -1, false, {37, 37, 37, 37}, {"Max.ΣP(W)", "Avg.ΣP(W)", "Min.ΣP(W)"}, false},
    {BoxQTot, -1, false, {41, 41, 41, 41}, {"Max.ΣQ(Var)", "Avg.ΣQ(Var)", "Min.ΣQ(Var)"}, false},
    {BoxUFund,
     -1,
     false,
     {19, 20, 21, 22},
     {QT_TRANSLATE_NOOP("UnbalanceTable", "Max.U基波(V)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Avg.U基波(V)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Min.U基波(V)")},
     true},
    {BoxIFund,
     -1,
     false,
     {23, 24, 25, 26},
     {QT_TRANSLATE_NOOP("UnbalanceTable", "Max.I基波(A)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Avg.I基波(A)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Min.I基波(A)")},
     true},
    {BoxUMag,
     BoxPos,
     false,
     {9, 9, 9, 9},
     {QT_TRANSLATE_NOOP("UnbalanceTable", "Max.U正序(V)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Avg.U正序(V)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Min.U正序(V)")},
     true},
    {BoxUMag,
     BoxNeg,
     false,
     {10, 10, 10, 10},
     {QT_TRANSLATE_NOOP("UnbalanceTable", "Max.U负序(V)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Avg.U负序(V)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Min.U负序(V)")},
     true},
    {BoxUMag,
     BoxZero,
     false,
     {11, 11, 11, 11},
     {QT_TRANSLATE_NOOP("UnbalanceTable", "Max.U零序(V)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Avg.U零序(V)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Min.U零序(V)")},
     true},
    {BoxUnbaln,
     BoxNeg,
     false,
     {12, 12, 12, 12},
     {QT_TRANSLATE_NOOP("UnbalanceTable", "Max.εU负序(%)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Avg.εU负序(%)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Min.εU负序(%)")},
     true},
    {BoxUnbaln,
     BoxZero,
     false,
     {13, 13, 13, 13},
     {QT_TRANSLATE_NOOP("UnbalanceTable", "Max.εU零序(%)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Avg.εU零序(%)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Min.εU零序(%)")},
     true},
    {BoxIMag,
     BoxPos,
     false,
     {14, 14, 14, 14},
     {QT_TRANSLATE_NOOP("UnbalanceTable", "Max.I正序(A)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Avg.I正序(A)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Min.I正序(A)")},
     true},
    {BoxIMag,
     BoxNeg,
     false,
     {15, 15, 15, 15},
     {QT_TRANSLATE_NOOP("UnbalanceTable", "Max.I负序(A)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Avg.I负序(A)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Min.I负序(A)")},
     true},
    {BoxIMag,
     BoxZero,
     false,
     {16, 16, 16, 16},
     {QT_TRANSLATE_NOOP("UnbalanceTable", "Max.I零序(A)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Avg.I零序(A)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Min.I零序(A)")},
     true},
    {BoxInbaln,
     BoxNeg,
     false,
     {17, 17, 17, 17},
     {QT_TRANSLATE_NOOP("UnbalanceTable", "Max.εI负序(%)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Avg.εI负序(%)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Min.εI负序(%)")},
     true},
    {BoxInbaln,
     BoxZero,
     false,
     {18, 18, 18, 18},
     {QT_TRANSLATE_NOOP("UnbalanceTable", "Max.εI零序(%)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Avg.εI零序(%)"),
      QT_TRANSLATE_NOOP("UnbalanceTable", "Min.εI零序(%)")},
     true},
};

// A trend plot, in the order of the chart's rows on screen. `presence` is the
// phase a wiring family must have for the plot to be drawn (-1: every
// family; the totals ask for phase B, which the single-phase families lack);
// `phaseGated` says whether that phase's box also shows it. `q` is the
// quantity (kZeroAngle: a flat 0), `decimals` those of the read-out.
struct UnbalanceTrendPlot
{
    const char *name; // qwtPlot + name, tableWidget + name
    const char *legend;
    const char *title;
    bool titleTranslated;
    int q;
    int presence;
    bool phaseGated;
    int gate;
    int inner;
    int colour;
    int decimals;
};

// Qt::yellow, Qt::green, Qt::red, Qt::white.
inline constexpr int kUbYellow = 12, kUbGreen = 8, kUbRed = 7, kUbWhite = 3;

#define UB_TR(text) QT_TRANSLATE_NOOP("UnbalanceTrends", text)
inline constexpr UnbalanceTrendPlot kUnbalanceTrendPlots[42] = {
    {"UaRms", UB_TR("A Vrms(V)"), "Ua (V)", false, 1, 0, true, BoxU, -1, kUbYellow, 4},
    {"UbRms", UB_TR("B Vrms(V)"), "Ub (V)", false, 3, 1, true, BoxU, -1, kUbGreen, 4},
    {"UcRms", UB_TR("C Vrms(V)"), "Uc (V)", false, 5, 2, true, BoxU, -1, kUbRed, 4},
    {"UnRms", UB_TR("N Vrms(V)"), "Un (V)", false, 7, 3, true, BoxU, -1, kUbWhite, 4},
    {"Hz", UB_TR("Hz"), "Hz", false, 0, -1, false, BoxHz, -1, kUbWhite, 4},
    {"Cos", UB_TR("COSΦ"), "COSΦ", false, 42, -1, false, BoxCos, -1, kUbWhite, 4},
    {"IaRms", UB_TR("A Arms(A)"), "Ia (A)", false, 2, 0, true, BoxI, -1, kUbYellow, 4},
    {"IbRms", UB_TR("B Arms(A)"), "Ib (A)", false, 4, 1, true, BoxI, -1, kUbGreen, 4},
    {"IcRms", UB_TR("C Arms(A)"), "Ic (A)", false, 6, 2, true, BoxI, -1, kUbRed, 4},
    {"InRms", UB_TR("N Arms(A)"), "In (A)", false, 8, 3, true, BoxI, -1, kUbWhite, 4},
    {"Pa", UB_TR("A P(W)"), "Pa (W)", false, 34, 0, true, BoxP, -1, kUbYellow, 4},
    {"Pb", UB_TR("B P(W)"), "Pb (W)", false, 35, 1, true, BoxP, -1, kUbGreen, 4},
    {"Pc", UB_TR("C P(W)"), "Pc (W)", false, 36, 2, true, BoxP, -1, kUbRed, 4},
    {"Ptot", UB_TR("Σ P(W)"), "ΣP (W)", false, 37, 1, false, BoxPTot, -1, kUbWhite, 4},
    {"Qa", UB_TR("A Q(Var)"), "Qa (Var)", false, 38, 0, true, BoxQ, -1, kUbYellow, 4},
    {"Qb", UB_TR("B Q(Var)"), "Qb (Var)", false, 39, 1, true, BoxQ, -1, kUbGreen, 4},
    {"Qc", UB_TR("C Q(Var)"), "Qc (Var)", false, 40, 2, true, BoxQ, -1, kUbRed, 4},
    {"Qtot", UB_TR("Σ Q(Var)"), "ΣQ (Var)", false, 41, 1, false, BoxQTot, -1, kUbWhite, 4},
    {"UaAng", UB_TR("A Φ U(°)"), "Φ Ua", false, kZeroAngle, 0, true, BoxUAng, -1, kUbYellow, 1},
    {"UbAng", UB_TR("B Φ U(°)"), "Φ Ub", false, 30, 1, true, BoxUAng, -1, kUbGreen, 1},
    {"UcAng", UB_TR("C Φ U(°)"), "Φ Uc", false, 31, 2, true, BoxUAng, -1, kUbRed, 1},
    {"IaAng", UB_TR("A Φ I(°)"), "Φ Ia", false, 27, 0, true, BoxIAng, -1, kUbYellow, 1},
    {"IbAng", UB_TR("B Φ I(°)"), "Φ Ib", false, 28, 1, true, BoxIAng, -1, kUbGreen, 1},
    {"IcAng", UB_TR("C Φ I(°)"), "Φ Ic", false, 29, 2, true, BoxIAng, -1, kUbRed, 1},
    {"UaFund", UB_TR("A U 基波 (V)"), UB_TR("Ua基波(V)"), true, 19, 0, true, BoxUFund, -1, kUbYellow, 4},
    {"UbFund", UB_TR("B U 基波 (V)"), UB_TR("Ub基波(V)"), true, 20, 1, true, BoxUFund, -1, kUbGreen, 4},
    {"UcFund", UB_TR("C U 基波 (V)"), UB_TR("Uc基波(V)"), true, 21, 2, true, BoxUFund, -1, kUbRed, 4},
    {"UnFund", UB_TR("N U 基波 (V)"), UB_TR("Un基波(V)"), true, 22, 3, true, BoxUFund, -1, kUbWhite, 4},
    {"IaFund", UB_TR("A I 基波 (A)"), UB_TR("Ia基波(A)"), true, 23, 0, true, BoxIFund, -1, kUbYellow, 4},
    {"IbFund", UB_TR("B I 基波 (A)"), UB_TR("Ib基波(A)"), true, 24, 1, true, BoxIFund, -1, kUbGreen, 4},
    {"IcFund", UB_TR("C I 基波 (A)"), UB_TR("Ic基波(A)"), true, 25, 2, true, BoxIFund, -1, kUbRed, 4},
    {"InFund", UB_TR("N I 基波 (A)"), UB_TR("In基波(A)"), true, 26, 3, true, BoxIFund, -1, kUbWhite, 4},
    {"UPosMag", UB_TR("U 正序 (V)"), UB_TR("电压正序不平衡"), true, 9, -1, false, BoxUMag, BoxPos, kUbYellow,
     4},
    {"UNegMag", UB_TR("U 负序 (V)"), UB_TR("电压负序不平衡"), true, 10, -1, false, BoxUMag, BoxNeg, kUbGreen,
     4},
    {"UZeroMag", UB_TR("U 零序 (V)"), UB_TR("电压零序不平衡"), true, 11, -1, false, BoxUMag, BoxZero, kUbRed,
     4},
    {"UnbalnNegPst", UB_TR("εU 负序 (%)"), UB_TR("电压负序不平衡度"), true, 12, -1, false, BoxUnbaln, BoxNeg,
     kUbGreen, 4},
    {"UnbalnZeroPst", UB_TR("εU 零序 (%)"), UB_TR("电压零序不平衡度"), true, 13, -1, false, BoxUnbaln,
     BoxZero, kUbRed, 4},
    {"IPosMag", UB_TR("I 正序 (A)"), UB_TR("电流正序不平衡"), true, 14, -1, false, BoxIMag, BoxPos, kUbYellow,
     4},
    {"INegMag", UB_TR("I 负序 (A)"), UB_TR("电流负序不平衡"), true, 15, -1, false, BoxIMag, BoxNeg, kUbGreen,
     4},
    {"IZeroMag", UB_TR("I 零序 (A)"), UB_TR("电流零序不平衡"), true, 16, -1, false, BoxIMag, BoxZero, kUbRed,
     4},
    {"InbalnNegPst", UB_TR("εI 负序 (%)"), UB_TR("电流负序不平衡度"), true, 17, -1, false, BoxInbaln, BoxNeg,
     kUbGreen, 4},
    {"InbalnZeroPst", UB_TR("εI 零序 (%)"), UB_TR("电流零序不平衡度"), true, 18, -1, false, BoxInbaln,
     BoxZero, kUbRed, 4},
};
#undef UB_TR
