#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace nativeextensions::sdk::helpers::dailybonus {

// One reward of a daily-bonus day.
class Collectible {
public:
    using Text = std::optional<std::string>;
    Collectible(std::int32_t id, Text type, std::int32_t amount)
        : id(id), type(std::move(type)), amount(amount) {}

    std::int32_t GetId() const { return id; }
    const Text& GetType() const { return type; }
    std::int32_t GetAmount() const { return amount; }

private:
    std::int32_t id;
    Text type;
    std::int32_t amount;
};

}  // namespace nativeextensions::sdk::helpers::dailybonus
