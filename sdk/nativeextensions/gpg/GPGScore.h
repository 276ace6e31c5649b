#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Json.h"

namespace nativeextensions::gpg {

// One leaderboard entry as the play-games service reports it. An unset text is null.
class GPGScore {
public:
    std::optional<std::string> displayRank;
    std::optional<std::string> displayScore;
    std::optional<std::string> hiResImageUrl;
    std::optional<std::string> iconImageUrl;
    std::optional<std::string> playerId;
    std::optional<std::string> playerName;
    std::int32_t rank = 0;
    double score = 0;
    std::optional<std::string> scoreTag;
    double timestamp = 0;

    // Reads one list element; anything but an object gives every field its default.
    static GPGScore fromJson(const engine::json::Value& element);
};

}  // namespace nativeextensions::gpg
