/*
 * Fills the report workbook from the measured records. fillReport first has the layout write
 * itself into the document, then puts values over it through Cells, which gathers the success of
 * every write in one flag. Records are cut to the time filter and, except for the voltage
 * deviation, to those without the exclusion bit. Their values go through reportStats, and the
 * results land on the sheet of the quantity and, as pass rates, on sheet 3. Sample counts come
 * last, since the writers return them.
 */
#include "views/pq/pqreport.h"

#include "framework/filename.h"
#include "framework/xlsx/document.h"
#include "views/common/wiringfamily.h"
#include "views/pq/pqreportlayout.h"
#include "views/pq/pqreportstats.h"

#include <QCoreApplication>
#include <cmath>
#include <cstring>
#include <vector>

namespace pq {

namespace {

// The values are the sheet indexes given to the document and also the index into kHeaderCells, so
// both must keep this order.
enum Sheet { Voltage = 0, Current = 1, Quality = 2, PassRate = 3 };

QString tr(const char *text)
{
    return QCoreApplication::translate("PQSummaryTable", text);
}

// Cells of the report in the format the layout gives them.
class Cells
{
public:
    Cells(xlsx::Document &doc, const ReportLayout &layout) : doc(doc), layout(layout) {}

    void put(int sheet, int row, int column, const QVariant &value)
    {
        // A failed write does not stop the report: later cells are still written, and `ok` stays
        // false once any step has failed.
        ok &=
            doc.selectSheet(sheet) && doc.writeValue(row, column, value, layout.formatAt(sheet, row, column));
    }
    void put(int sheet, const char *cell, const QVariant &value)
    {
        // Turns a name such as "C4" into row 4, column 3, so that the format lookup works as in
        // the numeric overload.
        int row = 0, column = 0;
        ok &= xlsx::cellFromName(QLatin1String(cell), &row, &column);
        put(sheet, row, column, value);
    }

