/*
 * Turns PNG bytes in memory into a bitmap through libpng's simplified API. The header is read
 * first, its size is checked against the caller's limits, and only then is the pixel buffer
 * allocated and filled. Each failure sets the error text and answers null.
 */
#include "engine/PngDecoder.h"

#include <png.h>

#include <vector>

namespace engine {

std::shared_ptr<BitmapData> PngDecoder::decode(std::span<const std::uint8_t> content,
                                               std::uint32_t maxWidth, std::uint32_t maxHeight,
                                               std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // libpng frees its own state whenever one of these calls fails.
    if (png_image_begin_read_from_memory(&image, content.data(), content.size()) == 0) {
        error = std::string("not a PNG picture: ") + image.message;
        return nullptr;
    }
    if (image.width == 0 || image.height == 0 || image.width > maxWidth ||
        image.height > maxHeight) {
        error = "picture too large: " + std::to_string(image.width) + "x" +
                std::to_string(image.height);
        // The header read succeeded, so libpng still holds state that this early return must free
        // itself.
        png_image_free(&image);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    // Widened before multiplying: 40000 x 40000 x 4 is 6,400,000,000, which 32-bit arithmetic
    // would wrap.
    std::vector<std::uint8_t> pixels(std::size_t{image.width} * image.height * 4);
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        error = std::string("damaged PNG picture: ") + image.message;
        return nullptr;
    }
    return std::make_shared<BitmapData>(image.width, image.height, std::move(pixels));
}

}  // namespace engine
