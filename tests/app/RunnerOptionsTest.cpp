/*
 * Feeds argument lists to the runner's option parser and checks the options it returns, the exit
 * status it sets and the text it writes. Each test that parses goes through one helper, which
 * builds a C-style argument array, hands the parser two string streams and leaves their contents
 * in file-wide strings for the test to read afterwards. Those strings hold only the latest parse,
 * so a test must look at them before it parses again. Two table-driven tests cover rejected
 * arguments and the effect of accepted ones, while the options line of a script is split by a
 * separate function and tested directly.
 */
#include "app/RunnerOptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Transcript.h"

#include "game/All_Constants.h"

namespace app {
namespace {

// What the last parse wrote to its two streams.
std::string g_out, g_err;

// Takes the arguments by value because it adds the program name to its own copy. The result is
// empty when the parser yields no options, which happens for bad arguments and for help alike;
// only the status in code tells the two apart.
std::optional<RunnerOptions> parse(std::vector<std::string> args, int& code) {
    // The program name takes the place of argv[0], so the caller's first argument becomes argv[1].
    // The insertion has to come before the pointers are gathered: it moves the strings, and
    // c_str() pointers taken earlier could dangle.
    args.insert(args.begin(), "game77");
    std::vector<const char*> argv;
    for (const auto& a : args)
        argv.push_back(a.c_str());
    // Fresh streams for each call keep the text of one parse from leaking into the checks of the
    // next.
    std::ostringstream out, err;
    auto o = parseRunnerOptions(static_cast<int>(argv.size()), argv.data(), code, out, err);
    // Copied whether or not options came back, since the error and help tests read the text of a
    // parse that returned none.
    g_out = out.str();
    g_err = err.str();
    return o;
}

TEST(RunnerOptionsTest, DefaultsAreAnAndroidDeviceThatGivesConsent) {
    // Starts at a value that no test expects, so a later 0 or 2 proves that the parser set the
    // status itself.
    int code = -1;
    auto o = parse({}, code);
    // An assertion rather than an expectation: it leaves the test here, before an empty optional
    // would be dereferenced below.
    ASSERT_TRUE(o);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(o->world.platform, sim::World::Platform::Android);
    EXPECT_EQ(o->world.fullScreenWidth, 1280);
    // The field is an optional, and an empty one does not equal true, so this checks both that an
    // answer is present and that it is yes.
    EXPECT_EQ(o->world.sdk.privacyPolicyAccepted, true);
    // The gate is present by default. The "--age" case further down relies on this, as it reads
    // the age through the optional without giving an "--age-gate" option.
    ASSERT_TRUE(o->world.sdk.ageGate);
    EXPECT_TRUE(o->world.sdk.ageGate->passed);
    EXPECT_FALSE(o->script);
    EXPECT_FALSE(o->world.saveFolder);
    EXPECT_FALSE(o->world.localTime);
    EXPECT_FALSE(o->world.openedLevels);
    EXPECT_FALSE(o->world.deviceMaker);
    EXPECT_FALSE(o->world.playGames.signedIn);
    EXPECT_TRUE(o->world.gameCenter.supported);
    EXPECT_TRUE(o->only.empty());
}

TEST(RunnerOptionsTest, ThePlayGamesServiceKnowsTheGamesLeaderboardAndEveryAchievement) {
    int code = -1;
    auto o = parse({}, code);
    ASSERT_TRUE(o);
    const auto& pg = o->world.playGames;
    // Stops the test unless there is exactly one entry, which makes the index 0 on the next line
    // valid.
    ASSERT_EQ(pg.leaderboards.size(), 1u);
    EXPECT_EQ(pg.leaderboards[0].id, game::All_Constants::FOR_INIT_GOOGLE_GAMES);
    std::vector<std::string> ids;
    for (const auto& a : pg.achievements)
        ids.push_back(a.id);
    // Comparing whole vectors checks the order and the number of the ids as well as their
    // presence, so an achievement added to the constants must show up here in the same position.
    EXPECT_EQ(ids, std::vector<std::string>(game::All_Constants::ACH_STRING_AND.begin(),
                                            game::All_Constants::ACH_STRING_AND.end()));
}

TEST(RunnerOptionsTest, TheDeviceAndTheConsentAnswersAreSet) {
    int code = -1;
    // Many options in one call show that they do not disturb each other. The last argument has no
    // option name before it and ends up as the script.
    auto o = parse({"--platform", "ios", "--language", "ru", "--screen", "2048x1536", "--consent",
                    "never", "--age-gate", "failed", "--consent-delay", "250", "--seed", "5",
                    "--save-folder", "/tmp/g77", "play.txt"},
                   code);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->world.platform, sim::World::Platform::IOS);
    EXPECT_EQ(o->world.language, "ru");
    EXPECT_EQ(o->world.fullScreenWidth, 2048);
    EXPECT_EQ(o->world.fullScreenHeight, 1536);
    // This tests that the optional is empty, not that the answer is no. With "never" no answer is
    // stored; "refused" would store false, which still counts as present and would fail here.
    EXPECT_FALSE(o->world.sdk.privacyPolicyAccepted);
    // A failed gate is still a present one whose passed flag is false; only "never" leaves the
    // optional empty.
    ASSERT_TRUE(o->world.sdk.ageGate);
    EXPECT_FALSE(o->world.sdk.ageGate->passed);
    EXPECT_EQ(o->world.sdk.consentDelayFrames, 250);
    EXPECT_EQ(o->world.seed, 5u);
    EXPECT_EQ(*o->world.saveFolder, "/tmp/g77");
    EXPECT_EQ(*o->script, "play.txt");
}

TEST(RunnerOptionsTest, BadArgumentsEndWithStatusTwo) {
    // The first entry spells out its type because the element type of the list is deduced from it;
    // the bare braces after it have no type of their own. Several entries sit just past a limit:
    // 18446744073709551616 is one more than a 64-bit unsigned number can hold, and 20 opened
    // levels is one more than the 19 accepted in the table below.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--platform", "windows"},
                                         {"--screen", "wide"},
                                         {"--screen", "0x720"},
                                         {"--screen", "12x5z"},
                                         {"--seed", "-1"},
                                         {"--seed", "18446744073709551616"},
                                         {"--only", "layer,,event"},
                                         {"--age-gate", "maybe"},
                                         {"--consent", "maybe"},
                                         {"--consent-delay", "-3"},
                                         {"--date", "2020-13-01"},
                                         {"--opened-levels", "20"},
                                         {"--play-games-fail", "ffiNothing"},
                                         {"--game-center-fail", "sign-in,nothing"},
                                         {"--game-center-silent", "nothing"},
                                         {"--no-such-option"}}) {
        int code = -1;
        // Every message goes to the stream it is given, none to the process's own.
        testing::internal::CaptureStderr();
        // Both captures must start before the parse and be ended by their GetCaptured calls in the
        // same pass, because GoogleTest allows only one capture of a stream at a time.
        testing::internal::CaptureStdout();
        EXPECT_FALSE(parse(bad, code)) << bad[0];
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << bad[0];
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << bad[0];
        EXPECT_EQ(code, 2) << bad[0];
        // Searching backwards from position 0 can match only at the very start, so this means
        // "begins with the program name". An empty message gives npos and fails.
        EXPECT_EQ(g_err.rfind("game77: ", 0), 0u) << bad[0] << ": " << g_err;
        // The message must also name the offending option, which is the first element of each
        // entry.
        EXPECT_NE(g_err.find(bad[0]), std::string::npos) << g_err;
        EXPECT_EQ(g_out, "") << bad[0];
    }
}

