#pragma once
// What is particular to flicker measurements: three lists (1-minute, Pst,
// Plt) read with one page index, the data parts each source names, the
// phases of each wiring family, and the options snapshot.

#include "views/common/measurementview.h"
#include "views/flicker/flickerrecord.h"

#include <QVector>

enum FlickerList { List1M = 0, List10M = 1, List2H = 2 };

struct FlickerListInfo
{
    const char *suffix; // of the object names: 1M, 10M, 2H
    const char *title;  // the list's value column and plot title
    int perPage;        // records a page
    int recordSize;
};

inline constexpr FlickerListInfo kFlickerLists[3] = {
    {"1M", QT_TRANSLATE_NOOP("FlickerTable", "1分钟闪变"), 600, 28},
    {"10M", QT_TRANSLATE_NOOP("FlickerTable", "10分钟闪变"), 60, 32},
    {"2H", QT_TRANSLATE_NOOP("FlickerTable", "2小时闪变"), 5, 32},
};

// Phases a wiring family shows (A, B, C = 0, 1, 2), in kWiringFamilies order.
struct FlickerFamily
{
    int count;
    int phases[3];
};
inline constexpr FlickerFamily kFlickerFamilies[5] = {
    {3, {0, 1, 2}}, {3, {0, 1, 2}}, {1, {0}}, {1, {0}}, {2, {0, 1}}};

// The boxes' states at one moment: [list][phase].
struct FlickerOptions
{
    bool box[3][3] = {};
    bool any(int list) const { return box[list][0] || box[list][1] || box[list][2]; }
    // Whether list `list` is shown in family `familyIndex`: the 1-minute and
    // 10-minute lists of family 8 ask their A box alone.
    bool gate(int list, int familyIndex) const
    {
        return familyIndex == 2 && list < 2 ? box[list][0] : any(list);
    }
};

// The records of one page of the three lists.
struct FlickerPage
{
    QVector<FlickerRecord1M> minute;
    QVector<FlickerRecordPst> pst;
    QVector<FlickerRecordPlt> plt;

    int size(int list) const { return list == 0 ? minute.size() : list == 1 ? pst.size() : plt.size(); }
    bool isEmpty() const { return minute.isEmpty() && pst.isEmpty() && plt.isEmpty(); }
    // One of the first `lists` lists (1-minute, 10-minute, 2-hour) filled its page.
    bool fills(int lists) const;
    float value(int list, int index, int phase) const;
    const RecordTimeStamp &time(int list, int index) const;
};

// A flicker view: the page of its three lists, read together; a page past
// the end of all three is taken with no records, and shows nothing new. The
// sources 0 (".FLK"), 1 (".QLT") and 2 (a task) name the data parts.
class FlickerView : public MeasurementView
{
public:
    void loadPage() override { showPage(page); }
    bool firstPage() override;
    void pageUp() override;
    // Moves on while one of the lists the view pages by filled its page.
    void pageDown() override;
    // The last page of the 1-minute part, of the 10-minute part for a
    // power-quality file.
    bool lastPage() override;

    int currentPage() const { return page; }
    int source() const { return m_source; }
    const FlickerPage &lists() const { return m_lists; }
    int part(int list) const { return m_parts[list]; }

protected:
    // `pagingLists`: the first lists whose full page lets page down move on.
    FlickerView(QWidget *parent, const QString &openingText, int source, int pagingLists);

    // Takes the file under the main window's store with the view code of its
    // source (`ownCode`, or `qualityCode` for a power-quality file); a source
    // other than 0, 1 and 2 takes nothing.
    void openFlicker(const FILE_INFO &file, int ownCode, int qualityCode);
    // Reads page p (below zero: every record) of the three lists into `out`.
    bool readLists(int p, FlickerPage &out);
    // Reads page p of one list into its vector of `out`, apart from the
    // view's page (an export's or a draw's walk, on its worker thread);
    // `listBytes` takes the size of the list's data part. The records read,
    // 0 past the end, below 0 when the page could not be read.
    virtual int readListPage(int list, int p, FlickerPage &out, uint64_t &listBytes) const;
    // Whether nothing stands under the name of list `list`'s data part (the
    // file keeps no such list); false for a name outside the store.
    bool partAbsent(int list) const;
    // Page p becomes the view's page, also when its lists hold no records
    // (what is shown then stays as it was); false when they hold none.
    bool showPage(int p);
    // False refuses a new page now.
    virtual bool pageMayChange() { return true; }
    // Shows m_lists, the page just taken.
    virtual void showLists() = 0;

    FlickerPage m_lists;
    const int m_source;
    const int m_pagingLists;
    int m_parts[3] = {0, 0, 0};
};
