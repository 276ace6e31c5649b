/*
 * Finds a child by name and casts it; another type gives null.
 */
#include "game/b_privacypolicy_933.h"

namespace game {

std::shared_ptr<engine::MovieClip> b_privacypolicy_933::animgg() const {
    return std::dynamic_pointer_cast<engine::MovieClip>(getChildByName("animgg").share());
}

}  // namespace game
