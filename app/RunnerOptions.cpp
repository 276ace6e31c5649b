#include "app/RunnerOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <tuple>

#include "app/DeviceChoices.h"
#include "app/Transcript.h"
#include "engine/InputQuote.h"
#include "engine/RegularFile.h"
#include "engine/SecretMask.h"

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

// The option parser's own message, with each argument (or its value after "=")
// that it quotes and that may hold a secret withheld in its place, so that the
// parser's words stay readable; what is left is masked and bounded as a whole.
std::string parserMessage(std::string message, const std::vector<std::string>& args) {
    for (const auto& arg : args) {
        const auto eq = arg.find('=');
        for (const std::string& word : {arg, eq == std::string::npos ? "" : arg.substr(eq + 1)}) {
            if (word.empty() || !engine::SecretMask::spellsToken(word))
                continue;
            const std::string note = engine::SecretMask::withheld(word.size());
            for (auto at = message.find(word); at != std::string::npos;
                 at = message.find(word, at + note.size()))
                message.replace(at, word.size(), note);
        }
    }
    return engine::InputQuote::bounded(message, 300);
}

}  // namespace

std::vector<std::string> scriptOptions(const std::string& firstLine) {
    static const std::string tag = "# Options:";
    std::vector<std::string> words;
    if (firstLine.rfind(tag, 0) != 0)
        return words;
    std::istringstream named(firstLine.substr(tag.size()));
    for (std::string w; named >> w;)
        words.push_back(w);
    return words;
}

namespace {

// What `f` throws as std::invalid_argument, with the option's name in front.
template <class F>
auto named(const char* option, F f) {
    try {
        return f();
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(std::string(option) + ": " + e.what());
    }
}

// The option groups, as the README shows them. Each adds its options to the command
// line and then turns what was given into the options of the run; a bad value is a
// std::invalid_argument whose message names the option.

// The simulated device.
struct DeviceGroup {
    std::string platform = "android";
    std::string size = "1280x720";
    std::string seed;
    std::string date;
    int openedLevels = 0;
    std::string deviceMaker;

    void add(CLI::App& cli, RunnerOptions& o) {
        seed = std::to_string(o.world.seed);
        cli.add_option("--platform", platform, "android, ios, or desktop (no SDK)")
            ->check(CLI::IsMember({"android", "ios", "desktop"}))
            ->capture_default_str();
        cli.add_option("--language", o.world.language, "system language code (en, ru, zh-CN, ...)")
            ->capture_default_str();
        cli.add_option("--screen", size, "full-screen size WIDTHxHEIGHT")->capture_default_str();
        cli.add_option("--seed", seed, "random seed, 0 to 18446744073709551615")
            ->capture_default_str();
        cli.add_option("--date", date,
                       "the device's local date, YYYY-MM-DD[THH:MM[:SS]], standing still "
                       "(default: the system's clock)");
        cli.add_option("--opened-levels", openedLevels,
                       "start with slots 1 to N open (1 to 19), as a save slot of an earlier run");
        cli.add_option("--device-maker", deviceMaker, "the device's maker text");
    }

    void apply(const CLI::App& cli, RunnerOptions& o) const {
        static const std::map<std::string, sim::World::Platform> platforms = {
            {"android", sim::World::Platform::Android},
            {"ios", sim::World::Platform::IOS},
            {"desktop", sim::World::Platform::Desktop}};
        o.world.platform = platforms.at(platform);
        screen(o);
        std::uint64_t value = 0;
        auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
        if (seed.empty() || ec != std::errc{} || end != seed.data() + seed.size())
            throw std::invalid_argument(
                "--seed: expected a whole number from 0 to 18446744073709551615, got " +
                engine::InputQuote::quoted(seed));
        o.world.seed = value;
        if (!date.empty())
            o.world.localTime = named("--date", [&] { return sim::World::parseLocalTime(date); });
        if (openedLevels != 0 || cli.count("--opened-levels") > 0) {
            named("--opened-levels", [&] { sim::World::checkOpenedLevels(openedLevels); });
            o.world.openedLevels = openedLevels;
        }
        if (cli.count("--device-maker") > 0)
            o.world.deviceMaker = deviceMaker;
    }

