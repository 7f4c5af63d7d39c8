/*
 * Reads fixed-size records from the store's data files and turns their time stamps into dates and
 * text. Page reads from an entry or a plain path meet in readSpan, which works out the byte range
 * and asks a callback for the memory. Single-record reads go through readRecordInto, which
 * scatters one record over the blocks of a BlockList. While a DataPartSession lives, page reads by
 * entry on its thread share open files; other reads open the file for the one call.
 */
#include "store/records.h"

#include "store/filekind.h"
#include "store/fileutil.h"
#include "store/storefile.h"
#include "store/storepath.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <map>

// Record sizes above this are not records; it also keeps every offset product
// below 2^63.
static constexpr uint64_t kMaxRecordSize = uint64_t(1) << 30;

// The high four bits are the tens and the low four the units: 0x23 gives 23. Nibbles above 9 are
// not refused here, so validity has to be checked separately, as the RecordTimeStamp methods do
// with isValid().
int bcdToInt(uint8_t value)
{
    return (value >> 4) * 10 + (value & 0x0F);
}

// The inverse of bcdToInt for 0 to 99: 59 gives 5 * 16 + 9 = 89, which is 0x59. From 100 up the
// tens no longer fit one decimal nibble.
uint32_t intToBcd(uint32_t value)
{
    return (value / 10) * 16 + value % 10;
}

QDateTime RecordTimeStamp::dateTime() const
{
    if (!isValid())
        return QDateTime();
    // The stamp holds two year digits, read as 2000 to 2099.
    return localRecordTime(QDate(2000 + bcdToInt(year), bcdToInt(month), bcdToInt(day)),
                           QTime(bcdToInt(hour), bcdToInt(minute), bcdToInt(second), milliseconds));
}

// Makes a local time even for a clock reading that a daylight saving jump skips, so such a record
// still gets a usable date. An invalid date or time is returned as an invalid result.
QDateTime localRecordTime(const QDate &date, const QTime &time)
{
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid() || !date.isValid() || !time.isValid())
        return local;
    // Inside a gap: a day earlier the same clock time has the offset before the jump.
    const int before = QDateTime(date.addDays(-1), time, Qt::LocalTime).offsetFromUtc();
    // Reads the clock time as UTC, then subtracts the earlier offset. With a jump from 02:00 to
    // 03:00 and an offset of +1 h before it, 02:30 becomes 01:30 UTC, shown as 03:30 local time.
    return QDateTime::fromMSecsSinceEpoch(
        QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch() - qint64(before) * 1000, Qt::LocalTime);
}

// The parts must be non-negative and are not checked; a value wider than its field loses its high
// digits. With fullYear the text reads like "2024-03-05 10:20:30.123", otherwise the year is "24".
QString recordStampText(int year, int month, int day, int hour, int minute, int second, int msec, bool fullYear)
{
    // Written digit by digit: lists show one per row.
    QChar text[23];
    // Next free position in text; the full form fills all 23 characters and the short one 21, so a
    // longer format needs a larger array.
    int n = 0;
    const auto digits = [&](int value, int count) {
        for (int i = count - 1; i >= 0; --i, value /= 10)
            text[n + i] = QChar(ushort('0' + value % 10));
        n += count;
    };
    const auto sign = [&](char c) { text[n++] = QLatin1Char(c); };
    if (fullYear)
        digits(year, 4);
    else
        digits(year % 100, 2);
    sign('-');
    digits(month, 2);
    sign('-');
    digits(day, 2);
    sign(' ');
    digits(hour, 2);
    sign(':');
    digits(minute, 2);
    sign(':');
    digits(second, 2);
    sign('.');
    digits(msec, 3);
    return QString(text, n);
}

