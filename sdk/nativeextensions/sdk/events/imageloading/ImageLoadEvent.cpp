/*
 * Implements the event that reports progress, failure or success of an engine-side picture load,
 * with copying and text output.
 */
#include "sdk/nativeextensions/sdk/events/imageloading/ImageLoadEvent.h"

#include "sdk/nativeextensions/sdk/events/EventText.h"

namespace nativeextensions::sdk::events::imageloading {

// Parameters share the members' names: inside each std::move the name means the parameter, so
// ownership passes from the argument to the member.
ImageLoadEvent::ImageLoadEvent(std::string type,
                               std::shared_ptr<const engine::ProgressEvent> progressEvent,
                               std::shared_ptr<const engine::IOErrorEvent> errorEvent,
                               std::shared_ptr<const engine::BitmapData> bitMap,
                               std::optional<std::string> localPath)
    : engine::Event(std::move(type)),
      progressEvent(std::move(progressEvent)),
      errorEvent(std::move(errorEvent)),
      bitMap(std::move(bitMap)),
      localPath(std::move(localPath)) {}

// The clone shares the progress, error and bitmap objects with this event through shared_ptr; only
// the event and its strings are new.
std::unique_ptr<engine::Event> ImageLoadEvent::clone() const {
    return std::make_unique<ImageLoadEvent>(type(), progressEvent, errorEvent, bitMap, localPath);
}

// Null pointers print as null, and a bitmap prints as a fixed marker instead of its contents.
std::string ImageLoadEvent::toString() const {
    return EventText("imageloading", "ImageLoadEvent", type())
        .plain("progressEvent", progressEvent ? progressEvent->toString() : "null")
        .plain("errorEvent", errorEvent ? errorEvent->toString() : "null")
        .plain("bitMap", bitMap ? "[object Bitmap]" : "null")
        .text("localPath", localPath)
        .str();
}

}  // namespace nativeextensions::sdk::events::imageloading
