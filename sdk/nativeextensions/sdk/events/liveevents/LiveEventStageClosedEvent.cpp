/*
 * Supplies the LIVE_EVENT_STAGE_CLOSED type and its names to the parameterless base;
 * LiveEventStageOpenEvent is the opposite notice.
 */
#include "sdk/nativeextensions/sdk/events/liveevents/LiveEventStageClosedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::liveevents {

LiveEventStageClosedEvent::LiveEventStageClosedEvent()
    : SDKEventNoParams(constants::SDKEvents::LIVE_EVENT_STAGE_CLOSED,
                       {"liveevents", "LiveEventStageClosedEvent"}) {}

}  // namespace nativeextensions::sdk::events::liveevents
