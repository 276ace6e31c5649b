/*
 * Supplies the LIVE_EVENT_AVAILABLE type and the liveevents name pair to the base; nothing here
 * identifies the live event concerned.
 */
#include "sdk/nativeextensions/sdk/events/liveevents/LiveEventAvailableEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::liveevents {

LiveEventAvailableEvent::LiveEventAvailableEvent()
    : SDKEventNoParams(constants::SDKEvents::LIVE_EVENT_AVAILABLE,
                       {"liveevents", "LiveEventAvailableEvent"}) {}

}  // namespace nativeextensions::sdk::events::liveevents
