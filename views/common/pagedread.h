#pragma once
// One page read of a view: the records of page `page` (below zero: all
// records from the first) into `out`, whose content the reader replaces (a
// list reused from page to page keeps its storage), with the file size and
// page byte count kept in the view's counters. A failed read leaves `out`
// empty.
//
// A record whose time stamp makes no date and time keeps its values (they
// are shown as stored); it is counted for the file's note and drawn as
// nothing (its x value on a time axis is NaN).

#include "store/records.h"

#include <QString>
#include <QVector>
#include <algorithm>
#include <cstdint>
#include <type_traits>

// Whether a record has a time stamp member `time`.
template <class R, class = void> struct HasRecordTime : std::false_type
{
};
template <class R>
struct HasRecordTime<R, std::enable_if_t<std::is_same_v<decltype(R::time), RecordTimeStamp>>> : std::true_type
{
};

// How many of the `count` records have a time stamp that makes no date and time.
template <class R> int countUntimedRecords(const R *records, int count)
{
    int untimed = 0;
    if constexpr (HasRecordTime<R>::value)
        for (int i = 0; i < count; ++i)
            untimed += !records[i].time.isValid();
    return untimed;
}

// The reader's own result, `out` emptied when it read nothing; `untimed`,
// when given, receives how many of the records have no valid time.
template <class R, class Reader>
int readViewPage(Reader reader, const QString &root, const FILE_INFO &file, QVector<R> &out, int page,
                 int part, uint64_t &fileBytes, uint64_t &pageBytes, int *untimed = nullptr)
{
    const int n = reader(root, file, out, page, uint32_t(part), fileBytes, pageBytes);
    if (untimed)
        *untimed = n > 0 ? countUntimedRecords(out.constData(), n) : 0;
    if (n <= 0)
        out.clear();
    return std::max(n, 0);
}
