/*
 * Extracts the "payload" string from the event parameters and passes it on uninterpreted, both to
 * listeners and to the event text.
 */
#include "sdk/nativeextensions/sdk/events/splashscreen/SplashScreenDataEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::splashscreen {

// Only the inner "payload" member is kept; other keys in eventParams are dropped.
SplashScreenDataEvent::SplashScreenDataEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::SPLASH_SCREEN_DATA, false, false),
      payload(Payload::text(eventParams, "payload")) {}

std::string SplashScreenDataEvent::toString() const {
    return EventText({"splashscreen", "SplashScreenDataEvent"}, type())
        .text("payload", payload)
        .str();
}

}  // namespace nativeextensions::sdk::events::splashscreen
