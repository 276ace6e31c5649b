#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/packages/PackageItemData.h"

namespace nativeextensions::sdk::data::packages {

// One store package of the remote configuration.
class PackageData : public Record<PackageData> {
public:
    std::int32_t id = 0;
    Text packageId;
    List<PackageItemData> items;
    Text discountLabel;
    engine::json::Value properties;

    static constexpr auto fields() {
        return std::tuple{standard("id", &PackageData::id),
                          standard("packageId", &PackageData::packageId),
                          standard("items", &PackageData::items),
                          standard("discountLabel", &PackageData::discountLabel),
                          standard("properties", &PackageData::properties)};
    }
};

}  // namespace nativeextensions::sdk::data::packages
