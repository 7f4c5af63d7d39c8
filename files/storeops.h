#pragma once
// The store operations the transfer is built from, each with a checked result.

#include "fileinfo.h"

#include <QString>

namespace storeops {

// Loads the counter files of the store under `folder`; false when they cannot be read.
bool loadCounters(const QString &folder);
// Draws the next file number of a kind from the loaded counters (8 digits).
QString drawFileNumber(int kind);
// "MYDB/.../" folder of a kind, relative to the parent folder.
QString kindFolderOf(int kind);
// Draws the four slots of a new entry from the loaded counters, appends the
// entry to the master, TYPE, DATE and TYPEDATE lists and saves the counters.
// On a failure the lists are cut back to their former sizes and the counter
// files are left as they were; the result is then false.
bool registerEntry(const QString &folder, FILE_INFO &entry);

} // namespace storeops
