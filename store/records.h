#pragma once
// Measurement records and their paged readers. A data part is a bare array of
// fixed-size little-endian records; most end in an 8-byte BCD time stamp.
//
// The record bodies are raw bytes here; a view that reads a field names it in
// place of the raw range, keeping every size and offset (the static_asserts
// below hold the layout to the kind table).
//
// Reading is safe from any thread: every call opens its own file handle (or,
// inside a DataPartSession, the one its thread opened before) and reads
// straight into the caller's memory, no shared buffer is involved.

#include "store/fileinfo.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>

#pragma pack(push, 1)
// year-2000, month, day, hour, minute, second as packed BCD; milliseconds u16.
struct RecordTimeStamp
{
    uint8_t year;
    uint8_t month;
    uint8_t day;
    uint8_t hour;
    uint8_t minute;
    uint8_t second;
    uint16_t milliseconds;

    // Whether the fields, each BCD byte read through bcdToInt (no digit
    // check: 0x0A is 10), make a date and time as Qt judges them. The one
    // rule of a record's time: its texts, its place on a time axis, the
    // time filter and whether it is drawn. Inline and without Qt's calls:
    // every read asks it of every record.
    bool isValid() const
    {
        auto b = [](uint8_t v) { return (v >> 4) * 10 + (v & 0x0F); };
        const int y = 2000 + b(year), mo = b(month), d = b(day);
        if (mo < 1 || mo > 12 || d < 1)
            return false;
        static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
        if (d > kDays[mo - 1] + (mo == 2 && leap))
            return false;
        return b(hour) < 24 && b(minute) < 60 && b(second) < 60 && milliseconds < 1000;
    }
    // Invalid QDateTime when !isValid(). Local time, as the analyser shows it
    // (through localRecordTime: valid inside a summer-time gap too).
    QDateTime dateTime() const;
    // "yy-MM-dd hh:mm:ss.zzz" (lists, trends) or "yyyy-MM-dd hh:mm:ss.zzz"
    // (record browsers); "--" for an invalid stamp.
    QString text(bool fullYear = false) const;
};
#pragma pack(pop)
static_assert(sizeof(RecordTimeStamp) == 8);

// "yy-MM-dd hh:mm:ss.zzz", or "yyyy-MM-dd hh:mm:ss.zzz" with fullYear; date
// and time are formatted apart, so no time-zone rule can shift the text.
QString recordStampText(const QDate &date, const QTime &time, bool fullYear);
// The same from fields of a valid date (year 0 to 9999) and time.
QString recordStampText(int year, int month, int day, int hour, int minute, int second, int msec, bool fullYear);
// The local date-time of a wall-clock date and time read from a record. A
// time the zone skips (the hour that summer time jumps over) is counted with
// the offset in force before the jump, so it lies that much later on the new
// clock (02:30 becomes 03:30): every valid date and time has an instant.
QDateTime localRecordTime(const QDate &date, const QTime &time);

// High nibble x 10 + low nibble (no digit check).
int bcdToInt(uint8_t value);
// (value / 10) x 16 + value % 10; meant for 0..99.
uint32_t intToBcd(uint32_t value);

enum class RecordKind : int {
    Vah,
    Wave,
    Harmonic,
    Interharmonic,
    DipSwell,
    PowerEnergy,
    Unbalance,
    Flicker1M,
    FlickerPst,
    FlickerPlt,
    PQSummary,
    Frequency,
    Trigger,
    MeterError,
    DCCharger,
    CTRatio,
};

struct RecordKindInfo
{
    RecordKind kind;
    const char *name;
    uint32_t size;            // bytes per record on disk and in memory
    int perPage;              // records per page
    int readAllCap;           // most records one read of all records returns
    uint32_t timeStampOffset; // where the RecordTimeStamp lies
};

