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
        const Span *span = &look(ms, kDayMs);
        if (!span->even)
            span = &look(ms, kHourMs);
        *out = span->offset;
        return span->even;
    }

private:
    struct Span
    {
        qint64 length = 0; // none yet
        qint64 index = 0;
        qint64 offset = 0;
        bool even = false;
    };
    // The span of `length` that holds ms, asked of the zone when it is none
    // of the last few (the axes of a page take turns between two days).
    const Span &look(qint64 ms, qint64 length)
    {
        const qint64 index = ms >= 0 ? ms / length : -((-ms + length - 1) / length);
        for (const Span &s : m_spans)
            if (s.length == length && s.index == index)
                return s;
        Span &span = m_spans[m_next];
        m_next = (m_next + 1) % kSpans;
        const qint64 start = index * length;
        span.length = length;
        span.index = index;
        span.offset = m_offsetAt(start);
        span.even = m_offsetAt(start + length - 1) == span.offset;
        return span;
    }

    static constexpr int kSpans = 4;
    OffsetAt m_offsetAt;
    Span m_spans[kSpans];
    int m_next = 0;
};

template <class OffsetAt> ZoneOffsets<OffsetAt> zoneOffsets(OffsetAt offsetAt)
{
    return ZoneOffsets<OffsetAt>(offsetAt);
}
