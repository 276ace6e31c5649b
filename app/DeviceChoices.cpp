/*
 * Maps words to the answers and configuration slots of the simulated sign-in services, and refuses
 * request names that fit none. The word parsers compare exactly, letter case included, and give
 * nullopt for anything else, so the caller decides how to refuse. The two check functions throw
 * instead, with the nearest known name in the message. No state is kept beyond one constant list
 * of names. Game Center names are spelt both in that list and in the lookup of slots: one added to
 * the list alone would pass the check and then yield nullptr.
 */
#include "app/DeviceChoices.h"

#include <algorithm>
#include <stdexcept>

#include "app/NearestName.h"
#include "engine/InputQuote.h"

namespace app {

using sim::PlayGamesService;
using sim::SimGameCenter;

std::optional<PlayGamesService::SignInAnswer> DeviceChoices::playGamesSignIn(
    const std::string& word) {
    if (word == "succeed")
        return PlayGamesService::SignInAnswer::Succeed;
    if (word == "fail")
        return PlayGamesService::SignInAnswer::Fail;
    if (word == "cancel")
        return PlayGamesService::SignInAnswer::Cancel;
    return std::nullopt;
}

std::optional<SimGameCenter::Answer> DeviceChoices::gameCenterAnswer(const std::string& word) {
    if (word == "succeed")
        return SimGameCenter::Answer::Succeed;
    if (word == "fail")
        return SimGameCenter::Answer::Fail;
    if (word == "none")
        return SimGameCenter::Answer::None;
    return std::nullopt;
}

const std::vector<std::string>& DeviceChoices::gameCenterRequests() {
    // Built on the first call and kept for the whole run, so callers may hold the returned
    // reference.
    static const std::vector<std::string> names = {"sign-in", "deferred-sign-in", "report-score",
                                                   "load-scores", "load-achievements"};
    return names;
}

void DeviceChoices::checkPlayGamesRequest(const std::string& name) {
    const auto& known = PlayGamesService::requestFunctions();
    if (known.count(name) == 0)
        throw std::invalid_argument(
            "no play-games request is named " + engine::InputQuote::quoted(name) +
            NearestName::hint(name, std::vector<std::string>(known.begin(), known.end())));
}

void DeviceChoices::checkGameCenterRequest(const std::string& name) {
    const auto& known = gameCenterRequests();
    if (std::find(known.begin(), known.end(), name) == known.end())
        throw std::invalid_argument("no Game Center request is named " +
                                    engine::InputQuote::quoted(name) +
                                    NearestName::hint(name, known));
}

// The pointer leads into `config` itself: writing through it changes that configuration, and it
// must not outlive it.
SimGameCenter::Answer* DeviceChoices::gameCenterRequest(SimGameCenter::Config& config,
                                                        const std::string& name) {
    if (name == "sign-in")
        return &config.authenticate;
    if (name == "deferred-sign-in")
        return &config.deferredSignIn;
    if (name == "report-score")
        return &config.reportScore;
    if (name == "load-scores")
        return &config.loadScores;
    if (name == "load-achievements")
        return &config.loadAchievements;
    return nullptr;
}

// There is one word more than there are commas: "a,,b" gives "a", "", "b", and an empty text gives
// a single empty word.
std::vector<std::string> DeviceChoices::list(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        out.push_back(text.substr(start, comma == std::string::npos ? comma : comma - start));
        if (comma == std::string::npos)
            return out;
        // After a trailing comma `start` equals the text's size, which substr() accepts: "a," ends
        // with an empty word rather than an exception.
        start = comma + 1;
    }
}

}  // namespace app
