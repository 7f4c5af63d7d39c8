#pragma once
// Writes into a store as its users make them, for the tests of the store's
// lock and of two programs on one store.

#include "store/fileinfo.h"

#include <QByteArray>
#include <QString>

class FixtureStore;
struct StoreRefusal;

// A settings entry (kind 3) named `name`, not yet stored.
FILE_INFO settingsEntry(const char *name);
// Saves a settings file of 232 bytes under `name`, as the save dialog does; its result.
int saveSettings(const QString &parent, const char *name, StoreRefusal *why = nullptr);
// A settings entry with its content added to a fixture store, as the store lists it.
FILE_INFO addSettingsFile(FixtureStore &store, const QByteArray &name, int seed);
// The entry `name` added, then its delete ended by a crash right after the
// journal: the journal and the staged lists stay.
FILE_INFO crashInADelete(FixtureStore &store, const QByteArray &name = "gone");
