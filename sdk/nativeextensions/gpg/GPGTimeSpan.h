#pragma once

#include <cstdint>

namespace nativeextensions::gpg {

// Time spans a leaderboard can be read over.
class GPGTimeSpan {
public:
    static constexpr std::int32_t ALL_TIME = 2;
    static constexpr std::int32_t DAILY = 0;
    static constexpr std::int32_t WEEKLY = 1;
};

}  // namespace nativeextensions::gpg
