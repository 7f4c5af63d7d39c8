#pragma once
// The UTC offset of an hour, asked of the time zone at the hour's first and
// last millisecond only: a page of records or the labels of an axis fall into
// a few hours, and each conversion through the C library reads the zone
// again (it checks the zone file on every call when TZ is unset).

#include <QtGlobal>

// `offsetAt(ms)` is the zone's offset (ms to subtract from a clock value, or
// to add to an instant) at millisecond ms of the scale the hours divide. An
// hour whose ends have one offset has it throughout (zones change theirs at
// most once an hour); offset() is false for an hour with a change, which the
// caller converts exactly. One cache per thread (it is not locked).
template <class OffsetAt> class HourOffsets
{
public:
    static constexpr qint64 kHourMs = 3600000;

    explicit HourOffsets(OffsetAt offsetAt) : m_offsetAt(offsetAt) {}

    bool offset(qint64 ms, qint64 *out)
    {
        const qint64 hour = ms >= 0 ? ms / kHourMs : -((-ms + kHourMs - 1) / kHourMs);
        if (!m_known || hour != m_hour) {
            const qint64 start = hour * kHourMs;
            m_offset = m_offsetAt(start);
            m_even = m_offsetAt(start + kHourMs - 1) == m_offset;
            m_hour = hour;
            m_known = true;
        }
        *out = m_offset;
        return m_even;
    }

private:
    OffsetAt m_offsetAt;
    bool m_known = false;
    bool m_even = false;
    qint64 m_hour = 0;
    qint64 m_offset = 0;
};

template <class OffsetAt> HourOffsets<OffsetAt> hourOffsets(OffsetAt offsetAt)
{
    return HourOffsets<OffsetAt>(offsetAt);
}
