/*
 * Enters the factories of the unbalance list and trend chart in ViewRegistry by name.
 */
#include "framework/viewfactory.h"
#include "views/unbalance/unbalancetable.h"
#include "views/unbalance/unbalancetrends.h"

void registerUnbalanceViews()
{
    ViewRegistry::add("UnbalanceTable", viewFactory<UnbalanceTable>());
    ViewRegistry::add("UnbalanceTrends", viewFactory<UnbalanceTrends>());
}
