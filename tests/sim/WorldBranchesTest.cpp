// The branches that a World reaches in the running game: statuses that its
// native sides raise on request, the remote configuration, the play-games
// service's modes, the device's date and a save slot with open slots.
#include "sim/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EventLoop.h"
#include "engine/FileStorageBackend.h"
#include "engine/GameCenterEvent.h"
#include "engine/Json.h"
#include "engine/MovieClip.h"
#include "engine/StorageSlot.h"
#include "game/AllEvents.h"
#include "game/AllReklama.h"
#include "game/All_Constants.h"
#include "game/PhisicConstants.h"
#include "game/SSYLKI.h"
#include "game/game77.h"
#include "game/screens/ALLScores.h"
#include "game/screens/KMR_Universe.h"
#include "sdk/nativeextensions/gpg/NuvolaneGPG.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sdk/nativeextensions/sdk/constants/SDKEvents.h"
#include "sdk/nativeextensions/sdk/events/rewards/RewardTokenReceivedEvent.h"

namespace sim {
namespace {

using game::PhisicConstants;
using game::SSYLKI;
using nativeextensions::sdk::Nuvolane;
using nativeextensions::sdk::constants::SDKEvents;
using ::testing::HasSubstr;
using ::testing::Not;
namespace json = engine::json;

// The game on a World, as the runner plays it.
struct Device {
    // The World is built before the sink is set, so lines traced while it is being made are not
    // kept. The sink holds this pointer, so a Device has to stay where it was made.
    explicit Device(World::Options options = {}) : world(std::move(options)) {
        world.loop().setTraceSink([this](std::string_view line) { traces.emplace_back(line); });
    }
    // Members go in reverse order, so traces would be destroyed before game. Dropping the game
    // here lets a line traced during its teardown still land in a live vector.
    ~Device() { game.reset(); }

    void boot() { game = game::game77::create(); }
    // The condition is tested before each tick, so one that already holds costs no tick. With a
    // limit of 400 there are at most 400 ticks, and the check after the loop sees the effect of
    // the last one.
    bool tickUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            world.driver().tick(1);
        }
        return done();
    }
    // Boots and runs past the splash's frames (no title without consent).
    void bootPastSplash() {
        boot();
        // A fixed count with no condition: a run that never shows the title passes through here
        // without a failure.
        world.driver().tick(150);
    }
    // Boots and waits for the title, with the score service made.
    void bootToTitle() {
        boot();
        // A fatal assertion leaves only this helper. The calling test goes on after it, now with a
        // failure recorded.
        ASSERT_TRUE(tickUntil([this] { return game->menuUp(); }, 400));
    }
    void settle(int frames = 5) { world.driver().tick(frames); }
    // Looks for the text inside each kept line, from the Device's making onward. Nothing clears
    // the list between steps, so an early match also satisfies a later check.
    bool traced(std::string_view text) const {
        for (const auto& t : traces)
            if (t.find(text) != std::string::npos)
                return true;
        return false;
    }

    // Declared first so that it is destroyed last: the game runs on the services this World
    // provides.
    World world;
    std::shared_ptr<game::game77> game;
    std::vector<std::string> traces;
};

World::Options onPlatform(World::Platform platform) {
    World::Options o;
    o.platform = platform;
    return o;
}

// ---------------------------------------------------------------------------
// Statuses

TEST(WorldStatusTest, ACodeOutsideTheExtensionsTableIsRefusedByName) {
    Device d;
    d.bootToTitle();
    struct Case {
        World::Extension extension;
        std::string code;
    };
    // The cases cover an unknown name, a wrong letter case in both directions, a code that belongs
    // to the other extension, and the empty text. The empty one must still be named, as ''.
    for (const Case& c : {Case{World::Extension::Sdk, "NO_SUCH_STATUS"},
                          Case{World::Extension::Sdk, "config_updated"},  // names are exact
                          Case{World::Extension::Sdk, "SIGN_IN_FAILED"},  // the other table's
                          Case{World::Extension::PlayGames, "CONFIG_UPDATED"},
                          Case{World::Extension::PlayGames, ""}}) {
        SCOPED_TRACE(c.code);
        try {
            d.world.deliverStatus(c.extension, c.code);
            // A non-fatal failure, so the remaining cases still run when one code is wrongly
            // accepted.
            ADD_FAILURE() << "delivered";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr("'" + c.code + "'"));
        }
    }
    // Delivery takes effect on a later tick, so the trace is searched only after a few ticks. A
    // code that was queued as well as refused would show up by then.
    d.settle();
    EXPECT_FALSE(d.traced("NO_SUCH_STATUS"));
}

