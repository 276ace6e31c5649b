/*
 * Drives NuvolaneGPG against the simulated service and checks the native calls it makes, the
 * errors it throws, the events it dispatches and the lines it logs. One instance is kept
 * class-wide: create() makes it, games() returns it, and dispose() gives it up while the native
 * context stays for the next create(). Most operations first ask ffiIsSignedIn and stop there when
 * signed out. Later answers arrive as statuses that wait in the loop until deliver(), but signIn()
 * of a player already signed in dispatches at once. A scripted native side is used where a test
 * sets the raw native answers itself.
 */
#include "sdk/nativeextensions/gpg/NuvolaneGPG.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/SecretMask.h"
#include "sdk/nativeextensions/gpg/GPGLeaderboardCollection.h"
#include "sdk/nativeextensions/gpg/GPGTimeSpan.h"
#include "tests/engine/ScriptedNativeSide.h"
#include "tests/sdk/SecretLevels.h"
#include "tests/sdk/gpg/GpgFixture.h"

namespace nativeextensions::gpg::testing {
namespace {

using events::GoogleGamesEvent;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Config = sim::PlayGamesService::Config;

Config signedIn(bool in) {
    Config c;
    c.signedIn = in;
    return c;
}

// Runs f and gives the text of the std::exception it throws. When f returns normally the result is
// a marker that equals none of the expected messages, so the comparison fails.
template <class F>
std::string errorOf(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<no error>";
}

// --- creation and misuse ----------------------------------------------------

using NuvolaneGPGCreateTest = GpgFixture;

TEST_F(NuvolaneGPGCreateTest, CreateLogsItsStepsAndInitialisesTheServiceWithoutAutoSignIn) {
    // start() is not used here because it clears the calls and traces that this test inspects.
    sim::PlayGamesService::install({});
    auto games = NuvolaneGPG::create(false, false, nullptr);
    ASSERT_NE(games, nullptr);
    EXPECT_EQ(NuvolaneGPG::games(), games);
    EXPECT_THAT(traces,
                ElementsAre("[NuvolaneVRTGPG] create", "[NuvolaneVRTGPG] new NuvolaneGPG",
                            "[NuvolaneVRTGPG] initContext", "[NuvolaneVRTGPG] ffiInitGPG0"));
    // Only the line after the context exists reaches the native log.
    EXPECT_THAT(
        service().callTexts(true),
        ElementsAre("ffiLogNative(\"[NuvolaneVRTGPG] ffiInitGPG0\")", "ffiInitGPG(0, false)"));
}

TEST_F(NuvolaneGPGCreateTest, AutoSignInGoesOutAsTheIntegerOneWithThePopupFlag) {
    sim::PlayGamesService::install({});
    NuvolaneGPG::create(true, true, nullptr);
    // The number is joined straight onto the name: 1 for a wanted auto sign-in, 0 otherwise.
    EXPECT_EQ(traces.back(), "[NuvolaneVRTGPG] ffiInitGPG1");
    // Without the argument true, callTexts() leaves the ffiLogNative calls out, so the log line
    // shows in traces and not here.
    EXPECT_THAT(service().callTexts(), ElementsAre("ffiInitGPG(1, true)"));
}

TEST_F(NuvolaneGPGCreateTest, ASecondCreateLogsAndFailsAndKeepsTheFirstInstance) {
    auto first = start();
    EXPECT_EQ(errorOf([] { NuvolaneGPG::create(false, false, nullptr); }),
              "NuvolaneGPG already initiated; use NuvolaneGPG.games to get instance.");
    // The log line comes before the check, and the missing "new NuvolaneGPG" line shows that the
    // refusal happens before the constructor runs.
    EXPECT_THAT(traces, ElementsAre("[NuvolaneVRTGPG] create"));
    EXPECT_EQ(NuvolaneGPG::games(), first);
    EXPECT_THAT(service().callTexts(), IsEmpty());
}

TEST_F(NuvolaneGPGCreateTest, DirectConstructionFailsAfterItsLogLineAndCreateStillWorks) {
    sim::PlayGamesService::install({});
    EXPECT_EQ(errorOf([] { NuvolaneGPG direct(false, false, nullptr); }),
              "Use NuvolaneGPG.create() instead of 'new NuvolaneGPG()'.");
    EXPECT_THAT(traces, ElementsAre("[NuvolaneVRTGPG] new NuvolaneGPG"));
    EXPECT_NO_THROW(NuvolaneGPG::create(false, false, nullptr));
}

TEST_F(NuvolaneGPGCreateTest, GamesWithoutAnInstanceFailsAndSoDoesGamesAfterDispose) {
    const std::string message = "NuvolaneGPG not initialized; call NuvolaneGPG.create() first.";
    EXPECT_EQ(errorOf([] { NuvolaneGPG::games(); }), message);
    auto games = start();
    games->dispose();
    // dispose() gives up the class-wide instance although games still holds a reference, so a new
    // create() is accepted while the old object lives on.
    EXPECT_EQ(errorOf([] { NuvolaneGPG::games(); }), message);
    EXPECT_NO_THROW(NuvolaneGPG::create(false, false, nullptr));
}

TEST_F(NuvolaneGPGCreateTest, AMissingServiceFailsTheCreationAndLeavesNoCreatingFlagBehind) {
    // No service is installed here, so no context can be made.
    EXPECT_EQ(errorOf([] { NuvolaneGPG::create(false, false, nullptr); }),
              "Failed creating NuvolaneGPG Extension Context.");
    EXPECT_EQ(errorOf([] { NuvolaneGPG::games(); }),
              "NuvolaneGPG not initialized; call NuvolaneGPG.create() first.");
    // The failed construction must not leave direct construction open.
    EXPECT_EQ(errorOf([] { NuvolaneGPG direct(false, false, nullptr); }),
              "Use NuvolaneGPG.create() instead of 'new NuvolaneGPG()'.");
    // A failed attempt leaves nothing that would block a later one.
    sim::PlayGamesService::install({});
    EXPECT_NO_THROW(NuvolaneGPG::create(false, false, nullptr));
}

TEST_F(NuvolaneGPGCreateTest, AnErrorOfTheContextCreationReachesTheCallerUnchanged) {
    // An implementation that throws while it is being made. Its own message must come through, not
    // the general "Failed creating" text of the case with no service.
    engine::ExtensionContext::registerImplementation(
        NuvolaneGPG::EXTENSION_ID,
        [](engine::ExtensionContext&,
           const std::string&) -> std::unique_ptr<engine::NativeImplementation> {
            throw std::runtime_error("extension refused");
        });
    EXPECT_EQ(errorOf([] { NuvolaneGPG::create(false, false, nullptr); }), "extension refused");
}

TEST_F(NuvolaneGPGCreateTest, ACreateAfterDisposeReusesTheContextAndHearsItsStatuses) {
    auto first = start();
    // Kept to compare identity: the same address after the second create() shows that the native
    // side was reused, not made again.
    sim::PlayGamesService* side = &service();
    first->dispose();
    auto second = NuvolaneGPG::create(false, false, nullptr);
    EXPECT_EQ(sim::PlayGamesService::live(), side);
    // A reused context is still initialised again.
    EXPECT_THAT(service().callTexts(), ElementsAre("ffiInitGPG(0, false)"));
    int firstHeard = 0;
    int secondHeard = 0;
    first->addListener(GoogleGamesEvent::SIGNED_OUT, engine::ListenerKey::tagged(this, 1),
                       [&](engine::Event&) { ++firstHeard; });
    second->addListener(GoogleGamesEvent::SIGNED_OUT, engine::ListenerKey::tagged(this, 2),
                        [&](engine::Event&) { ++secondHeard; });
    service().raise("SIGNED_OUT", std::nullopt);
    deliver();
    // Both objects are alive and have a listener, yet the status goes to the instance that took
    // over and not to the disposed one.
    EXPECT_EQ(firstHeard, 0);
    EXPECT_EQ(secondHeard, 1);
}

TEST_F(NuvolaneGPGCreateTest, AStatusThatArrivesAfterDisposeReachesNoFreedInstance) {
    std::weak_ptr<NuvolaneGPG> gone;
    {
        auto games = start(signedIn(true));
        gone = games;
        // Signed in, so the call passes the guard and its answer waits in the loop while the
        // instance goes away.
        games->submitScore("lb", 5, "");  // answer queued for later
        games->dispose();
    }
    // Neither the class nor the waiting answer holds the instance any longer.
    EXPECT_TRUE(gone.expired());
    deliver();
    EXPECT_THAT(traces, IsEmpty());  // dropped: no status line, no error
}

TEST_F(NuvolaneGPGCreateTest, AListenerMayDisposeTheInstanceWhileItsEventIsDispatched) {
    auto games = start();
    bool ran = false;
    games->addListener(GoogleGamesEvent::SIGNED_OUT, engine::ListenerKey::tagged(this, 99),
                       [&](engine::Event&) {
                           // With the test's own reference dropped below, this gives up the
                           // class's reference in the middle of the dispatch. The dispatch must
                           // keep the instance alive until the listener has returned.
                           NuvolaneGPG::games()->dispose();
                           ran = true;
                       });
    games.reset();
    service().raise("SIGNED_OUT", std::nullopt);
    deliver();
    // ran is set after dispose() returns, so it also shows that the listener got to its end.
    EXPECT_TRUE(ran);
    EXPECT_THROW(NuvolaneGPG::games(), std::logic_error);
}

// --- which native calls each operation makes --------------------------------

struct CallCase {
    std::string name;
    // The state the service starts in, which decides whether a guarded operation goes past its
    // first question.
    bool signedIn;
    std::function<void(NuvolaneGPG&)> op;
    // The complete list in order; an extra or missing call fails the case. Log calls are not part
    // of it.
    std::vector<std::string> calls;
};

void PrintTo(const CallCase& c, std::ostream* os) {
    *os << c.name;
}

class NuvolaneGPGCallTest : public GpgFixture, public ::testing::WithParamInterface<CallCase> {};

TEST_P(NuvolaneGPGCallTest, MakesExactlyTheseNativeCalls) {
    const CallCase& c = GetParam();
    auto games = start(signedIn(c.signedIn));
    c.op(*games);
    EXPECT_EQ(service().callTexts(), c.calls);
}

// The question that guarded operations put to the native side first.
const std::string kIs = "ffiIsSignedIn()";

// Builds the table in two parts: the cases written out with their calls, then one signed-out case
// for each guarded operation. signIn() and loadAuthToken() are not in the guarded list, since both
// go on when the player is signed out.
std::vector<CallCase> callCases() {
    using G = NuvolaneGPG;
    // The -1 in many calls and the 25 in the score loads are not passed by these cases; they are
    // added on the way to the native side. A null or empty id makes showLeaderboard() open all
    // leaderboards, while a null id for the metadata goes out as an empty text. loadAuthToken()
    // makes its call without asking ffiIsSignedIn in either state.
    std::vector<CallCase> cases = {
        {"IsSignedIn", true, [](G& g) { g.isSignedIn(); }, {kIs}},
        {"SignInWhenSignedOut", false, [](G& g) { g.signIn(); }, {kIs, "ffiSignIn()"}},
        {"SignInWhenSignedIn", true, [](G& g) { g.signIn(); }, {kIs}},
        {"SignOut", true, [](G& g) { g.signOut(); }, {kIs, "ffiSignOut()"}},
        {"HiResImage",
         true,
         [](G& g) { g.getCurrentPlayerHiResImageUrl(); },
         {kIs, "ffiGetCurrentPlayerHiResImageUrl()"}},
        {"IconImage",
         true,
         [](G& g) { g.getCurrentPlayerIconImageUrl(); },
         {kIs, "ffiGetCurrentPlayerIconImageUrl()"}},
        {"PlayerId", true, [](G& g) { g.getCurrentPlayerId(); }, {kIs, "ffiGetCurrentPlayerId()"}},
        {"PlayerName",
         true,
         [](G& g) { g.getCurrentPlayerName(); },
         {kIs, "ffiGetCurrentPlayerName()"}},
        {"Increment",
         true,
         [](G& g) { g.incrementAchievement("ach", 3); },
         {kIs, "ffiIncrementAchievement(\"ach\", 3, -1)"}},
        {"SetSteps",
         true,
         [](G& g) { g.setAchievementSteps("ach", 5); },
         {kIs, "ffiSetAchievementSteps(\"ach\", 5, -1)"}},
        {"Reveal",
         true,
         [](G& g) { g.revealAchievement("ach"); },
         {kIs, "ffiRevealAchievement(\"ach\", -1)"}},
        {"Unlock",
         true,
         [](G& g) { g.unlockAchievement("ach"); },
         {kIs, "ffiUnlockAchievement(\"ach\", -1)"}},
        {"LoadAchievements",
         true,
         [](G& g) { g.loadAchievements(true); },
         {kIs, "ffiLoadAchievements(-1, true)"}},
        {"ShowAchievements",
         true,
         [](G& g) { g.showAchievements(); },
         {kIs, "ffiShowAchievements()"}},
        {"ShowLeaderboard",
         true,
         [](G& g) { g.showLeaderboard("lb"); },
         {kIs, "ffiShowLeaderboard(\"lb\")"}},
        {"ShowLeaderboardEmptyId",
         true,
         [](G& g) { g.showLeaderboard(""); },
         {kIs, "ffiShowAllLeaderboards()"}},
        {"ShowLeaderboardNullId",
         true,
         [](G& g) { g.showLeaderboard(std::nullopt); },
         {kIs, "ffiShowAllLeaderboards()"}},
        {"SubmitScore",
         true,
         [](G& g) { g.submitScore("lb", 12.9, "tag"); },
         {kIs, "ffiSubmitScore(\"lb\", 12.0, -1, \"tag\")"}},
        {"LoadTopScores",
         true,
         [](G& g) { g.loadScores("lb", 2, false, false, 0); },
         {kIs, "ffiLoadTopScores(\"lb\", 2, 0, 25, false, -1)"}},
        {"LoadPlayerCenteredScores",
         true,
         [](G& g) { g.loadScores("lb", 1, true, true, 1); },
         {kIs, "ffiLoadPlayerCenteredScores(\"lb\", 1, 1, 25, true, -1)"}},
        {"LoadMetadata",
         true,
         [](G& g) { g.loadLeaderboardMetadata("lb", true); },
         {kIs, "ffiLoadLeaderboardMetadata(\"lb\", -1, true)"}},
        {"LoadMetadataNullId",
         true,
         [](G& g) { g.loadLeaderboardMetadata(std::nullopt, false); },
         {kIs, "ffiLoadLeaderboardMetadata(\"\", -1, false)"}},
        {"LoadAuthTokenSignedIn",
         true,
         [](G& g) { g.loadAuthToken("scope"); },
         {"ffiLoadGamesAuthToken(\"scope\")"}},
        {"LoadAuthTokenSignedOut",
         false,
         [](G& g) { g.loadAuthToken("scope"); },
         {"ffiLoadGamesAuthToken(\"scope\")"}},
        {"Dispose", true, [](G& g) { g.dispose(); }, {}},
    };
    // Signed out, every guarded operation asks and stops there.
    const std::vector<std::pair<const char*, std::function<void(G&)>>> guarded = {
        {"SignOut", [](G& g) { g.signOut(); }},
        {"HiResImage", [](G& g) { g.getCurrentPlayerHiResImageUrl(); }},
        {"IconImage", [](G& g) { g.getCurrentPlayerIconImageUrl(); }},
        {"PlayerId", [](G& g) { g.getCurrentPlayerId(); }},
        {"PlayerName", [](G& g) { g.getCurrentPlayerName(); }},
        {"Increment", [](G& g) { g.incrementAchievement("ach", 3); }},
        {"SetSteps", [](G& g) { g.setAchievementSteps("ach", 5); }},
        {"Reveal", [](G& g) { g.revealAchievement("ach"); }},
        {"Unlock", [](G& g) { g.unlockAchievement("ach"); }},
        {"LoadAchievements", [](G& g) { g.loadAchievements(false); }},
        {"ShowAchievements", [](G& g) { g.showAchievements(); }},
        {"ShowLeaderboard", [](G& g) { g.showLeaderboard("lb"); }},
        {"SubmitScore", [](G& g) { g.submitScore("lb", 1, ""); }},
        {"LoadScores", [](G& g) { g.loadScores("lb", 2, false, false, 0); }},
        {"LoadMetadata", [](G& g) { g.loadLeaderboardMetadata("lb", false); }},
    };
    // The suffix keeps the names unique, as GoogleTest requires: "SignOut" gives
    // "SignOutSignedOut" beside the signed-in "SignOut". The expected list holds the question
    // alone, so a guard that let its operation through would show as an extra call.
    for (const auto& [name, op] : guarded)
        cases.push_back({std::string(name) + "SignedOut", false, op, {kIs}});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Operations, NuvolaneGPGCallTest, ::testing::ValuesIn(callCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(GpgFixture, ASignedOutOperationRaisesNothingAndQueuesNothing) {
    auto games = start(signedIn(false));
    games->unlockAchievement("ach");
    games->submitScore("lb", 1, "");
    games->loadScores("lb", 99, false, false, 99);  // bad arguments, but signed out
    // The sign-in guard comes before the argument checks, so the 99s raise no error, and no answer
    // waits in the loop.
    EXPECT_EQ(loop.pendingNotices(), 0u);
}

// --- submitScore flooring ---------------------------------------------------

TEST_F(GpgFixture, SubmitScoreSendsTheWholeNumberAtOrBelowTheScore) {
    // The score is rounded down, not cut: -1.5 goes out as -2.0, where cutting would give -1.0. It
    // travels as a floating-point number, so 3000000000.5 becomes 3000000000.0 although that is
    // above the 32-bit integer limit of 2147483647.
    const std::vector<std::pair<double, std::string>> cases = {
        {12.9, "12.0"}, {1234.9, "1234.0"},         {-1.5, "-2.0"}, {7, "7.0"}, {-3, "-3.0"},
        {0.2, "0.0"},   {3e9 + 0.5, "3000000000.0"}};
    auto games = start(signedIn(true));
    for (const auto& [score, sent] : cases) {
        // Keeps back() from finding the call of the case before.
        service().clearCalls();
        games->submitScore("lb", score, "");
        EXPECT_EQ(service().callTexts().back(), "ffiSubmitScore(\"lb\", " + sent + ", -1, \"\")")
            << score;
    }
}

// --- loadScores argument checks ---------------------------------------------

TEST_F(GpgFixture, LoadScoresChecksTheTimeSpanFirstThenTheCollection) {
    const std::string spanError =
        "timeSpan must be one of GPGTimeSpan.ALL_TIME, GPGTimeSpan.DAILY, or GPGTimeSpan.WEEKLY.";
    const std::string collectionError =
        "leaderboardCollection must be one of GPGLeaderboardCollection.PUBLIC or "
        "GPGLeaderboardCollection.SOCIAL.";
    struct Case {
        std::int32_t span;
        std::int32_t collection;
        std::string error;
    };
    // Time spans 0 to 2 and collections 0 and 1 are accepted. {3, 2} is wrong twice and reports
    // the span, which shows the order of the checks; {2, 2} has a good span and gets as far as the
    // collection.
    const std::vector<Case> cases = {{3, 0, spanError},
                                     {-1, 1, spanError},
                                     {3, 2, spanError},
                                     {2, 2, collectionError},
                                     {0, -1, collectionError}};
    auto games = start(signedIn(true));
    for (const auto& c : cases) {
        service().clearCalls();
        // The catch names std::invalid_argument, so an error of another type is not taken for the
        // right one, as it would be with errorOf().
        try {
            games->loadScores("lb", c.span, false, false, c.collection);
            ADD_FAILURE() << "no error for " << c.span << "/" << c.collection;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), c.error);
        }
        // The sign-in question is asked before the arguments are checked, and nothing is loaded
        // after the error.
        EXPECT_THAT(service().callTexts(), ElementsAre(kIs));
    }
    EXPECT_EQ(loop.pendingNotices(), 0u);
}

TEST_F(GpgFixture, LoadScoresAcceptsEveryTimeSpanWithEveryCollection) {
    auto games = start(signedIn(true));
    for (std::int32_t span : {GPGTimeSpan::DAILY, GPGTimeSpan::WEEKLY, GPGTimeSpan::ALL_TIME})
        for (std::int32_t collection :
             {GPGLeaderboardCollection::PUBLIC, GPGLeaderboardCollection::SOCIAL})
            EXPECT_NO_THROW(games->loadScores("lb", span, false, false, collection));
}

// --- answers taken at once --------------------------------------------------

TEST_F(GpgFixture, TheTextGettersPassThePlayerOnAndTurnTheEmptyTextIntoNull) {
    Config c = signedIn(true);
    // The second text is the player's name; it is empty here, and the getter must turn it into
    // null.
    c.player = {"p-7", "", "https://icon", "https://hires"};
    auto games = start(c);
    EXPECT_EQ(games->getCurrentPlayerId(), "p-7");
    EXPECT_EQ(games->getCurrentPlayerName(), std::nullopt);
    EXPECT_EQ(games->getCurrentPlayerIconImageUrl(), "https://icon");
    EXPECT_EQ(games->getCurrentPlayerHiResImageUrl(), "https://hires");
}

TEST_F(GpgFixture, TheTextGettersGiveNullWhileSignedOut) {
    auto games = start(signedIn(false));
    // The guard answers with null before the id or the name is asked for.
    EXPECT_EQ(games->getCurrentPlayerId(), std::nullopt);
    EXPECT_EQ(games->getCurrentPlayerName(), std::nullopt);
}

// A native side whose answers the test sets.
class ScriptedSideTest : public GpgFixture {
protected:
    // Registers a native side that reads its answers from the two fields below at the time of the
    // call, so a test can change them between calls. It defines ffiInitGPG and ffiLogNative
    // because create() calls them. start() is not used because it would install the simulated
    // service.
    std::shared_ptr<NuvolaneGPG> startScripted() {
        engine::ExtensionContext::registerImplementation(
            NuvolaneGPG::EXTENSION_ID, [this](engine::ExtensionContext&, const std::string&) {
                auto side = std::make_unique<engine::ScriptedNativeSide>();
                side->define("ffiInitGPG",
                             [](const engine::NativeArgs&) { return engine::NativeValue{}; });
                side->define("ffiLogNative",
                             [](const engine::NativeArgs&) { return engine::NativeValue{}; });
                side->define("ffiIsSignedIn",
                             [this](const engine::NativeArgs&) { return signedInAnswer; });
                side->define("ffiGetCurrentPlayerName",
                             [this](const engine::NativeArgs&) { return nameAnswer; });
                return side;
            });
        return NuvolaneGPG::create(false, false, nullptr);
    }
    // True by default so that the guarded operations get past the sign-in question.
    engine::NativeValue signedInAnswer = true;
    engine::NativeValue nameAnswer;
};

TEST_F(ScriptedSideTest, IsSignedInTakesTheNativeAnswerAsATruthValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Zero, NaN, the empty text and null count as false. "false" is a text with characters in it,
    // so it counts as true, and so does a negative number.
    const std::vector<std::pair<engine::NativeValue, bool>> cases = {
        {true, true},
        {false, false},
        {std::string("true"), true},
        {std::string("false"), true},  // any text but the empty one
        {std::string(""), false},
        {std::int32_t{0}, false},
        {std::int32_t{-3}, true},
        {0.0, false},
        {0.25, true},
        {nan, false},
        {engine::NativeValue{}, false},
    };
    auto games = startScripted();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        signedInAnswer = cases[i].first;
        EXPECT_EQ(games->isSignedIn(), cases[i].second) << "case " << i;
    }
}

TEST_F(ScriptedSideTest, ATextGetterGivesNullForANullAnswerAndTextForOthers) {
    auto games = startScripted();
    nameAnswer = engine::NativeValue{};
    EXPECT_EQ(games->getCurrentPlayerName(), std::nullopt);
    nameAnswer = std::int32_t{42};
    EXPECT_EQ(games->getCurrentPlayerName(), "42");
    // An empty text counts as false, so the guard stops the getter and "Ann" is not reached.
    signedInAnswer = std::string("");
    nameAnswer = std::string("Ann");
    EXPECT_EQ(games->getCurrentPlayerName(), std::nullopt);
}

TEST_F(ScriptedSideTest, AFailingNativeCallReachesTheCallerUnchanged) {
    auto games = startScripted();
    // ffiIsSignedIn answers true, and then ffiUnlockAchievement is called, which startScripted()
    // does not define.
    EXPECT_THROW(games->unlockAchievement("ach"), engine::NativeCallError);
}

// --- sign-in ----------------------------------------------------------------

TEST_F(GpgFixture, SignInOfASignedInPlayerAnswersWithinTheCall) {
    auto games = start(signedIn(true));
    listen(*games, {GoogleGamesEvent::SIGN_IN_SUCCEEDED});
    games->signIn();
    // Heard without deliver(): the wrapper dispatched the event itself and left nothing waiting in
    // the loop.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(std::isnan(heard[0].score));  // made here, not decoded
    EXPECT_FALSE(heard[0].bubbles());
    EXPECT_FALSE(heard[0].cancelable());
    EXPECT_EQ(loop.pendingNotices(), 0u);
    deliver();
    // A delivery afterwards brings no second answer.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(GpgFixture, SignInOfASignedOutPlayerAnswersOnALaterTickAsTheServiceDecides) {
    struct Case {
        sim::PlayGamesService::SignInAnswer answer;
        const char* type;
        std::int32_t errorId;
        bool signedInAfter;
    };
    using A = sim::PlayGamesService::SignInAnswer;
    // Cancelling is reported as a failure too; the errorId tells it from Fail.
    const std::vector<Case> cases = {
        {A::Succeed, GoogleGamesEvent::SIGN_IN_SUCCEEDED, 0, true},
        {A::Fail, GoogleGamesEvent::SIGN_IN_FAILED, sim::PlayGamesService::INTERNAL_ERROR, false},
        {A::Cancel, GoogleGamesEvent::SIGN_IN_FAILED, sim::PlayGamesService::CANCELED, false},
    };
    for (const auto& c : cases) {
        // Gives up the instance of the round before; otherwise start() would fail in its create().
        reset();
        heard.clear();
        Config config;
        config.signInAnswer = c.answer;
        auto games = start(config);
        listen(*games, {GoogleGamesEvent::SIGN_IN_SUCCEEDED, GoogleGamesEvent::SIGN_IN_FAILED});
        games->signIn();
        EXPECT_THAT(heard, IsEmpty());
        deliver();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].type(), c.type);
        EXPECT_EQ(heard[0].errorId, c.errorId);
        EXPECT_EQ(heard[0].score, 0);  // decoded: no score key gives 0
        EXPECT_EQ(games->isSignedIn(), c.signedInAfter);
    }
}

