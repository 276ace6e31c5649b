#pragma once

#include <cstdint>

#include "sdk/nativeextensions/sdk/data/Record.h"

namespace nativeextensions::sdk::data::imageloading {

// The context of one image request, as the native side echoes it.
class ImageContextData : public Record<ImageContextData> {
public:
    ImageContextData() = default;
    ImageContextData(std::int32_t id, Text imageType, Text imageUrl)
        : imageType(std::move(imageType)), id(id), imageUrl(std::move(imageUrl)) {}

    Text imageType;
    std::int32_t id = 0;
    Text imageUrl;

    static constexpr auto fields() {
        return std::tuple{standard("imageType", &ImageContextData::imageType),
                          standard("id", &ImageContextData::id),
                          standard("imageUrl", &ImageContextData::imageUrl)};
    }
};

}  // namespace nativeextensions::sdk::data::imageloading
