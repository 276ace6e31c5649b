/*
 * Declares an error event distinguished from its siblings by type and names, not by extra fields.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventError.h"

namespace nativeextensions::sdk::events::sociallogin {

class AuthErrorEvent : public SDKEventError {
public:
    explicit AuthErrorEvent(const engine::json::Value& eventParams);
};

}  // namespace nativeextensions::sdk::events::sociallogin
