/*
 * Joins a day number and status to that day's rewards, each parsed by its own record class.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/dailybonus/NuvolaneCollectible.h"

namespace nativeextensions::sdk::data::dailybonus {

// One day of the daily bonus.
class NuvolaneDayConfig : public Record<NuvolaneDayConfig> {
public:
    std::int32_t day = 0;
    Text status;
    // Check for null before iterating: it is set only when the key holds a non-null value, even if
    // that is an empty array.
    List<NuvolaneCollectible> collectibles;

    static constexpr auto fields() {
        return std::tuple{standard("day", &NuvolaneDayConfig::day),
                          standard("status", &NuvolaneDayConfig::status),
                          standard("collectibles", &NuvolaneDayConfig::collectibles)};
    }
};

}  // namespace nativeextensions::sdk::data::dailybonus
