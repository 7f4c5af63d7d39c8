#pragma once
// Counter reads and number draws of the transfer, each with a checked result;
// the entry itself is registered by registerStoredEntry (storing.h).

#include "store/fileinfo.h"

#include <QString>

namespace storeops {

// Loads the counter files of the store under `folder`; false when they cannot be read.
bool loadCounters(const QString &folder);
// Draws the next file number of a kind from the loaded counters (8 digits).
QString drawFileNumber(int kind);
// "MYDB/.../" folder of a kind, relative to the parent folder.
QString kindFolderOf(int kind);

} // namespace storeops
