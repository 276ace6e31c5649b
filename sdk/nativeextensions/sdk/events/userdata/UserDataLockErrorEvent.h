#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::userdata {

class UserDataLockErrorEvent : public SDKEventNoParams {
public:
    UserDataLockErrorEvent();
};

}  // namespace nativeextensions::sdk::events::userdata
