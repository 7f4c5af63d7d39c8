#pragma once
// What a store needs before it is used: a commit that a crash or a failed
// rename left unfinished is completed (or discarded, when its journal is not
// whole), and staged files that no journal names are removed.

#include <QString>

#include "store/checkedwrite.h"

struct StoreOpening
{
    JournalState journal = JournalState::None;
    int staleRemoved = 0; // staged files removed
};

StoreOpening openStore(const QString &parent);
