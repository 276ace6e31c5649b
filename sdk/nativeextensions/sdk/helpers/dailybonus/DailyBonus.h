#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/nativeextensions/sdk/data/dailybonus/NuvolaneDayConfig.h"
#include "sdk/nativeextensions/sdk/helpers/dailybonus/DayConfig.h"

namespace nativeextensions::sdk::helpers::dailybonus {

// The daily-bonus configuration handed to callers; the days keep the
// configuration's order (nothing sorts them).
class DailyBonus {
public:
    using Text = std::optional<std::string>;
    DailyBonus(Text url, Text type,
               const std::optional<std::vector<data::dailybonus::NuvolaneDayConfig>>& days);

    const Text& GetUrl() const { return url; }
    const Text& GetType() const { return type; }

    std::vector<std::shared_ptr<DayConfig>> Days;

private:
    Text url;
    Text type;
};

}  // namespace nativeextensions::sdk::helpers::dailybonus
