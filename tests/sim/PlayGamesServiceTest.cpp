/*
 * Checks a simulated games service that keeps sign-in, achievements, leaderboards and open views
 * in memory and is driven by native calls on an extension context. Queries return their value from
 * the call, while requests queue a status event that reaches the fixture's listener only when the
 * event loop delivers its notices. Most tests build a Config, pass it to open() and use ask() to
 * make one call and collect its one answer. They then compare the status code and JSON payload,
 * and often the state of the live service as well.
 */
#include "sim/PlayGamesService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EventLoop.h"
#include "engine/Json.h"
#include "engine/LocalClock.h"
#include "sdk/nativeextensions/gpg/GPGAchievementState.h"
#include "sdk/nativeextensions/gpg/GPGAchievementType.h"
#include "sdk/nativeextensions/gpg/GPGScoreOrder.h"
#include "sdk/nativeextensions/gpg/NuvolaneGPG.h"

namespace sim {
namespace {

using engine::NativeValue;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using State = nativeextensions::gpg::GPGAchievementState;
using Type = nativeextensions::gpg::GPGAchievementType;
using Order = nativeextensions::gpg::GPGScoreOrder;

// A copy of one status event that outlives it. The level is the JSON text of the answer, and an
// event without one reads as an empty object.
struct Status {
    std::string code;
    std::optional<std::string> level;
    // Parses anew and returns by value, so a test that keeps references into the payload has to
    // hold the result in a local variable first.
    engine::json::Value payload() const {
        return level ? engine::json::parse(*level) : engine::json::Value::object();
    }
    // get() yields a pointer that is followed at once, so the key must be present in the payload.
    double number(const char* key) const { return payload().get(key)->asNumber(); }
    std::string text(const char* key) const { return payload().get(key)->asString(); }
};

// The service behind a bare context, as the wrapper sees it.
class PlayGamesServiceTest : public ::testing::Test {
protected:
    // A clock that stands still lets a test compare a stored time for exact equality.
    PlayGamesServiceTest() {
        loop.setClock(std::make_unique<engine::FixedClock>(
            engine::makeLocalDateTime(2026, 3, 1, 12, 0, 0, 0, 0)));
    }
    ~PlayGamesServiceTest() override {
        // Drops the fixture's own hold on the context before the shared state is reset. Both
        // happen while the loop and the statuses, which the listener writes to, still exist.
        context.reset();
        engine::ExtensionContext::resetForTests();
    }

    // Installs the service before the context is created, then listens on that context. A test
    // that opens twice has to reset the context and the extension state in between.
    PlayGamesService& open(PlayGamesService::Config config) {
        PlayGamesService::install(std::move(config));
        context = engine::ExtensionContext::createExtensionContext(
            nativeextensions::gpg::NuvolaneGPG::EXTENSION_ID, "");
        context->addListener(engine::StatusEvent::STATUS, engine::ListenerKey::tagged(this, 1),
                             [this](engine::Event& e) {
                                 auto& s = dynamic_cast<engine::StatusEvent&>(e);
                                 statuses.push_back({s.code(), s.level()});
                             });
        return *PlayGamesService::live();
    }
    static PlayGamesService::Config signedIn() {
        PlayGamesService::Config c;
        c.signedIn = true;
        return c;
    }
    // Calls, then delivers what the call queued; the answer never comes within the call.
    Status ask(const std::string& name, engine::NativeArgs args = {}) {
        // Starts from an empty list, so that an earlier answer cannot be taken for this one.
        statuses.clear();
        context->call(name, args);
        EXPECT_THAT(statuses, IsEmpty()) << name << " answered within the call";
        loop.deliverNotices();
        // Exactly one answer is expected, so a call that may stay silent cannot go through ask().
        // The check does not end the function on failure, which is why the return still guards
        // against an empty list.
        EXPECT_EQ(statuses.size(), 1u) << name;
        return statuses.empty() ? Status{} : statuses.back();
    }
    std::vector<std::string> codes() const {
        std::vector<std::string> out;
        for (const auto& s : statuses)
            out.push_back(s.code);
        return out;
    }