TEST(WorldStatusTest, AHostileCodeIsQuotedBoundedAndEscaped) {
    Device d;
    d.bootToTitle();
    // This makes 508 characters: three letters, a raw newline, a five-character terminal sequence
    // starting with ESC, then 500 of X. The message must come out under 250, so it cannot carry
    // the code whole.
    const std::string code = "BAD\n\x1b[2J" + std::string(500, 'X');
    try {
        d.world.deliverStatus(World::Extension::Sdk, code);
        FAIL() << "delivered";
    } catch (const std::invalid_argument& e) {
        const std::string what = e.what();
        // The doubled backslashes expect the escapes spelled out as visible text, while the next
        // check rules out a real newline.
        EXPECT_THAT(what, HasSubstr("'BAD\\n\\x1b[2J"));
        EXPECT_THAT(what, Not(HasSubstr("\n")));
        EXPECT_LT(what.size(), 250u);
    }
}

// Listener for the SDK façade. One handler takes the base event and records its type; the other
// takes the reward event, and its optional token tells "never heard" from "heard with an empty
// token".
struct Heard {
    std::vector<std::string> types;
    std::optional<std::string> token;
    void any(engine::Event& e) { types.push_back(e.type()); }
    void reward(nativeextensions::sdk::events::rewards::RewardTokenReceivedEvent& e) {
        token = e.token;
    }
};

TEST(WorldStatusTest, AnSdkStatusArrivesOnALaterTickWithItsPayload) {
    Device d;
    d.bootToTitle();
    Heard heard;
    auto& sdk = Nuvolane::GetInstance();
    for (const char* code : {SDKEvents::LIVE_EVENT_AVAILABLE, SDKEvents::SPLASH_SCREEN_OPEN})
        sdk.addEventListener(code, &heard, &Heard::any);
    sdk.addEventListener(SDKEvents::REWARD_TOKEN_RECEIVED, &heard, &Heard::reward);

    d.world.deliverStatus(World::Extension::Sdk, SDKEvents::LIVE_EVENT_AVAILABLE);
    d.world.deliverStatus(World::Extension::Sdk, SDKEvents::REWARD_TOKEN_RECEIVED,
                          R"({"token":"tok-7","rewardType":"coins"})");
    // A payload that does not parse must not stop the event: this status is expected among the
    // heard types, and its raw text in the trace.
    d.world.deliverStatus(World::Extension::Sdk, SDKEvents::SPLASH_SCREEN_OPEN, "not json");
    EXPECT_TRUE(heard.types.empty()) << "heard within the call";
    // One tick is enough for the three queued statuses. The list holds two types in the order they
    // were sent, since the reward went to its own handler.
    d.settle(1);
    EXPECT_THAT(heard.types, ::testing::ElementsAre(SDKEvents::LIVE_EVENT_AVAILABLE,
                                                    SDKEvents::SPLASH_SCREEN_OPEN));
    EXPECT_EQ(heard.token, "tok-7");
    // The façade's decoder logged each as it logs what the native side sends.
    EXPECT_TRUE(d.traced("onExtStatus: SPLASH_SCREEN_OPEN == not json"));
    // The façade was given the bare address of heard, which is destroyed before the Device is. The
    // listeners have to go while that address is still valid.
    sdk.removeAllListeners();
}

TEST(WorldStatusTest, APlayGamesSignOutReachesTheGameWhichSavesTheFlag) {
    Device d;
    d.bootToTitle();
    d.settle();  // the pre-game sign-in of a first start
    // The flag must be true first, or finding it false after the sign-out would prove nothing.
    ASSERT_TRUE(PhisicConstants::GOOGLE_START_GAME_POKAZ);
    std::vector<std::string> saves;
    // Set only after the title and the sign-in have settled, so their saves are not counted. The
    // exact comparison below then demands a single write, and to the game's own slot.
    d.world.storageBackend().setObserver(
        [&](const std::string& slot, std::string_view) { saves.push_back(slot); });

    d.world.deliverStatus(World::Extension::PlayGames, "SIGNED_OUT");
    d.settle(1);
    EXPECT_FALSE(PhisicConstants::GOOGLE_START_GAME_POKAZ);
    EXPECT_EQ(saves, std::vector<std::string>{game::game77::SLOT_NAME});
}

