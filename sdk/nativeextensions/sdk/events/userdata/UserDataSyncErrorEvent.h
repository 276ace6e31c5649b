#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::userdata {

class UserDataSyncErrorEvent : public SDKEventNoParams {
public:
    UserDataSyncErrorEvent();
};

}  // namespace nativeextensions::sdk::events::userdata
