#pragma once
// The power-quality report workbook: its four sheets (voltage, current,
// power quality, pass rates) filled from a recording's records over the
// layout of pqreportlayout.h.

#include "store/records.h"
#include "views/pq/pqrecords.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace xlsx {
class Document;
}

namespace pq {

class ReportLayout;

// What the report dialog holds when the report is written.
struct ReportHeader
{
    QString location, time, line;
    QString level;                                                              // the voltage level's text
    int levelIndex = -1;                                                        // 0 "0.38 KV" .. 6 "220 KV"
    QString pt, ct;                                                             // transformer ratios as typed
    QString referenceCapacity, minShortCircuit, agreedCapacity, supplyCapacity; // MVA
    QString working, organisation;
};

// The recording the figures come from.
struct ReportData
{
    const QVector<PQSummaryRecord> *summary = nullptr;
    const QVector<FlickerRecordPst> *pst = nullptr;
    const QVector<FlickerRecordPlt> *plt = nullptr;
    const QVector<FrequencyRecord> *frequency = nullptr;
    TimeFilter filter;
    // The recording's own ratios (usable: finite and above zero).
    float voltageRatio = 1.0f, currentRatio = 1.0f;
    bool unityVoltageRatio = true;
    int wiringCode = -1;
};

// Records each part of the report was computed from.
struct ReportCounts
{
    int samples = 0, pst = 0, plt = 0, frequency = 0;
};

// The harmonic limits of the report: voltage (orders 2 to 25, then THD) and
// current (orders 2 to 25, then "").
struct ReportLimits
{
    QStringList voltage, current;
};

// The limit a limit text stands for: "" or a text that is no number 0, "--"
// (undefined) NaN.
float limitOfText(const QString &text);

// Voltage deviation limits of the report: printed in O22 to O25 and used.
struct DeviationLimits
{
    int upper, lower;
};
DeviationLimits deviationLimits(int wiringCode, int levelIndex);

// The report file's name from the location text: "/", "\" and ".." are
// left out (a name outside the chosen folder), everything else stays.
QString reportFileStem(const QString &location);

// Writes the layout and every figure into `doc`, a new in-memory document.
// False when a cell could not be written.
bool fillReport(xlsx::Document &doc, const ReportLayout &layout, const ReportData &data,
                const ReportHeader &header, const ReportLimits &limits, ReportCounts *counts);

} // namespace pq
