#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::playerdata {

// A perk that lowers a price in one currency.
class PerkPriceReduction : public Record<PerkPriceReduction> {
public:
    std::int32_t currencyId = 0;
    std::int32_t discountValue = 0;

    static constexpr auto fields() {
        return std::tuple{standard("currencyId", &PerkPriceReduction::currencyId),
                          standard("discountValue", &PerkPriceReduction::discountValue)};
    }
};

}  // namespace nativeextensions::sdk::data::playerdata
