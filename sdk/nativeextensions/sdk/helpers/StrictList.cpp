#include "sdk/nativeextensions/sdk/helpers/StrictList.h"

#include <string>

namespace nativeextensions::sdk::helpers {

namespace json = engine::json;

std::optional<std::vector<json::Value>> StrictList::elements(const json::Value& payload,
                                                             std::string_view key) {
    const auto* member = payload.isObject() ? payload.get(key) : nullptr;
    if (!member || member->isNull())
        return std::nullopt;
    if (!member->isString())
        throw json::ParseError(std::string(key) + " is not a JSON text");
    const auto list = json::parse(member->asString());
    if (!list.isArray())
        throw json::ParseError(std::string(key) + " is not a JSON array");
    return *list.asArray();
}

}  // namespace nativeextensions::sdk::helpers
