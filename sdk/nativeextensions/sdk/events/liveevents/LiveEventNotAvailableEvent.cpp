/*
 * Supplies the LIVE_EVENT_NOT_AVAILABLE type and its names to the parameterless base, as the
 * counterpart of LiveEventAvailableEvent.
 */
#include "sdk/nativeextensions/sdk/events/liveevents/LiveEventNotAvailableEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::liveevents {

LiveEventNotAvailableEvent::LiveEventNotAvailableEvent()
    : SDKEventNoParams(constants::SDKEvents::LIVE_EVENT_NOT_AVAILABLE,
                       {"liveevents", "LiveEventNotAvailableEvent"}) {}

}  // namespace nativeextensions::sdk::events::liveevents
