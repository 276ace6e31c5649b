#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PlayerItemData.h"
#include "sdk/nativeextensions/sdk/data/playerdata/UniquePlayerItemData.h"

namespace nativeextensions::sdk::data::playerdata {

// The player's inventory as the native side reports it; offset and logic are
// carried, nothing branches on them.
class InventoryData : public Record<InventoryData> {
public:
    List<PlayerItemData> items;
    List<UniquePlayerItemData> uniqueItems;
    std::int32_t offset = 0;
    Text logic;

    static constexpr auto fields() {
        return std::tuple{standard("items", &InventoryData::items),
                          standard("uniqueItems", &InventoryData::uniqueItems),
                          standard("offset", &InventoryData::offset),
                          standard("logic", &InventoryData::logic)};
    }
};

}  // namespace nativeextensions::sdk::data::playerdata
