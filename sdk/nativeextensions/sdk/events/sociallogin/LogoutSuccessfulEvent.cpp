/*
 * Creates a payload-free event: the base class receives the type constant and the names, and this
 * class stores nothing more.
 */
#include "sdk/nativeextensions/sdk/events/sociallogin/LogoutSuccessfulEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::sociallogin {

LogoutSuccessfulEvent::LogoutSuccessfulEvent()
    : SDKEventNoParams(constants::SDKEvents::LOGOUT_SUCCESSFUL,
                       {"sociallogin", "LogoutSuccessfulEvent"}) {}

}  // namespace nativeextensions::sdk::events::sociallogin
