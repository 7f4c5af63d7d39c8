#include "views/common/recordtime.h"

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
    const QDateTime t = recordDateTime(stamp);
    return t.isValid() ? double(t.toMSecsSinceEpoch()) : std::numeric_limits<double>::quiet_NaN();
}
