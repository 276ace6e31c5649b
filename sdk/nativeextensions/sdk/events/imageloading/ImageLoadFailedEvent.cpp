/*
 * Builds an IMAGE_LOAD_FAILED event from a payload that nests the error and the image context
 * under separate keys.
 */
#include "sdk/nativeextensions/sdk/events/imageloading/ImageLoadFailedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::imageloading {

// The base gets only the nested error value, whereas the game data error event passes its entire
// payload.
ImageLoadFailedEvent::ImageLoadFailedEvent(const engine::json::Value& eventParams)
    : SDKEventError(constants::SDKEvents::IMAGE_LOAD_FAILED, Payload::value(eventParams, "error"),
                    {"imageloading", "ImageLoadFailedEvent"}),
      imageContext(data::imageloading::ImageContextData::FromJSONObject(
          Payload::value(eventParams, "imageContext"))) {}

// Extends the base's text() builder, placing imageContext ahead of error.
std::string ImageLoadFailedEvent::toString() const {
    return text().json("imageContext", imageContext.toJSON()).json("error", error.toJSON()).str();
}

}  // namespace nativeextensions::sdk::events::imageloading
