/*
 * Declares the event that reports how much of a promotion was bought.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"

namespace nativeextensions::sdk::events::promotions {

class PromotionAmountBoughtEvent : public engine::Event {
public:
    explicit PromotionAmountBoughtEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    // A plain integer, so unlike the optional texts elsewhere it has no separate state for a
    // missing value.
    std::int32_t promotionId = 0;
    std::int32_t amountPurchased = 0;
    bool maxAmountReached = false;
};

}  // namespace nativeextensions::sdk::events::promotions
