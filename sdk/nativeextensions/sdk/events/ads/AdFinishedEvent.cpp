/*
 * Builds the ad-finished event from its payload and prints all four fields.
 */
#include "sdk/nativeextensions/sdk/events/ads/AdFinishedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"
#include "sdk/nativeextensions/sdk/events/ads/AdType.h"

namespace nativeextensions::sdk::events::ads {

AdFinishedEvent::AdFinishedEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::AD_FINISHED, false, false),
      network(Payload::text(eventParams, "network")),
      adType(AdType::check(eventParams, "AdFinishedEvent")),
      reason(Payload::text(eventParams, "reason")),
      reward(Payload::value(eventParams, "reward")) {}

std::string AdFinishedEvent::toString() const {
    // Uses quoted() where the other ad events use text(), so a missing network prints as
    // network="null", with the quotes.
    return EventText({"ads", "AdFinishedEvent"}, type())
        .quoted("network", network)
        .quoted("adType", adType)
        .quoted("reason", reason)
        .json("reward", reward)
        .str();
}

}  // namespace nativeextensions::sdk::events::ads
