#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Json.h"

namespace nativeextensions::gpg {

// One achievement as the play-games service reports it. An unset text is null.
class GPGAchievement {
public:
    std::optional<std::string> achievementId;
    std::int32_t currentSteps = 0;
    std::optional<std::string> description;
    // The service's number cut toward zero and wrapped into 32 bits, as stored.
    std::int32_t lastUpdated = 0;
    std::optional<std::string> name;
    std::int32_t state = 0;  // a GPGAchievementState value
    std::int32_t totalSteps = 0;
    std::int32_t type = 0;  // a GPGAchievementType value

    // Reads one list element; anything but an object gives every field its default.
    static GPGAchievement fromJson(const engine::json::Value& element);
};

}  // namespace nativeextensions::gpg
