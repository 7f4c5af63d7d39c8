/*
 * Sends store changes through one shared object, with the folder normalised so that listeners can
 * compare it.
 */
#include "files/storechanges.h"

#include "files/currentstore.h"

StoreChanges *StoreChanges::instance()
{
    static StoreChanges changes;
    return &changes;
}

void announceStoreChange(const QString &folder, const QObject *source)
{
    emit StoreChanges::instance()->changed(normalisedStoreFolder(folder), source);
}
