/*
 * Builds a GAME_DATA_ERROR event, handing the whole JSON payload to the shared error base, which
 * does the reading.
 */
#include "sdk/nativeextensions/sdk/events/gamedata/GameDataErrorEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::gamedata {

GameDataErrorEvent::GameDataErrorEvent(const engine::json::Value& eventParams)
    : SDKEventError(constants::SDKEvents::GAME_DATA_ERROR, eventParams,
                    {"gamedata", "GameDataErrorEvent"}) {}

}  // namespace nativeextensions::sdk::events::gamedata
