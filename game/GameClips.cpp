/*
 * Tells the engine's library which C++ class stands behind each name. The first two names come
 * from the classes' own constants, the others are symbol names written out here, spelled like
 * their classes.
 */
#include "game/GameClips.h"

#include "engine/Library.h"
#include "game/LanguageClip.h"
#include "game/PlatformClip.h"
#include "game/b_privacypolicy_933.h"
#include "game/btn_main_cred2_txt_922.h"
#include "game/btn_main_scores_icon2_968.h"
#include "game/btn_main_scores_icon3_799.h"
#include "game/btn_main_scores_icon_796.h"
#include "game/game_lvl_txt2_851.h"

namespace game {

void GameClips::registerAll(engine::Library& library) {
    library.registerClass<LanguageClip>(LanguageClip::BEHAVIOUR);
    library.registerClass<PlatformClip>(PlatformClip::BEHAVIOUR);
    // The compiler cannot tie this text to the type; it has to match the symbol's name in the
    // library.
    library.registerClass<b_privacypolicy_933>("b_privacypolicy_933");
    library.registerClass<btn_main_cred2_txt_922>("btn_main_cred2_txt_922");
    library.registerClass<game_lvl_txt2_851>("game_lvl_txt2_851");
    library.registerClass<btn_main_scores_icon_796>("btn_main_scores_icon_796");
    library.registerClass<btn_main_scores_icon3_799>("btn_main_scores_icon3_799");
    library.registerClass<btn_main_scores_icon2_968>("btn_main_scores_icon2_968");
}

}  // namespace game
