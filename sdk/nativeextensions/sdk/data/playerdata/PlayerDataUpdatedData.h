#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PerkItemData.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PlayerCurrencyData.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PlayerItemData.h"
#include "sdk/nativeextensions/sdk/data/playerdata/UniquePlayerItemData.h"

namespace nativeextensions::sdk::data::playerdata {

// What one player-data change did.
class PlayerDataUpdatedData : public Record<PlayerDataUpdatedData> {
public:
    Text reason;
    std::int32_t bundleId = 0;
    std::int32_t gachaId = 0;
    List<PerkItemData> perkItems;
    List<PlayerItemData> items;
    List<UniquePlayerItemData> uniqueItems;
    List<PlayerCurrencyData> currencies;

    static constexpr auto fields() {
        return std::tuple{standard("reason", &PlayerDataUpdatedData::reason),
                          standard("bundleId", &PlayerDataUpdatedData::bundleId),
                          standard("gachaId", &PlayerDataUpdatedData::gachaId),
                          standard("perkItems", &PlayerDataUpdatedData::perkItems),
                          standard("items", &PlayerDataUpdatedData::items),
                          standard("uniqueItems", &PlayerDataUpdatedData::uniqueItems),
                          standard("currencies", &PlayerDataUpdatedData::currencies)};
    }
};

}  // namespace nativeextensions::sdk::data::playerdata
