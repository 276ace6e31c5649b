/*
 * Builds the ad-available event from its payload and prints it.
 */
#include "sdk/nativeextensions/sdk/events/ads/AdAvailableEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"
#include "sdk/nativeextensions/sdk/events/ads/AdType.h"

namespace nativeextensions::sdk::events::ads {

AdAvailableEvent::AdAvailableEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::AD_AVAILABLE, false, false),
      adType(AdType::check(eventParams, "AdAvailableEvent")) {}

std::string AdAvailableEvent::toString() const {
    // A null adType prints as a bare adType=null.
    return EventText({"ads", "AdAvailableEvent"}, type()).text("adType", adType).str();
}

}  // namespace nativeextensions::sdk::events::ads
