#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneItemData.h"

namespace nativeextensions::sdk::data::playerdata {

// One counted item of the inventory: the catalog's item record and the player's
// amount. Its parse reads the base record's keys (so reportingName stays null)
// as well as its own.
class PlayerItemData : public gamedata::NuvolaneItemData, public Record<PlayerItemData> {
public:
    using Record<PlayerItemData>::FromJSONString;
    using Record<PlayerItemData>::FromJSONObject;
    using Record<PlayerItemData>::toJSON;
    using Record<PlayerItemData>::toJSONString;

    PlayerItemData() = default;
    // Copies every field of the item record but reportingName; content and
    // properties are the same objects.
    explicit PlayerItemData(const gamedata::NuvolaneItemData& item)
        : gamedata::NuvolaneItemData(item) {
        reportingName.reset();
    }

    std::int32_t amount = 0;
    std::int32_t delta = 0;
    std::int32_t value = 0;
    std::int32_t overflow = 0;

    static constexpr auto fields() {
        return std::tuple_cat(gamedata::NuvolaneItemData::fields(),
                              std::tuple{standard("amount", &PlayerItemData::amount),
                                         standard("delta", &PlayerItemData::delta),
                                         standard("value", &PlayerItemData::value),
                                         standard("overflow", &PlayerItemData::overflow)});
    }
};

}  // namespace nativeextensions::sdk::data::playerdata
