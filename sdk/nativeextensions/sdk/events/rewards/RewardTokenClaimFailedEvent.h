/*
 * Extends the common error event with the reward type, which is why it overrides toString to add
 * that field.
 */
#pragma once

#include <optional>
#include <string>

#include "sdk/nativeextensions/sdk/events/SDKEventError.h"

namespace nativeextensions::sdk::events::rewards {

class RewardTokenClaimFailedEvent : public SDKEventError {
public:
    explicit RewardTokenClaimFailedEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    std::optional<std::string> rewardType;
};

}  // namespace nativeextensions::sdk::events::rewards
