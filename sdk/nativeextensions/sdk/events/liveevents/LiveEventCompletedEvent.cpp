/*
 * Supplies the LIVE_EVENT_COMPLETED type and its names to the parameterless base; rewards travel
 * separately, in LiveEventRewardEvent.
 */
#include "sdk/nativeextensions/sdk/events/liveevents/LiveEventCompletedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::liveevents {

LiveEventCompletedEvent::LiveEventCompletedEvent()
    : SDKEventNoParams(constants::SDKEvents::LIVE_EVENT_COMPLETED,
                       {"liveevents", "LiveEventCompletedEvent"}) {}

}  // namespace nativeextensions::sdk::events::liveevents