TEST_F(GpgFixture, ASubmitThenLoadThenShowRunsThroughTheServiceOneTickAtATime) {
    Config c;
    // One rival with a score of 900. The submitted 1234.7 goes out as 1234, which beats it, so the
    // player comes first in a list of two.
    c.leaderboards = {{"lb", "Total", 1, {{"rival", "Rival", 900, "", 1}}}};
    auto games = start(c);
    listen(*games,
           {GoogleGamesEvent::SIGN_IN_SUCCEEDED, GoogleGamesEvent::SUBMIT_SCORE_SUCCEEDED,
            GoogleGamesEvent::LOAD_SCORES_SUCCEEDED, GoogleGamesEvent::LEADERBOARD_VIEW_DISMISSED});
    games->signIn();
    // Lets the sign-in finish before the next operation builds on it; the later deliveries do the
    // same for their steps.
    deliver();
    games->submitScore("lb", 1234.7, "");
    deliver();
    games->loadScores("lb", GPGTimeSpan::ALL_TIME, false, false, GPGLeaderboardCollection::PUBLIC);
    deliver();
    games->showLeaderboard("lb");
    EXPECT_TRUE(service().isOpen(sim::PlayGamesService::View::Leaderboard));
    // The dismissal event follows from closing the view, not from opening it.
    service().closeAllViews();
    deliver();
    // In order: sign-in, submitted score, loaded scores, dismissed view.
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[1].leaderboardId, "lb");
    EXPECT_EQ(heard[1].score, 1234);
    ASSERT_TRUE(heard[2].scores);
    ASSERT_EQ(heard[2].scores->size(), 2u);
    EXPECT_EQ(heard[2].scores->front().playerId, "sim-player-1");
    EXPECT_EQ(heard[2].scores->front().rank, 1);
    EXPECT_EQ(heard[3].type(), GoogleGamesEvent::LEADERBOARD_VIEW_DISMISSED);
}

