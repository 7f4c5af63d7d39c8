/*
 * Adds a factory for the screenshot viewer under its class name.
 */
#include "report/registerreportviews.h"

#include "framework/viewfactory.h"
#include "report/formscreenplayback.h"

void registerReportViews()
{
    ViewRegistry::add("FormScreenPlayBack", viewFactory<FormScreenPlayBack>());
}
