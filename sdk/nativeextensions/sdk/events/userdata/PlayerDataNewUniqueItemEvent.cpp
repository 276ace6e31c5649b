/*
 * Parses the payload's "uniqueItem" member into a typed item at construction and serialises that
 * item again for the event text.
 */
#include "sdk/nativeextensions/sdk/events/userdata/PlayerDataNewUniqueItemEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::userdata {

using data::playerdata::UniquePlayerItemData;

// The item is nested under its key, unlike TieredEventUpdatedEvent, where the payload root is
// parsed. The lookup result goes straight to FromJSONObject without a null check here.
PlayerDataNewUniqueItemEvent::PlayerDataNewUniqueItemEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::PLAYER_DATA_NEW_UNIQUE_ITEM, false, false),
      uniqueItem(UniquePlayerItemData::FromJSONObject(Payload::value(eventParams, "uniqueItem"))) {}

std::string PlayerDataNewUniqueItemEvent::toString() const {
    return EventText({"userdata", "PlayerDataNewUniqueItemEvent"}, type())
        .json("uniqueItem", uniqueItem.toJSON())
        .str();
}

}  // namespace nativeextensions::sdk::events::userdata
