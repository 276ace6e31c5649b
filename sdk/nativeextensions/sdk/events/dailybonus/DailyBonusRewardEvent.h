#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::dailybonus {

// Event that carries one optional reward text taken from a JSON payload; an empty optional means
// no text was obtained for it.
class DailyBonusRewardEvent : public engine::Event {
public:
    explicit DailyBonusRewardEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    std::optional<std::string> reward;
};

}  // namespace nativeextensions::sdk::events::dailybonus