    engine::EventLoop loop;
    std::shared_ptr<engine::ExtensionContext> context;
    std::vector<Status> statuses;
};

PlayGamesService::Achievement incremental(std::string id, int total) {
    PlayGamesService::Achievement a;
    a.id = std::move(id);
    a.type = Type::INCREMENTAL;
    a.totalSteps = total;
    return a;
}

TEST_F(PlayGamesServiceTest, ItRecordsEveryCallAndAnswersTheQueriesAtOnce) {
    auto& s = open(signedIn());
    EXPECT_EQ(context->call("ffiIsSignedIn"), NativeValue(true));
    EXPECT_EQ(context->call("ffiGetCurrentPlayerId"), NativeValue(std::string("sim-player-1")));
    context->call("ffiLogNative", "line");
    // An unknown function fails the call but is still recorded, as the last text below shows.
    EXPECT_THROW(context->call("ffiNoSuchThing"), engine::NativeCallError);
    EXPECT_THAT(s.callTexts(true), ElementsAre("ffiIsSignedIn()", "ffiGetCurrentPlayerId()",
                                               "ffiLogNative(\"line\")", "ffiNoSuchThing()"));
    EXPECT_THAT(s.nativeLog(), ElementsAre("line"));
    EXPECT_EQ(loop.pendingNotices(), 0u);
}

TEST_F(PlayGamesServiceTest, ArgumentsOfTheWrongTypeFailTheCall) {
    open(signedIn());
    // An achievement id must be a text; the integer 3 is not converted.
    EXPECT_THROW(context->call("ffiUnlockAchievement", 3, -1), engine::NativeCallError);
    // A score given as the text "12" is not parsed into a number.
    EXPECT_THROW(context->call("ffiSubmitScore", "lb", "12", -1, ""), engine::NativeCallError);
    // The second argument, a boolean, is left out here, and no default stands in for it.
    EXPECT_THROW(context->call("ffiLoadAchievements", -1), engine::NativeCallError);
    EXPECT_EQ(loop.pendingNotices(), 0u);
}

TEST_F(PlayGamesServiceTest, AFailingRequestAnswersItsFailureUntilItSucceedsAgain) {
    struct Case {
        std::string name;
        engine::NativeArgs args;
        std::string failed;
        std::string succeeded;
    };
    // The arguments are valid ones, so that the same call succeeds once the configured failure is
    // lifted.
    const std::vector<Case> cases = {
        {"ffiIncrementAchievement",
         {"steps", 1, -1},
         "INCREMENT_ACHIEVEMENT_FAILED",
         "INCREMENT_ACHIEVEMENT_SUCCEEDED"},
        {"ffiSetAchievementSteps",
         {"steps", 2, -1},
         "SET_ACHIEVEMENT_STEPS_FAILED",
         "SET_ACHIEVEMENT_STEPS_SUCCEEDED"},
        {"ffiRevealAchievement",
         {"steps", -1},
         "REVEAL_ACHIEVEMENT_FAILED",
         "REVEAL_ACHIEVEMENT_SUCCEEDED"},
        {"ffiUnlockAchievement",
         {"steps", -1},
         "UNLOCK_ACHIEVEMENT_FAILED",
         "UNLOCK_ACHIEVEMENT_SUCCEEDED"},
        {"ffiLoadAchievements",
         {-1, false},
         "LOAD_ACHIEVEMENTS_FAILED",
         "LOAD_ACHIEVEMENTS_SUCCEEDED"},
        {"ffiSubmitScore", {"lb", 5.0, -1, ""}, "SUBMIT_SCORE_FAILED", "SUBMIT_SCORE_SUCCEEDED"},
        {"ffiLoadTopScores",
         {"lb", 2, 0, 25, false, -1},
         "LOAD_SCORES_FAILED",
         "LOAD_SCORES_SUCCEEDED"},
        {"ffiLoadPlayerCenteredScores",
         {"lb", 2, 0, 25, false, -1},
         "LOAD_SCORES_FAILED",
         "LOAD_SCORES_SUCCEEDED"},
        {"ffiLoadLeaderboardMetadata",
         {"", -1, false},
         "LOAD_LEADERBOARD_METADATA_FAILED",
         "LOAD_LEADERBOARD_METADATA_SUCCEEDED"},
        {"ffiLoadGamesAuthToken",
         {"openid"},
         "LOAD_AUTH_TOKEN_FAILED",
         "LOAD_AUTH_TOKEN_SUCCEEDED"},
    };
    auto config = signedIn();
    config.achievements.push_back(incremental("steps", 10));
    config.leaderboards.push_back({"lb", "Board", Order::LARGER_IS_BETTER, {}});
    for (const auto& c : cases)
        config.failing.insert(c.name);
    // Ties the table to the service: a request function added there without a row here fails this
    // comparison.
    EXPECT_EQ(config.failing, PlayGamesService::requestFunctions()) << "every request is here";
    auto& service = open(config);
    for (const auto& c : cases) {
        Status s = ask(c.name, c.args);
        ASSERT_EQ(s.code, c.failed);
        EXPECT_EQ(s.number("errorId"), PlayGamesService::INTERNAL_ERROR) << c.name;
        // Lifts the failure for this one function on the live service; the rows still to come go
        // on failing until their own turn.
        service.setFailing(c.name, false);
        EXPECT_EQ(ask(c.name, c.args).code, c.succeeded);
    }
    // The failure kept the achievement and the board as they were.
    EXPECT_EQ(service.leaderboard("lb")->entries.size(), 1u);
    // Signing in is not among the request functions, and the second name has a trailing space.
    // Both are refused, so a misspelled name cannot quietly leave a test without the failure it
    // wanted.
    EXPECT_THROW(service.setFailing("ffiSignIn", true), std::invalid_argument);
    EXPECT_THROW(service.setFailing("ffiSubmitScore ", true), std::invalid_argument);
}

TEST_F(PlayGamesServiceTest, EveryRequestWhileSignedOutFailsWithSignInRequired) {
    struct Case {
        std::string name;
        engine::NativeArgs args;
        std::string code;
    };
    const std::vector<Case> cases = {
        {"ffiIncrementAchievement", {"a", 1, -1}, "INCREMENT_ACHIEVEMENT_FAILED"},
        {"ffiSetAchievementSteps", {"a", 1, -1}, "SET_ACHIEVEMENT_STEPS_FAILED"},
        {"ffiRevealAchievement", {"a", -1}, "REVEAL_ACHIEVEMENT_FAILED"},
        {"ffiUnlockAchievement", {"a", -1}, "UNLOCK_ACHIEVEMENT_FAILED"},
        {"ffiLoadAchievements", {-1, false}, "LOAD_ACHIEVEMENTS_FAILED"},
        {"ffiSubmitScore", {"lb", 5.0, -1, ""}, "SUBMIT_SCORE_FAILED"},
        {"ffiLoadTopScores", {"lb", 2, 0, 25, false, -1}, "LOAD_SCORES_FAILED"},
        {"ffiLoadPlayerCenteredScores", {"lb", 2, 0, 25, false, -1}, "LOAD_SCORES_FAILED"},
        {"ffiLoadLeaderboardMetadata", {"", -1, false}, "LOAD_LEADERBOARD_METADATA_FAILED"},
        {"ffiLoadGamesAuthToken", {"openid"}, "LOAD_AUTH_TOKEN_FAILED"},
    };
    // No achievement or board is set up here, yet the error is SIGN_IN_REQUIRED rather than the
    // DEVELOPER_ERROR an unknown achievement gets when signed in. The sign-in check therefore
    // comes before any lookup.
    open({});
    for (const auto& c : cases) {
        Status s = ask(c.name, c.args);
        EXPECT_EQ(s.code, c.code);
        EXPECT_EQ(s.number("errorId"), PlayGamesService::SIGN_IN_REQUIRED) << c.name;
    }
}

TEST_F(PlayGamesServiceTest, SignInEndsAsConfiguredAndSignOutFollowsWithSignedOut) {
    using A = PlayGamesService::SignInAnswer;
    auto& s = open({});
    // The outcome can be changed on the live service between calls, so one service runs through
    // all three endings.
    s.setSignInAnswer(A::Cancel);
    Status cancelled = ask("ffiSignIn");
    EXPECT_EQ(cancelled.code, "SIGN_IN_FAILED");
    EXPECT_EQ(cancelled.number("errorId"), PlayGamesService::CANCELED);
    s.setSignInAnswer(A::Fail);
    EXPECT_EQ(ask("ffiSignIn").number("errorId"), PlayGamesService::INTERNAL_ERROR);
    EXPECT_FALSE(s.signedIn());
    s.setSignInAnswer(A::Succeed);
    EXPECT_EQ(ask("ffiSignIn").code, "SIGN_IN_SUCCEEDED");
    EXPECT_TRUE(s.signedIn());
    EXPECT_EQ(ask("ffiSignOut").code, "SIGNED_OUT");
    EXPECT_EQ(context->call("ffiIsSignedIn"), NativeValue(false));
    // Signed out, the name is an empty text and not null.
    EXPECT_EQ(context->call("ffiGetCurrentPlayerName"), NativeValue(std::string()));
}

TEST_F(PlayGamesServiceTest, AutoSignInAtInitSignsInAndPlainInitDoesNot) {
    auto& s = open({});
    // With 0 as first argument nothing is answered, so this goes through the context directly, as
    // ask() would insist on one status. With 1 the same function signs in.
    context->call("ffiInitGPG", 0, false);
    loop.deliverNotices();
    EXPECT_THAT(statuses, IsEmpty());
    EXPECT_EQ(ask("ffiInitGPG", {1, false}).code, "SIGN_IN_SUCCEEDED");
    EXPECT_TRUE(s.signedIn());
}

TEST_F(PlayGamesServiceTest, IncrementsStopAtTheTotalAndUnlockTheAchievement) {
    auto config = signedIn();
    config.achievements = {incremental("inc", 5)};
    auto& s = open(config);
    Status first = ask("ffiIncrementAchievement", {"inc", 3, -1});
    EXPECT_EQ(first.code, "INCREMENT_ACHIEVEMENT_SUCCEEDED");
    EXPECT_EQ(first.text("achievementId"), "inc");
    // The answer carries the steps reached so far, not the steps added; the two are equal here
    // only because the count began at zero.
    EXPECT_EQ(first.number("numSteps"), 3);
    EXPECT_EQ(s.achievement("inc")->state, State::REVEALED);
    // Three steps plus 2147483647 would overflow a 32-bit sum, but the count must stop at the
    // total of 5 and unlock the achievement.
    EXPECT_EQ(ask("ffiIncrementAchievement", {"inc", 2147483647, -1}).number("numSteps"), 5);
    EXPECT_EQ(s.achievement("inc")->state, State::UNLOCKED);
    // The stamp comes from the loop's clock in milliseconds since the epoch.
    EXPECT_EQ(s.achievement("inc")->lastUpdated,
              static_cast<double>(loop.clock().now().epochMilliseconds()));
}

TEST_F(PlayGamesServiceTest, SettingStepsNeverLowersThem) {
    auto config = signedIn();
    config.achievements = {incremental("inc", 10)};
    config.achievements[0].currentSteps = 6;
    auto& s = open(config);
    // Asking for 4 when 6 are done still succeeds and answers 6, the count that stands; asking for
    // 8 then raises it.
    EXPECT_EQ(ask("ffiSetAchievementSteps", {"inc", 4, -1}).number("numSteps"), 6);
    EXPECT_EQ(ask("ffiSetAchievementSteps", {"inc", 8, -1}).number("numSteps"), 8);
    EXPECT_EQ(s.achievement("inc")->currentSteps, 8);
}

TEST_F(PlayGamesServiceTest, AchievementRequestsThatCannotApplyFail) {
    auto config = signedIn();
    // The second achievement keeps the default type, which is not incremental, so adding a step to
    // it must fail.
    config.achievements = {incremental("inc", 5), {}};
    config.achievements[1].id = "std";
    open(config);
    struct Case {
        std::string name;
        engine::NativeArgs args;
        std::string code;
    };
    const std::vector<Case> cases = {
        {"ffiUnlockAchievement", {"nope", -1}, "UNLOCK_ACHIEVEMENT_FAILED"},
        {"ffiRevealAchievement", {"nope", -1}, "REVEAL_ACHIEVEMENT_FAILED"},
        {"ffiIncrementAchievement", {"std", 1, -1}, "INCREMENT_ACHIEVEMENT_FAILED"},
        {"ffiIncrementAchievement", {"inc", 0, -1}, "INCREMENT_ACHIEVEMENT_FAILED"},
        {"ffiSetAchievementSteps", {"inc", -2, -1}, "SET_ACHIEVEMENT_STEPS_FAILED"},
    };
    // These are mistakes of the caller: an unknown id, steps on an achievement that has none, an
    // increment of zero and a negative step count. Each is answered with a status and does not
    // throw.
    for (const auto& c : cases) {
        Status s = ask(c.name, c.args);
        EXPECT_EQ(s.code, c.code);
        EXPECT_EQ(s.number("errorId"), PlayGamesService::DEVELOPER_ERROR);
    }
}

TEST_F(PlayGamesServiceTest, RevealShowsAHiddenAchievementAndLoadListsThemAll) {
    auto config = signedIn();
    config.achievements = {{"h", "Hidden", "Find it", Type::STANDARD, State::HIDDEN, 0, 0, 0},
                           incremental("inc", 4)};
    auto& s = open(config);
    ask("ffiRevealAchievement", {"h", -1});
    EXPECT_EQ(s.achievement("h")->state, State::REVEALED);
    ask("ffiUnlockAchievement", {"inc", -1});
    // Unlocking an incremental achievement outright also fills its steps up to the total.
    EXPECT_EQ(s.achievement("inc")->currentSteps, 4);
    Status loaded = ask("ffiLoadAchievements", {-1, true});
    EXPECT_EQ(loaded.code, "LOAD_ACHIEVEMENTS_SUCCEEDED");
    // Held in a local because the list below is a reference into it.
    engine::json::Value payload = loaded.payload();
    const auto& list = *payload.get("achievements")->asArray();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].get("name")->asString(), "Hidden");
    EXPECT_EQ(list[0].get("state")->asNumber(), State::REVEALED);
    EXPECT_EQ(list[1].get("state")->asNumber(), State::UNLOCKED);
    EXPECT_EQ(list[1].get("totalSteps")->asNumber(), 4);
}

