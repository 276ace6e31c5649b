/*
 * Declares an event that joins an optional token to the raw JSON rewards and the optional reward
 * type delivered with it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::rewards {

class RewardTokenReceivedEvent : public engine::Event {
public:
    explicit RewardTokenReceivedEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    std::optional<std::string> token;
    // Stays JSON, so toString prints it with json() and not as quoted text.
    engine::json::Value rewards;
    std::optional<std::string> rewardType;
};

}  // namespace nativeextensions::sdk::events::rewards
