#pragma once
// What the power and energy benchmarks share: a demo store with one power
// and energy file of a given record count (wiring family 2).

#include "bench/demobench.h"
#include "bench/viewbench.h"

inline bool makePowerDemoStore(const QString &folder, int records, FILE_INFO *entry)
{
    demo::Options o;
    o.parentFolder = folder;
    o.durationSeconds = 600;
    o.powerRecords = records;
    return makeDemoStore(o, 11, entry);
}
