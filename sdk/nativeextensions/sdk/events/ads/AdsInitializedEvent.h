/*
 * Declares the event that reports initialized ads, with no payload.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::ads {

class AdsInitializedEvent : public SDKEventNoParams {
public:
    AdsInitializedEvent();
};

}  // namespace nativeextensions::sdk::events::ads
