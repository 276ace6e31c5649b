#include "sdk/nativeextensions/sdk/LogMask.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace nativeextensions::sdk {

namespace json = engine::json;

bool LogMask::isSecretKey(std::string_view key) {
    constexpr std::string_view suffix = "token";
    if (key.size() < suffix.size())
        return false;
    auto tail = key.substr(key.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

bool LogMask::holdsSecret(const json::Value& v) {
    if (v.isArray()) {
        return std::any_of(v.asArray()->begin(), v.asArray()->end(),
                           [](const json::Value& e) { return holdsSecret(e); });
    }
    if (v.isObject()) {
        for (const auto& [key, member] : v.asObject()->members()) {
            if ((isSecretKey(key) && !member.isNull()) || holdsSecret(member))
                return true;
        }
    }
    return false;
}

json::Value LogMask::masked(const json::Value& v) {
    if (v.isArray()) {
        json::Array items;
        for (const auto& e : *v.asArray())
            items.push_back(masked(e));
        return json::Value::array(std::move(items));
    }
    if (v.isObject()) {
        auto obj = std::make_shared<json::Object>();
        for (const auto& [key, member] : v.asObject()->members()) {
            obj->set(key,
                     isSecretKey(key) && !member.isNull() ? json::Value(MASK) : masked(member));
        }
        return json::Value(obj);
    }
    return v;
}

std::string LogMask::jsonText(const json::Value& v) {
    return json::stringify(holdsSecret(v) ? masked(v) : v);
}

std::string LogMask::text(const std::string& jsonText) {
    auto parsed = json::tryParse(jsonText);
    if (!parsed || !holdsSecret(*parsed))
        return jsonText;
    return json::stringify(masked(*parsed));
}

std::string LogMask::secret(std::string_view value) {
    return value.empty() ? "" : MASK;
}

}  // namespace nativeextensions::sdk
