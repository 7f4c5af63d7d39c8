#pragma once
// The program's current store folder as the file dialogs see it, and what
// makes a folder a store folder.

#include <QString>

// The folder that holds the current store (parentPath).
QString currentStoreFolder();
// Makes `folder` the current store (setParentPath: loads its counters and
// remembers it for the next start).
void makeCurrentStore(const QString &folder);

// `folder` with "\" turned into "/" and a trailing "/"; "" stays "".
QString normalisedStoreFolder(const QString &folder);
// Whether `folder` (ending in "/") holds a store: folder + "MYDB" is a directory.
bool folderHoldsStore(const QString &folder);
