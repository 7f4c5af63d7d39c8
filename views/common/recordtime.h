#pragma once
// Record time stamps as the views show and plot them: each BCD byte through
// bcdToInt (low 8 bits kept), milliseconds as stored, local time.

#include <QDateTime>
#include <QString>

struct RecordTimeStamp;

QDateTime recordDateTime(const RecordTimeStamp &stamp);
// "yy-MM-dd hh:mm:ss.zzz" (lists, exports) or with a four-digit year
// (browsers); empty for a stamp that makes no valid date and time.
QString recordTimeText(const RecordTimeStamp &stamp, bool fullYear = false);
// Milliseconds since the epoch as a trend x value.
double recordTimeX(const RecordTimeStamp &stamp);
