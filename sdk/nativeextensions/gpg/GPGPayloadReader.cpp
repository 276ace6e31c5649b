/*
 * Reads typed members out of a JSON value without failing: a missing key or a value of another
 * type yields the fallback, or an empty array.
 */
#include "sdk/nativeextensions/gpg/GPGPayloadReader.h"

#include <cmath>

namespace nativeextensions::gpg {

using engine::json::Value;

std::optional<std::string> GPGPayloadReader::text(const Value& object, std::string_view key,
                                                  std::optional<std::string> fallback) {
    const Value* v = object.get(key);
    if (v == nullptr || !v->isString())
        return fallback;
    return v->asString();
}

std::int32_t GPGPayloadReader::integer(const Value& object, std::string_view key,
                                       std::int32_t fallback) {
    const Value* v = object.get(key);
    if (v == nullptr || !v->isNumber())
        return fallback;
    double d = v->asNumber();
    // Fractions are refused, not rounded: 3.0 gives 3, while 3.5 gives the fallback.
    if (!std::isfinite(d) || std::trunc(d) != d)
        return fallback;
    // Must precede the cast, since converting an out-of-range double to int32 is undefined;
    // 2147483648 gives the fallback.
    if (d < -2147483648.0 || d > 2147483647.0)
        return fallback;
    return static_cast<std::int32_t>(d);
}

double GPGPayloadReader::number(const Value& object, std::string_view key, double fallback) {
    const Value* v = object.get(key);
    if (v == nullptr || !v->isNumber())
        return fallback;
    return v->asNumber();
}

engine::json::Array GPGPayloadReader::array(const Value& object, std::string_view key) {
    const Value* v = object.get(key);
    // A caller cannot tell a missing list from an empty one.
    if (v == nullptr || !v->isArray() || !v->asArray())
        return {};
    return *v->asArray();
}

}  // namespace nativeextensions::gpg
