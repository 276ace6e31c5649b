/*
 * Declares a currency change as a Record, so parsing fills its members from the keys in fields().
 */
#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data {

// One currency's change, reported with a wallet and inventory tracking event.
class TrackingCurrency : public Record<TrackingCurrency> {
public:
    Text name;
    // Absent, null and 0 all parse to 0 here; only the Text member can show that nothing was
    // given.
    std::int32_t currentBalance = 0;
    std::int32_t delta = 0;
    std::int32_t type = 0;

    static constexpr auto fields() {
        return std::tuple{standard("name", &TrackingCurrency::name),
                          standard("currentBalance", &TrackingCurrency::currentBalance),
                          standard("delta", &TrackingCurrency::delta),
                          standard("type", &TrackingCurrency::type)};
    }
};

}  // namespace nativeextensions::sdk::data
