#pragma once
// Page reads that the views of one file share while they are being opened:
// the main window builds a file's views one after another without returning
// to the event loop, so a page read once is handed to the next view that asks
// for the same page of the same data part. The shared page is dropped as soon
// as the event loop runs again, so no view ever sees a stale page and no page
// is kept alive by the share.

#include "store/records.h"
#include "views/common/pagedread.h"

#include <QCoreApplication>
#include <QString>
#include <QTimer>
#include <QVector>

template <class R> class SharedPageRead
{
public:
    // As readViewPage: page `page` of part `part` into `out` (emptied first),
    // with the counters the reader reported and the records without a valid
    // time counted; from the share when the same page was read in this turn of
    // the event loop.
    template <class Reader>
    static int read(Reader reader, const QString &root, const FILE_INFO &file, QVector<R> &out, int page,
                    int part, uint64_t &fileBytes, uint64_t &pageBytes, int &untimed)
    {
        const QString path = dataPartPath(root, file, uint32_t(part));
        Entry &e = entry();
        if (e.valid && page >= 0 && e.path == path && e.page == page) {
            out = e.records; // shared, not copied
            fileBytes = e.fileBytes;
            pageBytes = e.pageBytes;
            untimed = e.untimed;
            return out.size();
        }
        uint64_t total = fileBytes, bytes = pageBytes;
        const int n = readViewPage(reader, root, file, out, page, part, total, bytes, &untimed);
        fileBytes = total;
        pageBytes = bytes;
        if (n > 0 && page >= 0 && !path.isEmpty() && QCoreApplication::instance()) {
            const bool scheduled = e.valid;
            e = Entry{true, path, page, out, total, bytes, untimed};
            if (!scheduled)
                QTimer::singleShot(0, QCoreApplication::instance(), [] { entry() = Entry(); });
        }
        return n;
    }

private:
    struct Entry
    {
        bool valid = false;
        QString path;
        int page = -1;
        QVector<R> records;
        uint64_t fileBytes = 0, pageBytes = 0;
        int untimed = 0;
    };
    static Entry &entry()
    {
        static Entry e;
        return e;
    }
};
