#include "sdk/nativeextensions/sdk/helpers/JSONHelper.h"

#include "sdk/nativeextensions/sdk/Nuvolane.h"

namespace nativeextensions::sdk::helpers {

engine::json::Value JSONHelper::JsonDecodeString(const std::optional<std::string>& inString) {
    if (!inString || inString->empty())
        return engine::json::Value::object();
    std::string error;
    if (auto v = engine::json::tryParse(*inString, &error))
        return *v;
    Nuvolane::Log("Json parse error: " + error + " with input string: " + *inString);
    return engine::json::Value::object();
}

}  // namespace nativeextensions::sdk::helpers