inline constexpr RecordKindInfo kRecordKinds[] = {
    {RecordKind::Vah, "VahRecord", 352, 600, 600000, 344},
    {RecordKind::Wave, "WaveRecord", 316, 600, 600000, 308},
    {RecordKind::Harmonic, "HarmonicRecord", 15052, 600, 50000, 15044},
    {RecordKind::Interharmonic, "InterharmonicRecord", 5116, 600, 50000, 5108},
    {RecordKind::DipSwell, "DipSwellRecord", 112, 600, 600000, 104},
    {RecordKind::PowerEnergy, "PowerEnergyRecord", 808, 600, 600000, 800},
    {RecordKind::Unbalance, "UnbalanceRecord", 532, 600, 600000, 524},
    {RecordKind::Flicker1M, "FlickerRecord1M", 28, 600, 600000, 20},
    {RecordKind::FlickerPst, "FlickerRecordPst", 32, 60, 60000, 24},
    {RecordKind::FlickerPlt, "FlickerRecordPlt", 32, 5, 5000, 24},
    {RecordKind::PQSummary, "PQSummaryRecord", 800, 600, 600000, 792},
    {RecordKind::Frequency, "FrequencyRecord", 28, 600, 600000, 20},
    {RecordKind::Trigger, "TriggerRecord", 244, 600, 600000, 236},
    {RecordKind::MeterError, "MeterErrorRecord", 4340, 600, 600000, 4332},
    {RecordKind::DCCharger, "DCChargerRecord", 196, 600, 600000, 180},
    {RecordKind::CTRatio, "CTRatioRecord", 60, 600, 600000, 52},
};
constexpr int kRecordKindCount = int(sizeof kRecordKinds / sizeof kRecordKinds[0]);

constexpr const RecordKindInfo &recordKindInfo(RecordKind kind)
{
    return kRecordKinds[int(kind)];
}

// One read of all records never allocates more than this, whatever the
// kind's cap says (all meter-error records would need 2.6 GB).
constexpr uint64_t kReadAllByteLimit = uint64_t(1) << 30;

#pragma pack(push, 1)
struct VahRecord
{
    uint8_t body[344];
    RecordTimeStamp time;
    static constexpr RecordKind kind = RecordKind::Vah;
};
struct WaveRecord
{
    uint8_t body[308];
    RecordTimeStamp time;
    static constexpr RecordKind kind = RecordKind::Wave;
};
struct HarmonicRecord
{
    uint8_t body[15044];
    RecordTimeStamp time;
    static constexpr RecordKind kind = RecordKind::Harmonic;
};
struct InterharmonicRecord
{
    uint8_t body[5108];
    RecordTimeStamp time;
    static constexpr RecordKind kind = RecordKind::Interharmonic;
};
struct DipSwellRecord
{
    uint8_t body[104];
    RecordTimeStamp time;
    static constexpr RecordKind kind = RecordKind::DipSwell;
};
struct PowerEnergyRecord
{
    uint8_t body[800];
    RecordTimeStamp time;
    static constexpr RecordKind kind = RecordKind::PowerEnergy;
};
struct UnbalanceRecord
{
    uint8_t body[524];
    RecordTimeStamp time;
    static constexpr RecordKind kind = RecordKind::Unbalance;
};
struct FlickerRecord1M
{
    uint8_t body[20];
    RecordTimeStamp time;
    static constexpr RecordKind kind = RecordKind::Flicker1M;
};
struct FlickerRecordPst
{
    uint8_t body[24];
    RecordTimeStamp time;
    static constexpr RecordKind kind = RecordKind::FlickerPst;
};
struct FlickerRecordPlt
{
    uint8_t body[24];
    RecordTimeStamp time;
    static constexpr RecordKind kind = RecordKind::FlickerPlt;
};
struct PQSummaryRecord
{
    uint8_t body[792];
    RecordTimeStamp time;
    static constexpr RecordKind kind = RecordKind::PQSummary;
};
struct FrequencyRecord
{
    uint8_t body[20];
    RecordTimeStamp time;
    static constexpr RecordKind kind = RecordKind::Frequency;
};
struct TriggerRecord
{
    uint8_t body[236];
    RecordTimeStamp time;
    static constexpr RecordKind kind = RecordKind::Trigger;
};
struct CTRatioRecord
{
    uint8_t body[52];
    RecordTimeStamp time;
    static constexpr RecordKind kind = RecordKind::CTRatio;
};

