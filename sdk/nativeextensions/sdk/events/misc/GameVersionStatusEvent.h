/*
 * Declares the event that reports the game version's status.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::misc {

class GameVersionStatusEvent : public engine::Event {
public:
    explicit GameVersionStatusEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    // A free text and not an enum; it may hold no value.
    std::optional<std::string> status;
};

}  // namespace nativeextensions::sdk::events::misc
