#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::gamedata {

// One part of a bundle's contents (its type is a text, unlike an item's).
class NuvolaneBundleItemData : public Record<NuvolaneBundleItemData> {
public:
    std::int32_t id = 0;
    std::int32_t amount = 0;
    Text type;

    static constexpr auto fields() {
        return std::tuple{standard("id", &NuvolaneBundleItemData::id),
                          standard("amount", &NuvolaneBundleItemData::amount),
                          standard("type", &NuvolaneBundleItemData::type)};
    }
};

}  // namespace nativeextensions::sdk::data::gamedata
