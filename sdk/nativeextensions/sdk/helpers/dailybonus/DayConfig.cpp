#include "sdk/nativeextensions/sdk/helpers/dailybonus/DayConfig.h"

#include "sdk/nativeextensions/sdk/helpers/ObjectList.h"

namespace nativeextensions::sdk::helpers::dailybonus {

using data::dailybonus::NuvolaneCollectible;

DayConfig::DayConfig(std::int32_t day, Text status,
                     const std::optional<std::vector<NuvolaneCollectible>>& collectibles)
    : Collectibles(ObjectList::from(collectibles,
                                    [](const NuvolaneCollectible& c) {
                                        return std::make_shared<Collectible>(c.id, c.type,
                                                                             c.amount);
                                    })),
      day(day),
      status(std::move(status)) {}

}  // namespace nativeextensions::sdk::helpers::dailybonus
