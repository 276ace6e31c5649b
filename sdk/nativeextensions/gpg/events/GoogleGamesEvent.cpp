#include "sdk/nativeextensions/gpg/events/GoogleGamesEvent.h"

#include "sdk/nativeextensions/gpg/GPGPayloadReader.h"

namespace nativeextensions::gpg::events {

namespace {

template <class Record>
std::optional<std::vector<Record>> readList(const engine::json::Value& payload,
                                            std::string_view key) {
    engine::json::Array items = GPGPayloadReader::array(payload, key);
    if (items.empty())
        return std::nullopt;
    std::vector<Record> out;
    out.reserve(items.size());
    for (const auto& item : items)
        out.push_back(Record::fromJson(item));
    return out;
}

}  // namespace

void GoogleGamesEvent::readPayload(const engine::json::Value& payload) {
    using R = GPGPayloadReader;
    failureReason = R::text(payload, "message");
    errorId = R::integer(payload, "errorId");
    achievementId = R::text(payload, "achievementId");
    numSteps = R::integer(payload, "numSteps");
    score = R::number(payload, "score");
    leaderboardId = R::text(payload, "leaderboardId");
    token = R::text(payload, "token");
    achievements = readList<GPGAchievement>(payload, "achievements");
    leaderboards = readList<GPGLeaderboard>(payload, "leaderboards");
    scores = readList<GPGScore>(payload, "scores");
}

std::unique_ptr<engine::Event> GoogleGamesEvent::clone() const {
    return std::make_unique<GoogleGamesEvent>(type(), bubbles(), cancelable());
}

std::string GoogleGamesEvent::toString() const {
    return formatToString("GPGEvent");
}

const std::vector<std::string>& GoogleGamesEvent::all() {
    static const std::vector<std::string> codes = {SIGN_IN_SUCCEEDED,
                                                   SIGN_IN_FAILED,
                                                   SIGNED_OUT,
                                                   INCREMENT_ACHIEVEMENT_SUCCEEDED,
                                                   INCREMENT_ACHIEVEMENT_FAILED,
                                                   SET_ACHIEVEMENT_STEPS_SUCCEEDED,
                                                   SET_ACHIEVEMENT_STEPS_FAILED,
                                                   REVEAL_ACHIEVEMENT_SUCCEEDED,
                                                   REVEAL_ACHIEVEMENT_FAILED,
                                                   UNLOCK_ACHIEVEMENT_SUCCEEDED,
                                                   UNLOCK_ACHIEVEMENT_FAILED,
                                                   LOAD_ACHIEVEMENTS_SUCCEEDED,
                                                   LOAD_ACHIEVEMENTS_FAILED,
                                                   ACHIEVEMENTS_VIEW_DISMISSED,
                                                   SUBMIT_SCORE_SUCCEEDED,
                                                   SUBMIT_SCORE_FAILED,
                                                   LOAD_SCORES_SUCCEEDED,
                                                   LOAD_SCORES_FAILED,
                                                   LOAD_LEADERBOARD_METADATA_SUCCEEDED,
                                                   LOAD_LEADERBOARD_METADATA_FAILED,
                                                   LEADERBOARD_VIEW_DISMISSED,
                                                   "ALL_LEADERBOARDS_VIEW_DISMISSED",
                                                   LOAD_AUTH_TOKEN_SUCCEEDED,
                                                   LOAD_AUTH_TOKEN_FAILED};
    return codes;
}

}  // namespace nativeextensions::gpg::events
