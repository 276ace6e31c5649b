#pragma once

#include "game/LanguageClip.h"

namespace game {

// The caption of the title's credits button, in the current language.
class btn_main_cred2_txt_922 : public LanguageClip {
public:
};

}  // namespace game
