#pragma once

#include "engine/MovieClip.h"

namespace game {

// A clip that shows the current language by itself: entering frame 1 sends it to
// frame LANGUAGE_GAME + 1 (frames 1 to 16 are the languages in the order of
// PhisicConstants' language table) and every frame stops. A screen refreshes it
// by sending it to the spare frame 17 and at once to frame 1. A manifest can give
// this behaviour to any symbol.
class LanguageClip : public engine::MovieClip {
public:
    static constexpr const char* BEHAVIOUR = "languageClip";
    static constexpr int FRAMES = 17;

    LanguageClip();
};

}  // namespace game
