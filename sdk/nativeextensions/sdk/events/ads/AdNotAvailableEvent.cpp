/*
 * Builds the ad-not-available event from its payload and prints it.
 */
#include "sdk/nativeextensions/sdk/events/ads/AdNotAvailableEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"
#include "sdk/nativeextensions/sdk/events/ads/AdType.h"

namespace nativeextensions::sdk::events::ads {

AdNotAvailableEvent::AdNotAvailableEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::AD_NOT_AVAILABLE, false, false),
      adType(AdType::check(eventParams, "AdNotAvailableEvent")) {}

std::string AdNotAvailableEvent::toString() const {
    // A recognised type is printed in quotes, a null one bare.
    return EventText({"ads", "AdNotAvailableEvent"}, type()).text("adType", adType).str();
}

}  // namespace nativeextensions::sdk::events::ads