TEST(WorldStatusTest, WithoutAContextThereIsNoOneToDeliverTo) {
    {
        // Nothing made yet: the game has not started.
        Device d;
        // The code itself is valid here, so the error is a logic_error about the moment of the
        // call, not the invalid_argument given for an unknown code.
        EXPECT_THROW(d.world.deliverStatus(World::Extension::Sdk, SDKEvents::CONFIG_UPDATED),
                     std::logic_error);
        EXPECT_THROW(d.world.deliverStatus(World::Extension::PlayGames, "SIGNED_OUT"),
                     std::logic_error);
    }
    {
        // The desktop has neither extension; iOS has no play-games service.
        for (auto platform : {World::Platform::Desktop, World::Platform::IOS}) {
            Device d(onPlatform(platform));
            d.bootPastSplash();
            EXPECT_THROW(d.world.deliverStatus(World::Extension::PlayGames, "SIGNED_OUT"),
                         std::logic_error);
            // The SDK status is tried on the desktop alone, because iOS does have that extension
            // and would accept it.
            if (platform == World::Platform::Desktop) {
                EXPECT_THROW(
                    d.world.deliverStatus(World::Extension::Sdk, SDKEvents::CONFIG_UPDATED),
                    std::logic_error);
            }
        }
    }
}

// The sizes are pinned, so adding or removing a code means changing the number here. Uniqueness is
// checked for the play-games table, by comparing its 24 entries with the size of a set made from
// them.
TEST(WorldStatusTest, EachTableHoldsEveryCodeOnce) {
    EXPECT_EQ(World::statusCodes(World::Extension::Sdk).size(), 84u);
    const auto& gpg = World::statusCodes(World::Extension::PlayGames);
    EXPECT_EQ(gpg.size(), 24u);
    EXPECT_EQ(std::set<std::string>(gpg.begin(), gpg.end()).size(), gpg.size());
    EXPECT_EQ(World::extensionNamed("sdk"), World::Extension::Sdk);
    EXPECT_EQ(World::extensionNamed("gpg"), World::Extension::PlayGames);
    // The names are matched with their letter case, so "sdk" is known and "SDK" is not.
    EXPECT_THROW(World::extensionNamed("SDK"), std::invalid_argument);
}

// ---------------------------------------------------------------------------
// Remote configuration

json::Value moreApps(const std::string& prefix, int count) {
    // Builds entries numbered from 1: the prefix "cfg" with a count of 2 gives the labels cfg1 and
    // cfg2, with the same text inside each link. The icon host uses the reserved .invalid domain,
    // which never resolves.
    json::Value list = json::Value::array();
    for (int i = 1; i <= count; ++i) {
        json::Value entry = json::Value::object();
        const std::string n = prefix + std::to_string(i);
        entry.asObject()->set("LinkAndroid", "market://details?id=" + n);
        entry.asObject()->set("LinkiOS", "itms-apps://" + n);
        entry.asObject()->set("IconUrl", "https://icons.invalid/" + n + ".png");
        entry.asObject()->set("Label", n);
        list.asArray()->push_back(entry);
    }
    return list;
}

json::Value configWith(const std::string& key, json::Value value) {
    json::Value config = json::Value::object();
    config.asObject()->set(key, std::move(value));
    return config;
}

// A slot without a label gives "(null)" instead of being skipped, so positions in the result match
// positions in MoreApps.
std::vector<std::string> labels() {
    std::vector<std::string> out;
    for (const auto& slot : SSYLKI::MoreApps)
        out.push_back(slot.MoreAppsLabel.value_or("(null)"));
    return out;
}

TEST(WorldRemoteConfigTest, TheConfiguredMoreGamesListFillsTheSlots) {
    World::Options o;
    // Five entries for four slots: the surplus cfg5 is expected to be left out without disturbing
    // the first four.
    o.sdk.remoteConfig = configWith("MoreAppsData", moreApps("cfg", 5));
    Device d(o);
    d.bootToTitle();
    EXPECT_EQ(labels(), (std::vector<std::string>{"cfg1", "cfg2", "cfg3", "cfg4"}));
    EXPECT_EQ(SSYLKI::MoreApps[2].MoreAppsLinkAndroid, "market://details?id=cfg3");
}

TEST(WorldRemoteConfigTest, AnUpdateDuringTheRunIsFetchedAndReadAgain) {
    Device d;
    d.bootToTitle();
    // Kept as the baseline, so the check right after the update compares with what this game
    // really started with.
    const auto shipped = labels();
    d.world.updateRemoteConfig(configWith("MoreAppsData", moreApps("new", 4)));
    EXPECT_EQ(labels(), shipped) << "read before the update was announced";
    // The update is announced as a status, which the game hears on the next tick. Only then does
    // it read the list again.
    d.settle(1);
    EXPECT_EQ(labels(), (std::vector<std::string>{"new1", "new2", "new3", "new4"}));

    // Three entries: the game keeps its slots.
    d.world.updateRemoteConfig(configWith("MoreAppsData", moreApps("few", 3)));
    d.settle(1);
    // A list of three cannot fill the four slots, so it is ignored whole: the first label stays
    // new1 and does not become few1.
    EXPECT_EQ(labels()[0], "new1");
    // The configuration must be an object at its top level, so a bare number is refused.
    EXPECT_THROW(d.world.updateRemoteConfig(json::Value(3.0)), std::invalid_argument);
}

