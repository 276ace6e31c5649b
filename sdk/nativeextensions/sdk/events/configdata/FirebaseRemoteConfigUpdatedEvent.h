/*
 * Declares the Firebase Remote Config update event, which carries no config values.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::configdata {

class FirebaseRemoteConfigUpdatedEvent : public SDKEventNoParams {
public:
    FirebaseRemoteConfigUpdatedEvent();
};

}  // namespace nativeextensions::sdk::events::configdata
