/*
 * Declares an event without fields; listeners can react only to its type.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::userdata {

class PlayerDataEmptyGachaEvent : public SDKEventNoParams {
public:
    PlayerDataEmptyGachaEvent();
};

}  // namespace nativeextensions::sdk::events::userdata
