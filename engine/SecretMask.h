#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace engine {

// Keeps secrets out of every output, failing closed. A secret is the value of a
// member whose key ends in "token", in any letter case. A text from outside (a
// status level, a value, a script's own words) is shown only when it can be
// shown to hold none:
// - a text in which no spelling of "token" is found (any case, after its escapes
//   are decoded as deep as they nest) is shown as it came;
// - otherwise, a text that parses as JSON is shown re-written: each secret's
//   value as MASK, each text inside it by this same rule;
// - otherwise it is withheld whole, its length in its place (withheld()).
// The system's own words around such a text are never masked.
class SecretMask {
public:
    static constexpr const char* MASK = "***";
    // How deep texts inside texts are read into; deeper, one that spells a
    // token is withheld.
    static constexpr int kMaxNesting = 16;

    static bool isSecretKey(std::string_view key);
    // Whether the value under `key` is shown as MASK wherever key and value are
    // shown together: a secret key, or a key that is no plain word yet spells a
    // token (it may name one once decoded again).
    static bool hidesValue(std::string_view key);
    // Whether a spelling of "token" is found in the text, in any case, after
    // decoding \uXXXX, \xHH and backslash escapes repeatedly; a text that still
    // decodes further after kMaxNesting rounds counts as one.
    static bool spellsToken(std::string_view text);
    // What stands for a text withheld: "<withheld: N bytes>".
    static std::string withheld(std::size_t bytes);
    // The form in which a text from outside may be shown.
    static std::string text(std::string_view outside);
    // A status level for a line: "null" for a missing one, text() of one that
    // parses (whatever its length), and bounded like any other outside input
    // (InputQuote::bounded) when it does not parse.
    static std::string level(const std::optional<std::string>& level);
    // The compact JSON text of v, re-written as text() re-writes a parsed text
    // (v itself is not changed).
    static std::string jsonText(const json::Value& v);

private:
    // The shown form of v, or nothing when v is shown as it is.
    static std::optional<json::Value> masked(const json::Value& v, int depth);
    static std::string text(std::string_view outside, int depth);
};

}  // namespace engine
