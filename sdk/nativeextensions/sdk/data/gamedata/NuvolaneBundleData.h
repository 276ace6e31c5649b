/*
 * Gathers a bundle's texts, prices and contents into one record; the two lists are parsed element
 * by element through their own record classes, while the properties pass through undecoded into
 * C++ types.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneBundleItemData.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneBundlePriceData.h"

namespace nativeextensions::sdk::data::gamedata {

// One bundle of the catalog.
class NuvolaneBundleData : public Record<NuvolaneBundleData> {
public:
    std::int32_t id = 0;
    Text name;
    // Null means the key was missing or null, which differs from an empty list of prices.
    List<NuvolaneBundlePriceData> prices;
    List<NuvolaneBundleItemData> items;
    Text imageUrl;
    Text displayName;
    Text displayDescription;
    // Takes any JSON kind as it comes, so code that reads it must check the kind itself.
    engine::json::Value properties;

    static constexpr auto fields() {
        return std::tuple{standard("id", &NuvolaneBundleData::id),
                          standard("name", &NuvolaneBundleData::name),
                          standard("prices", &NuvolaneBundleData::prices),
                          standard("items", &NuvolaneBundleData::items),
                          standard("imageUrl", &NuvolaneBundleData::imageUrl),
                          standard("displayName", &NuvolaneBundleData::displayName),
                          standard("displayDescription", &NuvolaneBundleData::displayDescription),
                          standard("properties", &NuvolaneBundleData::properties)};
    }
};

}  // namespace nativeextensions::sdk::data::gamedata
