/*
 * Declares the event that delivers live event rewards.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::liveevents {

class LiveEventRewardEvent : public engine::Event {
public:
    explicit LiveEventRewardEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    // Kept as unparsed text despite the name, so a listener has to interpret it.
    std::optional<std::string> rewardList;
};

}  // namespace nativeextensions::sdk::events::liveevents
