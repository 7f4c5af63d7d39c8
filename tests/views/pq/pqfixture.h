#pragma once
// Power-quality records for the view tests, laid out byte by byte at
// explicit offsets (not through the program's structs), in a ViewStore: summary
// records (800 bytes), short- and long-term flicker (32), frequency (28),
// the ".SET" with the limits the summary counts against, and event files
// whose part 1 holds an event block.

#include "tests/views/common/viewfixture.h"

#include <QVector>

// Byte offsets of the records, written out here on purpose.
namespace pqfix {
constexpr int kSummarySize = 800, kSummaryTime = 792;
constexpr int kFlickerSize = 32, kFlickerStatus = 12, kFlickerTime = 24;
constexpr int kFrequencySize = 28, kFrequencyStatus = 8, kFrequencyTime = 20;
constexpr int kOneMinuteSize = 28, kOneMinuteTime = 20;
constexpr int kEventBlockSize = 32852;
} // namespace pqfix

// The fields of a summary record the fixture fills: record i holds
// value(i, offset) at every float offset from 40 to 768, status 0.
float summaryValue(int record, int offset);
QByteArray summaryRecord(int record, uint32_t status = 0, const QDateTime &time = QDateTime());
// `count` records 0 .. count - 1, stamped fixtureTime(i).
QByteArray summaryRecords(int count);
QByteArray flickerRecord(float a, float b, float c, uint32_t status, const QDateTime &time);
QByteArray frequencyRecord(float hz, float deviation, uint32_t status, const QDateTime &time);
QByteArray oneMinuteRecords(int count);

struct FixtureEvent
{
    QDateTime time;
    uint32_t type = 64; // EventType bit: 1..4 dips, 8..32 interruptions, 64..256 swells
    uint32_t flag = 0;
};
QByteArray eventBlock(const QVector<FixtureEvent> &events, int count = -1);

// Limits and texts of a recording's ".SET".
struct PqSetup
{
    int wiringCode = 2;
    float pt = 1.0f, ct = 1.0f;
    float nominalVoltage = 0; // volts, as MeasurementSetupBlock1 holds it
    float uDevProbability = 95, frequencyProbability = 95, unbalanceProbability = 95;
    float pstProbability = 95, thdProbability = 95;
    int swellsAllowed = 10, dipsAllowed = 10, interruptionsAllowed = 10;
    QString location, line, condition, organisation;
};
QByteArray pqSetFile(const PqSetup &s);

struct PqParts
{
    QByteArray summary, oneMinute, pst, plt, frequency;
};

class PqStore : public ViewStore
{
public:
    // A kind-15 entry with the parts 0 (summary) to 4 (frequency).
    FILE_INFO addFile(const PqParts &parts, const PqSetup &setup = PqSetup());
    // A task entry (kind 1) with the parts 8 and 12 to 15.
    FILE_INFO addTask(const PqParts &parts, const PqSetup &setup = PqSetup());
    // An event file stored on `day`: its catalogue entry names part 1
    // (`entryPart`), which holds `block`.
    FixtureEntry addEventFile(const QDateTime &day, const QByteArray &block, int entryPart = 1);
};