// --- logging ----------------------------------------------------------------

TEST_F(GpgFixture, OnADeviceThatIsNotAndroidNothingIsLogged) {
    sdk::Nuvolane::setDeviceMaker("iOS");
    EXPECT_FALSE(NuvolaneGPG::isSupported());
    sim::PlayGamesService::install({});
    NuvolaneGPG::create(false, false, nullptr);
    NuvolaneGPG::Log("hello");
    NuvolaneGPG::LogNative("bare");
    // Even the lines of create() are missing, though the creation itself works.
    EXPECT_THAT(traces, IsEmpty());
    EXPECT_THAT(service().nativeLog(), IsEmpty());
}

TEST_F(GpgFixture, LogAddsTheTagAndLogNativeSendsItsTextBareOnceTheContextExists) {
    // A longer text that contains Android also counts as supported, so the check is not for
    // equality.
    sdk::Nuvolane::setDeviceMaker("Android 14 (sim)");
    EXPECT_TRUE(NuvolaneGPG::isSupported());
    // No context yet: LogNative() does not get its text to the native log and leaves no trace
    // either, while Log() still writes its trace.
    NuvolaneGPG::LogNative("too early");
    NuvolaneGPG::Log("early");
    EXPECT_THAT(traces, ElementsAre("[NuvolaneVRTGPG] early"));
    // Clears the trace of "early" but not the native log, where the line of the creation remains.
    // The returned pointer can be dropped because the class keeps the instance.
    start();
    NuvolaneGPG::Log("late");
    NuvolaneGPG::LogNative("bare");
    // LogNative() writes no trace, so "bare" shows in the native log below alone.
    EXPECT_THAT(traces, ElementsAre("[NuvolaneVRTGPG] late"));
    EXPECT_THAT(service().nativeLog(),
                ElementsAre("[NuvolaneVRTGPG] ffiInitGPG0", "[NuvolaneVRTGPG] late", "bare"));
}

