#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::dailybonus {

// A day's reward record with the same keys as NuvolaneCollectible; distinct from
// the object of the same name handed to callers.
class Collectible : public Record<Collectible> {
public:
    std::int32_t id = 0;
    Text type;
    std::int32_t amount = 0;

    static constexpr auto fields() {
        return std::tuple{standard("id", &Collectible::id), standard("type", &Collectible::type),
                          standard("amount", &Collectible::amount)};
    }
};

}  // namespace nativeextensions::sdk::data::dailybonus
