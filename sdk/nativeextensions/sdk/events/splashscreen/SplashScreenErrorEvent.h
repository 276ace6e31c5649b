/*
 * Declares an error event for splash screens with the same shape as the other payload-only error
 * events here.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventError.h"

namespace nativeextensions::sdk::events::splashscreen {

class SplashScreenErrorEvent : public SDKEventError {
public:
    explicit SplashScreenErrorEvent(const engine::json::Value& eventParams);
};

}  // namespace nativeextensions::sdk::events::splashscreen
