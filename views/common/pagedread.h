#pragma once
// One page read of a view: the records of page `page` (below zero: all
// records from the first) into `out`, whose content the reader replaces (a
// list reused from page to page keeps its storage), with the file size and
// page byte count kept in the view's counters. A failed read leaves `out`
// empty.

#include "store/fileinfo.h"

#include <QString>
#include <QVector>
#include <algorithm>
#include <cstdint>

template <class R, class Reader>
int readViewPage(Reader reader, const QString &root, const FILE_INFO &file, QVector<R> &out, int page,
                 int part, uint64_t &fileBytes, uint64_t &pageBytes)
{
    const int n = reader(root, file, out, page, uint32_t(part), fileBytes, pageBytes);
    if (n <= 0)
        out.clear();
    return std::max(n, 0);
}
