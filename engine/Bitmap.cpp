#include "engine/Bitmap.h"

namespace engine {

Bitmap::Bitmap() : DisplayObject(NotInteractive{}) {}

Bitmap::~Bitmap() = default;

}  // namespace engine
