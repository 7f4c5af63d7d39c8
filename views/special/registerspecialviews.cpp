#include "framework/viewfactory.h"
#include "views/special/ctbbtable.h"
#include "views/special/directcurrenttable.h"
#include "views/special/dnberrtable.h"

void registerSpecialViews()
{
    ViewRegistry::add("CTBBTable", viewFactory<CTBBTable>());
    ViewRegistry::add("DirectCurrentTable", viewFactory<DirectCurrentTable>());
    // No file kind opens the meter-error views; the class is known all the same.
    ViewRegistry::add("DnbErrTable", viewFactory<DnbErrTable>());
}
