#include "sdk/nativeextensions/sdk/helpers/JSONHelper.h"

#include "engine/InputQuote.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"

namespace nativeextensions::sdk::helpers {

engine::json::Value JSONHelper::JsonDecodeString(const std::optional<std::string>& inString) {
    if (!inString || inString->empty())
        return engine::json::Value::object();
    std::string error;
    if (auto v = engine::json::tryParse(*inString, &error))
        return *v;
    // The input is outside text that did not parse: shown only masked and bounded.
    Nuvolane::Log("Json parse error: " + error +
                  " with input string: " + engine::InputQuote::bounded(*inString));
    return engine::json::Value::object();
}

}  // namespace nativeextensions::sdk::helpers
