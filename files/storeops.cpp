/*
 * Wraps two store calls, giving the counter load as a bool and a kind's folder as a QString.
 */
#include "files/storeops.h"

#include "store/layout.h"
#include "store/storelists.h"

namespace storeops {

bool loadCounters(const QString &folder)
{
    return loadStoreSysFiles(folder) != 0;
}

QString kindFolderOf(int kind)
{
    char folder[40] = {};
    kindFolder(folder, kind);
    return QString::fromLatin1(folder);
}

} // namespace storeops
