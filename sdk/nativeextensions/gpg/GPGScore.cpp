#include "sdk/nativeextensions/gpg/GPGScore.h"

#include "sdk/nativeextensions/gpg/GPGPayloadReader.h"

namespace nativeextensions::gpg {

GPGScore GPGScore::fromJson(const engine::json::Value& element) {
    using R = GPGPayloadReader;
    GPGScore s;
    s.displayRank = R::text(element, "displayRank");
    s.displayScore = R::text(element, "displayScore");
    s.hiResImageUrl = R::text(element, "hiResImageUrl");
    s.iconImageUrl = R::text(element, "iconImageUrl");
    s.playerId = R::text(element, "playerId");
    s.playerName = R::text(element, "playerName");
    s.rank = R::integer(element, "rank");
    s.score = R::number(element, "score");
    s.scoreTag = R::text(element, "scoreTag");
    s.timestamp = R::number(element, "timestamp");
    return s;
}

}  // namespace nativeextensions::gpg
