/*
 * Picks the artwork by platform through frame scripts: frame 1 runs the platform test and stops,
 * frame 2 just stops.
 */
#include "game/PlatformClip.h"

#include "game/PhisicConstants.h"

namespace game {

PlatformClip::PlatformClip(int frames) : engine::MovieClip(frames) {
    addFrameScript(1, [this] { showPlatform(); });
    addFrameScript(2, [this] { stop(); });
}

void PlatformClip::showPlatform() {
    PhisicConstants::CHANGE_IF_ANDROID(*this);
    stop();
}

}  // namespace game