PlayGamesService::Leaderboard board(std::string id, std::int32_t order) {
    PlayGamesService::Leaderboard b;
    b.id = std::move(id);
    b.name = "Board " + b.id;
    b.scoreOrder = order;
    // The rivals stand at 500 and 300 and the player has no entry yet, so a first submission adds
    // a third.
    b.entries = {{"rival-1", "Rival One", 500, "", 1}, {"rival-2", "Rival Two", 300, "", 2}};
    return b;
}

TEST_F(PlayGamesServiceTest, ItKeepsEachPlayersBestScoreByTheBoardsOrder) {
    struct Case {
        std::int32_t order;
        // Each score goes with the tag "t" followed by its position.
        std::vector<double> submitted;
        // For {450, 500, 100, 499} with larger better, 500 replaces 450 and neither later score
        // replaces 500, so 500 is kept with the tag "t1".
        double kept;
        const char* keptTag;  // the tag of the submission that set the kept score
    };
    const std::vector<Case> cases = {
        {Order::LARGER_IS_BETTER, {400, 350, 450}, 450, "t2"},
        // The best first and a worse one last: keeping the last would be wrong.
        {Order::LARGER_IS_BETTER, {450, 400}, 450, "t0"},
        {Order::LARGER_IS_BETTER, {450, 500, 100, 499}, 500, "t1"},
        // An equal score does not replace the one set earlier, nor its tag.
        {Order::LARGER_IS_BETTER, {400, 400}, 400, "t0"},
        {Order::LARGER_IS_BETTER, {-5, -10}, -5, "t0"},
        {Order::SMALLER_IS_BETTER, {400, 450, 350}, 350, "t2"},
        {Order::SMALLER_IS_BETTER, {350, 400}, 350, "t0"},
        {Order::SMALLER_IS_BETTER, {350, 350}, 350, "t0"},
        {Order::SMALLER_IS_BETTER, {0, 1}, 0, "t0"},
    };
    for (const auto& c : cases) {
        // Each row needs a fresh service. The old context and the extension state are cleared by
        // hand, since the fixture does so only at the end of the test.
        context.reset();
        engine::ExtensionContext::resetForTests();
        auto config = signedIn();
        config.leaderboards = {board("lb", c.order)};
        auto& s = open(config);
        for (std::size_t i = 0; i < c.submitted.size(); ++i) {
            const double score = c.submitted[i];
            Status answer = ask("ffiSubmitScore", {"lb", score, -1, "t" + std::to_string(i)});
            // Every whole score is accepted; the answer names what was submitted.
            EXPECT_EQ(answer.code, "SUBMIT_SCORE_SUCCEEDED");
            // The answer repeats the submitted score even when it was not good enough to be kept.
            EXPECT_EQ(answer.number("score"), score);
        }
        const auto& entries = s.leaderboard("lb")->entries;
        ASSERT_EQ(entries.size(), 3u) << "one entry per player";
        EXPECT_EQ(entries.back().playerId, "sim-player-1");
        // Entries stay in the order they were added and are not sorted by rank: a kept 450 would
        // rank between the rivals, yet it is last here.
        EXPECT_EQ(entries.back().score, c.kept)
            << "order " << c.order << ", " << c.submitted.size() << " scores";
        EXPECT_EQ(entries.back().scoreTag, c.keptTag);
    }
}

