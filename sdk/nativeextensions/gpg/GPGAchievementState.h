#pragma once

#include <cstdint>

namespace nativeextensions::gpg {

// States of an achievement for the player.
class GPGAchievementState {
public:
    static constexpr std::int32_t HIDDEN = 2;
    static constexpr std::int32_t REVEALED = 1;
    static constexpr std::int32_t UNLOCKED = 0;
};

}  // namespace nativeextensions::gpg
