#pragma once

#include <cstdint>
#include <vector>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PerkAddition.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PerkGachaWeight.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PerkPriceReduction.h"

namespace nativeextensions::sdk::data::playerdata {

// The perks of one bundle purchase or gacha opening. Its three lists are never
// null: a new record, and one parsed without the key, holds an empty list.
class PerkItemData : public Record<PerkItemData> {
public:
    Text name;
    List<PerkPriceReduction> priceReductions = std::vector<PerkPriceReduction>{};
    List<PerkAddition> additions = std::vector<PerkAddition>{};
    List<PerkGachaWeight> gachaWeights = std::vector<PerkGachaWeight>{};

    static constexpr auto fields() {
        return std::tuple{standard("name", &PerkItemData::name),
                          standard("priceReductions", &PerkItemData::priceReductions),
                          standard("additions", &PerkItemData::additions),
                          standard("gachaWeights", &PerkItemData::gachaWeights)};
    }
};

}  // namespace nativeextensions::sdk::data::playerdata
