/*
 * Builds a leaderboard description from one JSON element; each field falls back separately, and
 * scoreOrder is not checked against known values.
 */
#include "sdk/nativeextensions/gpg/GPGLeaderboard.h"

#include "sdk/nativeextensions/gpg/GPGPayloadReader.h"

namespace nativeextensions::gpg {

GPGLeaderboard GPGLeaderboard::fromJson(const engine::json::Value& element) {
    using R = GPGPayloadReader;
    GPGLeaderboard l;
    l.leaderboardId = R::text(element, "leaderboardId");
    l.name = R::text(element, "name");
    l.scoreOrder = R::integer(element, "scoreOrder");
    return l;
}

}  // namespace nativeextensions::gpg
