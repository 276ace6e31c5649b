/*
 * Identifies itself to the parameterless base class by type constant and names; the progress
 * itself is not included in the event.
 */
#include "sdk/nativeextensions/sdk/events/tieredevents/TieredEventProgressClosedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::tieredevents {

TieredEventProgressClosedEvent::TieredEventProgressClosedEvent()
    : SDKEventNoParams(constants::SDKEvents::TIERED_EVENT_PROGRESS_CLOSED,
                       {"tieredevents", "TieredEventProgressClosedEvent"}) {}

}  // namespace nativeextensions::sdk::events::tieredevents
