#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Json.h"

namespace nativeextensions::sdk::data {

// One currency's change, reported with a wallet and inventory tracking event.
class TrackingCurrency {
  public:
    std::optional<std::string> name;
    std::int32_t currentBalance = 0;
    std::int32_t delta = 0;
    std::int32_t type = 0;

    // One object with the fields under their own names, in field order.
    engine::json::Value toJSON() const;
};

}  // namespace nativeextensions::sdk::data
