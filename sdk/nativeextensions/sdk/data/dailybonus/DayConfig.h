#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/dailybonus/Collectible.h"

namespace nativeextensions::sdk::data::dailybonus {

// A day record with the same keys as NuvolaneDayConfig; distinct from the object
// of the same name handed to callers.
class DayConfig : public Record<DayConfig> {
public:
    std::int32_t day = 0;
    Text status;
    List<Collectible> collectibles;

    static constexpr auto fields() {
        return std::tuple{standard("day", &DayConfig::day), standard("status", &DayConfig::status),
                          standard("collectibles", &DayConfig::collectibles)};
    }
};

}  // namespace nativeextensions::sdk::data::dailybonus
