/*
 * Declares an event that carries an optional reason and shared, possibly absent, update data.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PlayerDataUpdatedData.h"

namespace nativeextensions::sdk::events::userdata {

// Copying the event copies the shared pointer, so all copies refer to the same update object and a
// change through one shows in the others.
class PlayerDataUpdatedEvent : public engine::Event {
public:
    explicit PlayerDataUpdatedEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    std::optional<std::string> reason;
    // Null unless the payload holds "updatedData".
    std::shared_ptr<data::playerdata::PlayerDataUpdatedData> updatedData;
};

}  // namespace nativeextensions::sdk::events::userdata