    void screen(RunnerOptions& o) const {
        const auto x = size.find('x');
        try {
            if (x == std::string::npos)
                throw std::invalid_argument("x");
            std::size_t used = 0;
            o.world.fullScreenWidth = std::stoi(size.substr(0, x), &used);
            if (used != x)
                throw std::invalid_argument("width");
            o.world.fullScreenHeight = std::stoi(size.substr(x + 1), &used);
            if (used != size.size() - x - 1)
                throw std::invalid_argument("height");
            if (o.world.fullScreenWidth <= 0 || o.world.fullScreenHeight <= 0)
                throw std::invalid_argument("size");
        } catch (const std::exception&) {
            throw std::invalid_argument("--screen: expected WIDTHxHEIGHT, got " +
                                        engine::InputQuote::quoted(size));
        }
    }
};

// What the simulated SDK answers: consent, the age gate, the remote configuration.
struct SdkAnswersGroup {
    std::string consent = "given";
    std::string ageGate = "passed";
    int consentDelay = 0;
    std::string remoteConfig;

    void add(CLI::App& cli, RunnerOptions& o) {
        cli.add_option("--consent", consent, "privacy-policy answer: given, refused, never")
            ->check(CLI::IsMember({"given", "refused", "never"}))
            ->capture_default_str();
        cli.add_option("--age-gate", ageGate, "age-gate answer: passed, failed, never")
            ->check(CLI::IsMember({"passed", "failed", "never"}))
            ->capture_default_str();
        cli.add_option("--age", o.world.sdk.ageGate->age, "age text of the age-gate answer");
        cli.add_option("--consent-delay", consentDelay, "frames before the consent answers come")
            ->check(CLI::NonNegativeNumber)
            ->capture_default_str();
        cli.add_option("--remote-config", remoteConfig,
                       "JSON file of an object of keys and values that the SDK's remote "
                       "configuration answers over the shipped defaults");
    }

    void apply(RunnerOptions& o) const {
        if (!remoteConfig.empty())
            o.world.sdk.remoteConfig = readRemoteConfig();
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
    }

    // Only a regular file is read: a FIFO or a device under the name is refused
    // at once rather than waited on.
    engine::json::Value readRemoteConfig() const {
        const std::string name = engine::InputQuote::quoted(remoteConfig);
        // A configuration file is small; a larger one is not one.
        constexpr std::uint64_t kMaxBytes = 1 << 20;
        auto file = engine::RegularFile::read(remoteConfig, kMaxBytes);
        using F = engine::RegularFile::Failure;
        switch (file.failure) {
            case F::None:
                break;
            case F::NotRegular:
                throw std::invalid_argument("--remote-config: cannot read " + name +
                                            ": not a regular file");
            case F::TooLarge:
                throw std::invalid_argument("--remote-config: " + name + " is larger than 1 MiB");
            case F::Open:
            case F::Read:
                throw std::invalid_argument("--remote-config: cannot read " + name);
        }
        try {
            return sim::World::remoteConfigFromJson(file.bytes);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument("--remote-config: " + name + ": " +
                                        engine::InputQuote::bounded(e.what(), 300));
        }
    }
};

// The score services: play-games on Android, Game Center on iOS.
struct ServicesGroup {
    std::string playGames = "signed-out";
    std::string playGamesSignIn = "succeed";
    std::string playGamesFail;
    std::string gameCenter = "ready";
    std::string gameCenterPlayer = "signed-out";
    std::string gameCenterFail;
    std::string gameCenterSilent;

