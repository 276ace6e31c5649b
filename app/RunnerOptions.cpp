#include "app/RunnerOptions.h"

#include <CLI/CLI.hpp>

#include <map>

#include "game/All_Constants.h"
#include "sdk/nativeextensions/gpg/GPGAchievementState.h"
#include "sdk/nativeextensions/gpg/GPGAchievementType.h"
#include "sdk/nativeextensions/gpg/GPGScoreOrder.h"

namespace app {

namespace {

// The play-games console of the published game: its leaderboard and its
// achievements exist on the service, so scores and unlocks are taken.
void addGameConsole(sim::PlayGamesService::Config& config) {
    using nativeextensions::gpg::GPGAchievementState;
    using nativeextensions::gpg::GPGAchievementType;
    using nativeextensions::gpg::GPGScoreOrder;
    sim::PlayGamesService::Leaderboard board;
    board.id = game::All_Constants::FOR_INIT_GOOGLE_GAMES;
    board.name = "High score";
    board.scoreOrder = GPGScoreOrder::LARGER_IS_BETTER;
    config.leaderboards.push_back(board);
    for (const char* id : game::All_Constants::ACH_STRING_AND) {
        sim::PlayGamesService::Achievement a;
        a.id = id;
        a.name = id;
        a.type = GPGAchievementType::STANDARD;
        a.state = GPGAchievementState::REVEALED;
        config.achievements.push_back(a);
    }
}

}  // namespace

std::optional<RunnerOptions> parseRunnerOptions(int argc, const char* const* argv, int& exitCode) {
    RunnerOptions o;
    addGameConsole(o.world.playGames);
    CLI::App cli{"game77: runs the game headless on a simulated device and drives it by a script."};
    cli.footer(
        "Script lines:\n"
        "  wait N | press T | release | move DX DY | tap T | hold T N | drag T DX DY\n"
        "  key back | deactivate | activate | dump\n"
        "  expect NAME OP VALUE   (NAME: a game field, HI_SCORES[0], frame PATH,\n"
        "                          exists PATH, analytics EVENT; OP: = != < <= > >=)\n"
        "  T: an instance name or dotted path (btn_setngs.sound1), optionally with its\n"
        "     layer (2:returnmain), or a stage point @X,Y.   # starts a comment.");

    std::string platform = "android";
    cli.add_option("--platform", platform, "android, ios, or desktop (no SDK)")
        ->check(CLI::IsMember({"android", "ios", "desktop"}))
        ->capture_default_str();
    cli.add_option("--language", o.world.language, "system language code (en, ru, zh-CN, ...)")
        ->capture_default_str();
    std::string size = "1280x720";
    cli.add_option("--screen", size, "full-screen size WIDTHxHEIGHT")->capture_default_str();
    std::string saveFolder;
    cli.add_option("--save-folder", saveFolder,
                   "folder of the save slot (default: kept in memory)");
    std::string consent = "given";
    cli.add_option("--consent", consent, "privacy-policy answer: given, refused, never")
        ->check(CLI::IsMember({"given", "refused", "never"}))
        ->capture_default_str();
    std::string ageGate = "passed";
    cli.add_option("--age-gate", ageGate, "age-gate answer: passed, failed, never")
        ->check(CLI::IsMember({"passed", "failed", "never"}))
        ->capture_default_str();
    cli.add_option("--age", o.world.sdk.ageGate->age, "age text of the age-gate answer");
    int consentDelay = 0;
    cli.add_option("--consent-delay", consentDelay, "frames before the consent answers come")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    cli.add_option("--seed", o.world.seed, "random seed")->capture_default_str();
    std::string script;
    cli.add_option("--script,script", script, "script file (default: standard input)");
    std::string transcript;
    cli.add_option("--transcript", transcript, "transcript file (default: standard output)");
    cli.add_flag("--quiet", o.quiet, "no transcript; only failures and the end");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        exitCode = cli.exit(e);
        if (exitCode == 0)
            return std::nullopt;  // --help
        exitCode = 2;
        return std::nullopt;
    }

    static const std::map<std::string, sim::World::Platform> platforms = {
        {"android", sim::World::Platform::Android},
        {"ios", sim::World::Platform::IOS},
        {"desktop", sim::World::Platform::Desktop}};
    o.world.platform = platforms.at(platform);

    auto x = size.find('x');
    try {
        if (x == std::string::npos)
            throw std::invalid_argument("x");
        o.world.fullScreenWidth = std::stoi(size.substr(0, x));
        o.world.fullScreenHeight = std::stoi(size.substr(x + 1));
        if (o.world.fullScreenWidth <= 0 || o.world.fullScreenHeight <= 0)
            throw std::invalid_argument("size");
    } catch (const std::exception&) {
        std::fprintf(stderr, "--screen: expected WIDTHxHEIGHT, got '%s'\n", size.c_str());
        exitCode = 2;
        return std::nullopt;
    }

    if (!saveFolder.empty())
        o.world.saveFolder = saveFolder;
    if (consent == "never") {
        o.world.sdk.privacyPolicyAccepted.reset();
    } else {
        o.world.sdk.privacyPolicyAccepted = consent == "given";
    }
    if (ageGate == "never") {
        o.world.sdk.ageGate.reset();
    } else {
        o.world.sdk.ageGate->passed = ageGate == "passed";
    }
    o.world.sdk.consentDelayFrames = consentDelay;
    if (!script.empty())
        o.script = script;
    if (!transcript.empty())
        o.transcript = transcript;
    exitCode = 0;
    return o;
}

}  // namespace app
