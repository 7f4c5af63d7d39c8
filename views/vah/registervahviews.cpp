/*
 * Registers a factory under a text name for three voltage, current and frequency views, making
 * each creatable by name.
 */
#include "framework/viewfactory.h"
#include "views/vah/vahtableview.h"
#include "views/vah/vahtableview2.h"
#include "views/vah/vahtrendsview.h"

void registerVahViews()
{
    ViewRegistry::add("VAHTableView", viewFactory<VAHTableView>());
    ViewRegistry::add("VAHTrendsView", viewFactory<VAHTrendsView>());
    ViewRegistry::add("VAHTableView2", viewFactory<VAHTableView2>());
}
