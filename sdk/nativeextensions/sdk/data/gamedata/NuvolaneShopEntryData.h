#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneShopImageEntry.h"

namespace nativeextensions::sdk::data::gamedata {

// One entry of a shop tab; "BUNDLE" and "PACKAGE" are the types that promotions look for.
class NuvolaneShopEntryData : public Record<NuvolaneShopEntryData> {
public:
    std::int32_t id = 0;
    Text type;
    Text label;
    std::int32_t position = 0;
    List<NuvolaneShopImageEntry> imageEntries;
    engine::json::Value properties;

    static constexpr auto fields() {
        return std::tuple{standard("id", &NuvolaneShopEntryData::id),
                          standard("type", &NuvolaneShopEntryData::type),
                          standard("label", &NuvolaneShopEntryData::label),
                          standard("position", &NuvolaneShopEntryData::position),
                          standard("imageEntries", &NuvolaneShopEntryData::imageEntries),
                          standard("properties", &NuvolaneShopEntryData::properties)};
    }
};

}  // namespace nativeextensions::sdk::data::gamedata
