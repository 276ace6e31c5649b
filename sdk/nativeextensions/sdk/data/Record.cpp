/*
 * Turns decoded JSON values into C++ member types for field::read, leaving scalars to the engine's
 * conversions.
 */
#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::convert {

namespace json = engine::json;

std::int32_t toInt32(const json::Value& v) {
    return engine::toInt32(engine::toNumber(v));
}

std::string toText(const json::Value& v) {
    return engine::toText(v);
}

bool toBoolean(const json::Value& v) {
    return engine::toBoolean(v);
}

double toReal(const json::Value& v) {
    return engine::toNumber(v);
}

// Keys are dropped for an object: {"a": 1, "b": 2} gives the values 1 and 2.
std::vector<json::Value> listElements(const json::Value& v) {
    if (v.isArray())
        return *v.asArray();
    // Stays empty for a scalar, so the list member becomes an empty list, not null.
    std::vector<json::Value> out;
    if (v.isObject()) {
        for (const auto& [key, member] : v.asObject()->members())
            out.push_back(member);
    }
    return out;
}

}  // namespace nativeextensions::sdk::data::convert
