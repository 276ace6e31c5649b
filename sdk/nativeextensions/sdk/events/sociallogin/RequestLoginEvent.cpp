/*
 * Supplies the login request type and identifying names to the parameterless base class; no
 * provider or other detail is attached.
 */
#include "sdk/nativeextensions/sdk/events/sociallogin/RequestLoginEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::sociallogin {

RequestLoginEvent::RequestLoginEvent()
    : SDKEventNoParams(constants::SDKEvents::REQUEST_LOGIN, {"sociallogin", "RequestLoginEvent"}) {}

}  // namespace nativeextensions::sdk::events::sociallogin
