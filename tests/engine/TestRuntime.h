#pragma once

#include "engine/Runtime.h"

namespace engine::test_support {

// Options for a runtime with an empty library and the given frame rate.
inline Runtime::Options withoutClips(double frameRate = 50) {
    Runtime::Options o;
    o.clipsFolder.reset();
    o.frameRate = frameRate;
    return o;
}

}  // namespace engine::test_support
