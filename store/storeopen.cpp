#include "store/storeopen.h"

#include "store/blockio.h"
#include "store/layout.h"

#include <QMutexLocker>

StoreOpening openStore(const QString &parentIn)
{
    const QString parent = slashEnded(parentIn);
    QMutexLocker lock(&pageBufferLock());
    StoreOpening result;
    result.journal = settleJournal(parent);
    result.staleRemoved = removeStaleStagedFiles(parent);
    return result;
}
