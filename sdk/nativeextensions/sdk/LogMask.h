#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace nativeextensions::sdk {

// Keeps secrets out of log lines. A member whose key names a token ("token",
// "socialToken", "authToken", ... in any letter case) has its value written as
// MASK; every other text stays exactly as it was. A text that itself holds JSON
// (a wallet, an inventory, a token level) is read into, a few texts deep. The one
// rule for the SDK's and the play-games service's log lines and the runner's
// transcript.
class LogMask {
public:
    static constexpr const char* MASK = "***";

    static bool isSecretKey(std::string_view key);
    // The compact JSON text of v, with secret members masked at any depth.
    static std::string jsonText(const engine::json::Value& v);
    // A JSON text as received: unchanged unless it parses and holds a secret
    // member, in which case its masked compact form. A text that does not parse
    // is masked as raw text (raw()) and bounded like any outside input.
    static std::string text(const std::string& jsonText);
    // A status level for a log line: text(), or "null" for a missing one.
    static std::string level(const std::optional<std::string>& level);
    // Masks without parsing, for broken or truncated texts and whole log lines:
    // wherever a key that names a token is followed by ':' (blanks and comments,
    // "/* */" or "//" to the end of the line, between allowed), the value after it (a quoted text,
    // a list or object, or a bare word) becomes "***", up to the end of the text when it is not
    // closed. A key is a text in double or single quotes, or a bare word after '{' or ','; one
    // whose quotes are escaped (in a text inside the text) is found by its own quotes, whatever
    // quotes stand before it, and its value is masked escaped alike. A quoted text that is no key
    // is read into as a text of its own. A null stays null; all else is left as
    // it is.
    static std::string raw(std::string_view text);
    // A JSON parser's error message for a log line: the parser's own quote of the
    // input ("last read: ...") is left out, as it may hold a secret, and the rest
    // is bounded (at twice the bound of input: it is the parser's own text).
    static std::string parseError(std::string_view error);
    // A secret value as it may appear in a log line.
    static std::string secret(std::string_view value);

private:
    // The masked form of v, or nothing when it holds no secret; `depth` counts
    // the texts read into on the way.
    static std::optional<engine::json::Value> masked(const engine::json::Value& v, int depth);
    // The masked form of a text inside a text (parsed when it is JSON, raw when
    // not), or nothing when it holds no secret.
    static std::optional<std::string> maskedText(std::string_view text, int depth);
    // `readComments`: whether comments are read as such (not inside one).
    static std::string raw(std::string_view text, int depth, bool readComments);
};

}  // namespace nativeextensions::sdk
