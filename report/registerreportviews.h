#pragma once
// Registers the screenshot viewer, the one class of this layer that the
// dispatch lists open.
void registerReportViews();
