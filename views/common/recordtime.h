#pragma once
// Record time stamps as the views show and plot them: each BCD byte through
// bcdToInt, milliseconds as stored. The text comes from these fields alone;
// the date-time and the axis value are local time, where a stamp inside a
// summer-time gap still has one (store/records.h, localRecordTime).

#include "store/records.h"

#include <QDateTime>
#include <QString>

// Invalid when the fields make no date and time (RecordTimeStamp::isValid:
// hour 24, minute 61, milliseconds 1000...).
QDateTime recordDateTime(const RecordTimeStamp &stamp);
// "yy-MM-dd hh:mm:ss.zzz" (lists, exports) or with a four-digit year
// (browsers); empty for a stamp that makes no valid date and time.
QString recordTimeText(const RecordTimeStamp &stamp, bool fullYear = false);
// Milliseconds since the epoch as a trend x value; NaN (no record time) for an
// invalid stamp.
double recordTimeX(const RecordTimeStamp &stamp);
