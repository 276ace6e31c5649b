#pragma once

#include "engine/Json.h"

namespace nativeextensions::sdk::helpers::promotions {

// The façade's promotions, made by the start-up's second stage and refilled by
// the status step of its data event.
class PromotionsHelper {
public:
    void UpdatePromotions(const engine::json::Value& promotionsObject);
};

}  // namespace nativeextensions::sdk::helpers::promotions
