#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/data/dailybonus/NuvolaneCollectible.h"
#include "sdk/nativeextensions/sdk/helpers/dailybonus/Collectible.h"

namespace nativeextensions::sdk::helpers::dailybonus {

// One day of the daily bonus with its rewards, in the configuration's order.
class DayConfig {
public:
    using Text = std::optional<std::string>;
    DayConfig(
        std::int32_t day, Text status,
        const std::optional<std::vector<data::dailybonus::NuvolaneCollectible>>& collectibles);

    std::int32_t GetDay() const { return day; }
    const Text& GetStatus() const { return status; }

    std::vector<std::shared_ptr<Collectible>> Collectibles;

private:
    std::int32_t day;
    Text status;
};

}  // namespace nativeextensions::sdk::helpers::dailybonus
