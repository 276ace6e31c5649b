#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace nativeextensions::gpg {

// Typed reads of one member of a decoded play-games payload. Each gives the
// default unless the member is present, not null and of the asked type; a
// value that is not an object has no members.
class GPGPayloadReader {
public:
    static std::optional<std::string> text(const engine::json::Value& object, std::string_view key,
                                           std::optional<std::string> fallback = std::nullopt);
    // Only whole numbers inside the 32-bit signed range count: 2.5, 2^31, "4"
    // and true all give the default.
    static std::int32_t integer(const engine::json::Value& object, std::string_view key,
                                std::int32_t fallback = 0);
    static double number(const engine::json::Value& object, std::string_view key,
                         double fallback = 0);
    // The list, or an empty one.
    static engine::json::Array array(const engine::json::Value& object, std::string_view key);
};

}  // namespace nativeextensions::gpg
