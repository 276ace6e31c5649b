#pragma once

#include <string>
#include <string_view>

#include "engine/Json.h"

namespace nativeextensions::sdk {

// Keeps secrets out of log lines. A member whose key names a token ("token",
// "socialToken", "authToken", ... in any letter case) has its value written as
// MASK; every other text stays exactly as it was.
class LogMask {
public:
    static constexpr const char* MASK = "***";

    static bool isSecretKey(std::string_view key);
    // The compact JSON text of v, with secret members masked at any depth.
    static std::string jsonText(const engine::json::Value& v);
    // A JSON text as received: unchanged unless it parses and holds a secret
    // member, in which case its masked compact form.
    static std::string text(const std::string& jsonText);
    // A secret value as it may appear in a log line.
    static std::string secret(std::string_view value);

private:
    static bool holdsSecret(const engine::json::Value& v);
    static engine::json::Value masked(const engine::json::Value& v);
};

}  // namespace nativeextensions::sdk
