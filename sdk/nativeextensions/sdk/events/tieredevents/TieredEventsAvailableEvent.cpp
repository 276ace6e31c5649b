/*
 * Constructs a payload-free event from its type constant and names, so it does not list the tiered
 * events that are available.
 */
#include "sdk/nativeextensions/sdk/events/tieredevents/TieredEventsAvailableEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::tieredevents {

TieredEventsAvailableEvent::TieredEventsAvailableEvent()
    : SDKEventNoParams(constants::SDKEvents::TIERED_EVENTS_AVAILABLE,
                       {"tieredevents", "TieredEventsAvailableEvent"}) {}

}  // namespace nativeextensions::sdk::events::tieredevents