TEST_F(PlayGamesServiceTest, TheRanksFollowTheKeptBestNotTheLastSubmission) {
    auto config = signedIn();
    config.leaderboards = {board("lb", Order::LARGER_IS_BETTER)};  // rivals 500 and 300
    open(config);
    ask("ffiSubmitScore", {"lb", 600.0, -1, ""});
    // If the last submission counted, 200 would put the player third, behind 300. The kept 600
    // gives the order 600, 500, 300.
    ask("ffiSubmitScore", {"lb", 200.0, -1, ""});
    engine::json::Value payload = ask("ffiLoadTopScores", {"lb", 2, 0, 25, false, -1}).payload();
    const auto& list = *payload.get("scores")->asArray();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].get("playerId")->asString(), "sim-player-1");
    EXPECT_EQ(list[0].get("score")->asNumber(), 600);
    EXPECT_EQ(list[2].get("playerId")->asString(), "rival-2");
}

TEST_F(PlayGamesServiceTest, ScoresThatCannotBeKeptFail) {
    auto config = signedIn();
    config.leaderboards = {board("lb", Order::LARGER_IS_BETTER)};
    open(config);
    EXPECT_EQ(ask("ffiSubmitScore", {"other", 5.0, -1, ""}).code, "SUBMIT_SCORE_FAILED");
    // A score must be a whole number even though it travels as a real.
    EXPECT_EQ(ask("ffiSubmitScore", {"lb", 5.5, -1, ""}).code, "SUBMIT_SCORE_FAILED");
    EXPECT_EQ(ask("ffiLoadTopScores", {"other", 2, 0, 25, false, -1}).code, "LOAD_SCORES_FAILED");
    // The board exists, so what is refused is the second argument, 5 where the other calls pass 2.
    EXPECT_EQ(ask("ffiLoadTopScores", {"lb", 5, 0, 25, false, -1}).code, "LOAD_SCORES_FAILED");
}

