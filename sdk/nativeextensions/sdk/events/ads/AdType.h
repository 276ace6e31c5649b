#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace nativeextensions::sdk::events::ads {

// The ad events' type check: the payload's "type" when it is exactly one of the
// NuvolaneAdTypes texts; otherwise null and one log line naming the event class.
class AdType {
public:
    static std::optional<std::string> check(const engine::json::Value& eventParams,
                                            std::string_view className);
};

}  // namespace nativeextensions::sdk::events::ads
