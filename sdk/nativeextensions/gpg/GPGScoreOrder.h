#pragma once

#include <cstdint>

namespace nativeextensions::gpg {

// How a leaderboard ranks its scores.
class GPGScoreOrder {
public:
    static constexpr std::int32_t LARGER_IS_BETTER = 1;
    static constexpr std::int32_t SMALLER_IS_BETTER = 0;
};

}  // namespace nativeextensions::gpg