TEST_F(PlayGamesServiceTest, TopScoresComeRankedBestFirstAndCutToTheMaximum) {
    auto config = signedIn();
    config.leaderboards = {board("lb", Order::LARGER_IS_BETTER)};
    open(config);
    ask("ffiSubmitScore", {"lb", 400.0, -1, "mine"});
    // The fourth argument is the maximum. The player's 400 falls between 500 and 300, so a cut to
    // two entries leaves rival-1 and the player.
    Status top = ask("ffiLoadTopScores", {"lb", 2, 0, 2, false, -1});
    EXPECT_EQ(top.code, "LOAD_SCORES_SUCCEEDED");
    EXPECT_EQ(top.text("leaderboardId"), "lb");
    engine::json::Value payload = top.payload();
    const auto& list = *payload.get("scores")->asArray();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].get("playerId")->asString(), "rival-1");
    EXPECT_EQ(list[0].get("rank")->asNumber(), 1);
    EXPECT_EQ(list[1].get("playerId")->asString(), "sim-player-1");
    EXPECT_EQ(list[1].get("scoreTag")->asString(), "mine");
    // The display fields are texts, next to the numeric rank.
    EXPECT_EQ(list[1].get("displayRank")->asString(), "2");
    EXPECT_EQ(list[1].get("displayScore")->asString(), "400");
}

