/*
 * Declares an error event that also says which image request failed, by adding an image context to
 * the error held by its base.
 */
#pragma once

#include <string>

#include "sdk/nativeextensions/sdk/data/imageloading/ImageContextData.h"
#include "sdk/nativeextensions/sdk/events/SDKEventError.h"

namespace nativeextensions::sdk::events::imageloading {

class ImageLoadFailedEvent : public SDKEventError {
public:
    explicit ImageLoadFailedEvent(const engine::json::Value& eventParams);
    std::string toString() const override;

    data::imageloading::ImageContextData imageContext;
};

}  // namespace nativeextensions::sdk::events::imageloading
