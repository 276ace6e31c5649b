#include "app/RunnerOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <map>
#include <ostream>
#include <sstream>
#include <tuple>

#include "app/DeviceChoices.h"
#include "app/Script.h"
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

bool nearlyOptionsLine(std::string_view line) {
    if (line.rfind("# Options:", 0) == 0)
        return false;
    auto blanks = [&] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
    };
    blanks();
    if (line.empty() || line.front() != '#')
        return false;
    line.remove_prefix(1);
    blanks();
    constexpr std::string_view word = "options";
    if (line.size() < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) != word[i])
            return false;
    line.remove_prefix(word.size());
    blanks();
    return !line.empty() && line.front() == ':';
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

    explicit DeviceGroup(const RunnerOptions& o) : seed(std::to_string(o.world.seed)) {}

    void add(CLI::App& cli, RunnerOptions& o) {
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

    void apply(const std::set<std::string>& given, RunnerOptions& o) const {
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
        if (openedLevels != 0 || given.count("--opened-levels") > 0) {
            named("--opened-levels", [&] { sim::World::checkOpenedLevels(openedLevels); });
            o.world.openedLevels = openedLevels;
        }
        if (given.count("--device-maker") > 0)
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
            // A range of the int it is read into: the parser's own words for the
            // largest double would fill the message.
            ->check(CLI::Range(0, std::numeric_limits<int>::max()))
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
                                        engine::InputQuote::bounded(e.what()));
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

    void add(CLI::App& cli) {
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
        addGameConsole(o.world.playGames);
        if (!playGamesFail.empty())
            for (const auto& f : DeviceChoices::list(playGamesFail)) {
                named("--play-games-fail", [&] { DeviceChoices::checkPlayGamesRequest(f); });
                o.world.playGames.failing.insert(f);
            }
        for (const auto& [option, text, answer] :
             {std::tuple{"--game-center-fail", gameCenterFail, sim::SimGameCenter::Answer::Fail},
              std::tuple{"--game-center-silent", gameCenterSilent,
                         sim::SimGameCenter::Answer::None}}) {
            if (text.empty())
                continue;
            for (const auto& r : DeviceChoices::list(text)) {
                named(option, [&] { DeviceChoices::checkGameCenterRequest(r); });
                *DeviceChoices::gameCenterRequest(o.world.gameCenter, r) = answer;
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
            // The end line is always written; naming it asks for nothing more.
            if (kind == "end")
                continue;
            if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
                throw std::invalid_argument("--only: " + engine::InputQuote::quoted(kind) +
                                            " is not a kind of transcript line");
            o.only.insert(kind);
        }
    }
};

// Everything the options set, before it is turned into the options of a run.
struct Groups {
    RunnerOptions o;
    DeviceGroup device{o};
    SdkAnswersGroup sdk;
    ServicesGroup services;
    FilesGroup files;
    OutputGroup output;
    std::set<std::string> given;  // the options named so far

    // The run's options, or std::invalid_argument naming the option.
    RunnerOptions apply() const {
        Groups g = *this;
        g.device.apply(given, g.o);
        g.sdk.apply(g.o);
        g.services.apply(g.o);
        g.files.apply(g.o);
        g.output.apply(g.o);
        return g.o;
    }
};

std::string help() {
    return scriptHelp() +
           "  T: an instance name or dotted path (btn_setngs.sound1), optionally with its\n"
           "     layer (2:returnmain) or from an alias (%level %between %dialog %overlay\n"
           "     %menu %title %select), or a stage point @X,Y.\n"
           "A line whose first non-blank is # is a comment (a # later in a line is none).\n"
           "A script's first line \"# Options: ...\" names options; the command line's win.\n"
           "At the prompt (standard input a terminal), quit or exit ends the run.\n"
           "Exit status: 0 the script ran to its end, 1 an expectation failed, 2 a bad\n"
           "option, script line or input, 3 a save failed (progress not kept).";
}

// The option parser's own message: its words as they are, each argument (or an
// option's value after "=") that it quotes shown as any outside input is (masked,
// bounded, escaped), so that what it says about the argument survives. A message
// that quotes input in some other form is masked and cut whole. `whole` is the one
// outside text the arguments were cut from (the options line), or empty: a part
// of it is then shown only as InputQuote::boundedPart allows, also where the
// message quotes it already bounded.
std::string boundedMessage(const std::string& message, const std::vector<std::string>& args,
                           std::string_view whole = {}) {
    using engine::InputQuote;
    std::vector<std::pair<std::string, std::string>> quoted;  // as found, as shown
    const auto add = [&](const std::string& a) {
        const std::string shown = InputQuote::boundedPart(whole, a);
        quoted.emplace_back(a, shown);
        if (!whole.empty())
            quoted.emplace_back(InputQuote::bounded(a), shown);
    };
    for (const auto& arg : args) {
        add(arg);
        if (const auto equals = arg.find('='); arg.rfind("--", 0) == 0 && equals != arg.npos)
            add(arg.substr(equals + 1));
    }
    // At one place the longest argument is the one quoted.
    std::stable_sort(quoted.begin(), quoted.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    std::string out;
    for (std::size_t from = 0;;) {
        std::size_t at = std::string::npos;
        const std::pair<std::string, std::string>* found = nullptr;
        for (const auto& a : quoted) {
            if (const auto where = a.first.empty() ? a.first.npos : message.find(a.first, from);
                where < at) {
                at = where;
                found = &a;
            }
        }
        if (found == nullptr) {
            out += InputQuote::printable(std::string_view(message).substr(from));
            break;
        }
        out += InputQuote::printable(std::string_view(message).substr(from, at - from));
        out += found->second;
        from = at + found->first.size();
    }
    return out.size() <= 3 * InputQuote::defaultLimit ? out
                                                      : InputQuote::boundedPart(whole, message);
}

// Where the words come from: the command line, or a script's options line,
// which names no file and asks for no help.
enum class From { CommandLine, OptionsLine };

// Reads `args` (the program's name first) into `g`; what they do not name keeps
// the value it has. `prefix` goes before an error's message.
bool read(Groups& g, const std::vector<std::string>& args, From from, int& exitCode,
          std::ostream& out, std::ostream& err, const std::string& prefix,
          std::string_view whole = {}) {
    CLI::App cli{"game77: runs the game headless on a simulated device and drives it by a script."};
    // A later value wins.
    cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    cli.footer(help());
    // The help lists them by group.
    cli.option_defaults()->group("Device");
    g.device.add(cli, g.o);
    cli.option_defaults()->group("SDK answers");
    g.sdk.add(cli, g.o);
    cli.option_defaults()->group("Services");
    g.services.add(cli);
    cli.option_defaults()->group("Output");
    g.output.add(cli, g.o);
    if (from == From::CommandLine) {
        cli.option_defaults()->group("Files");
        g.files.add(cli);
    } else {
        cli.set_help_flag();
        // Its first word that is no option is told, in place of a list of them all.
        cli.allow_extras();
    }

    std::vector<const char*> argv;
    for (const auto& a : args)
        argv.push_back(a.c_str());
    auto fail = [&](const std::string& message) {
        err << "game77: " << prefix << boundedMessage(message, args, whole)
            << "\nRun with --help for more information.\n";
        exitCode = 2;
        return false;
    };
    try {
        cli.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp& e) {
        exitCode = cli.exit(e, out, err);
        return false;
    } catch (const CLI::CallForAllHelp& e) {
        exitCode = cli.exit(e, out, err);
        return false;
    } catch (const CLI::ParseError& e) {
        return fail(e.what());
    }
    if (const auto extras = cli.remaining(); !extras.empty())
        return fail(engine::InputQuote::quotedPart(whole, extras.front()) + " is no option" +
                    (extras.front() == "#" ? " (a comment takes a line of its own)" : ""));
    for (const auto* option : cli.get_options())
        if (option->count() > 0)
            g.given.insert(option->get_name());
    exitCode = 0;
    return true;
}

// The run's options from what `g` holds, or nullopt after the error.
// `words` and `whole` as for boundedMessage, when the options came from one text.
std::optional<RunnerOptions> apply(const Groups& g, int& exitCode, std::ostream& err,
                                   const std::string& prefix,
                                   const std::vector<std::string>& words = {},
                                   std::string_view whole = {}) {
    try {
        exitCode = 0;
        return g.apply();
    } catch (const std::invalid_argument& e) {
        // Each value the message quotes was bounded where it was put in: cut
        // whole again, the message would lose what it says of the value. Words
        // cut from an options line that names a token are shown as its parts.
        err << "game77: " << prefix
            << boundedMessage(
                   e.what(),
                   engine::SecretMask::spellsToken(whole) ? words : std::vector<std::string>{},
                   whole)
            << '\n';
        exitCode = 2;
        return std::nullopt;
    }
}

std::vector<std::string> withProgram(int argc, const char* const* argv) {
    std::vector<std::string> args(argv, argv + argc);
    if (args.empty())
        args.emplace_back("game77");
    return args;
}

}  // namespace

std::optional<RunnerOptions> parseRunnerOptions(int argc, const char* const* argv, int& exitCode,
                                                std::ostream& out, std::ostream& err) {
    Groups g;
    if (!read(g, withProgram(argc, argv), From::CommandLine, exitCode, out, err, ""))
        return std::nullopt;
    return apply(g, exitCode, err, "");
}

std::optional<RunnerOptions> parseRunnerOptions(int argc, const char* const* argv,
                                                const std::string& firstLine,
                                                const std::string& source, int& exitCode,
                                                std::ostream& out, std::ostream& err) {
    const auto args = withProgram(argc, argv);
    const std::string prefix = "the options line of " + source + ": ";
    Groups g;
    if (nearlyOptionsLine(firstLine))
        err << "game77: warning: line 1 of " << source
            << " is read as a comment; an options line starts \"# Options:\"\n";
    const auto named = scriptOptions(firstLine);
    if (!named.empty()) {
        // A script may come from anyone: its options line sets the device, never
        // which files are read or written; and it runs its lines.
        for (const auto& w : named) {
            const std::string option = w.substr(0, w.find('='));
            std::string refused;
            if (option == "--script" || option == "--transcript" || option == "--save-folder" ||
                option == "--remote-config")
                refused = ": files are named on the command line only";
            else if (option == "--help" || option == "-h")
                refused = ": the script's lines would not run";
            if (!refused.empty()) {
                err << "game77: " << prefix << "it may not name "
                    << engine::InputQuote::boundedPart(firstLine, option) << refused << '\n';
                exitCode = 2;
                return std::nullopt;
            }
        }
        // The line is read on its own, as words of its own: an option it leaves
        // without a value never takes the command line's next word as one.
        std::vector<std::string> line{args.front()};
        line.insert(line.end(), named.begin(), named.end());
        if (!read(g, line, From::OptionsLine, exitCode, out, err, prefix, firstLine) ||
            !apply(g, exitCode, err, prefix, named, firstLine))
            return std::nullopt;
    }
    // The command line goes over what the line set.
    if (!read(g, args, From::CommandLine, exitCode, out, err, ""))
        return std::nullopt;
    return apply(g, exitCode, err, "");
}

}  // namespace app