TEST(WorldRemoteConfigTest, ValuesAnswerAsTheirTextAndANullRemovesTheKey) {
    World::Options o;
    o.sdk.remoteConfig = World::remoteConfigFromJson(
        R"({"Speed": 2.5, "Name": "text as is", "List": [1,"a"], "MoreAppsData": null})");
    Device d(o);
    d.bootToTitle();
    auto& sdk = Nuvolane::GetInstance();
    // A number answers as its shortest text, a string without quotes, and a list as compact JSON
    // with no space after the comma.
    EXPECT_EQ(sdk.GetConfigValue(std::string("Speed")), "2.5");
    EXPECT_EQ(sdk.GetConfigValue(std::string("Name")), "text as is");
    EXPECT_EQ(sdk.GetConfigValue(std::string("List")), R"([1,"a"])");
    // Null in the configuration means an absent key, not a key with the text "null". The same must
    // hold in the full dump read below.
    EXPECT_EQ(sdk.GetConfigValue(std::string("MoreAppsData")), std::nullopt);
    auto all = json::parse(sdk.GetConfigAll(false).value_or(""));
    EXPECT_EQ(all.get("MoreAppsData"), nullptr);
    ASSERT_NE(all.get("Speed"), nullptr);
    EXPECT_EQ(all.get("Speed")->asNumber(), 2.5);
}

TEST(WorldRemoteConfigTest, TheCallersValueIsNotChangedByAnUpdate) {
    World::Options o;
    o.sdk.remoteConfig = configWith("Speed", json::Value(1.0));
    // A second copy taken before the World sees the options. If the update were written into a
    // tree shared with the caller's value, this copy would read 2 at the end instead of 1.
    const json::Value given = o.sdk.remoteConfig;
    Device d(o);
    d.world.updateRemoteConfig(configWith("Speed", json::Value(2.0)));
    EXPECT_EQ(given.get("Speed")->asNumber(), 1.0);
}

TEST(WorldRemoteConfigTest, TheSdkSettingsTextCarriesARemoteConfiguration) {
    World::Options o;
    // The second argument supplies the base settings, and the text overrides the part it names.
    // The call further down leaves that argument out.
    o.sdk = SdkNativeSide::settingsFromJson(R"({"remoteConfig": {"Greeting": "hi"}})",
                                            World::defaultSdkSettings());
    Device d(o);
    d.bootToTitle();
    EXPECT_EQ(Nuvolane::GetInstance().GetConfigValue(std::string("Greeting")), "hi");
    EXPECT_THROW(SdkNativeSide::settingsFromJson(R"({"remoteConfig": [1]})"),
                 std::invalid_argument);
}

TEST(WorldRemoteConfigTest, ATextThatIsNoObjectIsRefused) {
    // Three of these are valid JSON of the wrong kind (a list, a string, null). The empty text and
    // the unclosed object do not parse. Both groups must end in the same exception type.
    for (const char* text : {"", "[1,2]", "\"MoreAppsData\"", "{\"a\":1", "null"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(World::remoteConfigFromJson(text), std::invalid_argument);
    }
    EXPECT_TRUE(World::remoteConfigFromJson(" {} ").isObject());
    // The parser's message quotes what it read: it stays one bounded line.
    try {
        // An unterminated string of 400 letters followed by a raw newline: quoted unchanged, it
        // would break both the line and the length limit checked below.
        World::remoteConfigFromJson("{\"a\": \"" + std::string(400, 'z') + "\n");
        FAIL() << "parsed";
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), Not(HasSubstr("\n")));
        EXPECT_LT(std::string(e.what()).size(), 250u);
    }
}

// ---------------------------------------------------------------------------
// The play-games service and the device

