#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::gamedata {

// A named asset that a promotion shows.
class NuvolanePromotionGameAssetData : public Record<NuvolanePromotionGameAssetData> {
public:
    Text name;
    Text locale;
    Text position;
    Text type;
    Text value;

    static constexpr auto fields() {
        return std::tuple{standard("name", &NuvolanePromotionGameAssetData::name),
                          standard("locale", &NuvolanePromotionGameAssetData::locale),
                          standard("position", &NuvolanePromotionGameAssetData::position),
                          standard("type", &NuvolanePromotionGameAssetData::type),
                          standard("value", &NuvolanePromotionGameAssetData::value)};
    }
};

}  // namespace nativeextensions::sdk::data::gamedata
