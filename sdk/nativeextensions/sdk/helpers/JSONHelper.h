#pragma once

#include <optional>
#include <string>

#include "engine/Json.h"

namespace nativeextensions::sdk::helpers {

// The SDK's lenient JSON decoder: it never fails.
class JSONHelper {
public:
    // Null or empty text gives a new empty object; valid JSON gives its value (null
    // for "null"); anything else gives a new empty object and one log line.
    static engine::json::Value JsonDecodeString(const std::optional<std::string>& inString);
};

}  // namespace nativeextensions::sdk::helpers
