#pragma once

#include <cstdint>

namespace nativeextensions::gpg {

// Kinds of achievement.
class GPGAchievementType {
public:
    static constexpr std::int32_t INCREMENTAL = 1;
    static constexpr std::int32_t STANDARD = 0;
};

}  // namespace nativeextensions::gpg
