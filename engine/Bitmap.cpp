/*
 * Builds a display object whose box takes its initial size from the picture given.
 */
#include "engine/Bitmap.h"

namespace engine {

Bitmap::Bitmap(std::shared_ptr<const BitmapData> data)
    : DisplayObject(NotInteractive{}), data_(std::move(data)) {
    if (data_) {
        setWidth(data_->width());
        setHeight(data_->height());
    }
}

Bitmap::~Bitmap() = default;

}  // namespace engine
