/*
 * Adds the player's amount, delta, value and overflow to the fields inherited from Item. Inventory
 * builds these objects from records, and PlayerDataHelper reads them for its lookups. The four
 * figures are private and have no setters, so they stay as constructed.
 */
#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/helpers/gamedata/Item.h"

namespace nativeextensions::sdk::helpers::playerdata {

// One counted item of the inventory with the player's amount.
class PlayerItem : public gamedata::Item {
public:
    // Texts and properties are taken by value and moved into the base, while content is passed on
    // by reference. amount, delta and value stand side by side as plain integers, so only their
    // order tells them apart.
    PlayerItem(std::int32_t id, Text name, std::int32_t type, std::int32_t amount,
               std::int32_t delta, std::int32_t value, Text imageURL, Text reportingName,
               Text displayName, Text displayDescription, bool isGacha,
               const std::optional<std::vector<gamedata::NuvolaneGachaContent>>& content,
               engine::json::Value properties, std::int32_t limit, bool isUnique,
               std::int32_t overflow)
        : Item(id, std::move(name), type, std::move(imageURL), std::move(reportingName),
               std::move(displayName), std::move(displayDescription), isGacha, content,
               std::move(properties), limit, isUnique),
          Amount(amount),
          Delta(delta),
          Value(value),
          Overflow(overflow) {}

    std::int32_t GetAmount() const { return Amount; }
    std::int32_t GetDelta() const { return Delta; }
    std::int32_t GetValue() const { return Value; }
    std::int32_t GetOverflow() const { return Overflow; }

private:
    std::int32_t Amount;
    std::int32_t Delta;
    std::int32_t Value;
    std::int32_t Overflow;
};

}  // namespace nativeextensions::sdk::helpers::playerdata
