#pragma once

#include "engine/DisplayObject.h"

namespace engine {

// A picture on the display list. A bitmap does not take presses (they go to what
// lies beneath it); one bitmap object can move from one parent to another.
class Bitmap : public DisplayObject {
  public:
    Bitmap();
    ~Bitmap() override;
};

}  // namespace engine