TEST_F(PlayGamesServiceTest, PlayerCenteredScoresSurroundThePlayer) {
    auto config = signedIn();
    PlayGamesService::Leaderboard b = board("lb", Order::LARGER_IS_BETTER);
    b.entries.clear();
    // Gives the scores 1000, 990 and so on down to 910. The player's 935 falls between 940, which
    // is rank 7, and 930, which becomes rank 9.
    for (int i = 0; i < 10; ++i)
        b.entries.push_back({"r" + std::to_string(i), "R", 1000.0 - i * 10, "", 0});
    config.leaderboards = {b};
    open(config);
    ask("ffiSubmitScore", {"lb", 935.0, -1, ""});  // rank 8 of 11
    // A maximum of 3 leaves room for one neighbour on either side of rank 8, hence ranks 7 to 9.
    Status around = ask("ffiLoadPlayerCenteredScores", {"lb", 2, 0, 3, false, -1});
    engine::json::Value payload = around.payload();
    const auto& list = *payload.get("scores")->asArray();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].get("rank")->asNumber(), 7);
    EXPECT_EQ(list[1].get("playerId")->asString(), "sim-player-1");
    EXPECT_EQ(list[2].get("rank")->asNumber(), 9);
}

TEST_F(PlayGamesServiceTest, MetadataCoversOneBoardOrAllOfThem) {
    auto config = signedIn();
    config.leaderboards = {board("a", Order::LARGER_IS_BETTER),
                           board("b", Order::SMALLER_IS_BETTER)};
    open(config);
    // The payload is a temporary that ends with this statement, so the value found in it is copied
    // out and not kept as a reference.
    auto one = *ask("ffiLoadLeaderboardMetadata", {"b", -1, false}).payload().get("leaderboards");
    ASSERT_EQ(one.asArray()->size(), 1u);
    EXPECT_EQ(one.asArray()->front().get("scoreOrder")->asNumber(), Order::SMALLER_IS_BETTER);
    EXPECT_EQ(one.asArray()->front().get("name")->asString(), "Board b");
    // An empty id asks for all boards, while an id that names no board fails and does not give an
    // empty list.
    auto all = *ask("ffiLoadLeaderboardMetadata", {"", -1, true}).payload().get("leaderboards");
    EXPECT_EQ(all.asArray()->size(), 2u);
    EXPECT_EQ(ask("ffiLoadLeaderboardMetadata", {"c", -1, true}).code,
              "LOAD_LEADERBOARD_METADATA_FAILED");
}

