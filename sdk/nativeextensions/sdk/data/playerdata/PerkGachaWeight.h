#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::playerdata {

// A perk that changes the weight of one gacha result.
class PerkGachaWeight : public Record<PerkGachaWeight> {
public:
    std::int32_t id = 0;
    Text type;
    std::int32_t weight = 0;

    static constexpr auto fields() {
        return std::tuple{standard("id", &PerkGachaWeight::id),
                          standard("type", &PerkGachaWeight::type),
                          standard("weight", &PerkGachaWeight::weight)};
    }
};

}  // namespace nativeextensions::sdk::data::playerdata