    void add(CLI::App& cli, RunnerOptions& o) {
        addGameConsole(o.world.playGames);
        cli.add_option("--play-games", playGames,
                       "the play-games player at the start: signed-out, signed-in")
            ->check(CLI::IsMember({"signed-out", "signed-in"}))
            ->capture_default_str();
        cli.add_option("--play-games-sign-in", playGamesSignIn,
                       "how a play-games sign-in ends: succeed, fail, cancel")
            ->check(CLI::IsMember({"succeed", "fail", "cancel"}))
            ->capture_default_str();
        cli.add_option("--play-games-fail", playGamesFail,
                       "play-games requests that fail, comma-separated (ffiSubmitScore, "
                       "ffiUnlockAchievement, ffiLoadTopScores, ...)");
        cli.add_option("--game-center", gameCenter,
                       "Game Center on iOS: ready, missing (not on the device), unavailable")
            ->check(CLI::IsMember({"ready", "missing", "unavailable"}))
            ->capture_default_str();
        cli.add_option("--game-center-player", gameCenterPlayer,
                       "the Game Center player at the start: signed-out, signed-in")
            ->check(CLI::IsMember({"signed-out", "signed-in"}))
            ->capture_default_str();
        cli.add_option("--game-center-fail", gameCenterFail,
                       "Game Center requests that fail, comma-separated: sign-in, "
                       "deferred-sign-in, report-score, load-scores, load-achievements");
        cli.add_option("--game-center-silent", gameCenterSilent,
                       "Game Center requests that never answer, comma-separated");
    }

    void apply(RunnerOptions& o) const {
        if (!playGamesFail.empty())
            for (const auto& f : DeviceChoices::list(playGamesFail)) {
                named("--play-games-fail", [&] { sim::PlayGamesService::checkRequestFunction(f); });
                o.world.playGames.failing.insert(f);
            }
        for (const auto& [option, text, answer] :
             {std::tuple{"--game-center-fail", gameCenterFail, sim::SimGameCenter::Answer::Fail},
              std::tuple{"--game-center-silent", gameCenterSilent,
                         sim::SimGameCenter::Answer::None}}) {
            if (text.empty())
                continue;
            for (const auto& r : DeviceChoices::list(text)) {
                auto* slot = DeviceChoices::gameCenterRequest(o.world.gameCenter, r);
                if (slot == nullptr)
                    throw std::invalid_argument(std::string(option) +
                                                ": no Game Center request is named " +
                                                engine::InputQuote::quoted(r));
                *slot = answer;
            }
        }
        o.world.playGames.signedIn = playGames == "signed-in";
        o.world.playGames.signInAnswer = *DeviceChoices::playGamesSignIn(playGamesSignIn);
        o.world.gameCenter.supported = gameCenter != "missing";
        o.world.gameCenter.available = gameCenter != "unavailable";
        o.world.gameCenter.authenticated = gameCenterPlayer == "signed-in";
    }
};

// The files the run reads and writes.
struct FilesGroup {
    std::string saveFolder;
    std::string script;
    std::string transcript;

    void add(CLI::App& cli) {
        cli.add_option("--save-folder", saveFolder,
                       "folder of the save slot (default: kept in memory)");
        cli.add_option("--script,script", script, "script file (default: standard input)");
        cli.add_option("--transcript", transcript, "transcript file (default: standard output)");
    }

    void apply(RunnerOptions& o) const {
        if (!saveFolder.empty())
            o.world.saveFolder = saveFolder;
        if (!script.empty())
            o.script = script;
        if (!transcript.empty())
            o.transcript = transcript;
    }
};

// What the transcript holds.
struct OutputGroup {
    std::string only;

    void add(CLI::App& cli, RunnerOptions& o) {
        cli.add_option("--only", only,
                       "transcript lines of these kinds only, comma-separated: layer, event, "
                       "track, sound, link, save, trace, key, status, device, ok, dump");
        cli.add_flag("--quiet", o.quiet, "no transcript; only failures and the end");
    }

