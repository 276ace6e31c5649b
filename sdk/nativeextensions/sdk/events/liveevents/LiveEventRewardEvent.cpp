/*
 * Builds a LIVE_EVENT_REWARD event that carries the rewards as one text.
 */
#include "sdk/nativeextensions/sdk/events/liveevents/LiveEventRewardEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::liveevents {

// The payload key is data, although the field and the printed label say rewardList; renaming the
// field must not change the key.
LiveEventRewardEvent::LiveEventRewardEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::LIVE_EVENT_REWARD, false, false),
      rewardList(Payload::text(eventParams, "data")) {}

std::string LiveEventRewardEvent::toString() const {
    return EventText({"liveevents", "LiveEventRewardEvent"}, type())
        .text("rewardList", rewardList)
        .str();
}

}  // namespace nativeextensions::sdk::events::liveevents
