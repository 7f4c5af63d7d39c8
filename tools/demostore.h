#pragma once
// Generates a complete demo store: settings and task files and measurement
// files of every kind, each with its ".SET" sibling and its data parts,
// registered in the master, TYPE, DATE and TYPEDATE lists.

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace demo {

struct Options
{
    QString parentFolder; // the store is parentFolder/MYDB
    QDateTime start = QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC);
    int durationSeconds = 86400;
    int intervalSeconds = 1;   // VAH record interval
    int vahRecords = -1;       // -1: duration / interval
    int pqSummaryRecords = -1; // power-quality summaries (10 minutes each); -1: duration / 600
    int spectrumRecords = -1;  // harmonic and interharmonic records, one per 600 s; -1: duration / 600
    int powerRecords = -1;     // power and energy records, one a minute; -1: the duration's
    // Records of the waveform capture: statistics (part 0) and sampled
    // waveforms (part 2), one per 600 s; -1: as many as the duration holds.
    int waveRecords = -1;
    int waveformRecords = -1;
    int wiringCode = 2;
    bool vahPerWiringFamily = false; // one more VAH file for each other wiring family
    bool badInputs = false;          // a missing ".SET", a truncated part, a hostile storePath
    // -1: the recordings of every kind; otherwise a store of event recordings
    // only (the span's disturbances over again) of this many catalogue entries.
    int eventEntries = -1;
    int screenshots = 3;           // screenshot files, the three screens in turn
    double nominalVoltage = 220.0; // 220 V, or 57.7 V behind a 100:1 PT (values in kV)
    uint32_t seed = 20240305;

    // Records of the unbalance file (one a minute); -1: over the duration.
    int unbalanceRecords = -1;
    // 1-minute records of the flicker file (its 10-minute and 2-hour lists
    // cover the same time); -1: over the duration.
    int flickerRecords = -1;
    // Records of the triggered-recording file (the day's triggers over and
    // over); -1: the triggers of the duration.
    int triggerRecords = -1;
};

struct Summary
{
    int entries = 0;
    qint64 bytes = 0;
    QString error;
};

// False (with Summary::error) when the folder already holds a store or a write fails.
bool generateDemoStore(const Options &options, Summary *summary = nullptr);
// Writes one Qt data-stream string: the absolute parent folder ending in "/".
bool writeParentPathFile(const QString &file, const QString &parentFolder);

} // namespace demo
