/*
 * Declares an event whose arrival is the whole message, as it has no fields.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::sociallogin {

class LogoutSuccessfulEvent : public SDKEventNoParams {
public:
    LogoutSuccessfulEvent();
};

}  // namespace nativeextensions::sdk::events::sociallogin
