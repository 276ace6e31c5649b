/*
 * Sits at the top of the daily-bonus records: parsing it parses each day, and each day its
 * rewards.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/dailybonus/NuvolaneDayConfig.h"

namespace nativeextensions::sdk::data::dailybonus {

// The whole daily-bonus configuration.
class NuvolaneDailyBonus : public Record<NuvolaneDailyBonus> {
public:
    Text url;
    Text type;
    // Null when "days" is absent or null, empty for []; a null element still adds a day with
    // defaults.
    List<NuvolaneDayConfig> days;

    static constexpr auto fields() {
        return std::tuple{standard("url", &NuvolaneDailyBonus::url),
                          standard("type", &NuvolaneDailyBonus::type),
                          standard("days", &NuvolaneDailyBonus::days)};
    }
};

}  // namespace nativeextensions::sdk::data::dailybonus
