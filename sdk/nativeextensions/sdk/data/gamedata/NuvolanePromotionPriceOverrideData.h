#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::gamedata {

// A price that a promotion sets in place of the usual one.
class NuvolanePromotionPriceOverrideData : public Record<NuvolanePromotionPriceOverrideData> {
public:
    std::int32_t id = 0;
    Text type;
    std::int32_t amount = 0;

    static constexpr auto fields() {
        return std::tuple{standard("id", &NuvolanePromotionPriceOverrideData::id),
                          standard("type", &NuvolanePromotionPriceOverrideData::type),
                          standard("amount", &NuvolanePromotionPriceOverrideData::amount)};
    }
};

}  // namespace nativeextensions::sdk::data::gamedata
