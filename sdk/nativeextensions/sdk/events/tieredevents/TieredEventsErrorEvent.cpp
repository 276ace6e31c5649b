/*
 * Supplies the whole payload as the error record, along with the type constant and names, and
 * leaves the rest to the base class.
 */
#include "sdk/nativeextensions/sdk/events/tieredevents/TieredEventsErrorEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::tieredevents {

TieredEventsErrorEvent::TieredEventsErrorEvent(const engine::json::Value& eventParams)
    : SDKEventError(constants::SDKEvents::TIERED_EVENTS_ERROR, eventParams,
                    {"tieredevents", "TieredEventsErrorEvent"}) {}

}  // namespace nativeextensions::sdk::events::tieredevents