TEST(WorldPlayGamesTest, HowThePregameSignInEndsIsWhatTheGameSaves) {
    using A = PlayGamesService::SignInAnswer;
    struct Case {
        A answer;
        bool signedInAfter;
    };
    // Failing and cancelling are separate answers from the service but must leave the game in the
    // same state, signed out.
    for (const Case c : {Case{A::Succeed, true}, Case{A::Fail, false}, Case{A::Cancel, false}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        World::Options o;
        o.playGames.signInAnswer = c.answer;
        Device d(o);
        d.bootToTitle();
        d.settle();
        // The outcome is read in three places that have to agree: the flag the game saves, the
        // score service's own answer, and the simulated service.
        EXPECT_EQ(PhisicConstants::GOOGLE_START_GAME_POKAZ, c.signedInAfter);
        EXPECT_EQ(d.game->allScores()->moznoRecords(), c.signedInAfter);
        ASSERT_NE(d.world.playGames(), nullptr);
        EXPECT_EQ(d.world.playGames()->signedIn(), c.signedInAfter);
    }
}

TEST(WorldPlayGamesTest, ChangesReachTheLiveServiceAndALaterOne) {
    Device d;
    // Before the game made its service: kept for the context it makes.
    d.world.setPlayGamesSignInAnswer(PlayGamesService::SignInAnswer::Cancel);
    // Set before boot, when no service exists yet. The World has to keep both settings and hand
    // them to the service that the game's context makes.
    d.world.setPlayGamesFailing("ffiSubmitScore", true);
    d.bootToTitle();
    d.settle();
    PlayGamesService* service = d.world.playGames();
    ASSERT_NE(service, nullptr);
    EXPECT_FALSE(PhisicConstants::GOOGLE_START_GAME_POKAZ) << "the sign-in was cancelled";

    // From here on the same live service is changed in place: the pointer taken above stays in
    // use, and the next sign-in follows the new answer.
    d.world.setPlayGamesSignInAnswer(PlayGamesService::SignInAnswer::Succeed);
    service->clearCalls();
    // Calls the native function directly, without going through the game. Its result takes effect
    // by the following tick.
    service->call("ffiSignIn", {});
    d.settle(1);
    EXPECT_TRUE(service->signedIn());
    d.world.setPlayGamesFailing("ffiUnlockAchievement", true);
    // Sign-in is not among the functions that can be marked failing; how it ends is chosen with
    // setPlayGamesSignInAnswer.
    EXPECT_THROW(d.world.setPlayGamesFailing("ffiSignIn", true), std::invalid_argument);

    d.world.signOutOfPlayGames();
    d.settle(1);
    EXPECT_FALSE(service->signedIn());
    // The player is already signed out by the call above, so a second sign-out has nothing to act
    // on and is refused.
    EXPECT_THROW(d.world.signOutOfPlayGames(), std::logic_error);
}

TEST(WorldPlayGamesTest, AFailingNameInTheOptionsIsRefusedAtTheStart) {
    World::Options o;
    // One letter more than the real name, ffiSubmitScore. Refusing it when the World is made keeps
    // a misspelt name from quietly configuring nothing.
    o.playGames.failing.insert("ffiSubmitScores");
    try {
        World w(o);
        FAIL() << "made";
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), HasSubstr("'ffiSubmitScores'"));
    }
}

// What the game's score service answers game77.
struct ScoreAnswers {
    std::vector<std::string> heard;
    void on(engine::Event& e) { heard.push_back(e.type()); }
    // Hears both possible endings of a submission, so a test that compares the whole list also
    // notices a second or contradictory answer.
    void listenTo(game::screens::ALLScores& scores) {
        for (const char* t :
             {game::AllEvents::START_SUCCESS_ANIMATION, game::AllEvents::START_FAIL_ANIMATION})
            scores.addEventListener(t, this, &ScoreAnswers::on);
    }
};

// The published game's leaderboard and achievements on the service.
World::Options withGameConsole() {
    // Registers both leaderboard ids and the whole achievement table, so that a failure in the
    // tests below comes from the failing list and not from an unknown id.
    World::Options o;
    for (const char* id :
         {game::All_Constants::FOR_INIT_GOOGLE_GAMES, game::All_Constants::TEST_GOOGLE_GAMES})
        o.playGames.leaderboards.push_back({id, "Total", 1, {}});
    for (const char* id : game::All_Constants::ACH_STRING_AND)
        o.playGames.achievements.push_back({id, id, "", 0, 1});
    return o;
}

TEST(WorldPlayGamesTest, AFailingSubmissionOrUnlockIsWhatTheGameGets) {
    using game::AllEvents;
    for (bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "failing" : "working");
        World::Options o = withGameConsole();
        if (failing)
            o.playGames.failing = {"ffiSubmitScore", "ffiUnlockAchievement"};
        Device d(o);
        d.bootToTitle();
        d.settle();  // signed in by the pre-game sign-in
        ScoreAnswers answers;
        auto& scores = *d.game->allScores();
        answers.listenTo(scores);
        scores.START_SUBMIT();
        d.settle();
        EXPECT_EQ(answers.heard,
                  std::vector<std::string>{failing ? AllEvents::START_FAIL_ANIMATION
                                                   : AllEvents::START_SUCCESS_ANIMATION});
        // The argument is the index into ACH_STRING_AND, which is why the id looked up below is
        // element 8.
        scores.TAKE_ACHIVKA(8);
        d.settle();
        const char* id = game::All_Constants::ACH_STRING_AND[8];
        EXPECT_EQ(d.world.playGames()->achievement(id)->state == 0, !failing);  // 0: unlocked
    }
}

