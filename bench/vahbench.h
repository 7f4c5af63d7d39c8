#pragma once
// What the two voltage, current and frequency benchmarks share: a demo store
// with one VAH file of a given record count (wiring family 2), and emptying
// the main window between runs.

#include "app/mainwindow.h"
#include "bench/demobench.h"
#include "bench/viewbench.h"

#include <QApplication>
#include <QMdiArea>
#include <cstdio>

inline bool makeVahDemoStore(const QString &folder, int records, FILE_INFO *entry)
{
    demo::Options o;
    o.parentFolder = folder;
    o.durationSeconds = 600;
    o.vahRecords = records;
    return makeDemoStore(o, 7, entry);
}
