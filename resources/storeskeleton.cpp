/*
 * Registers the linked-in skeleton resource, outside any namespace because Q_INIT_RESOURCE
 * declares a global function.
 */
#include "resources/storeskeleton.h"

#include <QtGlobal>

void initStoreSkeletonResource()
{
    Q_INIT_RESOURCE(skeleton);
}
