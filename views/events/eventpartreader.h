#pragma once
// Reads the first page (600 records) of an event part into a list sized from
// the part's real size. The event lists show each part from its start only.

#include "store/records.h"

#include <QVector>
#include <new>

constexpr int kEventRecordsPerPage = 600;

// The whole records read (0 for an empty part), or kReadFailed when the part
// is missing, unreadable or has an invalid path; `records` holds them.
template <class R>
int readEventPart(const QString &root, const FILE_INFO &entry, uint32_t part, QVector<R> &records)
{
    records.clear();
    uint64_t fileBytes = 0, pageBytes = 0;
    const int n = readRecordSpan(root, entry, part, sizeof(R), 0, kEventRecordsPerPage, fileBytes, pageBytes,
                                 [&records](int count) -> char * {
                                     try {
                                         records.resize(count);
                                     } catch (const std::bad_alloc &) {
                                         return nullptr;
                                     }
                                     return reinterpret_cast<char *>(records.data());
                                 });
    if (n <= 0)
        records.clear();
    return n;
}
