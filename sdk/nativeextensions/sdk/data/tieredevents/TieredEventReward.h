/*
 * Describes a tier's reward as a record whose fields() pairs JSON keys with members for the Record
 * base.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::tieredevents {

// One reward of a tier.
class TieredEventReward : public Record<TieredEventReward> {
public:
    std::int32_t id = 0;
    Text imageUrl;
    Text type;
    std::int32_t amount = 0;

    // Ties each key to its member by pointer, so renaming a member leaves the key alone, while
    // changing a string changes the data format.
    static constexpr auto fields() {
        return std::tuple{standard("id", &TieredEventReward::id),
                          standard("imageUrl", &TieredEventReward::imageUrl),
                          standard("type", &TieredEventReward::type),
                          standard("amount", &TieredEventReward::amount)};
    }
};

}  // namespace nativeextensions::sdk::data::tieredevents
