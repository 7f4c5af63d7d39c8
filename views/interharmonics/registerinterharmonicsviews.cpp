/*
 * Registers a factory for each of three interharmonics views under a string name, so a view can be
 * created by name.
 */
#include "framework/viewfactory.h"
#include "views/interharmonics/harmitable.h"
#include "views/interharmonics/harmitable2.h"
#include "views/interharmonics/harmitrends.h"

void registerInterharmonicsViews()
{
    ViewRegistry::add("HarmITable", viewFactory<HarmITable>());
    ViewRegistry::add("HarmiTrends", viewFactory<HarmiTrends>());
    ViewRegistry::add("HarmITable2", viewFactory<HarmITable2>());
}
