#pragma once
// One page read of a view: the records of page `page` (below zero: all
// records from the first) into `out`, which is emptied first, with the file
// size and page byte count kept in the view's 32-bit counters.

#include "fileinfo.h"

#include <QString>
#include <QVector>
#include <algorithm>
#include <cstdint>

template <class R, class Reader>
int readViewPage(Reader reader, const QString &root, const FILE_INFO &file, QVector<R> &out, int page,
                 int part, uint32_t &fileBytes, uint32_t &pageBytes)
{
    out.clear();
    uint64_t total = fileBytes, bytes = pageBytes;
    const int n = reader(root, file, out, page, uint32_t(part), total, bytes);
    fileBytes = uint32_t(std::min<uint64_t>(total, UINT32_MAX));
    pageBytes = uint32_t(std::min<uint64_t>(bytes, UINT32_MAX));
    return std::max(n, 0);
}
