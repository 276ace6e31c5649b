#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace nativeextensions::sdk::helpers::gamedata {

// One part of a bundle's contents. The constructor takes (id, type, amount)
// while the record lists id, amount, type.
class BundleItem {
public:
    using Text = std::optional<std::string>;
    BundleItem(std::int32_t id, Text type, std::int32_t amount)
        : Id(id), Type(std::move(type)), Amount(amount) {}

    std::int32_t GetId() const { return Id; }
    const Text& GetType() const { return Type; }
    std::int32_t GetAmount() const { return Amount; }

private:
    std::int32_t Id;
    Text Type;
    std::int32_t Amount;
};

}  // namespace nativeextensions::sdk::helpers::gamedata