// On disk both float64 values have their 32-bit words exchanged; the reader
// restores them, so in memory they are plain little-endian doubles.
struct MeterErrorRecord
{
    uint8_t block1[4196];
    double value1;
    double value2;
    uint8_t block2[120];
    RecordTimeStamp time;
    static constexpr RecordKind kind = RecordKind::MeterError;
};

// The time stamp is followed by two more float32 values.
struct DCChargerRecord
{
    uint8_t body[180];
    RecordTimeStamp time;
    float value1;
    float value2;
    static constexpr RecordKind kind = RecordKind::DCCharger;
};
#pragma pack(pop)

static_assert(offsetof(MeterErrorRecord, value1) == 4196 && offsetof(MeterErrorRecord, block2) == 4212);
static_assert(offsetof(DCChargerRecord, value1) == 188);

template <class R> constexpr bool matchesKindTable()
{
    return sizeof(R) == recordKindInfo(R::kind).size &&
           offsetof(R, time) == recordKindInfo(R::kind).timeStampOffset;
}
static_assert(matchesKindTable<VahRecord>() && matchesKindTable<WaveRecord>());
static_assert(matchesKindTable<HarmonicRecord>() && matchesKindTable<InterharmonicRecord>());
static_assert(matchesKindTable<DipSwellRecord>() && matchesKindTable<PowerEnergyRecord>());
static_assert(matchesKindTable<UnbalanceRecord>() && matchesKindTable<FlickerRecord1M>());
static_assert(matchesKindTable<FlickerRecordPst>() && matchesKindTable<FlickerRecordPlt>());
static_assert(matchesKindTable<PQSummaryRecord>() && matchesKindTable<FrequencyRecord>());
static_assert(matchesKindTable<TriggerRecord>() && matchesKindTable<MeterErrorRecord>());
static_assert(matchesKindTable<DCChargerRecord>() && matchesKindTable<CTRatioRecord>());

// Where a task file keeps the records of each measurement it selects. The task
// form selects measurement kinds 7 to 18 only, so part 12 always holds the
// one-minute flicker values; DC charging is not a task measurement.
struct TaskDataPart
{
    int fileKind;
    RecordKind record;
    uint32_t part;
};
inline constexpr TaskDataPart kTaskDataParts[] = {
    {7, RecordKind::Vah, 0},          {8, RecordKind::DipSwell, 1},
    {9, RecordKind::Harmonic, 2},     {10, RecordKind::Interharmonic, 3},
    {11, RecordKind::PowerEnergy, 4}, {12, RecordKind::Unbalance, 5},
    {14, RecordKind::DipSwell, 6},    {15, RecordKind::PQSummary, 8},
    {16, RecordKind::DipSwell, 9},    {17, RecordKind::Trigger, 10},
    {18, RecordKind::Wave, 11},       {13, RecordKind::Flicker1M, 12},
    {13, RecordKind::FlickerPst, 13}, {13, RecordKind::FlickerPlt, 14},
    {15, RecordKind::Frequency, 15},
};
// The waveform samples of a task's wave captures.
constexpr uint32_t kTaskWaveformPart = 22;
// -1 when a task keeps no such records.
int taskDataPart(int fileKind, RecordKind record);

// Result of the page readers when nothing could be read: invalid path,
// missing or unreadable file, a failed read (the buffer is zero-filled), or
// no memory for the records.
constexpr int kReadFailed = -1;

// parent + the entry's path with its extension replaced by the last three
// digits of the part number; empty when the entry's path is not a valid store
// path. The entry itself is not changed.
QString dataPartPath(const QString &parent, const FILE_INFO &entry, uint32_t part);

// How much of a data part is there, against what its entry records: the
// part's bytes on disk (-1 when it cannot be read), the whole records of
// `recordSize` bytes they hold, and the records the entry records. Only part
// 0 of a measurement has its size in the entry (`sized`); a record the size
// cuts counts as recorded, and a file never records fewer than it holds.
struct DataPartExtent
{
    int64_t fileBytes = -1;
    int64_t records = 0;
    int64_t recorded = 0;
    bool sized = false;
};
int64_t recordedRecords(const FILE_INFO &entry, uint32_t part, uint64_t fileBytes, uint32_t recordSize);
DataPartExtent dataPartExtent(const QString &parent, const FILE_INFO &entry, uint32_t part,
                              uint32_t recordSize);

