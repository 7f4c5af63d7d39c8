#include "framework/viewfactory.h"
#include "views/pq/pqsummarytable.h"

void registerPqViews()
{
    ViewRegistry::add("PQSummaryTable", viewFactory<PQSummaryTable>());
}
