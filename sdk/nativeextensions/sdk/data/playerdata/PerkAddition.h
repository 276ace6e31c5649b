#pragma once

#include <cmath>
#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::playerdata {

// A perk that adds to what an entity gives (the value is a text).
class PerkAddition : public Record<PerkAddition> {
public:
    std::int32_t id = 0;
    Text type;
    Text additionValue;

    static constexpr auto fields() {
        return std::tuple{standard("id", &PerkAddition::id), standard("type", &PerkAddition::type),
                          standard("additionValue", &PerkAddition::additionValue)};
    }
};

}  // namespace nativeextensions::sdk::data::playerdata
