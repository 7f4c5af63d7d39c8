#include "views/common/recordtime.h"

#include "store/records.h"

QDateTime recordDateTime(const RecordTimeStamp &s)
{
    auto b = [](uint8_t v) { return bcdToInt(v) & 0xFF; };
    const QDate date(2000 + b(s.year), b(s.month), b(s.day));
    const QTime time(b(s.hour), b(s.minute), b(s.second), s.milliseconds);
    return QDateTime(date, time, Qt::LocalTime);
}

QString recordTimeText(const RecordTimeStamp &stamp, bool fullYear)
{
    const QDateTime t = recordDateTime(stamp);
    if (!t.isValid())
        return QString();
    return t.toString(fullYear ? QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")
                               : QStringLiteral("yy-MM-dd hh:mm:ss.zzz"));
}

double recordTimeX(const RecordTimeStamp &stamp)
{
    return double(recordDateTime(stamp).toMSecsSinceEpoch());
}
