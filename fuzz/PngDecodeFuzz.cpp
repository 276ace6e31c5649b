// Feeds arbitrary bytes to the PNG decoder, as the image loader hands it a
// downloaded or cached file. A refusal says why; a picture is within the limits
// and has all of its pixels.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/PngDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Small limits, so that a header that claims a huge picture is refused
    // rather than allocated.
    constexpr std::uint32_t kMaxSide = 1024;
    std::string error;
    auto bitmap = engine::PngDecoder::decode(std::span<const std::uint8_t>(data, size), kMaxSide,
                                             kMaxSide, error);
    if (!bitmap) {
        if (error.empty())
            std::abort();
        return 0;
    }
    if (bitmap->width() == 0 || bitmap->height() == 0 || bitmap->width() > kMaxSide ||
        bitmap->height() > kMaxSide ||
        bitmap->pixels().size() != std::size_t{bitmap->width()} * bitmap->height() * 4)
        std::abort();
    (void)bitmap->getPixel32(bitmap->width() - 1, bitmap->height() - 1);
    return 0;
}
