#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"

namespace app {

// The game's class-wide state by field name, for the runner's dump and expect.
class PhisicFields {
public:
    // Every field, in declaration order, under its own name.
    static const std::vector<std::string>& names();
    // A field ("OPENED_LEVELS") or a list entry ("HI_SCORES[0]"); nullopt when
    // there is no such field or the index is outside the list.
    static std::optional<engine::json::Value> read(std::string_view name);
    // Every field as one object.
    static engine::json::Value snapshot();
};

}  // namespace app
