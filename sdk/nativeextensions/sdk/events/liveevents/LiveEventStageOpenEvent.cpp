/*
 * Supplies the LIVE_EVENT_STAGE_OPEN type and its names to the parameterless base;
 * LiveEventStageClosedEvent is the opposite notice.
 */
#include "sdk/nativeextensions/sdk/events/liveevents/LiveEventStageOpenEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::liveevents {

LiveEventStageOpenEvent::LiveEventStageOpenEvent()
    : SDKEventNoParams(constants::SDKEvents::LIVE_EVENT_STAGE_OPEN,
                       {"liveevents", "LiveEventStageOpenEvent"}) {}

}  // namespace nativeextensions::sdk::events::liveevents
