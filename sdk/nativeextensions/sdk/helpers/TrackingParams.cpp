#include "sdk/nativeextensions/sdk/helpers/TrackingParams.h"

namespace nativeextensions::sdk::helpers {

namespace {
engine::json::Value jsonText(const std::optional<std::string>& text) {
    return text ? engine::json::Value(*text) : engine::json::Value();
}
}  // namespace

TrackingParams& TrackingParams::always(const std::string& key, const Text& value) {
    value_.asObject()->set(key, jsonText(value));
    return *this;
}

TrackingParams& TrackingParams::always(const std::string& key, std::int32_t value) {
    value_.asObject()->set(key, value);
    return *this;
}

TrackingParams& TrackingParams::always(const std::string& key, bool value) {
    value_.asObject()->set(key, value);
    return *this;
}

TrackingParams& TrackingParams::whenSet(const std::string& key, const Text& value) {
    return value ? always(key, value) : *this;
}

TrackingParams& TrackingParams::whenSet(const std::string& key, double value) {
    if (value != 0) {
        value_.asObject()->set(key, value);
    }
    return *this;
}

TrackingParams& TrackingParams::whenSet(const std::string& key, std::int32_t value) {
    return value != 0 ? always(key, value) : *this;
}

TrackingParams& TrackingParams::whenSet(const std::string& key, bool value) {
    return value ? always(key, true) : *this;
}

}  // namespace nativeextensions::sdk::helpers
