#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::gamedata {

// Something a promotion gives on top.
class NuvolanePromotionExtraEntityData : public Record<NuvolanePromotionExtraEntityData> {
public:
    std::int32_t id = 0;
    Text type;
    std::int32_t amount = 0;

    static constexpr auto fields() {
        return std::tuple{standard("id", &NuvolanePromotionExtraEntityData::id),
                          standard("type", &NuvolanePromotionExtraEntityData::type),
                          standard("amount", &NuvolanePromotionExtraEntityData::amount)};
    }
};

}  // namespace nativeextensions::sdk::data::gamedata
