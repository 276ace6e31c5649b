#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/gamedata/NuvolaneCurrencyData.h"

namespace nativeextensions::sdk::data::playerdata {

// One currency of the wallet: the catalog's currency record and the player's
// balance. Its parse reads the base record's keys as well as its own.
class PlayerCurrencyData : public gamedata::NuvolaneCurrencyData,
                           public Record<PlayerCurrencyData> {
public:
    using Record<PlayerCurrencyData>::FromJSONString;
    using Record<PlayerCurrencyData>::FromJSONObject;
    using Record<PlayerCurrencyData>::toJSON;
    using Record<PlayerCurrencyData>::toJSONString;

    PlayerCurrencyData() = default;
    // Copies the eight fields of the currency record.
    explicit PlayerCurrencyData(const gamedata::NuvolaneCurrencyData& currency)
        : gamedata::NuvolaneCurrencyData(currency) {}

    std::int32_t currentBalance = 0;
    std::int32_t delta = 0;
    std::int32_t overflow = 0;

    static constexpr auto fields() {
        return std::tuple_cat(
            gamedata::NuvolaneCurrencyData::fields(),
            std::tuple{standard("currentBalance", &PlayerCurrencyData::currentBalance),
                       standard("delta", &PlayerCurrencyData::delta),
                       standard("overflow", &PlayerCurrencyData::overflow)});
    }
};

}  // namespace nativeextensions::sdk::data::playerdata
