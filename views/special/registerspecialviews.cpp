#include "framework/viewfactory.h"
#include "views/special/ctbbtable.h"
#include "views/special/directcurrenttable.h"
#include "views/special/dnberrtable.h"
#include "views/special/dnberrtable2.h"
#include "views/special/dnberrtrends.h"

void registerSpecialViews()
{
    ViewRegistry::add("CTBBTable", viewFactory<CTBBTable>());
    ViewRegistry::add("DirectCurrentTable", viewFactory<DirectCurrentTable>());
    // No file kind opens the meter-error views; the classes are known all the same.
    ViewRegistry::add("DnbErrTable", viewFactory<DnbErrTable>());
    ViewRegistry::add("DnbErrTable2", viewFactory<DnbErrTable2>());
    ViewRegistry::add("DnbErrTrends", viewFactory<DnbErrTrends>());
}
