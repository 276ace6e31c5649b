#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace nativeextensions::sdk::helpers {

// An amount of one entity named by id and kind: what a bundle holds, what a
// promotion adds or what it charges instead.
class EntityAmount {
public:
    using Text = std::optional<std::string>;
    EntityAmount(std::int32_t id, Text type, std::int32_t amount)
        : Id(id), Type(std::move(type)), Amount(amount) {}

    std::int32_t GetId() const { return Id; }
    const Text& GetType() const { return Type; }
    std::int32_t GetAmount() const { return Amount; }

private:
    std::int32_t Id;
    Text Type;
    std::int32_t Amount;
};

}  // namespace nativeextensions::sdk::helpers
