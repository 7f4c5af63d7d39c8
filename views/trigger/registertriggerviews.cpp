/*
 * Registers the two trigger views by class name, each with its own factory.
 */
#include "framework/viewfactory.h"
#include "views/trigger/triggertable.h"
#include "views/trigger/triggertrends.h"

void registerTriggerViews()
{
    ViewRegistry::add("TriggerTable", viewFactory<TriggerTable>());
    ViewRegistry::add("TriggerTrends", viewFactory<TriggerTrends>());
}
