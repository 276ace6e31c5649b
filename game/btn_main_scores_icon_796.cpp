/*
 * Frame scripts settle the badge on a platform's frame; the accessor looks up its score text.
 */
#include "game/btn_main_scores_icon_796.h"

namespace game {

btn_main_scores_icon_796::btn_main_scores_icon_796() : PlatformClip(4) {
    // On Android this leaves for frame 2, so showing a score there means going straight to 4.
    addFrameScript(3, [this] { showPlatform(); });
    addFrameScript(4, [this] { stop(); });
}

std::shared_ptr<engine::TextField> btn_main_scores_icon_796::levelscore() const {
    return std::dynamic_pointer_cast<engine::TextField>(getChildByName("levelscore").share());
}

}  // namespace game
