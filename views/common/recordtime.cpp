#include "views/common/recordtime.h"

#include "store/records.h"

#include <limits>

namespace {

// The stamp's fields as numbers; false when they make no date and time.
// Both are checked: Qt takes a valid date with an invalid time as midnight.
struct StampParts
{
    int year, month, day, hour, minute, second, msec;
};
bool stampParts(const RecordTimeStamp &s, StampParts &p)
{
    auto b = [](uint8_t v) { return bcdToInt(v) & 0xFF; };
    p = {2000 + b(s.year), b(s.month), b(s.day), b(s.hour), b(s.minute), b(s.second), s.milliseconds};
    return QDate::isValid(p.year, p.month, p.day) && QTime::isValid(p.hour, p.minute, p.second, p.msec);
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
    const QDateTime t = recordDateTime(stamp);
    return t.isValid() ? double(t.toMSecsSinceEpoch()) : std::numeric_limits<double>::quiet_NaN();
}
