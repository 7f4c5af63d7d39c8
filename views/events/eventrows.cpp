/*
 * Turns event entries and limit records into table rows and puts the rows into the model. Type and
 * duration are texts of pieces split by semicolons; their first piece is the form: 0 for an event
 * with a duration, 1 for one with a direction, 2 for a limit row. The append functions add to the
 * caller's list and report invalid time stamps by their return value, but still list such a
 * record, with an empty time. One limit record gives as many rows as its flags ask for, perhaps
 * none.
 */
#include "views/events/eventrows.h"

#include "views/common/listpage.h"
#include "views/common/listtablemodel.h"
#include "views/common/recordtime.h"

#include <QStandardItemModel>
#include <cstring>

namespace {

// Indexed by the bit number of the event type, so the order is fixed by the records. The piece
// before the semicolon is the phase, left empty where the event has none.
const char *const kEventTypes[kEventTypeCount] = {
    "A;DIP",   "B;DIP",   "C;DIP",   "A;INT",    "B;INT",   "C;INT",   "A;SWL",   "B;SWL",
    "C;SWL",   "A;RSH",   "B;RSH",   "C;RSH",    "A;U CHG", "B;U CHG", "C;U CHG", "A;I CHG",
    "B;I CHG", "C;I CHG", ";U NEG",  ";U ZRO",   "A;U THD", "B;U THD", "C;U THD", "A;I THD",
    "B;I THD", "C;I THD", ";FRQ_UP", ";FRQ_LOW", "A;TRAN",  "B;TRAN",  "C;TRAN",
};

const QString kNoDuration = QStringLiteral("--:--:--.---");
const char *const kPhases[3] = {"A", "B", "C"};

// The stamp as wall-clock time: row times move back by whole intervals of
// the analyser's clock, whatever the PC's time zone does meanwhile. Invalid
// for a stamp that makes no date and time.
QDateTime wallClock(const RecordTimeStamp &s)
{
    if (!s.isValid())
        return QDateTime();
    // The year is two BCD digits, 0x24 giving 2024, while the milliseconds are plain binary and
    // need no conversion.
    return QDateTime(QDate(2000 + bcdToInt(s.year), bcdToInt(s.month), bcdToInt(s.day)),
                     QTime(bcdToInt(s.hour), bcdToInt(s.minute), bcdToInt(s.second), s.milliseconds),
                     Qt::UTC);
}

QString timeText(const QDateTime &t)
{
    return t.isValid() ? t.toString(QStringLiteral("yy-MM-dd hh:mm:ss.zzz")) : QString();
}

QString intervalText(int seconds)
{
    // 600 seconds read 00:10:00.000. QTime wraps at midnight, so this holds for intervals below 24
    // hours.
    return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("hh:mm:ss.zzz"));
}

// Rows of one limit record share its time, duration text and mark.
struct LimitRecordRows
{
    QVector<EventRow> &rows;
    QString time;
    QString duration;
    QString mark; // ";*" or ";"
    int source;
    int subFile;

    // Can be const although it appends: `rows` is a reference, and const does not reach the list
    // behind it.
    void add(const QString &pieces, const QString &level) const
    {
        EventRow r;
        r.time = time;
        // Pieces "A;VDEV;s95" with the mark ";*" give "2;A;VDEV;s95;*". Without a mark the text
        // still ends in a semicolon, so the number of pieces stays the same.
        r.type = QStringLiteral("2;") + pieces + mark;
        r.level = level;
        r.duration = duration;
        r.source = source;
        r.subFile = subFile;
        rows.append(r);
    }
};

