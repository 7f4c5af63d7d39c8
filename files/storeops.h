#pragma once
// Counter reads and number draws of the transfer, each with a checked result;
// the entry itself is registered by registerStoredEntry (storing.h).

#include "store/fileinfo.h"

#include <QString>

namespace storeops {

// Loads the counter files of the store under `folder`; false when they cannot be read.
bool loadCounters(const QString &folder);
// "MYDB/.../" folder of a kind, relative to the parent folder.
QString kindFolderOf(int kind);

} // namespace storeops
