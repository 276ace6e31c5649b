/*
 * Declares an event pairing claimed reward data, left as raw JSON, with an optional reward type.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::rewards {

class RewardTokenClaimedEvent : public engine::Event {
public:
    explicit RewardTokenClaimedEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    // Not parsed into a typed structure, so consumers must interpret the JSON themselves.
    engine::json::Value reward;
    std::optional<std::string> rewardType;
};

}  // namespace nativeextensions::sdk::events::rewards
