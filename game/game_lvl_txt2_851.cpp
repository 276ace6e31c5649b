/*
 * Looks up `level` afresh on each call; a child that is not a text field yields null.
 */
#include "game/game_lvl_txt2_851.h"

namespace game {

std::shared_ptr<engine::TextField> game_lvl_txt2_851::level() const {
    return std::dynamic_pointer_cast<engine::TextField>(getChildByName("level").share());
}

}  // namespace game