// What the bits of a statistic record's limitFlags stand for, in row order.
enum class StatisticRow { Deviation, Harmonic, Unbalance };
// One flag bit and the row it yields. A phase or mask of -1 means none and must not reach an array
// index; the switch on `row` sees to that.
struct StatisticRowShape
{
    int bit;
    StatisticRow row;
    int phase;
    int mask; // harmonicMask index for harmonic rows
    const char *limit;
};
// Here the 95 limit comes before the 100 limit, but harmonicMask stores 100 first, so the mask
// indexes are swapped in pairs: bit 6 is A95 and uses mask 1, bit 7 is A100 and uses mask 0. Bits
// 15 and 16 yield the same unbalance row, twice if both are set.
constexpr StatisticRowShape kStatisticRows[] = {
    {0, StatisticRow::Deviation, 0, -1, "95"}, {1, StatisticRow::Deviation, 0, -1, "100"},
    {2, StatisticRow::Deviation, 1, -1, "95"}, {3, StatisticRow::Deviation, 1, -1, "100"},
    {4, StatisticRow::Deviation, 2, -1, "95"}, {5, StatisticRow::Deviation, 2, -1, "100"},
    {6, StatisticRow::Harmonic, 0, 1, "95"},   {7, StatisticRow::Harmonic, 0, 0, "100"},
    {8, StatisticRow::Harmonic, 1, 3, "95"},   {9, StatisticRow::Harmonic, 1, 2, "100"},
    {10, StatisticRow::Harmonic, 2, 5, "95"},  {11, StatisticRow::Harmonic, 2, 4, "100"},
    {15, StatisticRow::Unbalance, -1, -1, ""}, {16, StatisticRow::Unbalance, -1, -1, ""},
};
constexpr uint32_t kStatisticMarkBit = 30;
// A bit of a harmonicMask word, above the orders 0 to 25; the mark bit belongs to limitFlags.
constexpr uint32_t kThdBit = 28;

// Flicker bits 0..5: phase and limit; bit 6 marks the record.
struct FlickerRowShape
{
    int bit;
    int phase;
    const char *limit;
};
// Grouped by limit, then phase, unlike the statistic bits: bit 4 is phase B at 95.
constexpr FlickerRowShape kFlickerRows[] = {{0, 0, "100"}, {1, 1, "100"}, {2, 2, "100"},
                                            {3, 0, "95"},  {4, 1, "95"},  {5, 2, "95"}};
constexpr uint32_t kFlickerMarkBit = 6;
// Frequency bits 0 and 1: limits 100 and 95; bit 2 marks the record.
constexpr const char *kFrequencyLimits[2] = {"100", "95"};
constexpr uint32_t kFrequencyMarkBit = 2;

bool bitSet(uint32_t word, uint32_t bit)
{
    // `bit` must be below 32, as a wider shift is undefined.
    return (word >> bit) & 1u;
}

QString markOf(uint32_t flags, uint32_t bit)
{
    return bitSet(flags, bit) ? QStringLiteral(";*") : QStringLiteral(";");
}

// "s" above zero, "d" otherwise (zero and NaN included).
QString sideOf(float value)
{
    return value > 0 ? QStringLiteral("s") : QStringLiteral("d");
}

} // namespace

QString EventRow::indexText() const
{
    // Source 3 of sub-file 1 gives "3;1"; the list view reads a row's source back from this text,
    // so both sides must keep the format.
    return QString::number(source) + QLatin1Char(';') + QString::number(subFile);
}

bool isEventType(uint32_t type)
{
    // type & (type - 1) clears the lowest set bit, so it is zero for a single bit: 8 & 7 = 0
    // passes, 6 & 5 = 4 does not. The last test shuts out bit 31, which has no name.
    return type != 0 && (type & (type - 1)) == 0 && type < (1u << kEventTypeCount);
}

QString eventTypeText(uint32_t type)
{
    if (!isEventType(type))
        return QString();
    int bit = 0;
    // Ends only because the check above refused 0. Type 8 takes three shifts and gives "A;INT".
    while (!(type & 1u)) {
        type >>= 1;
        ++bit;
    }
    return QString::fromLatin1(kEventTypes[bit]);
}

