/*
 * Forwards the payload unchanged to the error base class, so the error fields must sit at its top
 * level.
 */
#include "sdk/nativeextensions/sdk/events/sociallogin/LoginFailedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::sociallogin {

LoginFailedEvent::LoginFailedEvent(const engine::json::Value& eventParams)
    : SDKEventError(constants::SDKEvents::LOGIN_FAILED, eventParams,
                    {"sociallogin", "LoginFailedEvent"}) {}

}  // namespace nativeextensions::sdk::events::sociallogin
