#pragma once

#include "engine/MovieClip.h"

namespace game {

// A clip with iOS artwork on frame 1 and Android artwork on frame 2: entering
// frame 1 on Android sends it to frame 2. Both frames stop. A manifest can give
// this behaviour to any symbol.
class PlatformClip : public engine::MovieClip {
public:
    static constexpr const char* BEHAVIOUR = "platformClip";

    explicit PlatformClip(int frames = 2);

protected:
    // The platform test followed by a stop, as frame 1 runs it.
    void showPlatform();
};

}  // namespace game
