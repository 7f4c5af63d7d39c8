#pragma once
// What the two voltage, current and frequency benchmarks share: a demo store
// with one VAH file of a given record count (wiring family 2), and emptying
// the main window between runs.

#include "app/mainwindow.h"
#include "bench/viewbench.h"
#include "store/fileinfo.h"
#include "store/storelists.h"
#include "tools/demostore.h"

#include <QApplication>
#include <QMdiArea>
#include <cstdio>

inline bool makeVahDemoStore(const QString &folder, int records, FILE_INFO *entry)
{
    demo::Options o;
    o.parentFolder = folder;
    o.durationSeconds = 600;
    o.vahRecords = records;
    demo::Summary s;
    if (!demo::generateDemoStore(o, &s)) {
        std::fprintf(stderr, "demo store: %s\n", qPrintable(s.error));
        return false;
    }
    FILE_INFO page[40];
    if (readTypeListPage(folder, page, 7, 0) <= 0)
        return false;
    *entry = page[0];
    return true;
}
