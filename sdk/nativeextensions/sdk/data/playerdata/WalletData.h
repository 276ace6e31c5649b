#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/playerdata/PlayerCurrencyData.h"

namespace nativeextensions::sdk::data::playerdata {

// The player's wallet as the native side reports it; offset and logic are
// carried, nothing branches on them.
class WalletData : public Record<WalletData> {
public:
    List<PlayerCurrencyData> currencies;
    std::int32_t offset = 0;
    Text logic;

    static constexpr auto fields() {
        return std::tuple{standard("currencies", &WalletData::currencies),
                          standard("offset", &WalletData::offset),
                          standard("logic", &WalletData::logic)};
    }
};

}  // namespace nativeextensions::sdk::data::playerdata
