#pragma once

#include <string_view>
#include <vector>

#include "engine/Json.h"

namespace nativeextensions::sdk::helpers {

// The package and promotion statuses carry their list as one JSON text, which is
// parsed strictly: anything but the text of a JSON array throws, so that the
// caller keeps what it had.
class StrictList {
public:
    // The elements of the array held as text in payload[key]; nullopt when the
    // payload is null or the member is absent or null.
    static std::optional<std::vector<engine::json::Value>> elements(
        const engine::json::Value& payload, std::string_view key);
};

}  // namespace nativeextensions::sdk::helpers
