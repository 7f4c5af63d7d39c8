#pragma once
// The store's journal, MYDB/SYS/.JOURNAL: what a FileBatch commit of several
// files will do, written and synced before its first rename, so that a write
// cut by a crash is completed (or, when the journal itself is not whole,
// dropped) the next time the store is opened or written. Its format:
//   tarn-journal 1
//   R <staged>\t<target>     rename staged over target
//   D <path>                 remove path
//   end <crc32, 8 hex digits>
// with paths relative to the store's parent. A journal is outside input: it
// is carried out only when each of its lines is of the form the writers make
// and none reaches a path through a link below MYDB.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// What settleJournal found: no journal; one completed (its renames rolled
// forward, a rename already done skipped); one not whole (cut or without its
// checksum), discarded with its staged files; one that could not be completed
// (it stays, and the store must not be written); one refused: it names what
// the writers do not make (a file outside their forms; a removal of anything
// but a staged file or an entry's file that no live entry of the master lists
// it leaves needs) or reaches a path through a link below MYDB, or is a link.
// Nothing of a refused journal is done, it stays, and the store must not be
// written. Files a commit could not remove (MYDB/SYS/.UNREMOVED, in the
// journal's form and read as strictly) are removed by each settle; a list of
// them that is refused refuses the settle too.
enum class JournalState { None, Completed, Discarded, Failed, Refused };
// What a settle refused: the journal or the list of files left to remove
// (relative to the store's parent), and its size when it was refused for
// that alone, before it was read.
struct JournalRefusal
{
    QString file;
    int64_t size = 0;
};
JournalState settleJournal(const QString &storeParent, JournalRefusal *refusal = nullptr);
// True for the states after which the store must not be written.
inline bool journalStopsWrites(JournalState state)
{
    return state == JournalState::Failed || state == JournalState::Refused;
}
// Absolute path of the store's journal.
QString journalPath(const QString &storeParent);
// True when a journal or a list of files left to remove waits for a settle.
bool journalWorkPending(const QString &storeParent);
// True when a journal (an unfinished write) waits; a list of files left to
// remove alone is none.
bool journalPending(const QString &storeParent);

// The largest journal, and list of files left to remove, that is read; a
// larger one is refused by its size alone, and no writer makes one. The
// writers' journals: a save or an overwrite names its content, setup copy,
// four lists and the counters (under 10 lines); a delete its four lists and
// up to 25 files; a copy between stores writes one journal per entry (its 23
// data parts, content, setup copy, four lists and counters: about 35 lines,
// under 4 KB). Only the mend of the lists grows with the store: one line of
// at most 96 bytes per list file it rewrites, so 4 MB holds some 43,000 list
// files, every day list of three years of daily records in all 29 kinds. A
// settle reads and checks some 2.4 MB a second: a hostile journal costs about
// two seconds and under 100 MB.
constexpr int64_t kMaxJournalBytes = 4 << 20;

// After a settle that found `settled`: removes the staged files (".*.tmp",
// "~*.part") under the store folder that no journal names, none reached
// through a link; the number removed. Nothing when the journal was refused.
int removeStaleStagedFiles(const QString &storeParent, JournalState settled);

// What a FileBatch commit puts in a journal, and the steps it shares with a settle.
struct JournalOp
{
    bool rename = false;
    QString from; // staged (rename) or the file to remove
    QString to;
};
// The names staged files have: CheckedFileWriter's ".NAME.xxxxxxxx.tmp" and a
// transfer's copies "~NNNNNNNN.EXT.part"; other hidden files are not ours.
bool isStagedName(const QString &fileName);
// Every operation is one the writers make, with paths below parent (ending in
// "/") and none through a link.
bool writersOps(const QString &parent, const std::vector<JournalOp> &ops);
// Writes the journal whole under a staged name and renames it into place (one step).
bool installJournal(const QString &parent, const std::vector<JournalOp> &ops);
// Carries out a whole journal's operations: a rename whose staged file is
// gone was done before. Renames that fail leave the journal (false); files
// that cannot be removed are recorded to be removed later (or, when that
// fails too, the journal stays).
bool rollForward(const QString &parent, const std::vector<JournalOp> &ops);
// Adds files (absolute, below parent) to the list of files left to remove,
// MYDB/SYS/.UNREMOVED; false when they could not be recorded.
bool recordUnremoved(const QString &parent, const QStringList &paths);
