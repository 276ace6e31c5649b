/*
 * Describes one tier of an event as a record, with its entity range and a nested list of rewards.
 * Record gets the class as its template argument and so can reach fields(), which pairs the JSON
 * keys with the members.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"
#include "sdk/nativeextensions/sdk/data/tieredevents/TieredEventReward.h"

namespace nativeextensions::sdk::data::tieredevents {

// One rung of a tiered event's ladder.
class TieredEventTier : public Record<TieredEventTier> {
public:
    std::int32_t id = 0;
    Text name;
    std::int32_t entityId = 0;
    Text entityType;
    // Start and end are stored as two independent numbers; this class does not compare or reorder
    // them.
    std::int32_t entityTierStart = 0;
    std::int32_t entityTierEnd = 0;
    Text imageUrl;
    // The elements are records too, each mapped by TieredEventReward::fields().
    List<TieredEventReward> rewards;

    static constexpr auto fields() {
        return std::tuple{standard("id", &TieredEventTier::id),
                          standard("name", &TieredEventTier::name),
                          standard("entityId", &TieredEventTier::entityId),
                          standard("entityType", &TieredEventTier::entityType),
                          standard("entityTierStart", &TieredEventTier::entityTierStart),
                          standard("entityTierEnd", &TieredEventTier::entityTierEnd),
                          standard("imageUrl", &TieredEventTier::imageUrl),
                          standard("rewards", &TieredEventTier::rewards)};
    }
};

}  // namespace nativeextensions::sdk::data::tieredevents
