#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/PlayGamesService.h"
#include "sim/SimGameCenter.h"

namespace app {

// The words by which options and script lines name the simulated services'
// answers, shared by both so that one word means one thing.
class DeviceChoices {
public:
    // How a play-games sign-in ends: succeed, fail, cancel.
    static std::optional<sim::PlayGamesService::SignInAnswer> playGamesSignIn(
        const std::string& word);
    // How a Game Center request answers: succeed, fail, none (never).
    static std::optional<sim::SimGameCenter::Answer> gameCenterAnswer(const std::string& word);
    // The Game Center requests by name: sign-in, deferred-sign-in, report-score,
    // load-scores, load-achievements.
    static const std::vector<std::string>& gameCenterRequests();
    // Throw std::invalid_argument naming the nearest known request for a name
    // that is none: of the play-games service (PlayGamesService::requestFunctions()),
    // of Game Center (gameCenterRequests()).
    static void checkPlayGamesRequest(const std::string& name);
    static void checkGameCenterRequest(const std::string& name);
    // The answer of a request in a configuration; nullptr for another name.
    static sim::SimGameCenter::Answer* gameCenterRequest(sim::SimGameCenter::Config& config,
                                                         const std::string& name);
    // The words of a list separated by commas ("a,b"), for the options that take
    // lists; empty words are kept (and refused by the caller).
    static std::vector<std::string> list(const std::string& text);
};

}  // namespace app
