#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Json.h"
#include "sdk/nativeextensions/gpg/GPGAchievement.h"
#include "sdk/nativeextensions/gpg/GPGLeaderboard.h"
#include "sdk/nativeextensions/gpg/GPGScore.h"

namespace nativeextensions::gpg::events {

// Every answer of the play-games service, dispatched from NuvolaneGPG. Which
// payload fields an answer fills is the service's choice.
class GoogleGamesEvent : public engine::Event {
public:
    static constexpr const char* SIGN_IN_SUCCEEDED = "SIGN_IN_SUCCEEDED";
    static constexpr const char* SIGN_IN_FAILED = "SIGN_IN_FAILED";
    static constexpr const char* SIGNED_OUT = "SIGNED_OUT";
    static constexpr const char* INCREMENT_ACHIEVEMENT_SUCCEEDED =
        "INCREMENT_ACHIEVEMENT_SUCCEEDED";
    static constexpr const char* INCREMENT_ACHIEVEMENT_FAILED = "INCREMENT_ACHIEVEMENT_FAILED";
    static constexpr const char* SET_ACHIEVEMENT_STEPS_SUCCEEDED =
        "SET_ACHIEVEMENT_STEPS_SUCCEEDED";
    static constexpr const char* SET_ACHIEVEMENT_STEPS_FAILED = "SET_ACHIEVEMENT_STEPS_FAILED";
    static constexpr const char* REVEAL_ACHIEVEMENT_SUCCEEDED = "REVEAL_ACHIEVEMENT_SUCCEEDED";
    static constexpr const char* REVEAL_ACHIEVEMENT_FAILED = "REVEAL_ACHIEVEMENT_FAILED";
    static constexpr const char* UNLOCK_ACHIEVEMENT_SUCCEEDED = "UNLOCK_ACHIEVEMENT_SUCCEEDED";
    static constexpr const char* UNLOCK_ACHIEVEMENT_FAILED = "UNLOCK_ACHIEVEMENT_FAILED";
    static constexpr const char* LOAD_ACHIEVEMENTS_SUCCEEDED = "LOAD_ACHIEVEMENTS_SUCCEEDED";
    static constexpr const char* LOAD_ACHIEVEMENTS_FAILED = "LOAD_ACHIEVEMENTS_FAILED";
    static constexpr const char* ACHIEVEMENTS_VIEW_DISMISSED = "ACHIEVEMENTS_VIEW_DISMISSED";
    static constexpr const char* SUBMIT_SCORE_SUCCEEDED = "SUBMIT_SCORE_SUCCEEDED";
    static constexpr const char* SUBMIT_SCORE_FAILED = "SUBMIT_SCORE_FAILED";
    static constexpr const char* LOAD_SCORES_SUCCEEDED = "LOAD_SCORES_SUCCEEDED";
    static constexpr const char* LOAD_SCORES_FAILED = "LOAD_SCORES_FAILED";
    static constexpr const char* LOAD_LEADERBOARD_METADATA_SUCCEEDED =
        "LOAD_LEADERBOARD_METADATA_SUCCEEDED";
    static constexpr const char* LOAD_LEADERBOARD_METADATA_FAILED =
        "LOAD_LEADERBOARD_METADATA_FAILED";
    // Closing either the one-leaderboard view or the all-leaderboards view.
    static constexpr const char* LEADERBOARD_VIEW_DISMISSED = "LEADERBOARD_VIEW_DISMISSED";
    static constexpr const char* LOAD_AUTH_TOKEN_SUCCEEDED = "LOAD_AUTH_TOKEN_SUCCEEDED";
    static constexpr const char* LOAD_AUTH_TOKEN_FAILED = "LOAD_AUTH_TOKEN_FAILED";

    // The codes the play-games side raises: every type above, and the code the
    // service raises for its all-leaderboards view.
    static const std::vector<std::string>& all();

    explicit GoogleGamesEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    // Fills every payload field from a decoded payload: absent or mistyped
    // members give 0 or null (score 0), and a missing or empty list stays null.
    void readPayload(const engine::json::Value& payload);

    // Same type and flags; the payload is not copied.
    std::unique_ptr<engine::Event> clone() const override;
    std::string toString() const override;

    std::optional<std::string> achievementId;
    std::optional<std::vector<GPGAchievement>> achievements;
    std::int32_t errorId = 0;
    std::optional<std::string> failureReason;
    std::optional<std::string> leaderboardId;
    std::optional<std::vector<GPGLeaderboard>> leaderboards;
    std::int32_t numSteps = 0;
    double score = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::vector<GPGScore>> scores;
    std::optional<std::string> token;
};

}  // namespace nativeextensions::gpg::events
