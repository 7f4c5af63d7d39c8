#pragma once
// The static side of the store: the kind table, the counter tables, file
// numbers and slots drawn from them, store paths and date keys.
//
// The counter tables are process-wide and describe the store whose counter
// files were loaded last (storelists.h). They are guarded by pageBufferLock(),
// which the functions here that draw from them take.

#include "store/filekind.h"

#include <QString>
#include <QVector>
#include <cstdint>

struct FILE_INFO;

constexpr int kKindCount = kFileKindCount; // kinds 1..29
constexpr int kTypeIndexCount = 28;        // type indexes 0..27
constexpr int kCounterEntries = 37;        // CFG.SYS / DATA.SYS: 37 uint32
constexpr int kTypeFolderEntries = 25;     // TYPE.SYS: kinds 0..24, two uint32 each
constexpr int kListFileCapacity = 999;     // master and TYPE list files hold slots 0..998
constexpr int kEntriesPerPage = 40;
constexpr int kKindTypeLists25 = 25; // first kind without a TYPE.SYS pair
constexpr int kStoredTextMax = 500;  // bound of appendCString

// The kind table itself is store/filekind.h; these take the stored number.
using KindInfo = FileKindInfo;
// The row of a kind, or nullptr outside 1..29.
const KindInfo *kindInfo(int kind);
// True for kinds that name stored files (1..29 except 23, the master lists).
bool isStoredKind(int kind);

extern uint32_t cfgCounterTable[kCounterEntries];
extern uint32_t dataCounterTable[kCounterEntries];
extern uint32_t typeFolderTable[kTypeFolderEntries][2];
// Kinds 25..29 have no pair in TYPE.SYS (which stays 200 bytes): their current
// TYPE list file and its fill count are derived from the store's TYPE folder
// when the counters are loaded, and kept here in memory only.
extern uint32_t extraTypeFolderTable[kKindCount + 1 - kKindTypeLists25][2];

// Whose counters the tables hold. Drawing numbers is refused after a failed
// load; list writes and counter saves need the tables loaded from that store.
enum class CounterState { Unloaded, Loaded, Failed };
CounterState counterState();
bool countersLoadedFor(const QString &parent);
void setCounterState(CounterState state, const QString &parent = QString());
QString normalisedParent(const QString &parent);
// The parent folder with its closing "/"; "./" for the empty parent, the
// working folder.
QString slashEnded(const QString &parent);

void eightDigits(uint32_t n, char buffer[9]);
void appendCString(char *destination, const char *source);
void nextDay(char date[8]);
int compareDates(const char *a, const char *b);
int kindToTypeIndex(int kind);
int typeIndexToKind(int typeIndex);
// base + "/" (unless present) + the relative path read as Latin-1, at most
// `width` bytes (a store path field may fill its width with no NUL), with one
// leading "\" dropped and "\" turned into "/".
QString joinStorePath(const QString &base, const char *relative, int width = 60);
void copyExtension(char *destination, const char *source);
void kindFolder(char *destination, int kind);
void dateListPath(const char *dateTime, char *destination);
void typeDateListPath(uint32_t kind, const char *dateTime, char *destination);
void typeListPath(int kind, char *destination);
uint32_t storeFileName(char *destination, int kind, int mode);
void setKindCounter(int kind, int mode, uint32_t value);
int nextMasterListSlot();
void nextTypeListSlot(int kind, int &slot, uint32_t &folder);
int eventSubFileIndex(FILE_INFO entry);

// The current TYPE list file and fill count of a kind (1..29 except 23), as
// pointers into typeFolderTable or extraTypeFolderTable; nullptr otherwise.
uint32_t *typeFolderPair(int kind);
// Relative paths of the list files (Latin-1, from the store's parent).
QString masterListFile(uint32_t number);
QString typeListFile(int kind, uint32_t number);
QString typeListFolder(int kind);
// Whole FILE_INFO records in a list file (0 when missing).
int64_t listEntryCount(const QString &path);
// Numbers of the list files of a list folder (NNNNNNNN.CFG), ascending: one
// directory listing, whatever numbers a counter file names.
QVector<uint32_t> listFileNumbers(const QString &folder);
// kind 0: the master list files; otherwise the kind's TYPE list files.
QString listFileOf(int kind, uint32_t number);
// The real end of list file `file` of the store at `parent` (ending in "/"),
// first moving `file` past files that already hold 999 entries, so a drifted
// counter never hands out an occupied slot; a master list number is brought
// back to the first master list file that is not full, where the master
// reader ends. A number past the last file present plus one is taken as a
// damaged counter and brought back to that last file.
int settledListSlot(const QString &parent, int kind, uint32_t &file);
