/*
 * Reads the three flicker lists with one page index and keeps them as the view's current page. The
 * source picks the data parts at construction, openFlicker passes on the file and page sizes, and
 * page moves then go through showPage, which reads the lists and has the derived view show them.
 * Walks over a single list use readListPage and leave that page alone.
 */
#include "views/flicker/flickerlists.h"

#include "views/common/pagedread.h"

#include <QFileInfo>
#include <algorithm>

bool FlickerPage::fills(int lists) const
{
    // The clamp keeps a larger count from indexing past the three table entries.
    for (int list = 0; list < std::min(lists, 3); ++list)
        if (size(list) >= kFlickerLists[list].perPage)
            return true;
    return false;
}

float FlickerPage::value(int list, int index, int phase) const
{
    return list == 0   ? flickerValue(minute[index], phase)
           : list == 1 ? flickerValue(pst[index], phase)
                       : flickerValue(plt[index], phase);
}

const RecordTimeStamp &FlickerPage::time(int list, int index) const
{
    return list == 0 ? minute[index].time : list == 1 ? pst[index].time : plt[index].time;
}

// The views of a task's flicker lists are task views of its 1-minute part, so
// their sibling requests reach the flicker views of the same task.
FlickerView::FlickerView(QWidget *parent, const QString &openingText, int source, int pagingLists)
    : MeasurementView(parent, openingText, source == 2, source == 2 ? 12 : 0), m_source(source),
      m_pagingLists(pagingLists)
{
    emptyPagesTaken = true;
    // One row per source, one column per list: source 2 finds its 2-hour records in part 14.
    // Another source leaves the parts at zero, and the open and read methods turn it away.
    static const int kParts[3][3] = {{0, 1, 2}, {1, 2, 3}, {12, 13, 14}};
    if (source >= 0 && source <= 2)
        std::copy(kParts[source], kParts[source] + 3, m_parts);
}

void FlickerView::openFlicker(const FILE_INFO &file, int ownCode, int qualityCode)
{
    if (m_source < 0 || m_source > 2)
        return;
    openEntry(file, kFlickerLists[0].perPage, kFlickerLists[0].recordSize,
              m_source == 1 ? qualityCode : ownCode);
    setFlickerPageSize(kFlickerLists[1].perPage, kFlickerLists[1].recordSize);
    for (int list = 0; list < 3; ++list)
        noteMissingRecords(m_parts[list], uint32_t(kFlickerLists[list].recordSize));
}

bool FlickerView::readLists(int p, FlickerPage &out)
{
    if (m_source < 0 || m_source > 2)
        return false;
    int untimed[3] = {};
    // One index fits all three lists because full pages of gapless records span the same ten
    // hours: 600 x 1, 60 x 10 and 5 x 120 minutes.
    readViewPage(readFlickerRecords1M, storePath(), file, out.minute, p, m_parts[0], fileBytes, pageBytes,
                 &untimed[0]);
    readViewPage(readFlickerRecordsPst, storePath(), file, out.pst, p, m_parts[1], fileBytes2, pageBytes2,
                 &untimed[1]);
    readViewPage(readFlickerRecordsPlt, storePath(), file, out.plt, p, m_parts[2], fileBytes3, pageBytes3,
                 &untimed[2]);
    // A list can end before the others; one that gave nothing for this page is not counted.
    for (int list = 0; list < 3; ++list)
        if (out.size(list) > 0)
            countReadPage(m_parts[list], p, out.size(list), untimed[list]);
    return !out.isEmpty();
}

int FlickerView::readListPage(int list, int p, FlickerPage &out, uint64_t &listBytes) const
{
    if (m_source < 0 || m_source > 2)
        return 0;
    uint64_t bytes = 1;
    const QString root = storePath();
    switch (list) {
    case 0:
        return readFlickerRecords1M(root, file, out.minute, p, uint32_t(m_parts[0]), listBytes, bytes);
    case 1:
        return readFlickerRecordsPst(root, file, out.pst, p, uint32_t(m_parts[1]), listBytes, bytes);
    default:
        return readFlickerRecordsPlt(root, file, out.plt, p, uint32_t(m_parts[2]), listBytes, bytes);
    }
}

bool FlickerView::partAbsent(int list) const
{
    const QString path = dataPartPath(storePath(), file, uint32_t(m_parts[list]));
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one, so isSymLink() keeps such a name
    // from passing as absent.
    return !info.exists() && !info.isSymLink();
}

bool FlickerView::showPage(int p)
{
    FlickerPage read;
    if (!pageMayChange())
        return false;
    const bool any = readLists(p, read);
    // Page and lists are replaced together, even by empty ones, so they never disagree. Past the
    // end, pageDown then stops by itself, since empty lists fill no page.
    page = p;
    m_lists = std::move(read);
    if (!any) {
        missedPage = true;
        return false; // past the end of every list: what is shown stays
    }
    showLists();
    return true;
}

bool FlickerView::firstPage()
{
    return turnPage([this] { return SubWindow::firstPage(); });
}

void FlickerView::pageUp()
{
    // Page -1 would not be an empty page: a negative index reads every record.
    if (page > 0)
        showPage(page - 1);
}

void FlickerView::pageDown()
{
    // With one paging list, 600 one-minute records move on, even if the next page proves empty;
    // 599 stay put.
    if (m_lists.fills(m_pagingLists))
        showPage(page + 1);
}

bool FlickerView::lastPage()
{
    // The qualified call reaches the base version; a plain lastPage() would dispatch to the
    // override again and recurse.
    return turnPage([this] { return SubWindow::lastPage(); });
}
