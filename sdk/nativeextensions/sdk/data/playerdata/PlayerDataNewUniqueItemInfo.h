#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/playerdata/UniquePlayerItemData.h"

namespace nativeextensions::sdk::data::playerdata {

// The circumstances of a new unique item, for callers that receive them as JSON.
class PlayerDataNewUniqueItemInfo : public Record<PlayerDataNewUniqueItemInfo> {
public:
    Nested<UniquePlayerItemData> uniquePlayerItem;
    std::int32_t bundleId = 0;
    std::int32_t gachaId = 0;
    std::int32_t tierId = 0;
    Text reason;

    static constexpr auto fields() {
        return std::tuple{
            standard("uniquePlayerItem", &PlayerDataNewUniqueItemInfo::uniquePlayerItem),
            standard("bundleId", &PlayerDataNewUniqueItemInfo::bundleId),
            standard("gachaId", &PlayerDataNewUniqueItemInfo::gachaId),
            standard("tierId", &PlayerDataNewUniqueItemInfo::tierId),
            standard("reason", &PlayerDataNewUniqueItemInfo::reason)};
    }
};

}  // namespace nativeextensions::sdk::data::playerdata
