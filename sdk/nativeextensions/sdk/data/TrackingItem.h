#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Json.h"

namespace nativeextensions::sdk::data {

// One item's change, reported with a wallet and inventory tracking event.
class TrackingItem {
  public:
    std::optional<std::string> name;
    std::int32_t amount = 0;
    std::int32_t delta = 0;
    std::int32_t type = 0;
    std::optional<std::string> uniqueItemId;
    std::optional<std::string> uniqueItemIdType;

    // One object with the fields under their own names, in field order.
    engine::json::Value toJSON() const;
};

// A nullable text as a JSON value: a string, or null.
engine::json::Value jsonText(const std::optional<std::string>& text);

}  // namespace nativeextensions::sdk::data