    bool ok = true;

private:
    // Both are held by reference and must outlive this object.
    xlsx::Document &doc;
    const ReportLayout &layout;
};

using Lists = QVector<float>[3];

// One value per record for each of the three phases.
template <class R, class Value> void gather(const QVector<const R *> &records, Value value, Lists &lists)
{
    // Old contents are dropped first; afterwards each list holds one value per record, in record
    // order.
    for (QVector<float> &l : lists) {
        l.clear();
        l.reserve(records.size());
    }
    for (const R *r : records)
        for (int p = 0; p < 3; ++p)
            lists[p].append(value(*r, p));
}

void statsOf(Lists &lists, float limit, LimitSide side, bool judged, ReportStats (&out)[3])
{
    // `judged` fills both of the last arguments, so the two are switched together here.
    for (int p = 0; p < 3; ++p)
        out[p] = reportStats(lists[p], limit, side, judged, judged);
}

// The records of a list inside the filter and without the exclusion bit.
template <class R>
QVector<const R *> keptRecords(const QVector<R> *records, const TimeFilter &filter, uint32_t excluded)
{
    // The result points into `records`, which must stay alive and unchanged while it is used. A
    // null list counts as empty. The status word is found by the overload for the record type.
    QVector<const R *> kept;
    if (!records)
        return kept;
    kept.reserve(records->size());
    for (const R &r : *records)
        if (!filter.outside(r.time) && (status(r) & excluded) == 0)
            kept.append(&r);
    return kept;
}

// The header cells that differ between the sheets (C4 to C9 do not).
struct HeaderCells
{
    const char *time, *pt, *ct, *minShortCircuit, *supply, *footer;
};
// Indexed by sheet number, in the order of Sheet.
constexpr HeaderCells kHeaderCells[4] = {
    {"J4", "J6", "P6", "J7", "J8", "N40"},
    {"J4", "J6", "P6", "J7", "J8", "N39"},
    {"I4", "I6", "M6", "I7", "I8", "K27"},
    {"I4", "I6", "N6", "I7", "I8", "L49"},
};

void writeHeader(Cells &c, int sheet, const ReportHeader &h, double pt, double ct)
{
    const QString mva = QStringLiteral("MVA");
    const HeaderCells &at = kHeaderCells[sheet];
    c.put(sheet, "C4", h.location);
    c.put(sheet, at.time, h.time);
    c.put(sheet, "C5", h.line);
    c.put(sheet, "C6", h.level);
    c.put(sheet, at.pt, pt);
    c.put(sheet, at.ct, ct);
    // The capacities are texts and get their unit appended, whereas the PT and CT ratios above are
    // written as numbers.
    c.put(sheet, "C7", h.referenceCapacity + mva);
    c.put(sheet, at.minShortCircuit, h.minShortCircuit + mva);
    c.put(sheet, "C8", h.agreedCapacity + mva);
    c.put(sheet, at.supply, h.supplyCapacity + mva);
    c.put(sheet, "C9", h.working);
    c.put(sheet, at.footer, tr("测试单位:") + h.organisation);
}

// Row `row` of sheet 0 or 1: per phase max, avg, min, 95 % value and (when
// judged) the conclusion, from column C, H and M.
void writeHarmonicRow(Cells &c, int sheet, int row, const ReportStats (&s)[3], bool judged)
{
    for (int p = 0; p < 3; ++p) {
        // The phases start at columns 3, 8 and 13, which puts the conclusions in 7, 12 and 17 (G,
        // L, Q) and leaves column 18 free for the limit.
        const int col = 3 + 5 * p;
        c.put(sheet, row, col, double(s[p].max));
        c.put(sheet, row, col + 1, double(s[p].avg));
        c.put(sheet, row, col + 2, double(s[p].min));
        c.put(sheet, row, col + 3, double(s[p].p95));
        if (judged)
            c.put(sheet, row, col + 4, s[p].conclusion);
    }
}

// The pass rates of one quantity in rows 40 to 47 of the pass-rate sheet.
void writeRowPassRates(Cells &c, int row, const ReportStats (&s)[3])
{
    // The phases go to columns 5, 10 and 15 (E, J, O).
    for (int p = 0; p < 3; ++p)
        c.put(PassRate, row, 5 + 5 * p, double(s[p].passRate));
}
// For a quantity without phases: the one rate is repeated in all three phase columns.
void writeRowPassRates(Cells &c, int row, const ReportStats &s)
{
    for (int p = 0; p < 3; ++p)
        c.put(PassRate, row, 5 + 5 * p, double(s.passRate));
}

// Sheets 0 and 1: the fundamental row, the harmonic rows 14 to 37 (with
// their pass rates on sheet 3) and, on sheet 0, the THD row. One walk over
// the records takes every field of the sheet.
void writeHarmonicSheet(Cells &c, int sheet, const QVector<const PQSummaryRecord *> &kept,
                        const ReportData &d, const QStringList &limits, double pt, double ct)
{
    const bool voltage = sheet == Voltage;
    // Index k of a row stands for the fundamental at 0, harmonic order k + 1 at 1 to 24, and the
    // THD at 25, which the voltage sheet alone has. Row k is written to sheet row 13 + k.
    const int rows = voltage ? 26 : 25; // 13 to 38 or 13 to 37
    std::vector<size_t> offsets(size_t(rows) * 3);
    std::vector<double> scales(size_t(rows) * 3);
    // Rescales from the ratio in the record data to the one entered in the header: a recorded
    // ratio of 350 and a header PT of 700 give 2. With a unity voltage ratio the values are in V
    // and are divided by 1000 to give kV.
    const double fundamentalScale =
        double(voltage ? float(pt / d.voltageRatio / (d.unityVoltageRatio ? 1000.0 : 1.0))
                       : float(ct / d.currentRatio));
    // Harmonic voltages are percentages of the fundamental, which no ratio changes; harmonic
    // currents are in A and scale like the fundamental current.
    const double harmonicScale = voltage ? 1.0 : double(float(ct / d.currentRatio));
    for (int p = 0; p < 3; ++p) {
        offsets[size_t(p)] = voltage ? kFundamentalVoltage[p] : kFundamentalCurrent[p];
        scales[size_t(p)] = fundamentalScale;
        for (int k = 1; k <= 24; ++k) {
            // Entries are ordered by row, then phase. For k = 4 (order 5) and phase B of the
            // voltage, entry 13 gets offset 196 + 4 * 3 = 208.
            offsets[size_t(3 * k + p)] =
                (voltage ? kHarmonicVoltage : kHarmonicCurrent)[p] + size_t(4 * (k - 1));
            scales[size_t(3 * k + p)] = harmonicScale;
        }
        if (voltage) {
            offsets[size_t(3 * 25 + p)] = kVoltageThd[p];
            scales[size_t(3 * 25 + p)] = 1.0;
        }
    }
    const int n = kept.size();
    // The vector is built from copies that share one buffer. The non-const data() call below
    // detaches each column into its own, which has to happen before the raw pointers are written
    // through. The columns must not be resized while those pointers are in use.
    std::vector<QVector<float>> columns(offsets.size(), QVector<float>(n));
    std::vector<float *> out;
    for (QVector<float> &column : columns)
        out.push_back(column.data());
    for (int i = 0; i < n; ++i) {
        const char *record = reinterpret_cast<const char *>(kept[i]);
        for (size_t k = 0; k < offsets.size(); ++k) {
            float v;
            std::memcpy(&v, record + offsets[k], sizeof v);
            out[k][i] = float(double(v) * scales[k]);
        }
    }

    ReportStats s[3];
    // Overwrites the shared `s`, so each row has to be written out before the statistics of the
    // next one are taken.
    auto statsOfRow = [&](int k, float limit, bool judged) {
        for (int p = 0; p < 3; ++p)
            s[p] = reportStats(columns[size_t(3 * k + p)], limit, LimitSide::Upper, judged, judged);
    };
    // The fundamental has no limit, so its row gets neither a limit nor a conclusion.
    statsOfRow(0, 0, false);
    writeHarmonicRow(c, sheet, 13, s, false);
    for (int k = 1; k < rows; ++k) {
        const int row = 13 + k;
        // The limit list starts at order 2: entry 0 belongs to row 14, entry 23 to row 37 and, for
        // the voltage, entry 24 to the THD in row 38.
        const float limit = limitOfText(limits.value(k - 1));
        c.put(sheet, row, 18, double(limit));
        statsOfRow(k, limit, true);
        writeHarmonicRow(c, sheet, row, s, true);
        // Rows 14 to 37 have the same number on the pass-rate sheet, but the THD is listed there
        // in row 40, in the wider layout of the other quantities.
        if (row == 38) {
            writeRowPassRates(c, 40, s);
            continue;
        }
        // Voltage rates go to columns 4, 6 and 8, current rates to 12, 14 and 16; the matching
        // sample count stands one column to the left.
        for (int p = 0; p < 3; ++p)
            c.put(PassRate, row, (voltage ? 4 : 12) + 2 * p, double(s[p].passRate));
    }
}

// Sheet 2 rows 12 to 19 (frequency, unbalance, flicker): max, avg, min,
// 95 % value in C, E, G, I, the conclusion in M.
void writeQualityRow(Cells &c, int row, const ReportStats &s, bool judged)
{
    c.put(Quality, row, 3, double(s.max));
    c.put(Quality, row, 5, double(s.avg));
    c.put(Quality, row, 7, double(s.min));
    c.put(Quality, row, 9, double(s.p95));
    if (judged)
        c.put(Quality, row, 13, s.conclusion);
}

void writeDeviation(Cells &c, const ReportData &d, const ReportHeader &h)
{
    const DeviationLimits limits = deviationLimits(d.wiringCode, h.levelIndex);
    // Even rows hold the upper limit and odd rows the lower one, for both the phase rows 22, 23
    // and the phase-to-phase rows 24, 25.
    for (int row = 22; row <= 25; ++row)
        c.put(Quality, row, 15, double(row % 2 == 0 ? limits.upper : limits.lower));

    Lists upper, lower;
    QVector<float> unbalance;
    if (d.summary) {
        for (Lists *l : {&upper, &lower})
            for (QVector<float> &v : *l)
                v.reserve(d.summary->size());
        // Walks the records itself instead of using keptRecords, because the exclusion bit applies
        // to just one of the two quantities gathered here.
        for (const PQSummaryRecord &r : *d.summary) {
            if (d.filter.outside(r.time))
                continue;
            // The exclusion bit keeps a record out of the unbalance, not the deviation.
            if ((status(r) & kSummaryExcluded) == 0)
                unbalance.append(floatAt(r, kUnbalance));
            for (int p = 0; p < 3; ++p) {
                // The sign sorts each sample into one of the two lists, with zero counted as an
                // upper deviation. Each list is later judged against the limit of its own side.
                const float v = floatAt(r, kDeviation[p]);
                (v >= 0 ? upper : lower)[p].append(v);
            }
        }
    }
    const float unbalanceLimit = 2;
    const ReportStats u = reportStats(unbalance, unbalanceLimit, LimitSide::Upper, true, true);
    writeQualityRow(c, 13, u, true);
    writeRowPassRates(c, 46, u);
    // The current's negative-sequence component has no limit: every sample passes.
    for (int p = 0; p < 3; ++p)
        c.put(PassRate, 47, 5 + 5 * p, 100);

    // Three-wire connections record phase-to-phase deviations (rows 24, 25).
    const bool phaseToPhase = wiringFamilyOf(d.wiringCode) == 4;
    // One pair of rows is filled and the other blanked from C to N, so no layout text remains in
    // the pair that does not apply. The limits in column 15 stay in both.
    const int firstRow = phaseToPhase ? 24 : 22, emptyRow = phaseToPhase ? 22 : 24;
    for (int row = emptyRow; row <= emptyRow + 1; ++row)
        for (int col = 3; col <= 14; ++col)
            c.put(Quality, row, col, QString());
    ReportStats s[2][3];
    for (int p = 0; p < 3; ++p) {
        s[0][p] = reportStats(upper[p], float(limits.upper), LimitSide::Upper, true, true);
        s[1][p] = reportStats(lower[p], float(limits.lower), LimitSide::Lower, true, true);
    }
    for (int k = 0; k < 2; ++k) {
        for (int p = 0; p < 3; ++p) {
            // Each phase takes four columns, from C, G and K: max, average, min and conclusion,
            // ending at N.
            const int col = 3 + 4 * p;
            c.put(Quality, firstRow + k, col, double(s[k][p].max));
            c.put(Quality, firstRow + k, col + 1, double(s[k][p].avg));
            c.put(Quality, firstRow + k, col + 2, double(s[k][p].min));
            c.put(Quality, firstRow + k, col + 3, s[k][p].conclusion);
        }
        // Upper deviations go to row 41 of the pass-rate sheet, lower ones to row 42.
        writeRowPassRates(c, 41 + k, s[k]);
    }
}

int writeFrequency(Cells &c, const ReportData &d)
{
    const QVector<const FrequencyRecord *> kept = keptRecords(d.frequency, d.filter, kFrequencyExcluded);
    Lists lists;
    // The three lists do not hold phases here but the frequency, the absolute deviation and the
    // signed deviation.
    gather(
        kept,
        [](const FrequencyRecord &r, int p) {
            const float deviation = floatAt(r, kFrequencyDeviation);
            return p == 0 ? floatAt(r, kFrequency) : p == 1 ? std::fabs(deviation) : deviation;
        },
        lists);
    writeQualityRow(c, 12, reportStats(lists[0], 50, LimitSide::Upper, false, false), false);
    // Row 12 shows the statistics of the frequency itself, but its conclusion comes from the
    // absolute deviation, so one limit of 0.2 covers both directions.
    const ReportStats absolute = reportStats(lists[1], 0.2f, LimitSide::Upper, true, true);
    c.put(Quality, 12, 13, absolute.conclusion);
    // Copied before the first call, so the second judgement starts from the values as gathered,
    // whatever reportStats does to the list it is given.
    QVector<float> copy = lists[2];
    writeRowPassRates(c, 44, reportStats(lists[2], 0.2f, LimitSide::Upper, true, true));
    // The signed deviation is rated once per side: -0.25 lies within the upper limit of 0.2 but
    // beyond the lower limit of -0.2.
    writeRowPassRates(c, 45, reportStats(copy, -0.2f, LimitSide::Lower, true, true));
    return kept.size();
}

// Rows 14 to 16 (short-term) or 17 to 19 (long-term) of sheet 2.
template <class R>
int writeFlicker(Cells &c, const QVector<R> *records, const TimeFilter &filter, int firstRow, float limit,
                 ReportStats (&s)[3])
{
    // Serves both flicker record types, whose values and status word lie at the same offsets. The
    // statistics also go back through `s`, since the long-term ones are needed for the pass rates.
    const QVector<const R *> kept = keptRecords(records, filter, kFlickerExcluded);
    Lists lists;
    gather(
        kept, [](const R &r, int p) { return floatAt(r, kFlicker[p]); }, lists);
    statsOf(lists, limit, LimitSide::Upper, true, s);
    for (int p = 0; p < 3; ++p)
        writeQualityRow(c, firstRow + p, s[p], true);
    return kept.size();
}

} // namespace

float limitOfText(const QString &text)
{
    // "--" marks a quantity without a limit. It becomes NaN, for which every ordered comparison is
    // false, so code using the result has to test for it explicitly.
    if (text.trimmed() == QLatin1String("--"))
        return std::nanf("");
    return float(numberOfText(text));
}

DeviationLimits deviationLimits(int wiringCode, int levelIndex)
{
    // Must come before the next test, which level 6 would also meet: wiring code 8 at level 6
    // gives +7 and -10, other codes than 8 and 9 at that level give 10 both ways. Levels up to 2
    // give 7 both ways.
    if ((wiringCode == 8 || wiringCode == 9) && levelIndex == 6)
        return {7, -10};
    if (levelIndex > 2)
        return {10, -10};
    return {7, -7};
}

QString reportFileStem(const QString &location)
{
    return withoutPathSteps(location);
}

bool fillReport(xlsx::Document &doc, const ReportLayout &layout, const ReportData &d, const ReportHeader &h,
                const ReportLimits &limits, ReportCounts *counts)
{
    // Has to precede all other writes, since the cells below replace what the layout puts there.
    // On failure `counts` is left untouched.
    if (!layout.writeTo(doc))
        return false;
    Cells c(doc, layout);
    ReportCounts n;
    const double pt = numberOfText(h.pt), ct = numberOfText(h.ct);

    const QVector<const PQSummaryRecord *> kept = keptRecords(d.summary, d.filter, kSummaryExcluded);
    n.samples = kept.size();
    for (int sheet : {Voltage, Current, Quality, PassRate})
        writeHeader(c, sheet, h, pt, ct);
    writeHarmonicSheet(c, Voltage, kept, d, limits.voltage, pt, ct);
    writeHarmonicSheet(c, Current, kept, d, limits.current, pt, ct);

    writeDeviation(c, d, h);
    n.frequency = writeFrequency(c, d);
    ReportStats pst[3], plt[3];
    n.pst = writeFlicker(c, d.pst, d.filter, 14, 1.0f, pst);
    // The long-term flicker limit is 0.8 from level index 6 upwards and 1.0 below; the same value
    // is shown in column K and used for judging.
    const float pltLimit = h.levelIndex > 5 ? 0.8f : 1.0f;
    for (int row = 17; row <= 19; ++row)
        c.put(Quality, row, 11, double(pltLimit));
    n.plt = writeFlicker(c, d.plt, d.filter, 17, pltLimit, plt);
    // Needs the statistics that the long-term writeFlicker call has just stored in `plt`.
    writeRowPassRates(c, 43, plt);

    // Sample counts of the pass-rate sheet.
    for (int row = 13; row <= 37; ++row)
        for (int col : {3, 5, 7, 11, 13, 15})
            c.put(PassRate, row, col, double(n.samples));
    for (int row = 40; row <= 47; ++row) {
        // The count must come from the records behind the row: long-term flicker in 43, frequency
        // in 44 and 45, summary records in the others.
        const int count = row == 43 ? n.plt : row == 44 || row == 45 ? n.frequency : n.samples;
        for (int col : {3, 7, 13})
            c.put(PassRate, row, col, double(count));
    }
    // The counts are handed over even when a cell could not be written; the return value alone
    // tells of that.
    if (counts)
        *counts = n;
    return c.ok;
}

} // namespace pq
