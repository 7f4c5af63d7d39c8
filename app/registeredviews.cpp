// The classes the dispatch can build: the setup and task forms, and the views
// of every family linked through tarn_views, and the screenshot viewer.
#include "app/viewdispatch.h"
#include "report/registerreportviews.h"
#include "views/registerviewfamilies.h"

void registerSetupForms();

void registerViews()
{
    registerSetupForms();
    registerViewFamilies();
    registerReportViews();
}
