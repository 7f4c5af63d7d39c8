#pragma once
// The UTC offset of a day, asked of the time zone at its first and last
// millisecond only: a page of records or the labels of an axis fall into a
// few days, and each conversion through the C library reads the zone again
// (it checks the zone file on every call when TZ is unset).

#include <QtGlobal>

// `offsetAt(ms)` is the zone's offset (ms to subtract from a clock value, or
// to add to an instant) at millisecond ms of the scale the days divide. Zones
// change their offset at most once a day (the time-zone database keeps a week
// between two changes since 1970), so a day whose ends have one offset has it
// throughout. offset() is false on a day with a change, which the caller
// converts exactly (its clock times may be skipped or repeated).
// One cache per thread (it is not locked).
template <class OffsetAt> class ZoneOffsets
{
public:
    static constexpr qint64 kDayMs = 86400000;

    explicit ZoneOffsets(OffsetAt offsetAt) : m_offsetAt(offsetAt) {}

    bool offset(qint64 ms, qint64 *out)
    {
        const Day &day = look(ms);
        *out = day.offset;
        return day.even;
    }

private:
    struct Day
    {
        bool known = false;
        qint64 index = 0;
        qint64 offset = 0;
        bool even = false;
    };
    // The day that holds ms, asked of the zone when it is none of the last
    // ones (each axis of a page spanning days goes through them all, one
    // axis after the other).
    const Day &look(qint64 ms)
    {
        const qint64 index = ms >= 0 ? ms / kDayMs : -((-ms + kDayMs - 1) / kDayMs);
        for (const Day &d : m_days)
            if (d.known && d.index == index)
                return d;
        Day &day = m_days[m_next];
        m_next = (m_next + 1) % kDays;
        const qint64 start = index * kDayMs;
        day.known = true;
        day.index = index;
        day.offset = m_offsetAt(start);
        day.even = m_offsetAt(start + kDayMs - 1) == day.offset;
        return day;
    }

    static constexpr int kDays = 32;
    OffsetAt m_offsetAt;
    Day m_days[kDays];
    int m_next = 0;
};

template <class OffsetAt> ZoneOffsets<OffsetAt> zoneOffsets(OffsetAt offsetAt)
{
    return ZoneOffsets<OffsetAt>(offsetAt);
}
