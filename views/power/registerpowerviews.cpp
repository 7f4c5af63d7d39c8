/*
 * Adds a factory for each of the two power views to ViewRegistry, keyed by name.
 */
#include "framework/viewfactory.h"
#include "views/power/powerenergytable.h"
#include "views/power/powerenergytrends.h"

void registerPowerViews()
{
    ViewRegistry::add("PowerEnergyTable", viewFactory<PowerEnergyTable>());
    ViewRegistry::add("PowerEnergyTrends", viewFactory<PowerEnergyTrends>());
}
