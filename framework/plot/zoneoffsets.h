#pragma once
// The UTC offset of a day, or of an hour, asked of the time zone at its first
// and last millisecond only: a page of records or the labels of an axis fall
// into a day or two, and each conversion through the C library reads the
// zone again (it checks the zone file on every call when TZ is unset).

#include <QtGlobal>

// `offsetAt(ms)` is the zone's offset (ms to subtract from a clock value, or
// to add to an instant) at millisecond ms of the scale the days divide. Zones
// change their offset at most once a day (the time-zone database keeps a week
// between two changes since 1970), so a day whose ends have one offset has it
// throughout; in a day with a change the same holds for each hour. offset()
// is false within an hour with a change, which the caller converts exactly.
// One cache per thread (it is not locked).
template <class OffsetAt> class ZoneOffsets
{
public:
    static constexpr qint64 kHourMs = 3600000, kDayMs = 24 * kHourMs;

    explicit ZoneOffsets(OffsetAt offsetAt) : m_offsetAt(offsetAt) {}

    bool offset(qint64 ms, qint64 *out)
    {
        Span &span = look(m_day, ms, kDayMs) ? m_day : m_hour;
        if (&span == &m_hour && !look(m_hour, ms, kHourMs))
            return false;
        *out = span.offset;
        return true;
    }

private:
    struct Span
    {
        bool known = false;
        bool even = false;
        qint64 index = 0;
        qint64 offset = 0;
    };
    // Whether the span of `length` holding ms has one offset.
    bool look(Span &span, qint64 ms, qint64 length)
    {
        const qint64 index = ms >= 0 ? ms / length : -((-ms + length - 1) / length);
        if (!span.known || index != span.index) {
            const qint64 start = index * length;
            span.offset = m_offsetAt(start);
            span.even = m_offsetAt(start + length - 1) == span.offset;
            span.index = index;
            span.known = true;
        }
        return span.even;
    }

    OffsetAt m_offsetAt;
    Span m_day, m_hour;
};

template <class OffsetAt> ZoneOffsets<OffsetAt> zoneOffsets(OffsetAt offsetAt)
{
    return ZoneOffsets<OffsetAt>(offsetAt);
}
