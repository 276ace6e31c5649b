/*
 * Reads the reason for a player data update and, if present, the typed update itself; the text
 * output copes with either case.
 */
#include "sdk/nativeextensions/sdk/events/userdata/PlayerDataUpdatedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::userdata {

using data::playerdata::PlayerDataUpdatedData;

PlayerDataUpdatedEvent::PlayerDataUpdatedEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::PLAYER_DATA_UPDATED, false, false),
      reason(Payload::text(eventParams, "reason")) {
    // Both checks are needed: the pointer is null when no member is found, while a found member
    // may still be JSON null. In either case updatedData stays null and nothing is parsed.
    const auto* member = Payload::member(eventParams, "updatedData");
    if (member && !member->isNull())
        updatedData =
            std::make_shared<PlayerDataUpdatedData>(PlayerDataUpdatedData::FromJSONObject(*member));
}

std::string PlayerDataUpdatedEvent::toString() const {
    // A null updatedData prints as a default-constructed JSON value, which avoids dereferencing
    // the pointer.
    return EventText({"userdata", "PlayerDataUpdatedEvent"}, type())
        .quoted("reason", reason)
        .json("updatedData", updatedData ? updatedData->toJSON() : engine::json::Value())
        .str();
}

}  // namespace nativeextensions::sdk::events::userdata
