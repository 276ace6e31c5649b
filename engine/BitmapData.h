#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A picture in memory: width x height pixels, each four bytes R, G, B, A
// (alpha not premultiplied), row by row from the top left.
class BitmapData {
public:
    BitmapData(std::uint32_t width, std::uint32_t height, std::vector<std::uint8_t> rgba);

    std::uint32_t width() const { return width_; }
    std::uint32_t height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return rgba_; }
    // The pixel as 0xAARRGGBB; x and y must lie inside the picture.
    std::uint32_t getPixel32(std::uint32_t x, std::uint32_t y) const;

private:
    std::uint32_t width_;
    std::uint32_t height_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace engine
