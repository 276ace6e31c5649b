#pragma once

#include <memory>

#include "engine/BitmapData.h"
#include "engine/DisplayObject.h"

namespace engine {

// A picture on the display list. A bitmap does not take presses (they go to what
// lies beneath it); one bitmap object can move from one parent to another.
class Bitmap : public DisplayObject {
public:
    // The box starts at the picture's size (0 x 0 without one).
    explicit Bitmap(std::shared_ptr<const BitmapData> data = nullptr);
    ~Bitmap() override;

    const std::shared_ptr<const BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<const BitmapData> data) { data_ = std::move(data); }

private:
    std::shared_ptr<const BitmapData> data_;
};

}  // namespace engine
