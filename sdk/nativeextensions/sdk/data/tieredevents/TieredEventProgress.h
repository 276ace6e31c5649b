#pragma once

#include <cstdint>
#include <vector>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::tieredevents {

// The player's progress in one tiered event. The two tier lists keep one entry
// per array element: a whole number within the 32-bit range as itself, anything
// else as 0.
class TieredEventProgress : public Record<TieredEventProgress> {
public:
    std::int32_t tieredEventId = 0;
    std::int32_t currentTierId = 0;
    std::int32_t previousAmount = 0;
    std::int32_t currentAmount = 0;
    bool completed = false;
    List<std::int32_t> completedTiers;
    List<std::int32_t> claimableTiers;

    static void readTiers(List<std::int32_t>& out, const engine::json::Value& v);
    static engine::json::Value writeTiers(const List<std::int32_t>& tiers);

    static constexpr auto fields() {
        using R = TieredEventProgress;
        return std::tuple{standard("tieredEventId", &R::tieredEventId),
                          standard("currentTierId", &R::currentTierId),
                          standard("previousAmount", &R::previousAmount),
                          standard("currentAmount", &R::currentAmount),
                          standard("completed", &R::completed),
                          custom("completedTiers", &R::completedTiers, &readTiers, &writeTiers),
                          custom("claimableTiers", &R::claimableTiers, &readTiers, &writeTiers)};
    }
};

}  // namespace nativeextensions::sdk::data::tieredevents
