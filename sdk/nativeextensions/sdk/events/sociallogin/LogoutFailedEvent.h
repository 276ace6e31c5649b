/*
 * Declares an error event for logouts, adding only a constructor that takes the payload as error
 * record.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventError.h"

namespace nativeextensions::sdk::events::sociallogin {

class LogoutFailedEvent : public SDKEventError {
public:
    explicit LogoutFailedEvent(const engine::json::Value& eventParams);
};

}  // namespace nativeextensions::sdk::events::sociallogin
