/*
 * Builds the ad-started event from its payload and prints it.
 */
#include "sdk/nativeextensions/sdk/events/ads/AdStartedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"
#include "sdk/nativeextensions/sdk/events/ads/AdType.h"

namespace nativeextensions::sdk::events::ads {

AdStartedEvent::AdStartedEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::AD_STARTED, false, false),
      adType(AdType::check(eventParams, "AdStartedEvent")) {}

std::string AdStartedEvent::toString() const {
    // Prints both: type= first, then adType=.
    return EventText({"ads", "AdStartedEvent"}, type()).text("adType", adType).str();
}

}  // namespace nativeextensions::sdk::events::ads
