/*
 * Declares an event without data, so a listener cannot read a preferred provider from it.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::sociallogin {

class RequestLoginEvent : public SDKEventNoParams {
public:
    RequestLoginEvent();
};

}  // namespace nativeextensions::sdk::events::sociallogin
