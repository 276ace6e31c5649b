/*
 * Drives the score service against simulated Google Play Games and Game Center back ends, and
 * checks which requests go out and which events the game hears. A request signs in if it has to,
 * then submits or loads, opens a view and answers with kSuccess; a failure on the way answers
 * kFail and drops the request's handlers. Most answers travel through the event loop, so tests
 * tick it between steps. The last group covers achievements for wins and losses, seen through
 * trace lines. Much of the state is static, so the fixture resets it around each test.
 */
#include "game/screens/ALLScores.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EventLoop.h"
#include "engine/GameCenterEvent.h"
#include "engine/NativeExtension.h"
#include "engine/SoundMixer.h"
#include "game/AllEvents.h"
#include "game/All_Constants.h"
#include "game/ClassWideState.h"
#include "game/PhisicConstants.h"
#include "game/Zvuki.h"
#include "sdk/nativeextensions/ClassWideState.h"
#include "sdk/nativeextensions/gpg/NuvolaneGPG.h"
#include "sdk/nativeextensions/gpg/events/GoogleGamesEvent.h"
#include "sdk/nativeextensions/sdk/Nuvolane.h"
#include "sim/PlayGamesService.h"
#include "sim/SdkNativeSide.h"
#include "sim/SimGameCenter.h"
#include "tests/game/GameFixture.h"

namespace game::screens {
namespace {

using engine::GameCenterEvent;
using nativeextensions::gpg::NuvolaneGPG;
using nativeextensions::gpg::events::GoogleGamesEvent;
using sim::PlayGamesService;
using sim::SimGameCenter;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using GcAnswer = SimGameCenter::Answer;

constexpr const char* kSuccess = AllEvents::START_SUCCESS_ANIMATION;
constexpr const char* kFail = AllEvents::START_FAIL_ANIMATION;
constexpr const char* kSignOutStats = AllEvents::SIGN_OUT_GOOGLE_STATS;
constexpr const char* kBezPromez = AllEvents::BEZ_PROMEZ;

// game77's side: hears every answer of the score service, in order.
struct Listener {
    std::vector<std::string> heard;
    void on(engine::Event& e) { heard.push_back(e.type()); }
    void listenTo(ALLScores& s) {
        for (const char* t : {kSuccess, kFail, kSignOutStats, kBezPromez})
            s.addEventListener(t, this, &Listener::on);
    }
};

class ALLScoresTest : public game::testing::GameFixture {
protected:
    // Services are reset before anything else, so no wrapper or extension registered by an earlier
    // test can answer here. The score 23456 comes back in the expected requests, as 23456.0 on
    // Android and 23456 on iOS.
    ALLScoresTest() {
        resetServices();
        loop.setFrameRate(50);
        PhisicConstants::TEST_OR_FINAL(false);
        PhisicConstants::SUM_SCORES = 23456;
        mixer.setStartObserver(
            [this](const engine::SoundChannel& c) { sounds.push_back(c.symbol()); });
    }
    // The score object goes first, while the services it was using are still registered.
    ~ALLScoresTest() override {
        scores.reset();
        resetServices();
    }
    // The state to clear sits in three places: the extensions' class-wide fields, the games
    // wrapper, and the registry of native extensions.
    static void resetServices() {
        nativeextensions::resetClassWideState();
        NuvolaneGPG::resetForTests();
        engine::ExtensionContext::clearRegistry();
    }
    // Gives each row of a table test a fresh start within one test. The class-wide reset also
    // covers PhisicConstants, so the two values set by the constructor are set again after it.
    void resetAll() {
        scores.reset();
        game::resetClassWideState();
        resetServices();
        PhisicConstants::TEST_OR_FINAL(false);
        PhisicConstants::SUM_SCORES = 23456;
        game77.heard.clear();
        traces.clear();
    }
    // The listener is attached before START_SCORES, so that an answer given inside that call would
    // be heard as well.
    void makeScores(bool ios) {
        scores = std::make_shared<ALLScores>();
        game77.listenTo(*scores);
        scores->START_SCORES(ios);
    }
    static std::string click() { return std::string(*Zvuki::symbolOf(Zvuki::Table::Promo, 1)); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            loop.tick();
    }
    // The lines TAKE_ACHIVKA wrote.
    std::vector<std::string> unlockLines() const {
        std::vector<std::string> out;
        for (const auto& t : traces)
            if (t.ends_with(" vsiata"))
                out.push_back(t);
        return out;
    }

