#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::useridchange {

class ConfirmUserIdChangeEvent : public SDKEventNoParams {
public:
    ConfirmUserIdChangeEvent();
};

}  // namespace nativeextensions::sdk::events::useridchange
