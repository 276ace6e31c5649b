/*
 * Attaches a script to each frame: the first jumps to the current language's frame, the others
 * hold the clip there.
 */
#include "game/LanguageClip.h"

#include "game/PhisicConstants.h"

namespace game {

LanguageClip::LanguageClip() : engine::MovieClip(FRAMES) {
    addFrameScript(1, [this] {
        PhisicConstants::СHANGE_LANG(*this);
        stop();
    });
    for (int frame = 2; frame <= FRAMES; ++frame)
        addFrameScript(frame, [this] { stop(); });
}

}  // namespace game
