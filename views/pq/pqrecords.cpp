/*
 * Packs a record stamp or a QDateTime into the same decimal form, so that keys from either source
 * compare directly.
 */
#include "views/pq/pqrecords.h"

namespace pq {

uint64_t timeKey(const RecordTimeStamp &t)
{
    if (!t.isValid())
        return 0;
    // The stamp's year is two BCD digits counted from 2000: 0x24 gives 2024. The milliseconds are
    // plain binary and added unconverted.
    uint64_t k = 2000 + uint64_t(bcdToInt(t.year));
    for (uint8_t v : {t.month, t.day, t.hour, t.minute, t.second})
        k = k * 100 + uint64_t(bcdToInt(v));
    return k * 1000 + t.milliseconds;
}

uint64_t timeKey(const QDateTime &t)
{
    if (!t.isValid())
        return 0;
    const QDate d = t.date();
    const QTime c = t.time();
    uint64_t k = uint64_t(d.year());
    for (int v : {d.month(), d.day(), c.hour(), c.minute(), c.second()})
        k = k * 100 + uint64_t(v);
    return k * 1000 + uint64_t(c.msec());
}

} // namespace pq
