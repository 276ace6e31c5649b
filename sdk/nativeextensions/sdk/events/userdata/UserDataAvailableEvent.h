#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::userdata {

class UserDataAvailableEvent : public SDKEventNoParams {
public:
    UserDataAvailableEvent();
};

}  // namespace nativeextensions::sdk::events::userdata
