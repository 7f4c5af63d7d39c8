// The view classes linked into the program. Each view library adds a line
// (and its include) here when its classes exist; the dispatch lists only
// open classes found in the registry.
#include "viewdispatch.h"
#include "viewfactory.h"

#include "vahtableview.h"
#include "vahtableview2.h"
#include "vahtrendsview.h"

void registerSetupForms();

void registerViews()
{
    registerSetupForms();
    ViewRegistry::add("VAHTableView", viewFactory<VAHTableView>());
    ViewRegistry::add("VAHTrendsView", viewFactory<VAHTrendsView>());
    ViewRegistry::add("VAHTableView2", viewFactory<VAHTableView2>());
}
