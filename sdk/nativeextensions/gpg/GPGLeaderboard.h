#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Json.h"

namespace nativeextensions::gpg {

// One leaderboard's description as the play-games service reports it.
class GPGLeaderboard {
public:
    std::optional<std::string> leaderboardId;
    std::optional<std::string> name;
    std::int32_t scoreOrder = 0;  // a GPGScoreOrder value

    // Reads one list element; anything but an object gives every field its default.
    static GPGLeaderboard fromJson(const engine::json::Value& element);
};

}  // namespace nativeextensions::gpg
