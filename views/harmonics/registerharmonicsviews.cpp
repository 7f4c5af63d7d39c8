/*
 * Registers the three harmonic views by name, each with a factory for its class, so that they can
 * be created by key.
 */
#include "framework/viewfactory.h"
#include "views/harmonics/harmotable.h"
#include "views/harmonics/harmotable2.h"
#include "views/harmonics/harmotrends.h"

void registerHarmonicsViews()
{
    ViewRegistry::add("HarmoTable", viewFactory<HarmoTable>());
    ViewRegistry::add("HarmoTrends", viewFactory<HarmoTrends>());
    ViewRegistry::add("HarmoTable2", viewFactory<HarmoTable2>());
}
