#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/BitmapData.h"
#include "engine/Event.h"
#include "engine/IOErrorEvent.h"
#include "engine/ProgressEvent.h"

namespace nativeextensions::sdk::events::imageloading {

// One notice of a picture load that the façade's LoadImage started, under one of
// the VRTEvents types. Neither bubbles nor can be cancelled.
class ImageLoadEvent : public engine::Event {
public:
    ImageLoadEvent(std::string type, std::shared_ptr<const engine::ProgressEvent> progressEvent,
                   std::shared_ptr<const engine::IOErrorEvent> errorEvent,
                   std::shared_ptr<const engine::BitmapData> bitMap,
                   std::optional<std::string> localPath);

    std::unique_ptr<engine::Event> clone() const override;
    // [sdk.nativeextensions.sdk.events.imageloading::ImageLoadEvent type="..."
    //  progressEvent=... errorEvent=... bitMap=... localPath="..."]
    std::string toString() const override;

    // Set on VRT_IMAGE_LOAD_PROGRESS only.
    std::shared_ptr<const engine::ProgressEvent> progressEvent;
    // Set on VRT_IMAGE_LOAD_FAILED only.
    std::shared_ptr<const engine::IOErrorEvent> errorEvent;
    // Set on VRT_IMAGE_LOAD_SUCCESS only.
    std::shared_ptr<const engine::BitmapData> bitMap;
    // The address that the loader loads, on every type.
    std::optional<std::string> localPath;
};

}  // namespace nativeextensions::sdk::events::imageloading
