/*
 * Supplies the IMAGE_PRELOADING_COMPLETED type and the imageloading name pair to the parameterless
 * base; no image or path is attached to the notice.
 */
#include "sdk/nativeextensions/sdk/events/imageloading/ImagePreLoadingCompletedEvent.h"

#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"

namespace nativeextensions::sdk::events::imageloading {

ImagePreLoadingCompletedEvent::ImagePreLoadingCompletedEvent()
    : SDKEventNoParams(constants::SDKEvents::IMAGE_PRELOADING_COMPLETED,
                       {"imageloading", "ImagePreLoadingCompletedEvent"}) {}

}  // namespace nativeextensions::sdk::events::imageloading
