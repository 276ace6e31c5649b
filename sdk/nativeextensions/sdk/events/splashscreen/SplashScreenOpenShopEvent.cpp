/*
 * Passes a type constant distinct from SPLASH_SCREEN_OPEN to the parameterless base class, so the
 * two events must be listened for separately.
 */
#include "sdk/nativeextensions/sdk/events/splashscreen/SplashScreenOpenShopEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::splashscreen {

SplashScreenOpenShopEvent::SplashScreenOpenShopEvent()
    : SDKEventNoParams(constants::SDKEvents::SPLASH_SCREEN_OPEN_SHOP,
                       {"splashscreen", "SplashScreenOpenShopEvent"}) {}

}  // namespace nativeextensions::sdk::events::splashscreen
