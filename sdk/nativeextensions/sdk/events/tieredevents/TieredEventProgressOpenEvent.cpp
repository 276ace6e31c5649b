/*
 * Forwards a type constant and names to the parameterless base class, which is all that
 * construction does here.
 */
#include "sdk/nativeextensions/sdk/events/tieredevents/TieredEventProgressOpenEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::tieredevents {

TieredEventProgressOpenEvent::TieredEventProgressOpenEvent()
    : SDKEventNoParams(constants::SDKEvents::TIERED_EVENT_PROGRESS_OPEN,
                       {"tieredevents", "TieredEventProgressOpenEvent"}) {}

}  // namespace nativeextensions::sdk::events::tieredevents
