#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace nativeextensions::sdk::events {

// Reads the members of a decoded status payload into event fields. A payload that
// is null or no object reads every member as absent; an absent or null member
// leaves the field's default.
class Payload {
public:
    // The member, or null when absent or when the payload is no object.
    static const engine::json::Value* member(const engine::json::Value& payload,
                                             std::string_view key);
    static std::optional<std::string> text(const engine::json::Value& payload,
                                           std::string_view key);
    static bool boolean(const engine::json::Value& payload, std::string_view key);
    static std::int32_t int32(const engine::json::Value& payload, std::string_view key);
    // Absent NaN, null 0, otherwise the member's number.
    static double real(const engine::json::Value& payload, std::string_view key);
    // The member when it is an array, else null.
    static engine::json::Value list(const engine::json::Value& payload, std::string_view key);
    // The member as decoded (null when absent).
    static engine::json::Value value(const engine::json::Value& payload, std::string_view key);
    // How a member is written in log lines: absent "undefined", else its text
    // form as SecretMask shows it.
    static std::string logText(const engine::json::Value& payload, std::string_view key);
};

}  // namespace nativeextensions::sdk::events
