/*
 * Declares an error event for logins; it adds no state to what the base holds.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventError.h"

namespace nativeextensions::sdk::events::sociallogin {

class LoginFailedEvent : public SDKEventError {
public:
    explicit LoginFailedEvent(const engine::json::Value& eventParams);
};

}  // namespace nativeextensions::sdk::events::sociallogin
