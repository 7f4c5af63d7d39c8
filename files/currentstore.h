#pragma once
// The program's current store folder as the file dialogs see it, and what
// makes a folder a store folder.

#include <QString>

// The folder that holds the current store (parentPath).
QString currentStoreFolder();
struct StoreOpening;

// Makes `folder` the current store (setParentPath: opens it, loads its
// counters and remembers it for the next start); what opening it mended
// goes to the status bar of the active window, in place of the note of the
// store before.
void makeCurrentStore(const QString &folder);
// The status-bar text for what opening a store found; empty when there is nothing to say.
QString storeOpeningNote(const StoreOpening &opening);

// `folder` as given, with a trailing "/"; "" stays "".
QString normalisedStoreFolder(const QString &folder);
// Whether `folder` (ending in "/") holds a store (holdsStore); "" holds none.
bool folderHoldsStore(const QString &folder);
