/*
 * Declares the event that reports an available daily bonus.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::dailybonus {

class DailyBonusAvailableEvent : public engine::Event {
public:
    explicit DailyBonusAvailableEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    // Null when the payload has no "type" or a null one.
    std::optional<std::string> dailyBonusType;
};

}  // namespace nativeextensions::sdk::events::dailybonus
