#include "framework/viewfactory.h"
#include "views/power/powerenergytable.h"

void registerPowerViews()
{
    ViewRegistry::add("PowerEnergyTable", viewFactory<PowerEnergyTable>());
}
