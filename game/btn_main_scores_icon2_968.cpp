/*
 * Halts playback at frames 19 and 48, so neither platform's press animation runs on.
 */
#include "game/btn_main_scores_icon2_968.h"

namespace game {

btn_main_scores_icon2_968::btn_main_scores_icon2_968() : PlatformClip(48) {
    addFrameScript(19, [this] { stop(); });
    addFrameScript(48, [this] { stop(); });
}

}  // namespace game