QString eventDurationText(const EventDuration &d)
{
    // Tested before the conversion, since 0xFF is no BCD number.
    if (d.hours == 0xFF)
        return kNoDuration;
    const QTime t(bcdToInt(d.hours), bcdToInt(d.minutes), bcdToInt(d.seconds), d.milliseconds);
    // QTime takes hours up to 23 and milliseconds up to 999; a duration beyond that gives an empty
    // text.
    return t.isValid() ? t.toString(QStringLiteral("hh:mm:ss.zzz")) : QString();
}

EventRow eventEntryRow(const EventEntry &e)
{
    EventRow r;
    r.time = timeText(wallClock(e.eventTime));
    const QString type = eventTypeText(e.eventType);
    if (e.eventForm == 0) {
        r.type = QStringLiteral("0;") + type;
        r.duration = QStringLiteral("0;") + eventDurationText(e.duration);
    } else if (e.eventForm == 1) {
        uint32_t direction;
        // The duration's bytes are reread as a number; memcpy does this without alignment or
        // aliasing trouble in the packed record.
        std::memcpy(&direction, &e.duration, sizeof direction);
        r.type = QStringLiteral("1;") + type;
        // The digit is the reverse of the stored direction: a swell (1) becomes "1;0", a dip (0)
        // "1;1", and another value leaves "1;".
        r.duration = QStringLiteral("1;") + (direction == 1   ? QStringLiteral("0")
                                             : direction == 0 ? QStringLiteral("1")
                                                              : QString());
    } else {
        r.type = type;
    }
    r.level = e.level; // shown as the float it is
    return r;
}

int appendEventBlockRows(QVector<EventRow> &rows, const EventBlock &block, bool knownTypesOnly, int source)
{
    const int n = eventCountOf(block);
    int untimed = 0;
    for (int k = 0; k < n; ++k) {
        const EventEntry &e = block.events[k];
        // Counted ahead of the type filter, so the result can include entries that get no row.
        untimed += !e.eventTime.isValid();
        if (knownTypesOnly && !isEventType(e.eventType))
            continue;
        EventRow r = eventEntryRow(e);
        // All events of a block share its source, so each of their rows leads to the same trend
        // and waveforms.
        r.source = source;
        r.subFile = SubFileEvents;
        rows.append(r);
    }
    return untimed;
}

QPair<QString, QString> harmonicOrderText(uint32_t mask, const float values[26])
{
    // Only the lowest order set is named: a mask of 0xA0 (bits 5 and 7) gives "H5" with values[5].
    // With none set the caller still gets a row, "H" with 0.
    for (int i = 0; i <= 25; ++i)
        if (bitSet(mask, uint32_t(i)))
            return {QStringLiteral("H") + QString::number(i), valueText(double(values[i]))};
    return {QStringLiteral("H"), QStringLiteral("0")};
}

bool appendStatisticRows(QVector<EventRow> &rows, const StatisticLimitRecord &r, const RecordTimeStamp &time,
                         int source, int subFile)
{
    const LimitRecordRows out{rows,
                              timeText(wallClock(time)),
                              QStringLiteral("2;") + eventDurationText(r.duration),
                              markOf(r.limitFlags, kStatisticMarkBit),
                              source,
                              subFile};
    for (const StatisticRowShape &s : kStatisticRows) {
        if (!bitSet(r.limitFlags, uint32_t(s.bit)))
            continue;
        const QString phase = s.phase >= 0 ? QString::fromLatin1(kPhases[s.phase]) : QString();
        const QString limit = QString::fromLatin1(s.limit);
        switch (s.row) {
        case StatisticRow::Deviation: {
            const float v = r.voltageDeviation[s.phase];
            out.add(phase + QStringLiteral(";VDEV;") + sideOf(v) + limit, valueText(double(v)));
            break;
        }
        case StatisticRow::Harmonic: {
            const uint32_t mask = r.harmonicMask[s.mask];
            const QPair<QString, QString> order = harmonicOrderText(mask, r.harmonicValues[s.phase]);
            out.add(phase + QLatin1Char(';') + order.first + QStringLiteral(";s") + limit, order.second);
            // The THD row hangs on a harmonic flag: without one of bits 6 to 11 this mask is not
            // looked at. If both limits of a phase are flagged and both masks have the bit, two
            // rows show the same THD value.
            if (bitSet(mask, kThdBit))
                out.add(phase + QStringLiteral(";VTHD;s") + limit, valueText(double(r.voltageThd[s.phase])));
            break;
        }
        case StatisticRow::Unbalance:
            out.add(QStringLiteral(";UNB;unb"), valueText(double(r.unbalance)));
            break;
        }
    }
    return time.isValid();
}