TEST_F(PlayGamesServiceTest, ViewsStayOpenUntilClosedAndEachClosingIsReported) {
    using V = PlayGamesService::View;
    auto& s = open(signedIn());
    context->call("ffiShowAchievements");
    context->call("ffiShowLeaderboard", "lb");
    context->call("ffiShowAllLeaderboards");
    // Opening a view while signed in is silent; only closing it is reported.
    loop.deliverNotices();
    EXPECT_THAT(statuses, IsEmpty());
    EXPECT_TRUE(s.isOpen(V::Achievements) && s.isOpen(V::Leaderboard) &&
                s.isOpen(V::AllLeaderboards));
    EXPECT_EQ(s.shownLeaderboard(), "lb");
    s.close(V::Leaderboard);
    s.close(V::Leaderboard);  // closed already: nothing more
    // Closes the two views that are still open. Three statuses in total show that the leaderboard
    // view, closed twice above, is reported once.
    s.closeAllViews();
    EXPECT_THAT(statuses, IsEmpty());  // queued, not dispatched inside close()
    loop.deliverNotices();
    EXPECT_THAT(codes(), ElementsAre("LEADERBOARD_VIEW_DISMISSED", "ACHIEVEMENTS_VIEW_DISMISSED",
                                     "ALL_LEADERBOARDS_VIEW_DISMISSED"));
    EXPECT_FALSE(s.isOpen(V::Achievements));
}

TEST_F(PlayGamesServiceTest, AViewAskedForWhileSignedOutClosesAtOnce) {
    auto& s = open({});
    // The dismissal is queued like any other answer, so a caller waiting for the view to close is
    // not left waiting.
    EXPECT_EQ(ask("ffiShowAchievements").code, "ACHIEVEMENTS_VIEW_DISMISSED");
    EXPECT_FALSE(s.isOpen(PlayGamesService::View::Achievements));
}

TEST_F(PlayGamesServiceTest, TheAuthTokenComesWhenSignedInWithScopes) {
    auto config = signedIn();
    config.authToken = "abc";
    open(config);
    Status ok = ask("ffiLoadGamesAuthToken", {"openid"});
    EXPECT_EQ(ok.code, "LOAD_AUTH_TOKEN_SUCCEEDED");
    EXPECT_EQ(ok.text("token"), "abc");
    // Signed in and with a token configured, an empty scope text is still refused.
    EXPECT_EQ(ask("ffiLoadGamesAuthToken", {""}).code, "LOAD_AUTH_TOKEN_FAILED");
}

}  // namespace
}  // namespace sim