    engine::SoundMixer mixer;
    std::vector<std::string> sounds;
    Listener game77;
    std::shared_ptr<ALLScores> scores;
};

// ---------------------------------------------------------------------------
// Android

class AndroidScoresTest : public ALLScoresTest {
protected:
    // One leaderboard under the id the game submits to, and an entry for each Android achievement
    // id, with the id doubling as the name.
    static PlayGamesService::Config serviceConfig(bool signedIn) {
        PlayGamesService::Config c;
        c.signedIn = signedIn;
        c.leaderboards.push_back({All_Constants::FOR_INIT_GOOGLE_GAMES, "Total", 1, {}});
        for (const char* id : All_Constants::ACH_STRING_AND)
            c.achievements.push_back({id, id, ""});
        return c;
    }
    // Order matters: the device maker and the service must be in place before the score object
    // starts, because starting is when the wrapper is made. The calls of the start-up are then
    // cleared, so tests count from their own first request.
    void start(const PlayGamesService::Config& config) {
        nativeextensions::sdk::Nuvolane::setDeviceMaker("Android");
        PlayGamesService::install(config);
        makeScores(false);
        service = PlayGamesService::live();
        ASSERT_NE(service, nullptr);
        service->clearCalls();
    }
    // The service's requests, without the sign-in tests and log lines around them.
    std::vector<std::string> requests() const {
        std::vector<std::string> out;
        for (const auto& c : service->calls())
            if (c.name != "ffiIsSignedIn" && c.name != "ffiLogNative")
                out.push_back(PlayGamesService::describe(c));
        return out;
    }
    // Runs the loop until the service has nothing more to say.
    void settle() { ticks(5); }