TEST(WorldGameCenterTest, AMissingOrRefusingGameCenterFailsTheRequest) {
    using game::AllEvents;
    using GcAnswer = SimGameCenter::Answer;
    struct Case {
        const char* name;
        // Changes the configuration in the options, before the World is made, so the game meets it
        // from its first call.
        std::function<void(SimGameCenter::Config&)> set;
        // Tells a Game Center that is absent, where the failure is heard before START_SUBMIT
        // returns, from one that answers on later ticks.
        bool withinTheCall;
        const char* answer;
    };
    const std::vector<Case> cases = {
        {"not supported", [](auto& c) { c.supported = false; }, true,
         AllEvents::START_FAIL_ANIMATION},
        {"not available", [](auto& c) { c.available = false; }, true,
         AllEvents::START_FAIL_ANIMATION},
        {"sign-in refused",
         [](auto& c) {
             // Both have to fail. A refusal of the first sign-in alone leaves the deferred one to
             // decide, and the request would go on from there.
             c.authenticate = GcAnswer::Fail;
             c.deferredSignIn = GcAnswer::Fail;
         },
         false, AllEvents::START_FAIL_ANIMATION},
        {"report fails", [](auto& c) { c.reportScore = GcAnswer::Fail; }, false,
         AllEvents::START_FAIL_ANIMATION},
        {"working", [](auto&) {}, false, AllEvents::START_SUCCESS_ANIMATION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Options o = onPlatform(World::Platform::IOS);
        c.set(o.gameCenter);
        Device d(o);
        d.bootToTitle();
        d.settle();
        ScoreAnswers answers;
        auto& scores = *d.game->allScores();
        answers.listenTo(scores);
        scores.START_SUBMIT();
        // Checked before any tick, so this count shows whether the answer came inside the call
        // itself.
        EXPECT_EQ(answers.heard.size(), c.withinTheCall ? 1u : 0u);
        d.settle(160);  // past the wait between the report and the scores
        // The whole list is compared after the wait, so a failure heard at once must not be
        // followed by another answer.
        EXPECT_EQ(answers.heard, std::vector<std::string>{c.answer});
    }
}

TEST(WorldGameCenterTest, APlayerWhoSignsInLaterIsHeardOnTheNextRequest) {
    World::Options o = onPlatform(World::Platform::IOS);
    o.gameCenter.authenticate = SimGameCenter::Answer::Fail;
    // No answer at all, unlike Fail: the request is neither completed nor failed and stays open.
    o.gameCenter.deferredSignIn = SimGameCenter::Answer::None;  // the screen is closed
    Device d(o);
    d.bootToTitle();
    d.settle();
    EXPECT_FALSE(d.world.gameCenter().config().authenticated);
    ScoreAnswers answers;
    auto& scores = *d.game->allScores();
    answers.listenTo(scores);
    scores.START_SUBMIT();
    d.settle();
    EXPECT_TRUE(answers.heard.empty()) << "the deferred screen never answered";
    // The player signs in from the system's settings.
    d.world.gameCenter().config().deferredSignIn = SimGameCenter::Answer::Succeed;
    // START_SUBMIT is not called again. The event revives the request that was left waiting, and
    // the success heard below belongs to it.
    d.world.gameCenter().send(engine::GameCenterEvent::AUTH_SUCCEEDED);
    d.settle(160);
    EXPECT_TRUE(d.world.gameCenter().config().authenticated);
    EXPECT_EQ(answers.heard, std::vector<std::string>{game::AllEvents::START_SUCCESS_ANIMATION});
}

TEST(WorldDeviceTest, TheMakerTextDecidesWhatTheExtensionsServe) {
    struct Case {
        World::Platform platform;
        const char* maker;
        bool playGames;
    };
    // The second case is the telling one: the platform is Android, but the maker text "Linux"
    // alone is enough to leave the play-games service out.
    for (const Case c : {Case{World::Platform::Android, "Samsung Android", true},
                         Case{World::Platform::Android, "Linux", false},
                         Case{World::Platform::IOS, "iOS", false}}) {
        SCOPED_TRACE(c.maker);
        World::Options o = onPlatform(c.platform);
        o.deviceMaker = c.maker;
        Device d(o);
        EXPECT_EQ(d.world.runtime().device().manufacturer, c.maker);
        // Support is known as soon as the World exists, while the service itself appears only once
        // the game has started and made its context.
        EXPECT_EQ(nativeextensions::gpg::NuvolaneGPG::isSupported(), c.playGames);
        d.bootPastSplash();
        EXPECT_EQ(d.world.playGames() != nullptr, c.playGames);
    }
}

// ---------------------------------------------------------------------------
// The date

TEST(WorldDateTest, TheDateSwitchFollowsTheDevicesDate) {
    struct Case {
        const char* date;
        bool on;
    };
    // The switch is not a simple cut-off date: 2018-09-01 is on although it lies before
    // 2019-03-15, which is off. The last second of August 2019 is still off.
    for (const Case c : {Case{"2019-03-15", false}, Case{"2018-09-01", true},
                         Case{"2019-08-31T23:59:59", false}, Case{"2020-01-01", true}}) {
        SCOPED_TRACE(c.date);
        World::Options o = onPlatform(World::Platform::IOS);
        // Given through the options, so the date is in place before the game starts and reads it.
        o.localTime = World::parseLocalTime(c.date);
        Device d(o);
        d.bootToTitle();
        EXPECT_EQ(SSYLKI::ZORBULIN_BOO, c.on);
        // The series overlay's games panel shows the dated frame.
        auto overlay = std::make_shared<game::screens::KMR_Universe>(d.game->layer(3));
        auto panel = d.world.driver().find("kmr_all", d.game->layer(3).get());
        ASSERT_NE(panel, nullptr);
        // The cast is to a reference, so a panel of another type throws instead of giving null.
        // Frame 2 goes with the switch on, frame 3 with it off.
        EXPECT_EQ(dynamic_cast<engine::MovieClip&>(*panel).currentFrame(), c.on ? 2 : 3);
    }
}

TEST(WorldDateTest, DatesAreReadStrictly) {
    const auto t = World::parseLocalTime("2024-02-29T07:05:09");
    EXPECT_EQ(t.year, 2024);
    EXPECT_EQ(t.month, 2);
    EXPECT_EQ(t.day, 29);
    EXPECT_EQ(t.hours, 7);
    EXPECT_EQ(t.minutes, 5);
    EXPECT_EQ(t.seconds, 9);
    // The text carries no weekday, so it is worked out from the date, counting from Sunday as 0.
    EXPECT_EQ(t.weekday, 4);  // a Thursday
    // Seconds may be left out. The year 2000 has a 29 February because it divides by 400, while
    // 1900, in the list below, does not.
    EXPECT_EQ(World::parseLocalTime("2000-02-29T12:30").minutes, 30);
    // Besides dates that do not exist, these try what a lenient number reader would accept:
    // missing zeros, outer spaces, a leading sign, and a last digit that is a full-width character
    // of several bytes. A time needs at least hours and minutes, so "T12" is refused.
    for (const char* bad : {"",
                            "2019-3-15",
                            "2019-03-15 ",
                            " 2019-03-15",
                            "2019/03/15",
                            "2019-13-01",
                            "2019-00-10",
                            "2019-02-29",
                            "1900-02-29",
                            "2019-04-31",
                            "2019-03-00",
                            "1969-12-31",
                            "+201-03-15",
                            "2019-03-15T24:00",
                            "2019-03-15T12:60",
                            "2019-03-15T12:00:60",
                            "2019-03-15T12",
                            "2019-03-15t12:00",
                            "2019-03-15T12:00:00Z",
                            "20190315",
                            "2019-03-1５"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(World::parseLocalTime(bad), std::invalid_argument);
    }
    try {
        World::parseLocalTime("2019-02-30");
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), HasSubstr("'2019-02-30'"));
    }
}

