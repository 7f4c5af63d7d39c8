#pragma once
// The store's bookkeeping on disk: the counter files, the slots of new
// entries and the four index lists (master, TYPE, DATE, TYPEDATE), written
// and read page by page through pageBuffer.
//
// Index lists and counter files are outside input: counts come from the
// files' real sizes, slots are checked before they are written through, and
// list writes and counter saves need the counters loaded from that store.
// Every function holds pageBufferLock().

#include "store/fileinfo.h"
#include "store/journal.h"

#include <QString>
#include <cstdint>
#include <functional>

// Results are 1 (done) or 0 (failed or refused).
// Loads the counters; a journal a crash left is settled first, but only when
// the store's lock can be taken at once: another program's journal is its own.
// `settled`: what the opening just before (openStore) found, which is not
// settled again; a journal that stops writes then still fails the load.
int loadStoreSysFiles(QString parent, const JournalState *settled = nullptr);
int loadStoreSysFilesFor(const QString &parent);
int saveStoreSysFiles(const QString &parent);

int dateListSlot(const QString &parent, const char *storedAt, int &slot, int &second);
int typeDateListSlot(const QString &parent, int kind, const char *storedAt, int &slot, int &second);

// Mode 1: appends the list's entry to the current master list file; mode 2:
// writes the list's blocks as the content at the entry's storePath (after
// its old content when appending), all or nothing.
int writeStoreEntry(const QString &parent, BlockList *list, int mode, bool append);
// Each append puts the entry at the list file's real end and records that
// slot (and list file) in the entry.
int addDateListRecord(const QString &parent, BlockList *list);
int addTypeListRecord(const QString &parent, BlockList *list);
int addTypeDateListRecord(const QString &parent, BlockList *list);

// Gathers the list's blocks in pageBuffer and hands each full buffer, then
// the rest (also when the blocks hold no bytes at all), to write(bytes).
// False, before anything is written, for a block of bytes without data.
bool gatherContent(const BlockList &list, const std::function<bool(int64_t)> &write);

// Page readers: continue 0 starts over, 1 returns the next page. The result
// is the number of live entries copied into destination (room for 40); 0 ends.
int readMasterListPage(const QString &parent, FILE_INFO *destination, int continueFlag);
// Reads every TYPE list file of the kind, oldest first.
int readTypeListPage(const QString &parent, FILE_INFO *destination, int kind, int continueFlag);
int readTypeDateRangePage(const QString &parent, FILE_INFO *destination, uint32_t kind, const char *fromDay,
                          const char *toDay, int continueFlag);
int readDateRangePage(const QString &parent, FILE_INFO *destination, const char *fromDay, const char *toDay,
                      int continueFlag);
// Whole records read (page x perPage records of `size` bytes into buffer;
// what could not be read is zero-filled).
int readPageFromPath(const QString &path, char *buffer, int page, int perPage, uint32_t size);

// The four lists an entry lives in, for the writers of stored files.
enum class StoreList { Master, Type, Date, TypeDate };
constexpr StoreList kStoreLists[] = {StoreList::Master, StoreList::Type, StoreList::Date,
                                     StoreList::TypeDate};
// Absolute path of the list file the entry records for `which`; empty when
// the entry's kind has no such list.
QString entryListPath(const QString &parent, const FILE_INFO &entry, StoreList which);
int entryListSlot(const FILE_INFO &entry, StoreList which);
// True when `slot` lies inside the list file and the record there names the
// same (valid) storePath as `entry`.
bool listSlotHolds(const QString &path, int slot, const FILE_INFO &entry);
// Reads the record at slot x 468 of the list file into `entry`; false when
// the slot lies outside the file or cannot be read.
bool readEntryAt(const QString &path, int slot, FILE_INFO &entry);
// Writes the entry at slot x 468 of the list file; 1 on success. The file is
// rewritten whole (CheckedFileWriter): a failed write leaves it as it was.
int writeEntryAt(const QString &path, int slot, const FILE_INFO &entry);

class FileBatch;
// The same write added to a batch, for changes that must reach several lists
// together; false when the list file cannot be read.
bool stageEntryAt(FileBatch &batch, const QString &path, int slot, const FILE_INFO &entry);
// The three counter files of the loaded store added to a batch; false when
// the counters were not loaded from that store.
bool stageStoreSysFiles(FileBatch &batch, const QString &parent);
