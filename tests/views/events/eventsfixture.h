#pragma once
// Event records for the view tests, laid out byte by byte at explicit
// offsets (not through the program's structs), and event recordings in a
// ViewStore: one catalogue entry of kind 24 per data part, the part's
// digits closing its path.

#include "tests/views/common/viewfixture.h"

#include <QStringList>
#include <QVector>

class EventListView;
class QStandardItemModel;

// An event of a block. `tail` is the 8 bytes at entry offset 20: a duration
// (eventDuration, noDuration) for form 0, a direction (eventDirection) for 1.
struct FixtureEvent
{
    QDateTime time;
    uint32_t type = 1;
    float level = 230.5f;
    uint32_t form = 0;
    QByteArray tail;
};
QByteArray eventDuration(int hours, int minutes, int seconds, int milliseconds);
QByteArray noDuration();
QByteArray eventDirection(uint32_t direction);
FixtureEvent fixtureEvent(int k, uint32_t type = 1);

// The 32852-byte block: the count at 4 (the events' number unless given),
// event k at 8 + 28 k, the trend count at 848, point p of channel c at
// 852 + 4000 c + 4 p holding trendValue(c, p).
QByteArray eventBlock(const QVector<FixtureEvent> &events, uint32_t trendPoints = 60, qint64 eventCount = -1);
float trendValue(int channel, int point);
// A record of a measurement's event part: the block, the 60-byte waveform path, 8 bytes.
QByteArray measureEventRecord(const QByteArray &block, const QByteArray &eventPath);

struct FixtureStatistic
{
    uint32_t flags = 0;
    uint32_t masks[6] = {}; // A100, A95, B100, B95, C100, C95
    float deviation[3] = {};
    float harmonics[3][26] = {};
    float thd[3] = {};
    float unbalance = 0;
    QDateTime time;
    QByteArray duration; // 8 bytes at 784; empty: none (0xFF)
};
// The records of an event file, or with `measure` those of a measurement's
// event parts: the same record followed by 8 bytes that hold another time
// (trailingTime), which no row may show.
QDateTime trailingTime(const QDateTime &t);
// 792 bytes with the stamp at 776, or 800.
QByteArray statisticRecord(const FixtureStatistic &s, bool measure = false);
// 24 bytes with the stamp at 16, or 32.
QByteArray flickerRecord(float a, float b, float c, uint32_t flags, const QDateTime &t, bool measure = false);
// 20 bytes with the stamp at 12, or 28.
QByteArray frequencyRecord(float deviation, uint32_t flags, const QDateTime &t, bool measure = false);

// Waveform records of a wiring code: one block of 1024 int16 per channel.
int waveChannelCount(int wiringCode);
int16_t waveSample(int record, int channel, int sample);
QByteArray eventWaveformRecords(int wiringCode, int count);

// A ".SET" with the frequency computation period at 400 (byte 20 of the
// second measurement block).
QByteArray eventSetFile(int wiringCode, float voltageRatio = 1.0f, int frequencyPeriod = 0);

// The cells of a column of a list's table, and its hidden index texts.
QStringList column(const QStandardItemModel *model, int c, int role = Qt::DisplayRole);
QStringList indexTexts(const EventListView *view);

class EventStore : public ViewStore
{
public:
    // The relative path of part `part` of recording `number`.
    static QByteArray partPath(uint32_t number, int part);
    // Catalogues part `part` of recording `number` and writes its bytes (no
    // file when `data` is null), with `set` as the recording's ".SET" (none when empty).
    FILE_INFO addPart(uint32_t number, int part, const QByteArray &data,
                      const QByteArray &set = eventSetFile(2));
    // An entry of kind 24 with the given path, nothing written.
    FILE_INFO addPathEntry(const QByteArray &storePath, bool deleted = false);
    // A file of a recording that has no entry (the waveforms of part 2).
    void writePart(uint32_t number, int part, const QByteArray &data);
};
