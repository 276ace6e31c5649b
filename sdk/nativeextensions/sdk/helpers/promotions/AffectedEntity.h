#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace nativeextensions::sdk::helpers::promotions {

// What a promotion applies to: an id and its kind ("BUNDLE", "PACKAGE", ...).
class AffectedEntity {
public:
    using Text = std::optional<std::string>;
    AffectedEntity(std::int32_t id, Text type) : Id(id), Type(std::move(type)) {}

    std::int32_t GetId() const { return Id; }
    const Text& GetType() const { return Type; }

private:
    std::int32_t Id;
    Text Type;
};

}  // namespace nativeextensions::sdk::helpers::promotions
