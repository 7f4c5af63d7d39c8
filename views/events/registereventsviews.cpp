/*
 * Ties the names of the two event list views to factories in the view registry.
 */
#include "framework/viewfactory.h"
#include "views/events/eventlist.h"
#include "views/events/eventlistwithmeasure.h"

void registerEventsViews()
{
    ViewRegistry::add("EventList", viewFactory<EventList>());
    ViewRegistry::add("EventListWithMeasure", viewFactory<EventListWithMeasure>());
}