// Reads page `page` (perPage records; a page below zero reads from the first
// record) of a data part into buffer, which holds perPage records of the
// list's record size (the sum of its block lengths). Returns the whole
// records read (a trailing partial record is not counted), 0 for a page at or
// past the end, kReadFailed on failure. fileBytes receives the part's real
// size and pageBytes the bytes of the page (trailing bytes included) once the
// file is open; a missing file leaves both unchanged.
int readRecordPage(const QString &parent, const BlockList *list, char *buffer, int page, int perPage,
                   uint32_t part, uint64_t &fileBytes, uint64_t &pageBytes);
// The same on a file named by its full path with the record size given; an
// empty file gives 0 with both counters unchanged.
int readRecordPageFromPath(const QString &path, char *buffer, int page, int perPage, uint32_t recordSize,
                           uint64_t &fileBytes, uint64_t &pageBytes);

// While a session lives on a thread, the record reads of that thread
// (readRecordSpan and every reader built on it) open each data part once, the
// way every read opens (beneath the store's MYDB folder, race-free), and read
// its later pages through that descriptor; a part's size is the one at that
// first open. For loops that read many pages in a row: exports of all pages,
// draw all data, store-wide lists. A session inside another on the same
// thread adds nothing; the parts close with the session.
struct OpenDataParts;
class DataPartSession
{
public:
    DataPartSession();
    ~DataPartSession();
    DataPartSession(const DataPartSession &) = delete;
    DataPartSession &operator=(const DataPartSession &) = delete;

private:
    std::unique_ptr<OpenDataParts> m_parts; // null when nested
};

// The core of the typed readers: sizes the destination from the real file
// size. `destination(count)` returns room for count records, or null.
int readRecordSpan(const QString &parent, const FILE_INFO &entry, uint32_t part, uint32_t recordSize,
                   int page, int perPage, uint64_t &fileBytes, uint64_t &pageBytes,
                   const std::function<char *(int)> &destination);

void restoreRecords(MeterErrorRecord *records, int count);
inline void restoreRecords(void *, int) {}

// Reads page `page` of the kind's records (page below zero: all records, at
// most the kind's cap and kReadAllByteLimit) into `records`, replacing what it
// held, straight into one contiguous vector sized from the file's real size;
// a list reused from page to page keeps its storage and is not refilled
// first. Returns the records read, 0 past the end, kReadFailed on failure
// (then `records` is empty).
template <class R>
int readRecords(const QString &parent, const FILE_INFO &entry, QVector<R> &records, int page, uint32_t part,
                uint64_t &fileBytes, uint64_t &pageBytes)
{
    const RecordKindInfo &info = recordKindInfo(R::kind);
    const int perPage = page < 0
                            ? int(qMin<uint64_t>(uint64_t(info.readAllCap), kReadAllByteLimit / info.size))
                            : info.perPage;
    const int n = readRecordSpan(parent, entry, part, info.size, page, perPage, fileBytes, pageBytes,
                                 [&](int count) -> char * {
                                     try {
                                         records.reserve(count); // no more than the page
                                         records.resize(count);
                                     } catch (const std::bad_alloc &) {
                                         return nullptr;
                                     }
                                     return reinterpret_cast<char *>(records.data());
                                 });
    if (n > 0)
        restoreRecords(records.data(), n);
    else
        records.clear();
    return n;
}

// The per-kind readers; each replaces its list's content with the page.
int readVahRecords(const QString &parent, const FILE_INFO &entry, QVector<VahRecord> &records, int page,
                   uint32_t part, uint64_t &fileBytes, uint64_t &pageBytes);
int readWaveRecords(const QString &parent, const FILE_INFO &entry, QVector<WaveRecord> &records, int page,
                    uint32_t part, uint64_t &fileBytes, uint64_t &pageBytes);
