/*
 * Pairs a provider name with the data loaded for it, keeping the data as JSON so that its
 * structure is left to the listener.
 */
#include "sdk/nativeextensions/sdk/events/userdata/OtherUsersGameStateDataLoadedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::userdata {

// "data" is read with Payload::value and not Payload::list, so this class does not ask for a list.
OtherUsersGameStateDataLoadedEvent::OtherUsersGameStateDataLoadedEvent(
    const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::OTHER_USERS_GAME_STATE_DATA_LOADED, false, false),
      provider(Payload::text(eventParams, "provider")),
      data(Payload::value(eventParams, "data")) {}

std::string OtherUsersGameStateDataLoadedEvent::toString() const {
    return EventText({"userdata", "OtherUsersGameStateDataLoadedEvent"}, type())
        .quoted("provider", provider)
        .json("data", data)
        .str();
}

}  // namespace nativeextensions::sdk::events::userdata
