/*
 * Declares an event that tells listeners of a game state update through an optional access string.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::userdata {

class GameStateUpdatedEvent : public engine::Event {
public:
    explicit GameStateUpdatedEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    // Stored as free text; this class checks it against no list of values.
    std::optional<std::string> access;
};

}  // namespace nativeextensions::sdk::events::userdata
