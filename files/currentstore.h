#pragma once
// The program's current store folder as the file dialogs see it. The shell
// owns the value (and its file "parentPath.dat"); it installs its getter and
// setter here so this library does not depend on the application. Until
// then a plain in-memory value is used, which is what the tests rely on.

#include <QString>

using StoreFolderGetter = QString (*)();
using StoreFolderSetter = void (*)(const QString &);

void setCurrentStoreHooks(StoreFolderGetter getter, StoreFolderSetter setter);

// The folder that holds the current store ("" = none chosen yet).
QString currentStoreFolder();
// Makes `folder` the current store: the shell loads its counters and remembers it.
void makeCurrentStore(const QString &folder);

// `folder` with "\" turned into "/" and a trailing "/"; "" stays "".
QString normalisedStoreFolder(const QString &folder);
// Whether `folder` (ending in "/") holds a store: folder + "MYDB" is a directory.
bool folderHoldsStore(const QString &folder);
