/*
 * Declares the event that pairs a loaded image's local path with the context parsed from the same
 * payload.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Json.h"
#include "sdk/nativeextensions/sdk/data/imageloading/ImageContextData.h"

namespace nativeextensions::sdk::events::imageloading {

class ImageLoadSuccessEvent : public engine::Event {
public:
    explicit ImageLoadSuccessEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    // Optional, so check that it holds a value before using the path.
    std::optional<std::string> localPath;
    data::imageloading::ImageContextData imageContext;
};

}  // namespace nativeextensions::sdk::events::imageloading
