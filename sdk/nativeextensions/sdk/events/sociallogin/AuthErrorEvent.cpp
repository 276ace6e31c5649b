/*
 * Treats the complete payload as the error record and leaves its handling to the base class,
 * supplying only type and names.
 */
#include "sdk/nativeextensions/sdk/events/sociallogin/AuthErrorEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::sociallogin {

AuthErrorEvent::AuthErrorEvent(const engine::json::Value& eventParams)
    : SDKEventError(constants::SDKEvents::AUTH_ERROR, eventParams,
                    {"sociallogin", "AuthErrorEvent"}) {}

}  // namespace nativeextensions::sdk::events::sociallogin