TEST_F(GpgFixture, EveryStatusIsLoggedAndGoesBareToTheLogCallback) {
    std::vector<std::string> callbackLines;
    auto games = start({}, [&](const std::string& line) { callbackLines.push_back(line); });
    service().raise("SUBMIT_SCORE_FAILED", std::string(R"({"errorId":4})"));
    service().raise("SIGNED_OUT", std::nullopt);
    deliver();
    // The callback hears the statuses without the tag, and none of the lines that create() logged.
    EXPECT_THAT(callbackLines, ElementsAre(R"(statusevent:SUBMIT_SCORE_FAILED/{"errorId":4})",
                                           "statusevent:SIGNED_OUT/null"));
    EXPECT_THAT(traces,
                ElementsAre(R"([NuvolaneVRTGPG] statusevent:SUBMIT_SCORE_FAILED/{"errorId":4})",
                            "[NuvolaneVRTGPG] statusevent:SIGNED_OUT/null"));
}

TEST_F(GpgFixture, AHostileCodeIsLoggedBoundedAndEscaped) {
    std::vector<std::string> callbackLines;
    auto games = start({}, [&](const std::string& line) { callbackLines.push_back(line); });
    // Holds a line break, an escape character and 100,000 letters. The logged line stays single
    // and short: the two control characters come out as the visible \n and \x1b, and the run of
    // letters is cut.
    service().raise("X\nfake line\x1b[2J" + std::string(100000, 'C'), std::string("{}"));
    deliver();
    ASSERT_EQ(callbackLines.size(), 1u);
    EXPECT_LT(callbackLines[0].size(), 250u);
    EXPECT_THAT(callbackLines[0], ::testing::StartsWith("statusevent:X\\nfake line\\x1b[2J"));
    for (const auto& line : traces) {
        // The limit is higher than for the callback because traces also carry the tag.
        EXPECT_LT(line.size(), 300u);
        EXPECT_EQ(line.find('\n'), std::string::npos);
    }
}

