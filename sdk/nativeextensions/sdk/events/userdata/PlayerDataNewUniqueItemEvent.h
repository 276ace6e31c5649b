/*
 * Declares an event that hands listeners one unique item as a typed object.
 */
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/data/playerdata/UniquePlayerItemData.h"

namespace nativeextensions::sdk::events::userdata {

class PlayerDataNewUniqueItemEvent : public engine::Event {
public:
    explicit PlayerDataNewUniqueItemEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    // Held by value and thus present in every event, so it cannot signal a missing item as a null
    // pointer would.
    data::playerdata::UniquePlayerItemData uniqueItem;
};

}  // namespace nativeextensions::sdk::events::userdata
