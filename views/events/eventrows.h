#pragma once
// The rows of the event tables: one per event of a block, one per limit a
// statistic, flicker or frequency record flags. The type and duration cells
// are texts of pieces joined by ";" whose first piece is the row kind (0 or 1
// for events, 2 for limits); EventItemDelegate paints them. The hidden fifth
// column holds "<source>;<sub-file>": the position of the row's entry (or
// record) and its sub-file number; only sub-file 1 rows have plots.

#include "views/events/eventrecords.h"

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

class QStandardItemModel;

struct EventRow
{
    QString time;     // "yy-MM-dd hh:mm:ss.zzz", empty for a stamp that names no time
    QString type;     // column 1
    QVariant level;   // column 2: the event's level as a number, a limit's value as text
    QString duration; // column 3
    int source = 0;   // first number of the index text
    int subFile = 0;  // second number
    QString indexText() const;
};

enum EventColumn {
    EventTimeColumn,
    EventTypeColumn,
    EventLevelColumn,
    EventDurationColumn,
    EventIndexColumn,
    EventColumns
};
// The role under which column 4 keeps the index text.
constexpr int kIndexRole = Qt::DecorationRole;

// The list text of a type word that is one of the 31 event types ("A;DIP" ..
// "C;TRAN"), empty otherwise.
QString eventTypeText(uint32_t type);
bool isEventType(uint32_t type);
// "hh:mm:ss.zzz" of a duration, "--:--:--.---" for one without (hours
// 0xFF), empty when its fields make no time of day.
QString eventDurationText(const EventDuration &d);

// The row of one event entry. The list of an event file shows entries of
// unknown type by their prefix alone; the list of a measurement leaves them out.
EventRow eventEntryRow(const EventEntry &e);
// Rows of the first entries of a block that it holds (at most 30), in order;
// `knownTypesOnly` leaves out entries of no event type. An entry whose time
// stamp makes no date and time has an empty time text. Returns how many
// entries were such.
int appendEventBlockRows(QVector<EventRow> &rows, const EventBlock &block, bool knownTypesOnly, int source);

// "H" and the lowest set bit 0..25 of the mask, and that harmonic's value with
// four decimals; "H" and "0" when none is set.
QPair<QString, QString> harmonicOrderText(uint32_t mask, const float values[26]);

// The rows of the limits a record flags, with an empty time text when the
// record's time stamp makes no date and time (and then false).
bool appendStatisticRows(QVector<EventRow> &rows, const StatisticLimitRecord &r, const RecordTimeStamp &time,
                         int source, int subFile);
// Flicker rows cover the interval that ends at the record's time: 600 s for
// the short-term parts, 7200 s for the long-term ones.
constexpr int kShortFlickerSeconds = 600;
constexpr int kLongFlickerSeconds = 7200;
bool appendFlickerRows(QVector<EventRow> &rows, const FlickerLimitFields &r, const RecordTimeStamp &time,
                       int intervalSeconds, int source, int subFile);
// Seconds of a frequency record's interval for the measurement's frequency
// computation period (0, 1, 2: 1, 3, 10 s); 0 for any other value.
int frequencyIntervalSeconds(int32_t frequencyCycleIndex);
bool appendFrequencyRows(QVector<EventRow> &rows, const FrequencyLimitFields &r, const RecordTimeStamp &time,
                         int intervalSeconds, int source, int subFile);

// Replaces the model's rows by `rows` (five items each; the model keeps its
// columns and headers).
void setEventRows(QStandardItemModel *model, const QVector<EventRow> &rows);
