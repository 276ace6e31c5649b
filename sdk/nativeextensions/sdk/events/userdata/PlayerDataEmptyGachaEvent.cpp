/*
 * Hands its type constant and names to the parameterless base class, so the event does not
 * identify the gacha concerned.
 */
#include "sdk/nativeextensions/sdk/events/userdata/PlayerDataEmptyGachaEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::userdata {

PlayerDataEmptyGachaEvent::PlayerDataEmptyGachaEvent()
    : SDKEventNoParams(constants::SDKEvents::PLAYER_DATA_EMPTY_GACHA,
                       {"userdata", "PlayerDataEmptyGachaEvent"}) {}

}  // namespace nativeextensions::sdk::events::userdata
