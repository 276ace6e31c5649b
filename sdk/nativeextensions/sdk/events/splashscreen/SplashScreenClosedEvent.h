/*
 * Declares an event with no fields; only its type sets it apart from its siblings.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::splashscreen {

class SplashScreenClosedEvent : public SDKEventNoParams {
public:
    SplashScreenClosedEvent();
};

}  // namespace nativeextensions::sdk::events::splashscreen
