#pragma once
// Program-wide values shared by every window, and the two one-string files
// ("language.dat", "parentPath.dat") that keep the language and the store
// folder from one run to the next.

#include "store/storeopen.h"

#include <QString>
#include <QStringList>

extern QString storeParentPath; // folder that holds the store; "" = working directory
extern QString storeRootName;   // "MYDB"
extern QString uiLanguage;      // "chinese" or anything else for English
extern QStringList wiringModeNames;
extern QString lastPngSavePath;
extern QString lastJpgSavePath;

extern const char *const kLanguageFile;   // "language.dat"
extern const char *const kParentPathFile; // "parentPath.dat"

QString parentPath();
// The program's title ("Ostrevia 电能质量分析仪", translated in context "MainWindow").
QString programTitle();
// Makes `folder` the current store's parent folder, opens it (openStore),
// loads its counter files and remembers it in "parentPath.dat" (a file that
// cannot be written is not reported: the folder holds for this run). What
// opening it did.
StoreOpening setParentPath(const QString &folder);
// Name of a wiring code, "" for a code outside the list (negative included).
QString wiringModeName(int code);
// Fills wiringModeNames with the eleven names, translated in context "MainWindow".
void fillWiringModeNames();

// One string in Qt data-stream encoding (u32 byte length, UTF-16 big-endian).
// Reading fails when the file is missing or cannot be opened. Writing goes
// through the checked writer: on a failure the old file stays whole.
bool readStringFile(const QString &path, QString *value);
bool writeStringFile(const QString &path, const QString &value);

// Whether `parent` holds a store: a folder `parent` + storeRootName, whatever
// it holds ("" is the working folder).
bool holdsStore(const QString &parent);
