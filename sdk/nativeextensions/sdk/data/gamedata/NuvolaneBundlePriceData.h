/*
 * Pairs a currency id with a whole-number value, both filled by the inherited Record code.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::gamedata {

// One price of a bundle.
class NuvolaneBundlePriceData : public Record<NuvolaneBundlePriceData> {
public:
    std::int32_t currencyId = 0;
    // Cannot hold fractions: 9.99 in the source is stored as 9.
    std::int32_t value = 0;

    static constexpr auto fields() {
        return std::tuple{standard("currencyId", &NuvolaneBundlePriceData::currencyId),
                          standard("value", &NuvolaneBundlePriceData::value)};
    }
};

}  // namespace nativeextensions::sdk::data::gamedata
