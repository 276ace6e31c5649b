/*
 * Holds a pixel buffer to its stated size when built and packs single pixels into one number.
 */
#include "engine/BitmapData.h"

#include <stdexcept>

namespace engine {

BitmapData::BitmapData(std::uint32_t width, std::uint32_t height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {
    // Multiplied as size_t, not in 32 bits.
    if (rgba_.size() != std::size_t{width_} * height_ * 4)
        throw std::invalid_argument("BitmapData: pixel buffer does not match the size");
}

std::uint32_t BitmapData::getPixel32(std::uint32_t x, std::uint32_t y) const {
    if (x >= width_ || y >= height_)
        throw std::out_of_range("BitmapData: pixel outside");
    const std::uint8_t* p = &rgba_[(std::size_t{y} * width_ + x) * 4];
    // Bytes 1, 2, 3, 4 in memory give 0x04010203.
    return std::uint32_t{p[3]} << 24 | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
}

}  // namespace engine