TEST(WorldDateTest, SettingTheTimeDuringTheRunMovesTheClock) {
    Device d;  // the system's clock at first
    // Replaces the running system clock with a fixed time. Ticks do not move it on; another call
    // does.
    d.world.setLocalTime(World::parseLocalTime("2030-06-01T10:00"));
    EXPECT_EQ(d.world.loop().clock().now().year, 2030);
    d.settle(3);
    EXPECT_EQ(d.world.loop().clock().now().hours, 10) << "the clock stands still";
    d.world.setLocalTime(World::parseLocalTime("2031-01-02"));
    EXPECT_EQ(d.world.loop().clock().now().year, 2031);
}

// ---------------------------------------------------------------------------
// Open slots

TEST(WorldOpenedLevelsTest, AStartWithOpenSlotsReadsThemAsALaterStart) {
    World::Options o;
    o.language = "ru";
    std::int32_t firstStartLanguage = 0;
    {
        // A first run in the same language, made only to learn which value the game picks for it.
        // It is closed before the next Device, since each World makes its own services current.
        Device first(o);
        first.bootToTitle();
        firstStartLanguage = PhisicConstants::LANGUAGE_GAME;
        // A zero would make the later comparison weak, as an unset language could match it.
        ASSERT_NE(firstStartLanguage, 0);
    }
    o.openedLevels = 17;
    Device d(o);
    // Written before the game starts, on the storage, not in the game's state.
    EXPECT_EQ(PhisicConstants::OPENED_LEVELS, 1);
    // The slot is already on the storage before boot, so the game finds it as if an earlier run
    // had saved it.
    EXPECT_TRUE(d.world.storageBackend().read(game::game77::SLOT_NAME).has_value());
    d.bootToTitle();
    EXPECT_FALSE(d.game->firstTime());
    EXPECT_EQ(PhisicConstants::OPENED_LEVELS, 17);
    EXPECT_EQ(PhisicConstants::LANGUAGE_GAME, firstStartLanguage);
    EXPECT_EQ(PhisicConstants::SUM_SCORES, 0);
    d.settle();
    EXPECT_FALSE(d.world.playGames()->signedIn()) << "a later start has no pre-game sign-in";
}