int readHarmonicRecords(const QString &parent, const FILE_INFO &entry, QVector<HarmonicRecord> &records,
                        int page, uint32_t part, uint64_t &fileBytes, uint64_t &pageBytes);
int readInterharmonicRecords(const QString &parent, const FILE_INFO &entry,
                             QVector<InterharmonicRecord> &records, int page, uint32_t part,
                             uint64_t &fileBytes, uint64_t &pageBytes);
int readDipSwellRecords(const QString &parent, const FILE_INFO &entry, QVector<DipSwellRecord> &records,
                        int page, uint32_t part, uint64_t &fileBytes, uint64_t &pageBytes);
int readPowerEnergyRecords(const QString &parent, const FILE_INFO &entry, QVector<PowerEnergyRecord> &records,
                           int page, uint32_t part, uint64_t &fileBytes, uint64_t &pageBytes);
int readUnbalanceRecords(const QString &parent, const FILE_INFO &entry, QVector<UnbalanceRecord> &records,
                         int page, uint32_t part, uint64_t &fileBytes, uint64_t &pageBytes);
int readFlickerRecords1M(const QString &parent, const FILE_INFO &entry, QVector<FlickerRecord1M> &records,
                         int page, uint32_t part, uint64_t &fileBytes, uint64_t &pageBytes);
int readFlickerRecordsPst(const QString &parent, const FILE_INFO &entry, QVector<FlickerRecordPst> &records,
                          int page, uint32_t part, uint64_t &fileBytes, uint64_t &pageBytes);
int readFlickerRecordsPlt(const QString &parent, const FILE_INFO &entry, QVector<FlickerRecordPlt> &records,
                          int page, uint32_t part, uint64_t &fileBytes, uint64_t &pageBytes);
int readPQSummaryRecords(const QString &parent, const FILE_INFO &entry, QVector<PQSummaryRecord> &records,
                         int page, uint32_t part, uint64_t &fileBytes, uint64_t &pageBytes);
int readFrequencyRecords(const QString &parent, const FILE_INFO &entry, QVector<FrequencyRecord> &records,
                         int page, uint32_t part, uint64_t &fileBytes, uint64_t &pageBytes);
int readTriggerRecords(const QString &parent, const FILE_INFO &entry, QVector<TriggerRecord> &records,
                       int page, uint32_t part, uint64_t &fileBytes, uint64_t &pageBytes);
int readMeterErrorRecords(const QString &parent, const FILE_INFO &entry, QVector<MeterErrorRecord> &records,
                          int page, uint32_t part, uint64_t &fileBytes, uint64_t &pageBytes);
int readDCChargerRecords(const QString &parent, const FILE_INFO &entry, QVector<DCChargerRecord> &records,
                         int page, uint32_t part, uint64_t &fileBytes, uint64_t &pageBytes);
int readCTRatioRecords(const QString &parent, const FILE_INFO &entry, QVector<CTRatioRecord> &records,
                       int page, uint32_t part, uint64_t &fileBytes, uint64_t &pageBytes);

// Reads record `index` of a data part and spreads its bytes over the list's
// blocks in order. Uses the part's real size (not the entry's recorded size):
// fileBytes := that size, recordBytes := the record size, once the file is
// open. 1 when the whole record was read; 0 otherwise, with the blocks
// zero-filled (a missing part or an index past the end included).
int readRecordAt(const QString &parent, const BlockList *list, uint32_t index, uint32_t part,
                 uint64_t &fileBytes, uint64_t &recordBytes);
// The same as a truth value; a missing or empty part leaves the counters as
// they were.
bool readRecordAtChecked(const QString &parent, const BlockList *list, uint32_t index, uint32_t part,
                         uint64_t &fileBytes, uint64_t &recordBytes);

// A screenshot: 640 x 480 RGB565 pixels, kept in data part 0 of its entry.
// An entry without part 0 whose own ".SCR" file holds the image is read from
// there. True when all 614400 bytes were read; otherwise pixels are zeroed.
constexpr uint32_t kScreenshotBytes = 614400;
bool readScreenshot(const QString &parent, const FILE_INFO &entry, char *pixels);
