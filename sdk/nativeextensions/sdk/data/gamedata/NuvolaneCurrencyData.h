/*
 * Describes a currency through flat numbers and texts, with no nested records, so one pass over
 * fields() parses it whole.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::gamedata {

// One currency of the catalog.
class NuvolaneCurrencyData : public Record<NuvolaneCurrencyData> {
public:
    std::int32_t id = 0;
    Text name;
    // Out-of-range numbers wrap to 32 bits instead of being clamped: 4294967301 is stored as 5.
    std::int32_t initialValue = 0;
    std::int32_t type = 0;
    Text imageUrl;
    Text displayName;
    Text displayDescription;
    // A source without a limit and one with a limit of 0 both end as 0, so the two cannot be told
    // apart after parsing.
    std::int32_t limit = 0;

    static constexpr auto fields() {
        return std::tuple{standard("id", &NuvolaneCurrencyData::id),
                          standard("name", &NuvolaneCurrencyData::name),
                          standard("initialValue", &NuvolaneCurrencyData::initialValue),
                          standard("type", &NuvolaneCurrencyData::type),
                          standard("imageUrl", &NuvolaneCurrencyData::imageUrl),
                          standard("displayName", &NuvolaneCurrencyData::displayName),
                          standard("displayDescription", &NuvolaneCurrencyData::displayDescription),
                          standard("limit", &NuvolaneCurrencyData::limit)};
    }
};

}  // namespace nativeextensions::sdk::data::gamedata
