#pragma once
// The operations that change a store: storing new settings and task files,
// overwriting them in place, rewriting and deleting entries.
//
// Each works on a copy of the caller's entry and hands the result back only
// when it succeeded. The files one operation changes (content, setup copy,
// the four lists, the counters, the files a deletion removes) change in one
// journaled commit (FileBatch): after a crash the store holds all of it or
// none, so a store never holds an entry without its content, and an existing
// content is never replaced by a new file. Each holds the store's lock
// (storelock.h) throughout, so the lists it reads are the ones it replaces;
// while another program holds it, each waits briefly, then refuses. Each
// first completes a commit that an earlier crash left. Results: 1 done, 0
// failed or refused; where given, `why` receives the refusal of that call
// (the lock's, or the folder on the write's way below MYDB that is a link),
// no cause when none is known.

#include "store/fileinfo.h"

#include <QString>
#include <QStringList>

struct StoreRefusal;

// Draws the file's number and slots from the store's counters (reloaded from
// the store first), writes the blocks, registers the entry in the four lists
// and saves the counters. The list's entry receives storePath, storedAt, size
// and the slots.
int storeNewFile(const QString &parent, BlockList *list, StoreRefusal *why = nullptr);
// The same for a task (size 0); with a setup file (a non-empty storePath),
// its file is copied beside the task as NNNNNNNN.SET, and a failed copy
// fails the whole store. The setup file is taken from the store under
// `setupParent` (the store it was chosen in; empty: the task's own store).
int storeNewTask(const QString &parent, BlockList *list, const FILE_INFO *setupFile,
                 const QString &setupParent = QString(), StoreRefusal *why = nullptr);
// Registers an entry whose files are already in place (storePath names them,
// though a recording may have only its parts; storedAt picks the day lists):
// draws its four slots from the counters loaded from this store (load them
// right before, holding the store's lock from then on), writes it at them
// and saves the counters. Every other field
// is written as given. On a failure the lists are cut back and the counters
// go back to what they were at the call; the entry is handed back only on
// success.
int registerStoredEntry(const QString &parent, FILE_INFO *entry);
// The same, with the entry's files still under their staged names
// ("~NNNNNNNN.EXT.part" beside NNNNNNNN.EXT, written and synced): they are
// renamed into place in the commit that lists the entry, or removed.
int registerStoredEntry(const QString &parent, FILE_INFO *entry, const QStringList &staged);
// Rewrites the content and the entry at its four slots, together (a failure
// leaves all of them as they were); 0 for a protected entry (origin 2), a deleted
// one, or one whose slots do not hold it. For a task with a setup file its copy replaces
// the ".SET" sibling; without one the sibling is left as it is. Other kinds
// take no setup file.
int overwriteStoredFile(const QString &parent, BlockList *list, const FILE_INFO *setupFile,
                        const char *modified, const QString &setupParent = QString(),
                        StoreRefusal *why = nullptr);
// What the store holds at the slots of an entry listed earlier: Current when
// every slot that holds it (by storePath) has it live with the listed name,
// remark and modified time; Deleted when one has it marked deleted; Changed
// when one has another name, remark or modified time; Gone when none holds it.
enum class ListedEntry { Current, Deleted, Changed, Gone };
ListedEntry listedEntryState(const QString &parent, const FILE_INFO &listed);
// Whether a live entry of the store's master lists holds the number of
// `storePath` ("MYDB/SETTING/00000003/00000012.INS") in its folder.
bool storePathListed(const QString &parent, const QString &storePath);

// The entry changers below write only over a Current entry (they re-read it
// first): a copy listed before the entry was deleted or changed elsewhere
// is refused, never written back. They return 0 then.
// Name, remark, origin 3 and modified, written at the entry's four slots: all
// or none, and only when every slot holds the entry.
int rewriteStoreRecord(const QString &parent, FILE_INFO *entry, const char *name, const char *remark,
                       const char *modified, StoreRefusal *why = nullptr);
// Marks the entry deleted at its four slots (all or none; every slot must
// hold it first), then removes its own file, its ".SET" sibling and its data
// parts .000 to .022. While another live entry of its kind names the same
// file number (the entries of one event recording, one per data part) only
// its own file goes; the last one takes the rest. 0 when it stays listed
// (nothing removed) or when a file could not be removed; those files are
// named in leftBehind.
int deleteStoreFile(const QString &parent, FILE_INFO *entry, QStringList *leftBehind = nullptr,
                    StoreRefusal *why = nullptr);
int renameStoreRecord(const QString &parent, FILE_INFO *entry, const char *name, const char *modified,
                      StoreRefusal *why = nullptr);
int setStoreRemark(const QString &parent, FILE_INFO *entry, const char *remark, const char *modified,
                   StoreRefusal *why = nullptr);
int setStoreOrigin(const QString &parent, FILE_INFO *entry, int origin, const char *modified,
                   StoreRefusal *why = nullptr);

// Draws the next number of the entry's kind (from the loaded counters) that
// names no file in the kind's folder, and sets storePath to it; 0 when the
// folder is missing or no number can be drawn.
int drawFreeStorePath(const QString &parent, FILE_INFO &entry);

// Copies a C text (GBK) into a fixed-width field of FILE_INFO: cut on a
// character boundary, NUL-terminated, the rest of the field zeroed.
void setEntryText(char *field, int width, const char *text);

// Data parts a stored file may have: NNNNNNNN.000 to NNNNNNNN.022.
constexpr int kLastDataPart = 22;
