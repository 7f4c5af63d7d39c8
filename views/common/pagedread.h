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

// Page `p` becomes the view's page only when it holds records: then its
// records replace `records` and `page` is set to p, and true is returned;
// otherwise the view's page and records stay as they were (the counters
// still take what the reader reports). So the page number a view keeps
// always names the records it shows.
template <class R, class Reader>
bool takeViewPage(Reader reader, const QString &root, const FILE_INFO &file, int p, int part, int &page,
                  QVector<R> &records, uint64_t &fileBytes, uint64_t &pageBytes)
{
    QVector<R> read;
    if (readViewPage(reader, root, file, read, p, part, fileBytes, pageBytes) == 0)
        return false;
    page = p;
    records.swap(read);
    return true;
}
