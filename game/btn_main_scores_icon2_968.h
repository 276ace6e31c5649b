#pragma once

#include "game/PlatformClip.h"

namespace game {

// The level select's leaderboard button: idle on frame 1 (iOS) or 2 (Android); its
// press animation plays frames 3 to 19 on iOS and 33 to 48 on Android.
class btn_main_scores_icon2_968 : public PlatformClip {
public:
    btn_main_scores_icon2_968();
};

}  // namespace game
