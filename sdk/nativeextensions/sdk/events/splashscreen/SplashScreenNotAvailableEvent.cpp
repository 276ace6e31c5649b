/*
 * Gives the parameterless base class the type constant and names; no reason for the missing splash
 * screen travels with the event.
 */
#include "sdk/nativeextensions/sdk/events/splashscreen/SplashScreenNotAvailableEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::splashscreen {

SplashScreenNotAvailableEvent::SplashScreenNotAvailableEvent()
    : SDKEventNoParams(constants::SDKEvents::SPLASH_SCREEN_NOT_AVAILABLE,
                       {"splashscreen", "SplashScreenNotAvailableEvent"}) {}

}  // namespace nativeextensions::sdk::events::splashscreen
