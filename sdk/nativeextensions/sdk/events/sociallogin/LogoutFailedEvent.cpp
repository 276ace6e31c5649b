/*
 * Hands the unwrapped payload to the error base class together with the logout type constant and
 * the names used to identify the event.
 */
#include "sdk/nativeextensions/sdk/events/sociallogin/LogoutFailedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::sociallogin {

LogoutFailedEvent::LogoutFailedEvent(const engine::json::Value& eventParams)
    : SDKEventError(constants::SDKEvents::LOGOUT_FAILED, eventParams,
                    {"sociallogin", "LogoutFailedEvent"}) {}

}  // namespace nativeextensions::sdk::events::sociallogin