TEST(WorldOpenedLevelsTest, OnlyTheSlotsOfTheGameCanBeOpen) {
    // Values just outside both ends of the range and far beyond it. They are refused while the
    // World is made, before any slot is written.
    for (int n : {0, -1, 20, 1000}) {
        World::Options o;
        o.openedLevels = n;
        EXPECT_THROW(World w(o), std::invalid_argument) << n;
    }
    for (int n : {1, World::MAX_OPENED_LEVELS}) {
        World::Options o;
        o.openedLevels = n;
        // Both ends of the range are carried through a real start, so the number is checked as the
        // game reads it back from the slot.
        Device d(o);
        d.bootToTitle();
        EXPECT_EQ(PhisicConstants::OPENED_LEVELS, n);
    }
}

TEST(WorldOpenedLevelsTest, ASlotThatCannotBeWrittenStopsTheStart) {
    // A save folder that is a file: nothing can be written under it.
    const auto file =
        std::filesystem::temp_directory_path() /
        ("g77-not-a-folder-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    { std::ofstream(file) << "x"; }
    World::Options o;
    o.saveFolder = file / "saves";
    o.openedLevels = 5;
    // The constructor throws, so the World's destructor never runs. Whatever it had set up by then
    // must be undone by the members already made.
    EXPECT_THROW(World w(o), std::runtime_error);
    std::filesystem::remove(file);
    // Nothing of it stays behind for the next device.
    Device d;
    // A fresh start with default options shows that neither the five open slots nor a service of
    // the failed World is left over.
    d.bootToTitle();
    EXPECT_EQ(PhisicConstants::OPENED_LEVELS, 1);
    EXPECT_EQ(d.world.runtime().device().manufacturer, "Android Linux");
}

TEST(WorldOpenedLevelsTest, ASlotInTheSaveFolderKeepsItsOtherValues) {
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("g77-opened-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // The seed in the name can repeat between runs, so a folder left by an interrupted run is
    // cleared first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        // A slot of an earlier run: one score, the fourth language, odd reserved values.
        using V = engine::StorageValue;
        engine::StorageSlot slot(game::game77::SLOT_NAME,
                                 std::make_shared<engine::FileStorageBackend>(folder));
        // Element 0 is the count of open slots, here 2, which the option replaces with 9. Element
        // 1 is the language, and 3 is the fourth counting from zero. The 42 in element 3 is a
        // marker that must come through untouched.
        slot.set("info",
                 V(V::List{V(std::int32_t{2}), V(std::int32_t{3}), V(true), V(std::int32_t{42}),
                           V(false), V(false), V(std::int32_t{0}), V(true)}));
        V::List scores(20, V(std::int32_t{0}));
        scores[0] = V(std::int32_t{5000});
        slot.set("scores", V(scores));
        slot.set("loose", V(V::List(19, V(std::int32_t{0}))));
        // Written out before this scope ends, because the World made next reads the folder and not
        // this object.
        ASSERT_TRUE(slot.flush());
    }
    {
        World::Options o;
        o.saveFolder = folder;
        o.openedLevels = 9;
        Device d(o);
        d.bootToTitle();
        EXPECT_EQ(PhisicConstants::OPENED_LEVELS, 9);
        EXPECT_EQ(PhisicConstants::HI_SCORES[0], 5000);
        EXPECT_EQ(PhisicConstants::LANGUAGE_GAME, 3);
        EXPECT_FALSE(PhisicConstants::GOOGLE_START_GAME_POKAZ);
        // A second slot object on the same folder reads what was really saved, apart from the
        // game's values in memory.
        engine::StorageSlot slot(game::game77::SLOT_NAME,
                                 std::make_shared<engine::FileStorageBackend>(folder));
        const auto& info = slot.get("info")->asList();
        EXPECT_EQ(info[0].asInt(), 9);
        EXPECT_EQ(info[3].asInt(), 42);
    }
    // Done after the Device's scope has closed, so the game can no longer write into the folder.
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sim
