// The view classes linked into the program. Each view library adds a line
// (and its include) here when its classes exist; the dispatch lists only
// open classes found in the registry.
#include "app/viewdispatch.h"
#include "app/viewfactory.h"

#include "views/vah/vahtableview.h"
#include "views/vah/vahtableview2.h"
#include "views/vah/vahtrendsview.h"

void registerSetupForms();

void registerViews()
{
    registerSetupForms();
    ViewRegistry::add("VAHTableView", viewFactory<VAHTableView>());
    ViewRegistry::add("VAHTrendsView", viewFactory<VAHTrendsView>());
    ViewRegistry::add("VAHTableView2", viewFactory<VAHTableView2>());
}