TEST_F(GpgFixture, TheAuthTokenNeverReachesALogButReachesTheListener) {
    std::vector<std::string> callbackLines;
    Config c = signedIn(true);
    c.authToken = "tok-SECRET-1";
    auto games = start(c, [&](const std::string& line) { callbackLines.push_back(line); });
    listen(*games, {GoogleGamesEvent::LOAD_AUTH_TOKEN_SUCCEEDED});
    games->loadAuthToken("openid");
    // Other spellings of the member, and broken texts, are masked or withheld too.
    service().raise("LOAD_AUTH_TOKEN_SUCCEEDED",
                    std::string(R"({ "token" : "tok-SECRET-2\"x", "scope":"s" })"));
    service().raise("LOAD_AUTH_TOKEN_SUCCEEDED", std::string(R"({"\u0074oken":"tok-SECRET-3"})"));
    // The closing brace is missing here, and the next one lacks its closing quote as well.
    service().raise("LOAD_AUTH_TOKEN_SUCCEEDED", std::string(R"({"token":"tok-SECRET-4")"));
    service().raise("LOAD_AUTH_TOKEN_SUCCEEDED", std::string(R"({"token":"tok-SECRET-5)"));
    deliver();

    // Five statuses went out and the two broken ones are dropped, so three are heard.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].token, "tok-SECRET-1");
    EXPECT_EQ(heard[1].token, "tok-SECRET-2\"x");
    EXPECT_EQ(heard[2].token, "tok-SECRET-3");
    // Gathers the lines from three places: traces, the callback and the native log.
    std::vector<std::string> logged = traces;
    logged.insert(logged.end(), callbackLines.begin(), callbackLines.end());
    logged.insert(logged.end(), service().nativeLog().begin(), service().nativeLog().end());
    for (const auto& line : logged)
        EXPECT_THAT(line, ::testing::Not(HasSubstr("SECRET"))) << line;
    EXPECT_EQ(callbackLines[0], R"(statusevent:LOAD_AUTH_TOKEN_SUCCEEDED/{"token":"***"})");
    // The level is written anew: the spaces around the members are gone and scope stays readable.
    EXPECT_EQ(callbackLines[1],
              R"(statusevent:LOAD_AUTH_TOKEN_SUCCEEDED/{"token":"***","scope":"s"})");
    // A text cut short cannot be shown to hold no token: withheld whole.
    EXPECT_EQ(callbackLines[3], "statusevent:LOAD_AUTH_TOKEN_SUCCEEDED/<withheld: 23 bytes>");
    // Counts the level's own bytes: 22, one fewer than the level before, which still had its
    // closing quote.
    EXPECT_EQ(callbackLines[4], "statusevent:LOAD_AUTH_TOKEN_SUCCEEDED/<withheld: 22 bytes>");
}

// The same rule as the SDK's lines, on the same texts.
TEST_F(GpgFixture, NoTokenReachesALogLineWhateverShapeItsLevelHas) {
    std::vector<std::string> callbackLines;
    auto games =
        start(signedIn(true), [&](const std::string& line) { callbackLines.push_back(line); });
    // No listener is registered; the lines are written whether or not anybody hears the event.
    for (const auto& level : sdktest::secretLevels())
        service().raise("LOAD_AUTH_TOKEN_SUCCEEDED", level);
    deliver();
    // One line per status, which the comparison by index at the end relies on.
    EXPECT_EQ(callbackLines.size(), sdktest::secretLevels().size());
    std::vector<std::string> logged = traces;
    logged.insert(logged.end(), callbackLines.begin(), callbackLines.end());
    logged.insert(logged.end(), service().nativeLog().begin(), service().nativeLog().end());
    for (const auto& line : logged)
        EXPECT_THAT(line, ::testing::Not(HasSubstr(sdktest::kSecretMark))) << line;
    for (std::size_t i = 0; i < callbackLines.size(); ++i) {
        const std::string& level = sdktest::secretLevels()[i];
        // Compares with the result of the engine's own mask, so a change there changes the
        // expected text too. The search for the mark above does not depend on that function.
        EXPECT_EQ(callbackLines[i],
                  "statusevent:LOAD_AUTH_TOKEN_SUCCEEDED/" + engine::SecretMask::level(level));
    }
}

}  // namespace
}  // namespace nativeextensions::gpg::testing
