#include "sdk/nativeextensions/sdk/helpers/dailybonus/DailyBonus.h"

#include "sdk/nativeextensions/sdk/helpers/ObjectList.h"

namespace nativeextensions::sdk::helpers::dailybonus {

using data::dailybonus::NuvolaneDayConfig;

DailyBonus::DailyBonus(Text url, Text type,
                       const std::optional<std::vector<NuvolaneDayConfig>>& days)
    : Days(ObjectList::from(days,
                            [](const NuvolaneDayConfig& d) {
                                return std::make_shared<DayConfig>(d.day, d.status, d.collectibles);
                            })),
      url(std::move(url)),
      type(std::move(type)) {}

}  // namespace nativeextensions::sdk::helpers::dailybonus
