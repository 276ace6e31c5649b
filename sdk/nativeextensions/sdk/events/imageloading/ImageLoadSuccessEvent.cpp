/*
 * Builds an IMAGE_LOAD_SUCCESS event from a JSON payload, reading the local path as text and
 * parsing the nested context object into its own data type.
 */
#include "sdk/nativeextensions/sdk/events/imageloading/ImageLoadSuccessEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/EventText.h"
#include "sdk/nativeextensions/sdk/events/Payload.h"

namespace nativeextensions::sdk::events::imageloading {

ImageLoadSuccessEvent::ImageLoadSuccessEvent(const engine::json::Value& eventParams)
    : engine::Event(constants::SDKEvents::IMAGE_LOAD_SUCCESS, false, false),
      localPath(Payload::text(eventParams, "localPath")),
      imageContext(data::imageloading::ImageContextData::FromJSONObject(
          Payload::value(eventParams, "imageContext"))) {}

// The path goes through quoted, not the text call that ImageLoadEvent uses, and the context is
// turned back into JSON for printing.
std::string ImageLoadSuccessEvent::toString() const {
    return EventText({"imageloading", "ImageLoadSuccessEvent"}, type())
        .quoted("localPath", localPath)
        .json("imageContext", imageContext.toJSON())
        .str();
}

}  // namespace nativeextensions::sdk::events::imageloading
