#pragma once
// A demo store for a benchmark and the first stored file of one kind in it.

#include "store/fileinfo.h"
#include "store/storelists.h"
#include "tools/demostore.h"

#include <cstdio>

inline bool makeDemoStore(const demo::Options &o, int kind, FILE_INFO *entry)
{
    demo::Summary s;
    if (!demo::generateDemoStore(o, &s)) {
        std::fprintf(stderr, "demo store: %s\n", qPrintable(s.error));
        return false;
    }
    FILE_INFO page[40];
    if (readTypeListPage(o.parentFolder, page, kind, 0) <= 0)
        return false;
    *entry = page[0];
    return true;
}
