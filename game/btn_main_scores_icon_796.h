#pragma once

#include <memory>

#include "engine/TextField.h"
#include "game/PlatformClip.h"

namespace game {

// The between screen's score badge: frames 1 (iOS) and 2 (Android) without a score,
// 3 (iOS) and 4 (Android) with the score in `levelscore`. Entering frame 3 on
// Android shows frame 2.
class btn_main_scores_icon_796 : public PlatformClip {
public:
    btn_main_scores_icon_796();

    // The named child `levelscore`, or null when the art lacks it.
    std::shared_ptr<engine::TextField> levelscore() const;
};

}  // namespace game
