/*
 * Registers five power-quality views, each under its class name with a factory for that class;
 * registerPqViews has to run before a view can be found by name.
 */
#include "framework/viewfactory.h"
#include "views/pq/freqtable.h"
#include "views/pq/freqtrends.h"
#include "views/pq/pqsummarytable.h"
#include "views/pq/pqsummarytableview.h"
#include "views/pq/pqsummarytrends.h"

void registerPqViews()
{
    ViewRegistry::add("PQSummaryTable", viewFactory<PQSummaryTable>());
    ViewRegistry::add("PQSummaryTrends", viewFactory<PQSummaryTrends>());
    ViewRegistry::add("PQSummaryTableView", viewFactory<PQSummaryTableView>());
    ViewRegistry::add("FreqTable", viewFactory<FreqTable>());
    ViewRegistry::add("FreqTrends", viewFactory<FreqTrends>());
}
