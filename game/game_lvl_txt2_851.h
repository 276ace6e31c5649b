#pragma once

#include <memory>

#include "engine/TextField.h"
#include "game/LanguageClip.h"

namespace game {

// The in-level menu's level number, in the current language; the menu writes the
// slot number into `level`.
class game_lvl_txt2_851 : public LanguageClip {
public:
    // The named child `level`, or null when the art lacks it.
    std::shared_ptr<engine::TextField> level() const;
};

}  // namespace game
