/*
 * Builds the event from constants alone, so every instance is created with the same type and names
 * and without parameters.
 */
#include "sdk/nativeextensions/sdk/events/splashscreen/SplashScreenOpenEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::splashscreen {

SplashScreenOpenEvent::SplashScreenOpenEvent()
    : SDKEventNoParams(constants::SDKEvents::SPLASH_SCREEN_OPEN,
                       {"splashscreen", "SplashScreenOpenEvent"}) {}

}  // namespace nativeextensions::sdk::events::splashscreen
