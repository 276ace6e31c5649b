#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::gamedata {

// What a promotion applies to; "BUNDLE" and "PACKAGE" are the types that the
// promotion queries test.
class NuvolanePromotionAffectedEntityData : public Record<NuvolanePromotionAffectedEntityData> {
public:
    std::int32_t id = 0;
    Text type;

    static constexpr auto fields() {
        return std::tuple{standard("id", &NuvolanePromotionAffectedEntityData::id),
                          standard("type", &NuvolanePromotionAffectedEntityData::type)};
    }
};

}  // namespace nativeextensions::sdk::data::gamedata
