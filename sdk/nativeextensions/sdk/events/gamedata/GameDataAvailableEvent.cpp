/*
 * Fixes the event type and the package and class names that the parameterless base receives for a
 * game data available notice.
 */
#include "sdk/nativeextensions/sdk/events/gamedata/GameDataAvailableEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::gamedata {

GameDataAvailableEvent::GameDataAvailableEvent()
    : SDKEventNoParams(constants::SDKEvents::GAME_DATA_AVAILABLE,
                       {"gamedata", "GameDataAvailableEvent"}) {}

}  // namespace nativeextensions::sdk::events::gamedata
