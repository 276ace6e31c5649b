/*
 * Declares an event without fields, so it cannot say which shop item or section is meant.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::splashscreen {

class SplashScreenOpenShopEvent : public SDKEventNoParams {
public:
    SplashScreenOpenShopEvent();
};

}  // namespace nativeextensions::sdk::events::splashscreen