QString recordStampText(const QDate &date, const QTime &time, bool fullYear)
{
    // The digit writer handles only valid values and years of at most four digits; the rest goes
    // through Qt's formatting, where an invalid date or time contributes an empty string.
    if (!date.isValid() || !time.isValid() || date.year() < 0 || date.year() > 9999)
        return date.toString(fullYear ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yy-MM-dd")) +
               QLatin1Char(' ') + time.toString(QStringLiteral("hh:mm:ss.zzz"));
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    return recordStampText(year, month, day, time.hour(), time.minute(), time.second(), time.msec(), fullYear);
}

QString RecordTimeStamp::text(bool fullYear) const
{
    if (!isValid())
        return QStringLiteral("--");
    return recordStampText(QDate(2000 + bcdToInt(year), bcdToInt(month), bcdToInt(day)),
                           QTime(bcdToInt(hour), bcdToInt(minute), bcdToInt(second), milliseconds), fullYear);
}

// Finds the part of a task's data that holds the given record kind for a file kind; -1 when the
// table has no such pair, so test the result before using it as an unsigned part number.
int taskDataPart(int fileKind, RecordKind record)
{
    for (const TaskDataPart &p : kTaskDataParts)
        if (p.fileKind == fileKind && p.record == record)
            return int(p.part);
    return -1;
}

// The last three of the part number's eight digits: part 12 is "012".
static QString partExtension(uint32_t part)
{
    return QStringLiteral("%1").arg(part % 100000000u % 1000u, 3, 10, QLatin1Char('0'));
}

QString dataPartPath(const QString &parent, const FILE_INFO &entry, uint32_t part)
{
    return storeFilePath(parent, entry, partExtension(part));
}

// A task's entry records no size, nor does any entry that of a part but the first.
static bool sizeRecorded(const FILE_INFO &entry, uint32_t part)
{
    return part == 0 && toFileKind(entry.kind) != FileKind::Task;
}

// Counts records from the larger of the recorded and actual size, rounding up so that a cut-off
// last record counts. With 100-byte records, a 250-byte file whose entry records 1000 bytes gives
// 10; a part with no recorded size gives 3.
int64_t recordedRecords(const FILE_INFO &entry, uint32_t part, uint64_t fileBytes, uint32_t recordSize)
{
    if (recordSize == 0)
        return 0;
    // A size below the file's is one that wrapped past 4 GiB or a file that grew since.
    const uint64_t bytes = sizeRecorded(entry, part) ? std::max<uint64_t>(entry.size, fileBytes) : fileBytes;
    return int64_t((bytes + recordSize - 1) / recordSize);
}

// Reports what is on disk beside what the entry promises. A zero record size or a file that is
// missing or unreadable returns the default extent.
DataPartExtent dataPartExtent(const QString &parent, const FILE_INFO &entry, uint32_t part,
                              uint32_t recordSize)
{
    DataPartExtent e;
    const QFileInfo info(dataPartPath(parent, entry, part));
    if (recordSize == 0 || !info.isFile() || !info.isReadable())
        return e;
    e.fileBytes = info.size();
    // Rounds down, unlike recorded: here only whole records present in the file count, so 250
    // bytes of 100-byte records give 2.
    e.records = e.fileBytes / recordSize;
    e.recorded = recordedRecords(entry, part, uint64_t(e.fileBytes), recordSize);
    e.sized = sizeRecorded(entry, part);
    return e;
}

// A record is the blocks laid end to end, so its size is the sum of their lengths, including
// blocks without memory. A missing list gives 0, which the readers refuse as a record size.
static uint64_t recordSizeOf(const BlockList *list)
{
    uint64_t size = 0;
    if (list && list->blocks)
        for (int i = 0; i < list->count; ++i)
            size += list->blocks[i].length;
    return size;
}

// The one paging rule: page p covers records [p x perPage, (p+1) x perPage).
// `file` is open (or not, when opening failed).
static int readSpan(StoreFile &file, uint64_t recordSize, int page, int perPage, bool emptyIsMissing,
                    uint64_t &fileBytes, uint64_t &pageBytes, const std::function<char *(int)> &destination)
{
    if (!file.isOpen() || recordSize == 0 || recordSize > kMaxRecordSize || perPage <= 0)
        return kReadFailed;
    const uint64_t size = uint64_t(qMax<int64_t>(0, file.size()));
    // Returns before fileBytes and pageBytes are set, so the caller's values survive an empty
    // file.
    if (emptyIsMissing && size == 0)
        return 0;
    fileBytes = size;
    const uint64_t stride = uint64_t(perPage) * recordSize;
    const uint64_t p = page < 0 ? 0 : uint64_t(page);
    // The number of pages, rounded up. For p below it, p * stride is less than the file size, so
    // the product further down cannot overflow.
    if (p >= (size + stride - 1) / stride) { // at or past the end; no product can overflow
        pageBytes = 0;
        return 0;
    }
    const uint64_t offset = p * stride;
    const uint64_t bytes = qMin(stride, size - offset);
    // Includes a partial record at the end, which the count leaves out. With 100-byte records, 40
    // per page and 10050 bytes, page 2 starts at 8000, has 2050 bytes and returns 20 records.
    pageBytes = bytes;
    const int count = int(bytes / recordSize);
    if (count == 0)
        return 0;
    // Asked for only once at least one whole record is known to exist, so the callback can
    // allocate exactly count records. A null answer fails the read.
    char *dest = destination(count);
    if (!dest)
        return kReadFailed;
    return file.readLongAt(int64_t(offset), dest, int64_t(uint64_t(count) * recordSize)) ? count : kReadFailed;
}

// The files one session keeps open; they go away with the session that owns the map.
struct OpenDataParts
{
    // By store folder and the part's store path.
    std::map<std::pair<QString, QByteArray>, std::unique_ptr<StoreFile>> files;
};

// One pointer per thread, so sessions on different threads do not share open files. It does not
// own the map.
static thread_local OpenDataParts *t_openParts = nullptr;

DataPartSession::DataPartSession()
{
    // Only the outermost session on a thread creates the map; a nested one finds it in place and
    // leaves its own m_parts empty.
    if (!t_openParts) {
        m_parts = std::make_unique<OpenDataParts>();
        t_openParts = m_parts.get();
    }
}

DataPartSession::~DataPartSession()
{
    // Only the owner clears the pointer, and does so before its member is destroyed, so no later
    // read sees a freed map. A session must therefore end on the thread that began it, and nested
    // ones before the outer one.
    if (m_parts)
        t_openParts = nullptr;
}

// Reads one page of a data part. Without a session the file is opened for this call alone; with
// one, the file opened earlier for the same folder, path and part is used again.
int readRecordSpan(const QString &parent, const FILE_INFO &entry, uint32_t part, uint32_t recordSize,
                   int page, int perPage, uint64_t &fileBytes, uint64_t &pageBytes,
                   const std::function<char *(int)> &destination)
{
    const QString ext = partExtension(part);
    if (!t_openParts) {
        StoreFile file;
        file.openEntry(parent, entry, ext);
        return readSpan(file, recordSize, page, perPage, false, fileBytes, pageBytes, destination);
    }
    // The path as the entry holds it: openEntry checks it at the first open.
    const QByteArray path(entry.storePath, int(qstrnlen(entry.storePath, sizeof entry.storePath)));
    // operator[] adds an empty pointer for a new key, which the test below fills. The extension
    // belongs to the key because the parts of one entry share its store path.
    std::unique_ptr<StoreFile> &file = t_openParts->files[{parent, path + ext.toLatin1()}];
    if (!file || !file->isOpen()) { // a part that could not be opened is tried again
        file = std::make_unique<StoreFile>();
        file->openEntry(parent, entry, ext);
    }
    return readSpan(*file, recordSize, page, perPage, false, fileBytes, pageBytes, destination);
}

int readRecordPage(const QString &parent, const BlockList *list, char *buffer, int page, int perPage,
                   uint32_t part, uint64_t &fileBytes, uint64_t &pageBytes)
{
    // Only the lengths of the blocks matter here: whole records go one after another into buffer,
    // which needs room for perPage of them, and the blocks' own memory is not written.
    if (!list || !list->entry || !buffer)
        return kReadFailed;
    const uint64_t size = recordSizeOf(list);
    // Checked before the cast to 32 bits, which could otherwise turn an oversized sum into a
    // plausible small one.
    if (size > kMaxRecordSize)
        return kReadFailed;
    return readRecordSpan(parent, *list->entry, part, uint32_t(size), page, perPage, fileBytes, pageBytes,
                          [buffer](int) { return buffer; });
}

// Pages through a file named directly, without a store entry and outside any session. An empty
// file returns 0 and leaves both byte counts as the caller set them.
int readRecordPageFromPath(const QString &path, char *buffer, int page, int perPage, uint32_t recordSize,
                           uint64_t &fileBytes, uint64_t &pageBytes)
{
    if (!buffer || path.isEmpty())
        return kReadFailed;
    StoreFile file;
    file.openPath(path);
    return readSpan(file, recordSize, page, perPage, true, fileBytes, pageBytes,
                    [buffer](int) { return buffer; });
}

// Runs both double fields of each record through swapWords64 in place. They are copied out and
// back with memcpy, so the code does not depend on their alignment within the record.
void restoreRecords(MeterErrorRecord *records, int count)
{
    for (int i = 0; i < count; ++i) {
        char *r = reinterpret_cast<char *>(records + i);
        for (size_t at : {offsetof(MeterErrorRecord, value1), offsetof(MeterErrorRecord, value2)}) {
            double stored, fixed;
            std::memcpy(&stored, r + at, sizeof stored);
            swapWords64(stored, &fixed);
            std::memcpy(r + at, &fixed, sizeof fixed);
        }
    }
}

// Each use defines a reader for one record type that forwards to readRecords, which gets the type
// from the vector. A new record type needs one more line in the list below.
#define TARN_RECORD_READER(function, Record)                                                                 \
    int function(const QString &parent, const FILE_INFO &entry, QVector<Record> &records, int page,          \
                 uint32_t part, uint64_t &fileBytes, uint64_t &pageBytes)                                    \
    {                                                                                                        \
        return readRecords(parent, entry, records, page, part, fileBytes, pageBytes);                        \
    }
TARN_RECORD_READER(readVahRecords, VahRecord)
TARN_RECORD_READER(readWaveRecords, WaveRecord)
TARN_RECORD_READER(readHarmonicRecords, HarmonicRecord)
TARN_RECORD_READER(readInterharmonicRecords, InterharmonicRecord)
TARN_RECORD_READER(readDipSwellRecords, DipSwellRecord)
TARN_RECORD_READER(readPowerEnergyRecords, PowerEnergyRecord)
TARN_RECORD_READER(readUnbalanceRecords, UnbalanceRecord)
TARN_RECORD_READER(readFlickerRecords1M, FlickerRecord1M)
TARN_RECORD_READER(readFlickerRecordsPst, FlickerRecordPst)
TARN_RECORD_READER(readFlickerRecordsPlt, FlickerRecordPlt)
TARN_RECORD_READER(readPQSummaryRecords, PQSummaryRecord)
TARN_RECORD_READER(readFrequencyRecords, FrequencyRecord)
TARN_RECORD_READER(readTriggerRecords, TriggerRecord)
TARN_RECORD_READER(readMeterErrorRecords, MeterErrorRecord)
TARN_RECORD_READER(readDCChargerRecords, DCChargerRecord)
TARN_RECORD_READER(readCTRatioRecords, CTRatioRecord)
#undef TARN_RECORD_READER

static void zeroBlocks(const BlockList *list)
{
    // Blocks without memory are skipped, as they are when reading.
    for (int i = 0; list && list->blocks && i < list->count; ++i)
        if (list->blocks[i].data)
            std::memset(list->blocks[i].data, 0, list->blocks[i].length);
}

// Reads one record of an open file into the list's blocks. -1: the file could
// not be opened; 0: empty, the record lies past the end, or the read failed;
// 1: read whole.
static int readRecordInto(StoreFile &file, const BlockList *list, uint32_t index, bool keepCountersIfEmpty,
                          uint64_t &fileBytes, uint64_t &recordBytes)
{
    // Cleared before any test, so a failed read leaves zeros rather than data from the previous
    // record.
    zeroBlocks(list);
    const uint64_t size = recordSizeOf(list);
    if (!file.isOpen() || size == 0 || size > kMaxRecordSize)
        return -1;
    const uint64_t real = uint64_t(qMax<int64_t>(0, file.size()));
    if (real == 0 && keepCountersIfEmpty)
        return 0;
    fileBytes = real;
    recordBytes = size;
    // Cannot overflow: a 32-bit index times at most 2^30 stays below 2^62.
    uint64_t offset = uint64_t(index) * size;
    if (offset >= real)
        return 0;
    // A record cut off by the end of the file still has its blocks read one by one, so the leading
    // blocks may be filled although the result is 0. In a 250-byte file, record 2 of 100 bytes
    // runs from 200 to 300 and is not whole.
    bool whole = offset + size <= real;
    for (int i = 0; i < list->count; ++i) {
        const Block &b = list->blocks[i];
        // A block with null data is not read, but its length still moves the offset, so a caller
        // can pick out single fields of a record.
        if (b.data && !file.readAt(int64_t(offset), b.data, b.length))
            whole = false;
        offset += b.length;
    }
    return whole ? 1 : 0;
}

static int readEntryRecord(const QString &parent, const BlockList *list, uint32_t index, const QString &ext,
                           bool keepCountersIfEmpty, uint64_t &fileBytes, uint64_t &recordBytes)
{
    StoreFile file;
    // Without a list or an entry the file stays unopened, and readRecordInto answers -1.
    if (list && list->entry)
        file.openEntry(parent, *list->entry, ext);
    return readRecordInto(file, list, index, keepCountersIfEmpty, fileBytes, recordBytes);
}

int readRecordAt(const QString &parent, const BlockList *list, uint32_t index, uint32_t part,
                 uint64_t &fileBytes, uint64_t &recordBytes)
{
    // Folds -1 into 0, so the caller cannot tell a file that would not open from a record past the
    // end. For an empty file the byte counts are still set.
    return qMax(0, readEntryRecord(parent, list, index, partExtension(part), false, fileBytes, recordBytes));
}

bool readRecordAtChecked(const QString &parent, const BlockList *list, uint32_t index, uint32_t part,
                         uint64_t &fileBytes, uint64_t &recordBytes)
{
    // Unlike readRecordAt, an empty file leaves the caller's fileBytes and recordBytes unchanged.
    // Only a whole record counts as success.
    return readEntryRecord(parent, list, index, partExtension(part), true, fileBytes, recordBytes) == 1;
}

// Reads the image as a single record of kScreenshotBytes, so pixels must have room for that many
// bytes; they are zeroed first, even when no file opens.
bool readScreenshot(const QString &parent, const FILE_INFO &entry, char *pixels)
{
    FILE_INFO copy = entry;
    Block block{kScreenshotBytes, pixels};
    BlockList list;
    list.entry = &copy;
    list.blocks = &block;
    list.count = 1;
    uint64_t fileBytes = 0, recordBytes = 0;
    const int r = readEntryRecord(parent, &list, 0, partExtension(0), false, fileBytes, recordBytes);
    // Only a file that could not be opened leads on to the SCR extension. One that opened but is
    // empty or too short ends the search with false.
    if (r >= 0)
        return r == 1;
    return readEntryRecord(parent, &list, 0, QStringLiteral("SCR"), false, fileBytes, recordBytes) == 1;
}