    void apply(RunnerOptions& o) const {
        if (only.empty())
            return;
        const auto& kinds = Transcript::kinds();
        for (const auto& kind : DeviceChoices::list(only)) {
            if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
                throw std::invalid_argument("--only: " + engine::InputQuote::quoted(kind) +
                                            " is not a kind of transcript line");
            o.only.insert(kind);
        }
    }
};

// One pass over the arguments (the program's name first); `from` says where they
// came from in an error, when not from the command line.
std::optional<RunnerOptions> parseOnce(const std::vector<std::string>& args, int& exitCode,
                                       std::ostream& out, std::ostream& err,
                                       const std::string& from = {}) {
    RunnerOptions o;
    CLI::App cli{"game77: runs the game headless on a simulated device and drives it by a script."};
    // A script's own options come first; a later value wins.
    cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    cli.footer(
        "Script lines (see the README for every form):\n"
        "  wait N | wait until CHECK max N | press T | release | move DX DY | tap T\n"
        "  hold T N | drag T DX DY | key back | deactivate | activate | dump [PATH]\n"
        "  status sdk|gpg CODE [LEVEL] | date TIME | config KEY JSON\n"
        "  play-games sign-in succeed|fail|cancel | play-games fail|succeed REQUEST\n"
        "  play-games sign-out | game-center REQUEST succeed|fail|none\n"
        "  expect NAME OP VALUE | expect frame|exists|text PATH ... | expect analytics|event|\n"
        "         playing|volume NAME OP N | expect links|saves OP N | expect save KEY OP V\n"
        "         | expect link \"URL\" | expect trace \"TEXT\"     (OP: = != < <= > >=)\n"
        "  T: an instance name or dotted path (btn_setngs.sound1), optionally with its\n"
        "     layer (2:returnmain) or from an alias (%level %between %dialog %overlay\n"
        "     %menu %title %select), or a stage point @X,Y.   # starts a comment.\n"
        "At the prompt (standard input a terminal), quit or exit ends the run.\n"
        "Exit status: 0 the script ran to its end, 1 an expectation failed, 2 a bad\n"
        "option, script line or input, 3 a save failed (progress not kept).");

    DeviceGroup device;
    SdkAnswersGroup sdk;
    ServicesGroup services;
    FilesGroup files;
    OutputGroup output;
    // The help lists them by group.
    cli.option_defaults()->group("Device");
    device.add(cli, o);
    cli.option_defaults()->group("SDK answers");
    sdk.add(cli, o);
    cli.option_defaults()->group("Services");
    services.add(cli, o);
    cli.option_defaults()->group("Files");
    files.add(cli);
    cli.option_defaults()->group("Output");
    output.add(cli, o);

    std::vector<const char*> argv;
    for (const auto& a : args)
        argv.push_back(a.c_str());
    try {
        cli.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp& e) {
        exitCode = cli.exit(e, out, err);
        return std::nullopt;
    } catch (const CLI::CallForAllHelp& e) {
        exitCode = cli.exit(e, out, err);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        // The message may quote an argument: masked, bounded and escaped.
        err << "game77: " << from << parserMessage(e.what(), args)
            << "\nRun with --help for more information.\n";
        exitCode = 2;
        return std::nullopt;
    }
    try {
        device.apply(cli, o);
        sdk.apply(o);
        services.apply(o);
        files.apply(o);
        output.apply(o);
    } catch (const std::invalid_argument& e) {
        err << "game77: " << from << e.what() << '\n';
        exitCode = 2;
        return std::nullopt;
    }
    exitCode = 0;
    return o;
}

}  // namespace

std::optional<RunnerOptions> parseRunnerOptions(int argc, const char* const* argv, int& exitCode,
                                                std::ostream& out, std::ostream& err) {
    std::vector<std::string> args(argv, argv + argc);
    if (args.empty())
        args.emplace_back("game77");
    auto first = parseOnce(args, exitCode, out, err);
    if (!first || !first->script)
        return first;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*first->script, ec))
        return first;  // the runner reports a script it cannot read
    std::ifstream file(*first->script);
    std::string line;
    std::getline(file, line);
    auto named = scriptOptions(line);
    if (named.empty())
        return first;
    // A script may come from anyone: its options line sets the device, never
    // which files are read or written.
    for (const auto& w : named) {
        const std::string option = w.substr(0, w.find('='));
        if (option == "--script" || option == "--transcript" || option == "--save-folder" ||
            option == "--remote-config") {
            err << "game77: the options line of " << engine::InputQuote::quoted(*first->script)
                << " may not name " << engine::InputQuote::bounded(option)
                << ": files are named on the command line only\n";
            exitCode = 2;
            return std::nullopt;
        }
    }
    // The line is read alone first: an option it leaves without a value would
    // otherwise take the command line's next word as one (its --transcript, say).
    std::vector<std::string> merged{args.front()};
    merged.insert(merged.end(), named.begin(), named.end());
    if (!parseOnce(merged, exitCode, out, err,
                   "the options line of " + engine::InputQuote::quoted(*first->script) + ": "))
        return std::nullopt;
    merged.insert(merged.end(), args.begin() + 1, args.end());
    return parseOnce(merged, exitCode, out, err);
}

}  // namespace app