TEST(RunnerOptionsTest, TheHelpGoesToTheOutputStreamByGroup) {
    for (const char* help : {"--help", "-h"}) {
        int code = -1;
        testing::internal::CaptureStdout();
        // Help returns no options, just as an error does, but with status 0 and its text on the
        // output stream, so a caller has to check the status before treating an empty result as a
        // failure.
        EXPECT_FALSE(parse({help}, code));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(code, 0);
        EXPECT_EQ(g_err, "");
        EXPECT_NE(g_out.find("--platform"), std::string::npos) << g_out;
        EXPECT_NE(g_out.find("Exit status: 0 the script ran to its end"), std::string::npos);
    }
}

// Each value of each choice lands where the simulated device reads it.
TEST(RunnerOptionsTest, EveryValueOfEveryChoiceHasItsEffect) {
    using P = sim::World::Platform;
    using SignIn = sim::PlayGamesService::SignInAnswer;
    using Answer = sim::SimGameCenter::Answer;
    // Pairs an argument list with a predicate on the parsed options. Storing the predicate as
    // std::function lets lambdas of different types share one table.
    struct Case {
        std::vector<std::string> args;
        std::function<bool(const RunnerOptions&)> effect;
    };
    // Each entry is parsed on its own, so whatever its arguments leave unset keeps its default.
    const std::vector<Case> cases = {
        {{"--platform", "android"}, [](const auto& o) { return o.world.platform == P::Android; }},
        {{"--platform", "ios"}, [](const auto& o) { return o.world.platform == P::IOS; }},
        {{"--platform", "desktop"}, [](const auto& o) { return o.world.platform == P::Desktop; }},
        {{"--consent", "given"},
         [](const auto& o) { return o.world.sdk.privacyPolicyAccepted == std::optional(true); }},
        {{"--consent", "refused"},
         [](const auto& o) { return o.world.sdk.privacyPolicyAccepted == std::optional(false); }},
        {{"--consent", "never"},
         [](const auto& o) { return !o.world.sdk.privacyPolicyAccepted.has_value(); }},
        {{"--age-gate", "passed"},
         [](const auto& o) { return o.world.sdk.ageGate && o.world.sdk.ageGate->passed; }},
        {{"--age-gate", "failed"},
         [](const auto& o) { return o.world.sdk.ageGate && !o.world.sdk.ageGate->passed; }},
        {{"--age-gate", "never"}, [](const auto& o) { return !o.world.sdk.ageGate.has_value(); }},
        {{"--age", "18+"}, [](const auto& o) { return o.world.sdk.ageGate->age == "18+"; }},
        {{"--consent-delay", "0"},
         [](const auto& o) { return o.world.sdk.consentDelayFrames == 0; }},
        {{"--consent-delay", "7"},
         [](const auto& o) { return o.world.sdk.consentDelayFrames == 7; }},
        {{"--language", "zh-CN"}, [](const auto& o) { return o.world.language == "zh-CN"; }},
        {{"--screen", "800x600"},
         [](const auto& o) {
             return o.world.fullScreenWidth == 800 && o.world.fullScreenHeight == 600;
         }},
        {{"--seed", "0"}, [](const auto& o) { return o.world.seed == 0; }},
        {{"--seed", "18446744073709551615"},
         [](const auto& o) { return o.world.seed == 18446744073709551615ull; }},
        {{"--quiet"}, [](const auto& o) { return o.quiet; }},
        {{"--transcript", "t.txt"}, [](const auto& o) { return o.transcript == "t.txt"; }},
        {{"--only", "layer,event,sound,link,save"},
         [](const auto& o) {
             // Compared as a set, so the order of the names in the argument does not matter.
             return o.only == std::set<std::string>{"layer", "event", "sound", "link", "save"};
         }},
        // The end line is always written: naming it is allowed and asks for nothing more.
        {{"--only", "ok,end"}, [](const auto& o) { return o.only == std::set<std::string>{"ok"}; }},
        {{"--play-games", "signed-out"}, [](const auto& o) { return !o.world.playGames.signedIn; }},
        {{"--play-games", "signed-in"}, [](const auto& o) { return o.world.playGames.signedIn; }},
        {{"--play-games-sign-in", "succeed"},
         [](const auto& o) { return o.world.playGames.signInAnswer == SignIn::Succeed; }},
        {{"--play-games-sign-in", "fail"},
         [](const auto& o) { return o.world.playGames.signInAnswer == SignIn::Fail; }},
        {{"--play-games-sign-in", "cancel"},
         [](const auto& o) { return o.world.playGames.signInAnswer == SignIn::Cancel; }},
        {{"--play-games-fail", "ffiSubmitScore,ffiUnlockAchievement"},
         [](const auto& o) {
             return o.world.playGames.failing ==
                    std::set<std::string>{"ffiSubmitScore", "ffiUnlockAchievement"};
         }},
        {{"--game-center", "ready"},
         [](const auto& o) {
             return o.world.gameCenter.supported && o.world.gameCenter.available;
         }},
        {{"--game-center", "missing"},
         [](const auto& o) {
             // The two flags are independent: "missing" clears supported and leaves available set,
             // "unavailable" does the opposite, and "ready" has both set.
             return !o.world.gameCenter.supported && o.world.gameCenter.available;
         }},
        {{"--game-center", "unavailable"},
         [](const auto& o) {
             return o.world.gameCenter.supported && !o.world.gameCenter.available;
         }},
        {{"--game-center-player", "signed-out"},
         [](const auto& o) { return !o.world.gameCenter.authenticated; }},
        {{"--game-center-player", "signed-in"},
         [](const auto& o) { return o.world.gameCenter.authenticated; }},
        {{"--game-center-fail", "sign-in,report-score"},
         [](const auto& o) {
             const auto& g = o.world.gameCenter;
             // Besides the two requests named in the argument, one that was not named is checked
             // too: it must still succeed, which shows that the option changes only what it lists.
             return g.authenticate == Answer::Fail && g.reportScore == Answer::Fail &&
                    g.loadScores == Answer::Succeed;
         }},
        {{"--game-center-silent", "deferred-sign-in,load-scores,load-achievements"},
         [](const auto& o) {
             const auto& g = o.world.gameCenter;
             return g.deferredSignIn == Answer::None && g.loadScores == Answer::None &&
                    g.loadAchievements == Answer::None && g.authenticate == Answer::Succeed;
         }},
        {{"--device-maker", "Samsung Android"},
         [](const auto& o) { return o.world.deviceMaker == "Samsung Android"; }},
        {{"--date", "2019-05-01T10:20"},
         [](const auto& o) {
             return o.world.localTime && o.world.localTime->year == 2019 &&
                    o.world.localTime->month == 5 && o.world.localTime->day == 1 &&
                    o.world.localTime->hours == 10 && o.world.localTime->minutes == 20;
         }},
        {{"--opened-levels", "1"}, [](const auto& o) { return o.world.openedLevels == 1; }},
        {{"--opened-levels", "19"}, [](const auto& o) { return o.world.openedLevels == 19; }},
        // A later value wins (a script's options line comes before the command line's).
        {{"--platform", "ios", "--platform", "desktop"},
         [](const auto& o) { return o.world.platform == P::Desktop; }},
    };
    for (const auto& c : cases) {
        int code = -1;
        auto o = parse(c.args, code);
        // The predicate needs real options, so a rejected entry ends the whole test here and the
        // entries after it do not run. The message gives the first and last argument, usually the
        // option and its value.
        ASSERT_TRUE(o) << c.args[0] << " " << c.args.back();
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(c.effect(*o)) << c.args[0] << " " << c.args.back();
    }
    // Takes the kinds from the transcript itself, so a new kind is tried without editing this
    // test. Each must survive as the single member of the set; since "ok,end" yields just "ok"
    // above, a list of kinds containing "end" would fail here.
    for (const auto& kind : Transcript::kinds()) {
        int code = -1;
        auto o = parse({"--only", kind}, code);
        ASSERT_TRUE(o) << kind;
        EXPECT_EQ(o->only, std::set<std::string>{kind});
    }
}

TEST(RunnerOptionsTest, TheOptionsLineOfAScriptNamesItsOptions) {
    // The two spaces before "--seed" must not produce an empty entry between the words. An
    // ordinary comment and a command line both give an empty list, as the next two checks show.
    EXPECT_EQ(scriptOptions("# Options: --platform ios  --seed 3"),
              (std::vector<std::string>{"--platform", "ios", "--seed", "3"}));
    EXPECT_TRUE(scriptOptions("# A first start").empty());
    EXPECT_TRUE(scriptOptions("wait 1").empty());
}

}  // namespace
}  // namespace app
