/*
 * Takes the splash screen's type from the payload and keeps it for listeners and for the event
 * text.
 */
#include "sdk/nativeextensions/sdk/events/splashscreen/SplashScreenAvailableEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::splashscreen {

// The payload key is "type" but the field is splashScreenType, which keeps it apart from type(),
// the event's own type used in toString.
SplashScreenAvailableEvent::SplashScreenAvailableEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::SPLASH_SCREEN_AVAILABLE, false, false),
      splashScreenType(Payload::text(eventParams, "type")) {}

std::string SplashScreenAvailableEvent::toString() const {
    return EventText({"splashscreen", "SplashScreenAvailableEvent"}, type())
        .text("splashScreenType", splashScreenType)
        .str();
}

}  // namespace nativeextensions::sdk::events::splashscreen
