/*
 * Builds a LIVE_EVENT_ERROR event by passing the complete JSON payload on to the shared error
 * base.
 */
#include "sdk/nativeextensions/sdk/events/liveevents/LiveEventErrorEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::liveevents {

LiveEventErrorEvent::LiveEventErrorEvent(const engine::json::Value& eventParams)
    : SDKEventError(constants::SDKEvents::LIVE_EVENT_ERROR, eventParams,
                    {"liveevents", "LiveEventErrorEvent"}) {}

}  // namespace nativeextensions::sdk::events::liveevents
