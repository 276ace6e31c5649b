#pragma once

namespace engine {

// A point in stage or local coordinates (pixels; y grows downwards).
struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

}  // namespace engine
