#pragma once

namespace nativeextensions::sdk::events::imageloading {

// Event types of the engine-side picture loads that the façade's LoadImage starts;
// each is carried by an ImageLoadEvent.
class VRTEvents {
public:
    static constexpr const char* VRT_IMAGE_LOAD_PROGRESS = "VRT_IMAGE_LOAD_PROGRESS";
    static constexpr const char* VRT_IMAGE_LOAD_FAILED = "VRT_IMAGE_LOAD_FAILED";
    static constexpr const char* VRT_IMAGE_LOAD_SUCCESS = "VRT_IMAGE_LOAD_SUCCESS";
};

}  // namespace nativeextensions::sdk::events::imageloading
