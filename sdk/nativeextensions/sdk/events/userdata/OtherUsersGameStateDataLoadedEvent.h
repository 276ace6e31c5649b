/*
 * Declares an event that delivers other users' game state as raw JSON with an optional provider.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::userdata {

class OtherUsersGameStateDataLoadedEvent : public engine::Event {
public:
    explicit OtherUsersGameStateDataLoadedEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    std::optional<std::string> provider;
    // Untyped, so a listener should check its shape before reading from it.
    engine::json::Value data;
};

}  // namespace nativeextensions::sdk::events::userdata
