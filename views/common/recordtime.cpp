#include "views/common/recordtime.h"

#include "framework/plot/zoneoffsets.h"
#include "store/records.h"

#include <limits>

namespace {

// The stamp's date and time; false when they make none. Both are checked:
// Qt takes a valid date with an invalid time as midnight.
bool stampFields(const RecordTimeStamp &s, QDate &date, QTime &time)
{
    auto b = [](uint8_t v) { return bcdToInt(v) & 0xFF; };
    const int year = 2000 + b(s.year), month = b(s.month), day = b(s.day);
    const int hour = b(s.hour), minute = b(s.minute), second = b(s.second);
    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second, s.milliseconds))
        return false;
    date = QDate(year, month, day);
    time = QTime(hour, minute, second, s.milliseconds);
    return true;
}

} // namespace

QDateTime recordDateTime(const RecordTimeStamp &stamp)
{
    QDate date;
    QTime time;
    return stampFields(stamp, date, time) ? localRecordTime(date, time) : QDateTime();
}

QString recordTimeText(const RecordTimeStamp &stamp, bool fullYear)
{
    QDate date;
    QTime time;
    return stampFields(stamp, date, time) ? recordStampText(date, time, fullYear) : QString();
}

double recordTimeX(const RecordTimeStamp &stamp)
{
    QDate date;
    QTime time;
    if (!stampFields(stamp, date, time))
        return std::numeric_limits<double>::quiet_NaN();
    // The clock as milliseconds of a day count; a day of one offset needs no zone.
    constexpr qint64 kDayMs = 86400000, kEpochDay = 2440588; // Julian day of 1970-01-01
    const qint64 clock = (date.toJulianDay() - kEpochDay) * kDayMs + time.msecsSinceStartOfDay();
    static thread_local auto offsets = zoneOffsets([](qint64 at) {
        const QDateTime c = QDateTime::fromMSecsSinceEpoch(at, Qt::UTC);
        return at - localRecordTime(c.date(), c.time()).toMSecsSinceEpoch();
    });
    qint64 offset = 0;
    if (offsets.offset(clock, &offset))
        return double(clock - offset);
    return double(localRecordTime(date, time).toMSecsSinceEpoch());
}
