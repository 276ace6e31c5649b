/*
 * Turns a slot's keyed values into JSON text and back, wrapping each non-null value in a
 * one-member object whose key names its type. Encoding walks the values recursively through
 * toJson. Decoding parses the text, checks format, version and values in that order, then rebuilds
 * each value through fromJson. A fault inside a value travels as DecodeError up to decode, which
 * turns it into nullopt and a reason, so a caller gets the whole slot or nothing.
 */
#include "engine/SlotCodec.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/InputQuote.h"
#include "engine/Json.h"

namespace engine {

namespace {

// Written by encode and demanded by decode, as is kVersion: changing either makes decode refuse
// the slots already stored.
constexpr const char* kFormat = "game77-slot";
constexpr int kVersion = 1;

class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string realToText(double d) {
    // The shortest round-trip form of a double takes at most 24 characters, so the buffer cannot
    // run out and res.ec needs no check.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, d);  // shortest round trip
    return std::string(buf, res.ptr);
}

double realFromText(const std::string& s) {
    double d = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), d);
    // from_chars stops at the first character that does not fit, so the end pointer is compared
    // too: "1.5x" parses as 1.5 but is refused for the "x" left over. An empty text or one out of
    // range, such as "1e999", sets ec.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size())
        throw DecodeError("bad real " + InputQuote::quoted(s));
    return d;
}

json::Value tagged(const char* tag, json::Value v) {
    json::Value out = json::Value::object();
    out.asObject()->set(tag, std::move(v));
    return out;
}

json::Value toJson(const StorageValue& v) {
    switch (v.type()) {
        case StorageValue::Type::Null:
            return json::Value();
        case StorageValue::Type::Integer:
            return tagged("int", json::Value(v.asInt()));
        case StorageValue::Type::Boolean:
            return tagged("bool", json::Value(v.asBool()));
        case StorageValue::Type::Real:
            return tagged("real", json::Value(realToText(v.asReal())));
        case StorageValue::Type::Text:
            return tagged("text", json::Value(v.asText()));
        case StorageValue::Type::List: {
            json::Array items;
            items.reserve(v.asList().size());
            for (const auto& item : v.asList())
                items.push_back(toJson(item));
            return tagged("list", json::Value::array(std::move(items)));
        }
    }
    return json::Value();
}

StorageValue fromJson(const json::Value& v) {
    if (v.isNull())
        return StorageValue();
    // Exactly one member is required, so front() below exists and the tag is not ambiguous.
    if (!v.isObject() || v.asObject()->size() != 1)
        throw DecodeError("untyped value");
    const auto& [tag, inner] = v.asObject()->members().front();
    if (tag == "int") {
        // A non-number becomes 0.5, which fails the whole-number test below, so {"int":"5"} and
        // {"int":5.5} are refused by the same throw. The range is tested before the cast because
        // converting an out-of-range double to int32_t is undefined: 2147483647 passes, 2147483648
        // does not.
        const double d = inner.isNumber() ? inner.asNumber() : 0.5;
        if (d != std::trunc(d) || d < std::numeric_limits<std::int32_t>::min() ||
            d > std::numeric_limits<std::int32_t>::max())
            throw DecodeError("bad integer");
        return StorageValue(static_cast<std::int32_t>(d));
    }
    if (tag == "bool" && inner.isBool())
        return StorageValue(inner.asBool());
    if (tag == "real" && inner.isString())
        return StorageValue(realFromText(inner.asString()));
    if (tag == "text" && inner.isString())
        return StorageValue(inner.asString());
    if (tag == "list" && inner.isArray()) {
        StorageValue::List items;
        items.reserve(inner.asArray()->size());
        for (const auto& item : *inner.asArray())
            items.push_back(fromJson(item));
        return StorageValue(std::move(items));
    }
    // Reached by an unknown tag and also by a known one whose content has the wrong type, such as
    // {"bool":1}.
    throw DecodeError("bad value tagged " + InputQuote::quoted(tag));
}

}  // namespace

std::string SlotCodec::encode(const SlotValues& values) {
    json::Value doc = json::Value::object();
    doc.asObject()->set("format", json::Value(kFormat));
    doc.asObject()->set("version", json::Value(kVersion));
    json::Value members = json::Value::object();
    // SlotValues is ordered by key, so members are added in key order, whatever order they were
    // set in.
    for (const auto& [key, value] : values)
        members.asObject()->set(key, toJson(value));
    doc.asObject()->set("values", members);
    return json::stringify(doc);
}

std::optional<SlotValues> SlotCodec::decode(std::string_view bytes, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<SlotValues> {
        if (error != nullptr)
            *error = why;
        return std::nullopt;
    };
    std::string parseError;
    auto doc = json::tryParse(bytes, &parseError);
    if (!doc)
        return fail(parseError);
    const json::Value* format = doc->get("format");
    const json::Value* version = doc->get("version");
    const json::Value* members = doc->get("values");
    if (format == nullptr || !format->isString() || format->asString() != kFormat)
        return fail("not a slot file");
    if (version == nullptr || !version->isNumber() || version->asNumber() != kVersion)
        return fail("unknown slot version");
    if (members == nullptr || !members->isObject())
        return fail("no values");
    SlotValues values;
    try {
        for (const auto& [key, value] : members->asObject()->members())
            values.emplace(key, fromJson(value));
    } catch (const DecodeError& e) {
        return fail(e.what());
    }
    return values;
}

}  // namespace engine
