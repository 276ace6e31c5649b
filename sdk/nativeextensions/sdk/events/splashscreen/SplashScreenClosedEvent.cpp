/*
 * Sets up a parameterless event from its type constant and names, so listeners are not told which
 * splash screen was closed.
 */
#include "sdk/nativeextensions/sdk/events/splashscreen/SplashScreenClosedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::splashscreen {

SplashScreenClosedEvent::SplashScreenClosedEvent()
    : SDKEventNoParams(constants::SDKEvents::SPLASH_SCREEN_CLOSED,
                       {"splashscreen", "SplashScreenClosedEvent"}) {}

}  // namespace nativeextensions::sdk::events::splashscreen
