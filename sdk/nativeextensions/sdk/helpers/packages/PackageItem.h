#pragma once

#include <optional>
#include <string>

namespace nativeextensions::sdk::helpers::packages {

// One item of a store package; all three values are texts.
class PackageItem {
public:
    using Text = std::optional<std::string>;
    PackageItem(Text id, Text type, Text value)
        : Id(std::move(id)), Type(std::move(type)), Value(std::move(value)) {}

    const Text& GetId() const { return Id; }
    const Text& GetType() const { return Type; }
    const Text& GetValue() const { return Value; }

private:
    Text Id;
    Text Type;
    Text Value;
};

}  // namespace nativeextensions::sdk::helpers::packages
