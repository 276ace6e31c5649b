/*
 * Signals absence without parameters: the base class gets the type constant and names, while
 * failures have their own TieredEventsErrorEvent with a payload.
 */
#include "sdk/nativeextensions/sdk/events/tieredevents/TieredEventsNotAvailableEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::tieredevents {

TieredEventsNotAvailableEvent::TieredEventsNotAvailableEvent()
    : SDKEventNoParams(constants::SDKEvents::TIERED_EVENTS_NOT_AVAILABLE,
                       {"tieredevents", "TieredEventsNotAvailableEvent"}) {}

}  // namespace nativeextensions::sdk::events::tieredevents
