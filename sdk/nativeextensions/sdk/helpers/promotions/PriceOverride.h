#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace nativeextensions::sdk::helpers::promotions {

// A price that a promotion sets in place of the usual one.
class PriceOverride {
public:
    using Text = std::optional<std::string>;
    PriceOverride(std::int32_t id, Text type, std::int32_t amount)
        : Id(id), Type(std::move(type)), Amount(amount) {}

    std::int32_t GetId() const { return Id; }
    const Text& GetType() const { return Type; }
    std::int32_t GetAmount() const { return Amount; }

private:
    std::int32_t Id;
    Text Type;
    std::int32_t Amount;
};

}  // namespace nativeextensions::sdk::helpers::promotions
