#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventError.h"

namespace nativeextensions::sdk::events::userdata {

class UserDataErrorEvent : public SDKEventError {
public:
    explicit UserDataErrorEvent(const engine::json::Value& eventParams);
};

}  // namespace nativeextensions::sdk::events::userdata
