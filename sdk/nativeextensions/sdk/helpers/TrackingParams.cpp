#include "sdk/nativeextensions/sdk/helpers/TrackingParams.h"

#include "sdk/nativeextensions/sdk/data/TrackingItem.h"

namespace nativeextensions::sdk::helpers {

TrackingParams& TrackingParams::always(const std::string& key, const Text& value) {
    value_.asObject()->set(key, data::jsonText(value));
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
