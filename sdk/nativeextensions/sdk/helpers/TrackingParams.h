#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Json.h"

namespace nativeextensions::sdk::helpers {

// Builds the parameter object of one standard analytics event: keys that are
// always sent hold their value even when it is null or 0; the others are added
// only when set (a text not null, a number not 0, NaN included, a flag true).
class TrackingParams {
public:
    using Text = std::optional<std::string>;

    TrackingParams& always(const std::string& key, const Text& value);
    TrackingParams& always(const std::string& key, std::int32_t value);
    TrackingParams& always(const std::string& key, bool value);
    TrackingParams& whenSet(const std::string& key, const Text& value);
    TrackingParams& whenSet(const std::string& key, double value);
    TrackingParams& whenSet(const std::string& key, std::int32_t value);
    TrackingParams& whenSet(const std::string& key, bool value);

    const engine::json::Value& value() const { return value_; }

private:
    engine::json::Value value_ = engine::json::Value::object();
};

}  // namespace nativeextensions::sdk::helpers
