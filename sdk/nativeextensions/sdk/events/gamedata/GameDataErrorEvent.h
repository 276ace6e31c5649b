/*
 * Declares a game data error event that adds no fields to its error base.
 */
#pragma once

#include "sdk/nativeextensions/sdk/events/SDKEventError.h"

namespace nativeextensions::sdk::events::gamedata {

class GameDataErrorEvent : public SDKEventError {
public:
    explicit GameDataErrorEvent(const engine::json::Value& eventParams);
};

}  // namespace nativeextensions::sdk::events::gamedata
