#include "views/common/recordtime.h"

#include "framework/plot/zoneoffsets.h"
#include "store/records.h"

#include <limits>

namespace {

// The stamp's fields as numbers; false when they make no date and time.
struct StampParts
{
    int year, month, day, hour, minute, second, msec;
};
bool stampParts(const RecordTimeStamp &s, StampParts &p)
{
    p = {2000 + bcdToInt(s.year), bcdToInt(s.month),  bcdToInt(s.day), bcdToInt(s.hour),
         bcdToInt(s.minute),      bcdToInt(s.second), s.milliseconds};
    return s.isValid();
}

// The stamp's date and time; false when they make none.
bool stampFields(const RecordTimeStamp &s, QDate &date, QTime &time)
{
    StampParts p;
    if (!stampParts(s, p))
        return false;
    date = QDate(p.year, p.month, p.day);
    time = QTime(p.hour, p.minute, p.second, p.msec);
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
    StampParts p;
    return stampParts(stamp, p) ? recordStampText(p.year, p.month, p.day, p.hour, p.minute, p.second, p.msec, fullYear)
                                : QString();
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
