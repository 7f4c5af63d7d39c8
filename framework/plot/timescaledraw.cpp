#include "framework/plot/timescaledraw.h"

#include "framework/plot/zoneoffsets.h"

#include <cmath>

namespace {
// The two digits of v (0 to 99) at `at`.
void putTwoDigits(QChar *at, int v)
{
    at[0] = QLatin1Char(char('0' + v / 10));
    at[1] = QLatin1Char(char('0' + v % 10));
}
} // namespace

QwtText TimeScaleDraw::label(double value) const
{
    // The plots of a chart share one time scale: the texts of its last
    // labels are kept, so each is made once for all of them.
    struct Made
    {
        double value;
        QString text;
    };
    static thread_local Made made[32];
    static thread_local int next = 0;
    for (const Made &m : made) {
        if (!m.text.isNull() && m.value == value)
            return QwtText(m.text);
    }
    const QDateTime t = localTimeOfMsecs(value);
    if (!t.isValid())
        return QwtText();
    // The text of Qt::TextDate ("hh:mm:ss"), put together digit by digit:
    // Qt's format took longer than the label's size.
    const QTime clock = t.time();
    QString text = QStringLiteral("00:00:00");
    putTwoDigits(text.data(), clock.hour());
    putTwoDigits(text.data() + 3, clock.minute());
    putTwoDigits(text.data() + 6, clock.second());
    made[next] = Made{value, text};
    next = (next + 1) % 32;
    return QwtText(text);
}

bool isRecordTime(double msecs)
{
    return std::abs(msecs) <= 8.64e15; // false for NaN
}

QDateTime localTimeOfMsecs(double msecs)
{
    if (!isRecordTime(msecs))
        return QDateTime();
    static thread_local auto offsets = zoneOffsets([](qint64 at) {
        return qint64(QDateTime::fromMSecsSinceEpoch(at, Qt::LocalTime).offsetFromUtc()) * 1000;
    });
    const qint64 ms = qint64(msecs);
    qint64 offset = 0;
    if (offsets.offset(ms, &offset))
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, int(offset / 1000));
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}
