/*
 * Looks up payload members and converts them to field values, with a fallback for each kind. All
 * readers go through member(), so a missing key reaches them as a null pointer.
 */
#include "sdk/nativeextensions/sdk/events/Payload.h"

#include <cmath>

#include "engine/SecretMask.h"

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::events {

namespace json = engine::json;

// The pointer refers into the payload, so use it only while the payload lives and is unchanged.
const json::Value* Payload::member(const json::Value& payload, std::string_view key) {
    return payload.get(key);
}

std::optional<std::string> Payload::text(const json::Value& payload, std::string_view key) {
    const auto* v = member(payload, key);
    // Tests for null before converting, so a null member yields no text instead of a converted
    // one.
    if (!v || v->isNull())
        return std::nullopt;
    return data::convert::toText(*v);
}

bool Payload::boolean(const json::Value& payload, std::string_view key) {
    const auto* v = member(payload, key);
    // Absent, null and a sent false all give false.
    return v && !v->isNull() && data::convert::toBoolean(*v);
}

std::int32_t Payload::int32(const json::Value& payload, std::string_view key) {
    const auto* v = member(payload, key);
    return v && !v->isNull() ? data::convert::toInt32(*v) : 0;
}

double Payload::real(const json::Value& payload, std::string_view key) {
    const auto* v = member(payload, key);
    // Unlike int32(), has no null test: null goes through toReal, and only an absent key gives
    // NaN.
    return v ? data::convert::toReal(*v) : std::nan("");
}

json::Value Payload::list(const json::Value& payload, std::string_view key) {
    const auto* v = member(payload, key);
    // Any other kind, such as an object or a text, is dropped and not wrapped in a list.
    return v && v->isArray() ? *v : json::Value();
}

json::Value Payload::value(const json::Value& payload, std::string_view key) {
    const auto* v = member(payload, key);
    return v ? *v : json::Value();
}

std::string Payload::logText(const json::Value& payload, std::string_view key) {
    const auto* v = member(payload, key);
    // A member that is present but null takes the masking path, so it is not logged as
    // "undefined".
    return v ? engine::SecretMask::text(engine::toText(*v)) : "undefined";
}

}  // namespace nativeextensions::sdk::events
