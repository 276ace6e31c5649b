/*
 * Declares a notice without data of its own; the type alone tells listeners what happened.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventNoParams.h"

namespace nativeextensions::sdk::events::gamedata {

class GameDataAvailableEvent : public SDKEventNoParams {
public:
    GameDataAvailableEvent();
};

}  // namespace nativeextensions::sdk::events::gamedata
