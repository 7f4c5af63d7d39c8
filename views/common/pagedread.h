#pragma once
// One page read of a view: the records of page `page` (below zero: all
// records from the first) into `out`, whose content the reader replaces (a
// list reused from page to page keeps its storage), with the file size and
// page byte count kept in the view's counters. A failed read leaves `out`
// empty.
//
// Every read of a view blanks the records whose time stamp makes no date and
// time as it takes them (blankUntimedRecords), so no view shows their bytes.

#include "store/records.h"
#include "views/common/recordtime.h"

#include <QString>
#include <QVector>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Whether a record's time stamp can make it one the analyser wrote or not:
// records with a time stamp member `time`.
template <class R, class = void> struct HasRecordTime : std::false_type
{
};
template <class R>
struct HasRecordTime<R, std::enable_if_t<std::is_same_v<decltype(R::time), RecordTimeStamp>>> : std::true_type
{
};

// A record whose time stamp makes no date and time is none the analyser
// wrote: every byte of it but the stamp becomes 0xFF, so each of its float
// and double values is NaN, shown and drawn as nothing. Returns how many of
// the `count` records were blanked.
template <class R> int blankUntimedRecords(R *records, int count)
{
    int blanked = 0;
    if constexpr (HasRecordTime<R>::value) {
        constexpr size_t kStamp = offsetof(R, time), kAfter = kStamp + sizeof(RecordTimeStamp);
        for (int i = 0; i < count; ++i) {
            if (hasRecordTime(records[i].time))
                continue;
            auto *bytes = reinterpret_cast<unsigned char *>(records + i);
            std::memset(bytes, 0xFF, kStamp);
            std::memset(bytes + kAfter, 0xFF, sizeof(R) - kAfter);
            ++blanked;
        }
    }
    return blanked;
}

// The reader's own result (below 0 when the page could not be read), the
// records without a valid time blanked; `untimed`, when given, receives how
// many were.
template <class R, class Reader>
int readBlankedPage(Reader reader, const QString &root, const FILE_INFO &file, QVector<R> &out, int page,
                    int part, uint64_t &fileBytes, uint64_t &pageBytes, int *untimed = nullptr)
{
    const int n = reader(root, file, out, page, uint32_t(part), fileBytes, pageBytes);
    const int blanked = n > 0 ? blankUntimedRecords(out.data(), n) : 0;
    if (untimed)
        *untimed = blanked;
    return n;
}

template <class R, class Reader>
int readViewPage(Reader reader, const QString &root, const FILE_INFO &file, QVector<R> &out, int page,
                 int part, uint64_t &fileBytes, uint64_t &pageBytes, int *untimed = nullptr)
{
    const int n = readBlankedPage(reader, root, file, out, page, part, fileBytes, pageBytes, untimed);
    if (n <= 0)
        out.clear();
    return std::max(n, 0);
}
