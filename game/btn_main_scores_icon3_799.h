#pragma once

#include "game/PlatformClip.h"

namespace game {

// A two-frame platform icon inside the art of the score buttons.
class btn_main_scores_icon3_799 : public PlatformClip {
public:
};

}  // namespace game
