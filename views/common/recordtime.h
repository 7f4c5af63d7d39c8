#pragma once
// Record time stamps as the views show and plot them: each BCD byte through
// bcdToInt (low 8 bits kept), milliseconds as stored. The text comes from
// these fields alone; the date-time and the axis value are local time, where
// a stamp inside a summer-time gap still has one (store/records.h,
// localRecordTime).

#include "store/records.h"

#include <QDateTime>
#include <QString>

// Invalid when the fields make no date and time (hour 24, minute 61,
// milliseconds 1000...).
QDateTime recordDateTime(const RecordTimeStamp &stamp);
// Whether the fields make a date and time (recordDateTime is valid); a
// record without one is none the analyser wrote (blankUntimedRecords).
// Inline and without Qt's calls: every read asks it of every record.
inline bool hasRecordTime(const RecordTimeStamp &stamp)
{
    auto b = [](uint8_t v) { return (v >> 4) * 10 + (v & 0x0F); };
    const int year = 2000 + b(stamp.year), month = b(stamp.month), day = b(stamp.day);
    if (month < 1 || month > 12 || day < 1)
        return false;
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (day > kDays[month - 1] + (month == 2 && leap))
        return false;
    return b(stamp.hour) < 24 && b(stamp.minute) < 60 && b(stamp.second) < 60 && stamp.milliseconds < 1000;
}
// "yy-MM-dd hh:mm:ss.zzz" (lists, exports) or with a four-digit year
// (browsers); empty for a stamp that makes no valid date and time.
QString recordTimeText(const RecordTimeStamp &stamp, bool fullYear = false);
// Milliseconds since the epoch as a trend x value; NaN (no record time) for an
// invalid stamp.
double recordTimeX(const RecordTimeStamp &stamp);
