#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/BitmapData.h"

namespace engine {

// PNG content to a bitmap, by libpng.
class PngDecoder {
public:
    // Null, with the reason in `error`, for content that is not a PNG picture, is
    // damaged, or is wider or taller than allowed (checked before any pixel is
    // decoded).
    static std::shared_ptr<BitmapData> decode(std::span<const std::uint8_t> content,
                                              std::uint32_t maxWidth, std::uint32_t maxHeight,
                                              std::string& error);
};

}  // namespace engine
