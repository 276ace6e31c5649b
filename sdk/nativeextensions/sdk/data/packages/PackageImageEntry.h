#pragma once

#include <optional>
#include <string>

namespace nativeextensions::sdk::data::packages {

// A named image of a store package: a plain value without parse operations.
class PackageImageEntry {
public:
    std::optional<std::string> name;
    std::optional<std::string> imageUrl;
};

}  // namespace nativeextensions::sdk::data::packages
