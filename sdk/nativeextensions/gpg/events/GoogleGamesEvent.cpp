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

}  // namespace nativeextensions::gpg::events
