/*
 * Parses a gacha result from JSON by the standard field rules, with the same six keys that
 * NuvolaneItemData's readContent and writeContent handle by hand.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::gamedata {

// One possible result of a gacha, as a parseable record.
class NuvolaneGachaContentData : public Record<NuvolaneGachaContentData> {
public:
    std::int32_t id = 0;
    Text type;
    std::int32_t amount = 0;
    // Kept as parsed, with no range check or normalizing, so zero and negative weights can occur.
    std::int32_t weight = 0;
    std::int32_t position = 0;
    Text imageUrl;

    static constexpr auto fields() {
        return std::tuple{standard("id", &NuvolaneGachaContentData::id),
                          standard("type", &NuvolaneGachaContentData::type),
                          standard("amount", &NuvolaneGachaContentData::amount),
                          standard("weight", &NuvolaneGachaContentData::weight),
                          standard("position", &NuvolaneGachaContentData::position),
                          standard("imageUrl", &NuvolaneGachaContentData::imageUrl)};
    }
};

}  // namespace nativeextensions::sdk::data::gamedata
