#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::packages {

// One item of a store package; all three values are texts.
class PackageItemData : public Record<PackageItemData> {
public:
    Text id;
    Text type;
    Text value;

    static constexpr auto fields() {
        return std::tuple{standard("id", &PackageItemData::id),
                          standard("type", &PackageItemData::type),
                          standard("value", &PackageItemData::value)};
    }
};

}  // namespace nativeextensions::sdk::data::packages
