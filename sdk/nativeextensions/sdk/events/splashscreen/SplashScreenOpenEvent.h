/*
 * Declares an event without fields, the opening counterpart of SplashScreenClosedEvent.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::splashscreen {

class SplashScreenOpenEvent : public SDKEventNoParams {
public:
    SplashScreenOpenEvent();
};

}  // namespace nativeextensions::sdk::events::splashscreen
