/*
 * Maps a reward's JSON keys to an id, a type text and an amount through the inherited Record code.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::dailybonus {

// One reward of a daily-bonus day.
class NuvolaneCollectible : public Record<NuvolaneCollectible> {
public:
    std::int32_t id = 0;
    Text type;
    // Fractions are cut off, so 2.9 is stored as 2.
    std::int32_t amount = 0;

    static constexpr auto fields() {
        return std::tuple{standard("id", &NuvolaneCollectible::id),
                          standard("type", &NuvolaneCollectible::type),
                          standard("amount", &NuvolaneCollectible::amount)};
    }
};

}  // namespace nativeextensions::sdk::data::dailybonus