bool appendFlickerRows(QVector<EventRow> &rows, const FlickerLimitFields &r, const RecordTimeStamp &time,
                       int intervalSeconds, int source, int subFile)
{
    const QDateTime t = wallClock(time);
    // The row shows the stamp less the interval: 10:10:00 with 600 seconds is listed as 10:00:00.
    // An invalid time is passed on as it is and gives an empty text.
    const LimitRecordRows out{rows,
                              timeText(t.isValid() ? t.addSecs(-intervalSeconds) : t),
                              QStringLiteral("2;") + intervalText(intervalSeconds),
                              markOf(r.limitFlags, kFlickerMarkBit),
                              source,
                              subFile};
    for (const FlickerRowShape &s : kFlickerRows)
        if (bitSet(r.limitFlags, uint32_t(s.bit)))
            out.add(QString::fromLatin1(kPhases[s.phase]) + QStringLiteral(";FLK;s") +
                        QString::fromLatin1(s.limit),
                    valueText(double(r.flickerValues[s.phase])));
    return time.isValid();
}

int frequencyIntervalSeconds(int32_t frequencyCycleIndex)
{
    switch (frequencyCycleIndex) {
    case 0:
        return 1;
    case 1:
        return 3;
    case 2:
        return 10;
    default:
        // Zero stands for an unknown period: appendFrequencyRows then leaves the time unmoved and
        // writes the duration as a bare "2".
        return 0;
    }
}

bool appendFrequencyRows(QVector<EventRow> &rows, const FrequencyLimitFields &r, const RecordTimeStamp &time,
                         int intervalSeconds, int source, int subFile)
{
    const QDateTime t = wallClock(time);
    const LimitRecordRows out{rows,
                              timeText(t.isValid() ? t.addSecs(-intervalSeconds) : t),
                              intervalSeconds > 0 ? QStringLiteral("2;") + intervalText(intervalSeconds)
                                                  : QStringLiteral("2"),
                              markOf(r.limitFlags, kFrequencyMarkBit),
                              source,
                              subFile};
    // Both bits set give two rows, 100 first, with the same value; a deviation of -0.2 at 95 reads
    // "A;FRQ;d95".
    for (uint32_t bit = 0; bit < 2; ++bit)
        if (bitSet(r.limitFlags, bit))
            out.add(QStringLiteral("A;FRQ;") + sideOf(r.frequencyDeviation) +
                        QString::fromLatin1(kFrequencyLimits[bit]),
                    valueText(double(r.frequencyDeviation)));
    return time.isValid();
}

void setEventRows(QStandardItemModel *model, const QVector<EventRow> &rows)
{
    fillListRows(model, rows.size(), EventColumns, [&](const auto &set) {
        for (int i = 0; i < rows.size(); ++i) {
            const EventRow &r = rows[i];
            auto *level = new QStandardItem;
            // Set as data, not through the text constructor, so an event's level stays a number in
            // the model.
            level->setData(r.level, Qt::DisplayRole);
            auto *index = new QStandardItem;
            index->setData(r.indexText(), kIndexRole);
            // The array position is the column number, so this order must match the column enum.
            QStandardItem *items[EventColumns] = {new QStandardItem(r.time), new QStandardItem(r.type), level,
                                                  new QStandardItem(r.duration), index};
            for (int c = 0; c < EventColumns; ++c) {
                // Without the editable flag a double click, which draws the row's event, opens no
                // cell editor.
                items[c]->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
                set(i, c, items[c]);
            }
        }
    });
}
