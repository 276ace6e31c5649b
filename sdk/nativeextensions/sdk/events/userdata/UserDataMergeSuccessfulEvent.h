#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::userdata {

class UserDataMergeSuccessfulEvent : public SDKEventNoParams {
public:
    UserDataMergeSuccessfulEvent();
};

}  // namespace nativeextensions::sdk::events::userdata
