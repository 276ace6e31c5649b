#pragma once

#include <cstdint>

namespace nativeextensions::gpg {

// Which players a leaderboard read covers.
class GPGLeaderboardCollection {
public:
    static constexpr std::int32_t PUBLIC = 0;
    static constexpr std::int32_t SOCIAL = 1;
};

}  // namespace nativeextensions::gpg
