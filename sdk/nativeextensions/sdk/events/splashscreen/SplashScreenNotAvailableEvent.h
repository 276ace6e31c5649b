/*
 * Declares the data-free counterpart of SplashScreenAvailableEvent, which does carry a splash
 * screen type.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::splashscreen {

class SplashScreenNotAvailableEvent : public SDKEventNoParams {
public:
    SplashScreenNotAvailableEvent();
};

}  // namespace nativeextensions::sdk::events::splashscreen
