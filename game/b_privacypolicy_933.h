#pragma once

#include <memory>

#include "engine/MovieClip.h"
#include "game/LanguageClip.h"

namespace game {

// The privacy-policy button of the title's settings panel, in the current language.
class b_privacypolicy_933 : public LanguageClip {
public:
    // The named child `animgg`, or null when the art lacks it.
    std::shared_ptr<engine::MovieClip> animgg() const;
};

}  // namespace game
