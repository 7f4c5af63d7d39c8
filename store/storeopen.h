#pragma once
// What a store needs before it is used: a commit that a crash or a failed
// rename left unfinished is completed (or discarded, when its journal is not
// whole), staged files that no journal names are removed, and lists torn
// before commits were journaled are mended from the master list.

#include <QString>

#include "store/checkedwrite.h"

struct StoreOpening
{
    JournalState journal = JournalState::None;
    int staleRemoved = 0; // staged files removed
    int mended = 0;       // master entries whose TYPE, DATE or TYPEDATE records were rewritten
    bool mendFailed = false;
};

StoreOpening openStore(const QString &parent);

// Mends the TYPE, DATE and TYPEDATE lists from the master list, the authority:
// for each master entry (at the slot it records, with a valid store path) the
// record at its slot in each of the three lists is made the master's 468
// bytes: written where the slot holds the same store path with other bytes (a
// rename, remark or delete that reached only some lists) or where the slot is
// the list's end (an entry that reached only the master). A slot that another
// entry holds, or that lies past the list's end, moves the entry to the end of
// that list, and its new slot is written in all four. Records that no master
// entry names are left as they are. All lists change in one commit; the
// number of entries mended, -1 when the commit failed.
int mendStoreLists(const QString &parent);
