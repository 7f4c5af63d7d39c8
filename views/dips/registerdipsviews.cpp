/*
 * Enters the three dip and swell views in the ViewRegistry, each under its own class name as key.
 */
#include "framework/viewfactory.h"
#include "views/dips/dipswellstable.h"
#include "views/dips/dipswellstable2.h"
#include "views/dips/dipswellstrends.h"

void registerDipsViews()
{
    ViewRegistry::add("DipSwellsTable", viewFactory<DipSwellsTable>());
    ViewRegistry::add("DipSwellsTrends", viewFactory<DipSwellsTrends>());
    ViewRegistry::add("DipSwellsTable2", viewFactory<DipSwellsTable2>());
}
