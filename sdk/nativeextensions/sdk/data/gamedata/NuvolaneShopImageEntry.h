#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::gamedata {

// A named image of a shop tab or entry.
class NuvolaneShopImageEntry : public Record<NuvolaneShopImageEntry> {
public:
    NuvolaneShopImageEntry() = default;
    NuvolaneShopImageEntry(Text name, Text imageUrl)
        : name(std::move(name)), imageUrl(std::move(imageUrl)) {}

    Text name;
    Text imageUrl;

    static constexpr auto fields() {
        return std::tuple{standard("name", &NuvolaneShopImageEntry::name),
                          standard("imageUrl", &NuvolaneShopImageEntry::imageUrl)};
    }
};

}  // namespace nativeextensions::sdk::data::gamedata
