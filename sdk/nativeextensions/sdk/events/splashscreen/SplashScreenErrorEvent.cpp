/*
 * Lets the error base class work on the full payload, so this class decides only the event type
 * and the names shown for it.
 */
#include "sdk/nativeextensions/sdk/events/splashscreen/SplashScreenErrorEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::splashscreen {

SplashScreenErrorEvent::SplashScreenErrorEvent(const engine::json::Value& eventParams)
    : SDKEventError(constants::SDKEvents::SPLASH_SCREEN_ERROR, eventParams,
                    {"splashscreen", "SplashScreenErrorEvent"}) {}

}  // namespace nativeextensions::sdk::events::splashscreen
