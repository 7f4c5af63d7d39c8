// The view classes linked into the program. Each view library adds a line
// (and its include) here when its classes exist; the dispatch lists only
// open classes found in the registry.
#include "viewdispatch.h"
#include "viewfactory.h"

void registerSetupForms();

void registerViews()
{
    registerSetupForms();
}
