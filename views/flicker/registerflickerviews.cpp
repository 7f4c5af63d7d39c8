/*
 * Registers the two flicker views by name, so that a ViewRegistry lookup finds them.
 */
#include "framework/viewfactory.h"
#include "views/flicker/flickertable.h"
#include "views/flicker/flickertrends.h"

void registerFlickerViews()
{
    ViewRegistry::add("FlickerTable", viewFactory<FlickerTable>());
    ViewRegistry::add("FlickerTrends", viewFactory<FlickerTrends>());
}