    PlayGamesService* service = nullptr;
    // Quoted, because describe() prints text arguments in quotes.
    const std::string board = std::string("\"") + All_Constants::FOR_INIT_GOOGLE_GAMES + "\"";
};

TEST_F(AndroidScoresTest, StartingMakesTheWrapperWithoutAutomaticSignIn) {
    start(serviceConfig(false));
    EXPECT_NO_THROW(NuvolaneGPG::games());
    EXPECT_FALSE(service->signedIn());
}

TEST_F(AndroidScoresTest, SubmitWhileTheServiceIsSignedInRunsTheWholeSequence) {
    start(serviceConfig(true));
    scores->START_SUBMIT();
    // The wrapper's immediate sign-in answer is heard inside the call.
    EXPECT_THAT(game77.heard, ElementsAre(kSignOutStats));
    EXPECT_TRUE(PhisicConstants::GOOGLE_START_GAME_POKAZ);
    EXPECT_EQ(scores->IS_SUBMIT, ALLScores::SUBMIT);
    EXPECT_THAT(sounds, ElementsAre(click()));
    settle();
    EXPECT_THAT(game77.heard, ElementsAre(kSignOutStats, kSuccess));
    EXPECT_THAT(requests(), ElementsAre("ffiSubmitScore(" + board + ", 23456.0, -1, \"\")",
                                        "ffiLoadTopScores(" + board + ", 2, 0, 25, false, -1)",
                                        "ffiShowLeaderboard(" + board + ")"));
    EXPECT_TRUE(service->isOpen(PlayGamesService::View::Leaderboard));
    EXPECT_TRUE(scores->moznoRecords());

    // Signed in now: the next submission goes straight to the service.
    service->clearCalls();
    game77.heard.clear();
    PhisicConstants::SUM_SCORES = 30000;
    scores->START_SUBMIT();
    settle();
    EXPECT_THAT(game77.heard, ElementsAre(kSuccess));
    EXPECT_THAT(requests(), ElementsAre("ffiSubmitScore(" + board + ", 30000.0, -1, \"\")",
                                        "ffiLoadTopScores(" + board + ", 2, 0, 25, false, -1)",
                                        "ffiShowLeaderboard(" + board + ")"));
}

TEST_F(AndroidScoresTest, SubmitWhileSignedOutSignsInFirst) {
    start(serviceConfig(false));
    scores->START_SUBMIT();
    // Nothing is heard yet: unlike the signed-in case, this sign-in is answered through the loop,
    // and the score is submitted after that answer.
    EXPECT_THAT(game77.heard, IsEmpty());
    EXPECT_THAT(requests(), ElementsAre("ffiSignIn()"));
    settle();
    EXPECT_THAT(game77.heard, ElementsAre(kSignOutStats, kSuccess));
    EXPECT_THAT(requests(),
                ElementsAre("ffiSignIn()", "ffiSubmitScore(" + board + ", 23456.0, -1, \"\")",
                            "ffiLoadTopScores(" + board + ", 2, 0, 25, false, -1)",
                            "ffiShowLeaderboard(" + board + ")"));
}

TEST_F(AndroidScoresTest, ShowingAchievementsLoadsThemThenOpensTheView) {
    start(serviceConfig(true));
    scores->START_POKAZ_ACH();
    EXPECT_EQ(scores->IS_SUBMIT, ALLScores::SHOW_ACHIEVEMENTS);
    EXPECT_THAT(sounds, ElementsAre(click()));
    settle();
    EXPECT_THAT(game77.heard, ElementsAre(kSignOutStats, kSuccess));
    EXPECT_THAT(requests(), ElementsAre("ffiLoadAchievements(-1, false)", "ffiShowAchievements()"));
    EXPECT_TRUE(service->isOpen(PlayGamesService::View::Achievements));
}

TEST_F(AndroidScoresTest, PregameSignInOfASignedInServiceEndsWithinTheCall) {
    start(serviceConfig(true));
    // Cleared by hand so that the true value found below must come from the sign-in.
    PhisicConstants::GOOGLE_START_GAME_POKAZ = false;
    scores->PREGAME_LOGIN();
    EXPECT_THAT(game77.heard, ElementsAre(kSignOutStats, kBezPromez));
    EXPECT_TRUE(PhisicConstants::GOOGLE_START_GAME_POKAZ);
    EXPECT_TRUE(scores->moznoRecords());
    // Signed in already: a second pre-game sign-in asks nothing.
    service->clearCalls();
    scores->PREGAME_LOGIN();
    // Checks the unfiltered calls, so even a question about the sign-in state would be noticed.
    EXPECT_THAT(service->calls(), IsEmpty());
    // The request set is gone: a stray answer reaches nobody.
    service->raise(GoogleGamesEvent::SUBMIT_SCORE_FAILED, std::nullopt);
    settle();
    EXPECT_THAT(game77.heard, ElementsAre(kSignOutStats, kBezPromez));
}

TEST_F(AndroidScoresTest, AFailedPregameSignInEndsWithBezPromezAndDropsTheWish) {
    auto config = serviceConfig(false);
    config.signInAnswer = PlayGamesService::SignInAnswer::Cancel;
    start(config);
    scores->PREGAME_LOGIN();
    EXPECT_THAT(requests(), ElementsAre("ffiSignIn()"));
    settle();
    // A pre-game sign-in ends in kBezPromez whether it works or not, so the game can go on either
    // way; the missing kSignOutStats is what tells the two apart.
    EXPECT_THAT(game77.heard, ElementsAre(kBezPromez));
    EXPECT_FALSE(PhisicConstants::GOOGLE_START_GAME_POKAZ);
    EXPECT_FALSE(scores->moznoRecords());
}

TEST_F(AndroidScoresTest, EveryFailureOfARequestAnswersStartFailAnimation) {
    // The sign-in itself succeeds in each case, and the failure arrives as the second answer. Even
    // SIGN_IN_FAILED is therefore tested while a request is already under way, which is why
    // kSignOutStats comes before kFail.
    struct Case {
        bool achievements;
        const char* failure;
    };
    for (const Case& c : {Case{false, GoogleGamesEvent::SIGN_IN_FAILED},
                          Case{false, GoogleGamesEvent::SUBMIT_SCORE_FAILED},
                          Case{false, GoogleGamesEvent::LOAD_SCORES_FAILED},
                          Case{true, GoogleGamesEvent::SIGN_IN_FAILED},
                          Case{true, GoogleGamesEvent::LOAD_ACHIEVEMENTS_FAILED}}) {
        SCOPED_TRACE(std::string(c.achievements ? "achievements, " : "submit, ") + c.failure);
        resetAll();
        start(serviceConfig(false));
        c.achievements ? scores->START_POKAZ_ACH() : scores->START_SUBMIT();
        // Queued behind the sign-in, ahead of the answer to the request it starts.
        service->raise(c.failure, std::nullopt);
        settle();
        EXPECT_THAT(game77.heard, ElementsAre(kSignOutStats, kFail));
        // The request set went with the failure: the later success opened nothing.
        EXPECT_FALSE(service->isOpen(PlayGamesService::View::Leaderboard));
        EXPECT_FALSE(service->isOpen(PlayGamesService::View::Achievements));
    }
}

// Here the sign-in itself fails, so kFail comes alone, without the kSignOutStats that a completed
// sign-in sends first.
TEST_F(AndroidScoresTest, ASignInThatFailsAnswersStartFailAnimation) {
    auto config = serviceConfig(false);
    config.signInAnswer = PlayGamesService::SignInAnswer::Fail;
    start(config);
    scores->START_SUBMIT();
    settle();
    EXPECT_THAT(game77.heard, ElementsAre(kFail));
    EXPECT_FALSE(scores->moznoRecords());
}

TEST_F(AndroidScoresTest, ASignOutClearsTheFlagsAndIsHeardAgainAfterTheNextRequest) {
    start(serviceConfig(true));
    scores->PREGAME_LOGIN();
    ASSERT_TRUE(scores->moznoRecords());
    game77.heard.clear();

    // The player signs out on the service's side, with no request from the game. The same
    // kSignOutStats event reports both a sign-in and a sign-out.
    service->signOutFromService();
    settle();
    EXPECT_THAT(game77.heard, ElementsAre(kSignOutStats));
    EXPECT_FALSE(PhisicConstants::GOOGLE_START_GAME_POKAZ);
    EXPECT_FALSE(scores->moznoRecords());

    // Not signed in any more: the next request signs in rather than submitting.
    service->clearCalls();
    game77.heard.clear();
    scores->START_SUBMIT();
    settle();
    EXPECT_EQ(requests().front(), "ffiSignIn()");
    EXPECT_THAT(game77.heard, ElementsAre(kSignOutStats, kSuccess));

    // A finished request removes its handlers, yet a second sign-out is still heard, so listening
    // for sign-outs has to outlast the request.
    game77.heard.clear();
    service->signOutFromService();
    settle();
    EXPECT_THAT(game77.heard, ElementsAre(kSignOutStats));
}

TEST_F(AndroidScoresTest, AnAchievementIsUnlockedOnlyWhileSignedIn) {
    start(serviceConfig(false));
    scores->TAKE_ACHIVKA(6);
    settle();
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_THAT(game77.heard, IsEmpty());
    // The line is traced although no unlock was sent, so it shows that the method was called and
    // not that the player got the achievement.
    EXPECT_THAT(unlockLines(), ElementsAre("6 vsiata"));

    scores->PREGAME_LOGIN();
    settle();
    service->clearCalls();
    // 12 is the last index of the table; 13 is tried as an outside index further down.
    scores->TAKE_ACHIVKA(12);
    EXPECT_THAT(requests(), ElementsAre(std::string("ffiUnlockAchievement(\"") +
                                        All_Constants::ACH_STRING_AND[12] + "\", -1)"));
}

// Where the version string says Android but there is no play-games service
// (a desktop run), a request answers at once rather than throwing.
TEST_F(ALLScoresTest, WithoutAPlayGamesServiceAndroidRequestsFailAtOnce) {
    struct Case {
        const char* name;
        const char* maker;  // the device maker text
    };
    // The first maker text is not taken as Android at all. The second is, but resetAll has emptied
    // the registry and no service is installed, so the wrapper finds no extension.
    for (const Case& c :
         {Case{"not supported", "Linux"}, Case{"supported, no extension", "Android"}}) {
        SCOPED_TRACE(c.name);
        resetAll();
        nativeextensions::sdk::Nuvolane::setDeviceMaker(c.maker);
        ASSERT_NO_THROW(makeScores(false));
        scores->START_SUBMIT();
        EXPECT_THAT(game77.heard, ElementsAre(kFail));
        scores->START_POKAZ_ACH();
        EXPECT_THAT(game77.heard, ElementsAre(kFail, kFail));
        EXPECT_NO_THROW(scores->PREGAME_LOGIN());
        EXPECT_NO_THROW(scores->TAKE_ACHIVKA(0));
        ticks(3);
        // Still two failures: the pre-game sign-in and the achievement fail silently, and no late
        // answer follows in the loop.
        EXPECT_THAT(game77.heard, ElementsAre(kFail, kFail));
    }
}

// ---------------------------------------------------------------------------
// iOS

class IosScoresTest : public ALLScoresTest {
protected:
    IosScoresTest() { PhisicConstants::IS_IOS = true; }
    // The simulated Game Center must exist before the score object, since START_SCORES creates its
    // client and authenticates at once.
    void start(SimGameCenter::Config config) {
        gc = std::make_unique<SimGameCenter>(config);
        makeScores(true);
    }
    std::unique_ptr<SimGameCenter> gc;
    const std::string category = All_Constants::FOR_INIT_GAME_CENTER;
};

TEST_F(IosScoresTest, StartingTurnsBannersOnAndAuthenticates) {
    start({});
    EXPECT_THAT(gc->calls(),
                ElementsAre("create()", "isAvailable()", "setShowAchievementBanners(true)",
                            "authenticateLocalPlayer(true)"));
    // The request is out but its answer comes with the next tick, so the player does not count as
    // signed in yet.
    EXPECT_FALSE(scores->moznoRecords());
    loop.tick();
    EXPECT_TRUE(scores->moznoRecords());
    EXPECT_THAT(game77.heard, IsEmpty());
}

TEST_F(IosScoresTest, WithoutAUsableGameCenterEveryRequestFailsWithinTheCall) {
    struct Case {
        const char* name;
        bool device;
        bool supported;
        bool available;
    };
    for (const Case& c :
         {Case{"no client", false, false, false}, Case{"not supported", true, false, true},
          Case{"not available", true, true, false}}) {
        SCOPED_TRACE(c.name);
        // The score object is dropped before the Game Center it talks to. gc is emptied here
        // because the assignment in start() would otherwise build the new one while the old one
        // still lived.
        scores.reset();
        gc.reset();
        game77.heard.clear();
        if (c.device) {
            start({.supported = c.supported, .available = c.available});
        } else {
            makeScores(true);
        }
        scores->START_SUBMIT();
        EXPECT_THAT(game77.heard, ElementsAre(kFail));
        scores->START_POKAZ_ACH();
        EXPECT_THAT(game77.heard, ElementsAre(kFail, kFail));
        scores->TAKE_ACHIVKA(3);
        if (gc) {
            // Reporting depends on support alone: the supported but unavailable case still sends
            // its report, while both requests before it were refused.
            EXPECT_EQ(gc->countCalls("reportAchievement"), c.supported ? 1u : 0u);
        }
    }
}

TEST_F(IosScoresTest, ADeferredSignInThenReportsAndShowsTheLeaderboard) {
    // The start-up authentication gets no answer, so the player is still signed out at the
    // submission and the deferred sign-in has to be used.
    start({.authenticate = GcAnswer::None});
    gc->clearCalls();
    scores->START_SUBMIT();
    EXPECT_THAT(gc->calls(), ElementsAre("isAvailable()", "isLocalPlayerAuthenticated()",
                                         "showDeferredSignIn()"));
    loop.tick();  // signed in: the score goes out
    EXPECT_TRUE(scores->moznoRecords());
    EXPECT_EQ(gc->calls().back(), "reportScore(" + category + ", 23456)");
    loop.tick();  // reported: the wait begins and counts this frame
    // The report's own frame counts as 1, so 149 more make 150 and the load goes out on that
    // frame. Its answer comes with the next tick, which opens the leaderboard.
    ticks(ALLScores::APPLE_WAIT_FRAMES - 1);
    EXPECT_EQ(gc->calls().back(), "loadScores(" + category + ")");
    EXPECT_THAT(game77.heard, IsEmpty());
    loop.tick();
    EXPECT_EQ(gc->calls().back(), "showLeaderboard(" + category + ")");
    EXPECT_THAT(game77.heard, ElementsAre(kSuccess));
}

TEST_F(IosScoresTest, ScoresAreLoadedExactly150FramesAfterTheReportEvenAcrossAPause) {
    start({});
    loop.tick();  // authenticated at start
    scores->START_SUBMIT();
    ASSERT_EQ(gc->calls().back(), "reportScore(" + category + ", 23456)");
    const auto before = loop.frameCount();
    loop.tick();  // the report's answer arrives, and this frame is the first counted
    ticks(100);
    // At rate 0 the ticks run no frames, so these 500 add nothing to the wait.
    loop.setFrameRate(0);  // the app is in the background
    ticks(500);
    loop.setFrameRate(50);
    // Counted so far are 1 + 100 frames. Another 150 - 102 = 48 make 149, one short, and the tick
    // after the check is the 150th.
    ticks(ALLScores::APPLE_WAIT_FRAMES - 102);
    EXPECT_EQ(gc->countCalls("loadScores"), 0u);
    loop.tick();
    EXPECT_EQ(gc->countCalls("loadScores"), 1u);
    EXPECT_EQ(loop.frameCount() - before, 150u);
    // Twice the wait again, to show that the counter stops after firing once.
    ticks(300);
    EXPECT_EQ(gc->countCalls("loadScores"), 1u);
}

TEST_F(IosScoresTest, ShowingAchievementsLoadsTheProgressThenOpensTheScreen) {
    start({});
    loop.tick();
    gc->clearCalls();
    scores->START_POKAZ_ACH();
    EXPECT_THAT(gc->calls(),
                ElementsAre("isAvailable()", "isLocalPlayerAuthenticated()", "loadAchievements()"));
    loop.tick();
    EXPECT_EQ(gc->calls().back(), "showAchievements()");
    EXPECT_THAT(game77.heard, ElementsAre(kSuccess));
}

TEST_F(IosScoresTest, AnswersWithinTheCallAreHeardBecauseHandlersComeFirst) {
    start({.answerWithinCall = true});
    EXPECT_TRUE(scores->moznoRecords());  // authenticated inside START_SCORES
    scores->START_SUBMIT();
    EXPECT_EQ(gc->calls().back(), "reportScore(" + category + ", 23456)");
    // The report was answered inside START_SUBMIT, so all 150 ticks count towards the wait. The
    // load's answer also comes within its call, so the leaderboard opens on the 150th tick without
    // the extra one needed elsewhere.
    ticks(ALLScores::APPLE_WAIT_FRAMES);
    EXPECT_EQ(gc->calls().back(), "showLeaderboard(" + category + ")");
    EXPECT_THAT(game77.heard, ElementsAre(kSuccess));

    scores->START_POKAZ_ACH();
    EXPECT_THAT(game77.heard, ElementsAre(kSuccess, kSuccess));
}

TEST_F(IosScoresTest, EveryFailureAnswersStartFailAnimationAndEndsTheRequest) {
    struct Case {
        const char* name;
        SimGameCenter::Config config;
        bool achievements;
    };
    const std::vector<Case> cases = {
        {"deferred sign-in fails",
         {.authenticate = GcAnswer::None, .deferredSignIn = GcAnswer::Fail},
         false},
        {"report fails", {.reportScore = GcAnswer::Fail}, false},
        {"scores fail", {.loadScores = GcAnswer::Fail}, false},
        {"progress fails", {.loadAchievements = GcAnswer::Fail}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scores.reset();
        gc.reset();
        game77.heard.clear();
        start(c.config);
        // Delivers the start-up authentication, so the later cases begin signed in. In the first
        // case there is no such answer, and the request goes through the deferred sign-in that
        // fails.
        loop.tick();
        c.achievements ? scores->START_POKAZ_ACH() : scores->START_SUBMIT();
        // Long enough for the slowest case: the scores are asked for on the 150th frame and their
        // failure arrives on the one after.
        ticks(ALLScores::APPLE_WAIT_FRAMES + 5);
        EXPECT_THAT(game77.heard, ElementsAre(kFail));
        EXPECT_EQ(gc->countCalls("showLeaderboard") + gc->countCalls("showAchievements"), 0u);
    }
}

TEST_F(IosScoresTest, EndingARequestStopsTheWaitAndTheSignInHandler) {
    // Neither sign-in answers by itself, so the test chooses the moment of each event with send().
    start({.authenticate = GcAnswer::None, .deferredSignIn = GcAnswer::None});
    scores->START_SUBMIT();
    gc->send(GameCenterEvent::AUTH_FAILED);
    EXPECT_THAT(game77.heard, ElementsAre(kFail));
    // The handler START_SCORES added went with the request set.
    gc->send(GameCenterEvent::AUTH_SUCCEEDED);
    EXPECT_FALSE(scores->moznoRecords());

    // A request ended while the 150-frame wait runs stops the wait too.
    scores->START_SUBMIT();
    gc->send(GameCenterEvent::AUTH_SUCCEEDED);  // signed in: the score goes out
    loop.tick();                                // reported: the wait begins
    // No scores have been asked for yet. The event serves to end the request in the middle of the
    // wait, and the count of 0 shows that the wait ended with it.
    gc->send(GameCenterEvent::SCORES_FAILED);
    ticks(ALLScores::APPLE_WAIT_FRAMES + 5);
    EXPECT_EQ(gc->countCalls("loadScores"), 0u);
}

TEST_F(IosScoresTest, AnAchievementIsReportedAtOneHundredPercent) {
    start({});
    // No tick has run, so the sign-in is still unanswered. The report goes out all the same,
    // unlike on Android, where an unlock waits for a signed-in player.
    scores->TAKE_ACHIVKA(7);
    EXPECT_EQ(gc->calls().back(),
              std::string("reportAchievement(") + All_Constants::ACH_STRING_IOS[7] + ", 100)");
    EXPECT_THAT(unlockLines(), ElementsAre("7 vsiata"));
}

// ---------------------------------------------------------------------------
// Achievements of wins and losses (the platform does not matter here)

TEST_F(ALLScoresTest, AWinGivesItsAchievementOnlyAtSlots1_8_16And19) {
    // No service is installed, so the trace line is the whole evidence of which achievement was
    // chosen.
    makeScores(false);
    struct Case {
        std::int32_t slot;
        const char* line;  // null: nothing
    };
    for (const Case& c :
         {Case{1, "0 vsiata"}, Case{8, "1 vsiata"}, Case{16, "2 vsiata"}, Case{19, "3 vsiata"},
          Case{2, nullptr}, Case{9, nullptr}, Case{20, nullptr}, Case{0, nullptr}}) {
        SCOPED_TRACE(c.slot);
        traces.clear();
        PhisicConstants::CURRENT_LEVEL = c.slot;
        scores->ACH_LEVEL_COMPLETE();
        if (c.line) {
            EXPECT_THAT(unlockLines(), ElementsAre(c.line));
        } else {
            EXPECT_THAT(unlockLines(), IsEmpty());
        }
    }
}

TEST_F(ALLScoresTest, OnlyTheTenthLossInARowGivesAchievement4) {
    makeScores(false);
    // Slot 20 leaves no loss mark, which keeps the achievement for losing every level out of this
    // test.
    PhisicConstants::CURRENT_LEVEL = 20;
    for (int loss = 1; loss <= 12; ++loss) {
        scores->ACH_LOOSER();
        // The trace lines pile up over the loop, so a count that stays at 1 for losses 11 and 12
        // shows that the achievement is given at exactly ten and not from ten onwards.
        EXPECT_EQ(unlockLines().size(), loss >= 10 ? 1u : 0u) << "loss " << loss;
    }
    EXPECT_THAT(unlockLines(), ElementsAre("4 vsiata"));
    EXPECT_EQ(PhisicConstants::LOST10Times, 12);
    // Slot 20 has no loss mark: only the run counted.
    for (auto mark : PhisicConstants::LOOSE_LEVEL)
        EXPECT_EQ(mark, 0);
}

TEST_F(ALLScoresTest, TheLossThatMarksThe19thDistinctSlotGivesAchievement5AndTheMilestoneOnce) {
    makeScores(false);
    sim::SdkNativeSide sdk;  // where the milestone goes
    nativeextensions::sdk::Nuvolane::setDeviceMaker("Android");
    auto milestones = [&] {
        // The milestone reaches the native side through the loop, so it is given a few frames
        // before the records are read.
        ticks(3);
        std::vector<std::string> out;
        for (const auto& e : sdk.analytics().named("milestoneAchieved"))
            out.push_back(e.paramsText);
        return out;
    };
    for (std::int32_t slot = 1; slot <= 18; ++slot) {
        PhisicConstants::CURRENT_LEVEL = slot;
        scores->ACH_LOOSER();
        scores->ACH_LOOSER();  // a slot lost again marks nothing new
        // Two losses a slot would make a run of ten by the fifth slot and trace achievement 4.
        // Clearing the run leaves achievement 5 as the only one that can appear.
        PhisicConstants::LOST10Times = 0;
    }
    // This would be the 19th distinct slot if slot 20 counted, but it has no mark, so 18 remain
    // marked and nothing is given.
    PhisicConstants::CURRENT_LEVEL = 20;
    scores->ACH_LOOSER();
    EXPECT_THAT(unlockLines(), IsEmpty());
    EXPECT_FALSE(PhisicConstants::LOOSE_EVERY_LEVEL);
    EXPECT_THAT(milestones(), IsEmpty());

    PhisicConstants::CURRENT_LEVEL = 19;
    scores->ACH_LOOSER();
    EXPECT_TRUE(PhisicConstants::LOOSE_EVERY_LEVEL);
    EXPECT_THAT(unlockLines(), ElementsAre("5 vsiata"));
    EXPECT_THAT(milestones(), ElementsAre(R"({"name":"LoseEveryLevel"})"));

    // Once every slot is marked, losses mark nothing and give nothing.
    PhisicConstants::LOOSE_LEVEL[0] = 0;
    PhisicConstants::CURRENT_LEVEL = 1;
    scores->ACH_LOOSER();
    PhisicConstants::CURRENT_LEVEL = 19;
    scores->ACH_LOOSER();
    EXPECT_EQ(PhisicConstants::LOOSE_LEVEL[0], 0);
    EXPECT_THAT(unlockLines(), ElementsAre("5 vsiata"));
    EXPECT_THAT(milestones(), ElementsAre(R"({"name":"LoseEveryLevel"})"));
}

TEST_F(ALLScoresTest, AnIndexOutsideTheTableIsTracedAndIgnored) {
    nativeextensions::sdk::Nuvolane::setDeviceMaker("Android");
    // The player is signed in, so the empty call list can only come from the index check and not
    // from the rule that unlocking needs a sign-in.
    PlayGamesService::Config signedIn;
    signedIn.signedIn = true;
    PlayGamesService::install(signedIn);
    makeScores(false);
    PlayGamesService::live()->clearCalls();
    // 13 is one past the last index and -1 one before the first, so both ends of the range are
    // tried.
    scores->TAKE_ACHIVKA(13);
    scores->TAKE_ACHIVKA(-1);
    EXPECT_THAT(unlockLines(), ElementsAre("13 vsiata", "-1 vsiata"));
    EXPECT_THAT(PlayGamesService::live()->calls(), IsEmpty());
}

}  // namespace
}  // namespace game::screens
