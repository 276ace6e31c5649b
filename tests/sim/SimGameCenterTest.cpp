/*
 * Checks a simulated Game Center device that GameCenterClient depends on for as long as the
 * SimGameCenter object lives. The device's configuration scripts each request to succeed, fail or
 * stay silent, and answerWithinCall chooses whether the event comes inside the call or on the next
 * tick of the loop. The device also records the calls made to it. A client may outlive its device,
 * and then it must stay quiet.
 */
#include "sim/SimGameCenter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/EventLoop.h"

namespace sim {
namespace {

using engine::GameCenterClient;
using engine::GameCenterEvent;
using ::testing::ElementsAre;
using Answer = SimGameCenter::Answer;

// Hears every answer type of the client.
struct Ear {
    std::vector<std::string> heard;
    // Only the event type is kept, so the tests compare which answers came and in what order, not
    // what they carried.
    void on(engine::Event& e) { heard.push_back(e.type()); }
    void listenTo(GameCenterClient& c) {
        for (const char* t :
             {GameCenterEvent::AUTH_SUCCEEDED, GameCenterEvent::AUTH_FAILED,
              GameCenterEvent::SCORE_REPORT_SUCCEEDED, GameCenterEvent::SCORE_REPORT_FAILED,
              GameCenterEvent::SCORES_LOADED, GameCenterEvent::SCORES_FAILED,
              GameCenterEvent::ACHIEVEMENTS_LOADED, GameCenterEvent::ACHIEVEMENTS_FAILED})
            c.addEventListener(t, this, &Ear::on);
    }
};

class SimGameCenterTest : public ::testing::Test {
protected:
    // Answers that are not given within the call wait on this loop until a test ticks it.
    engine::EventLoop loop;
    Ear ear;
};

TEST_F(SimGameCenterTest, WithoutADeviceTheClientIsNotSupportedAndNotMade) {
    EXPECT_FALSE(GameCenterClient::isSupported());
    EXPECT_EQ(GameCenterClient::create(), nullptr);
}

TEST_F(SimGameCenterTest, AnUnsupportedDeviceMakesNoClient) {
    SimGameCenter gc;
    // Changed after the device was made, so support is looked up at each query.
    gc.config().supported = false;
    EXPECT_FALSE(GameCenterClient::isSupported());
    EXPECT_EQ(GameCenterClient::create(), nullptr);
    // Neither the support query nor the refused create() leaves an entry in the record.
    EXPECT_TRUE(gc.calls().empty());
}

TEST_F(SimGameCenterTest, TheDeviceHandsOutOneClientWhileItLives) {
    {
        SimGameCenter gc;
        EXPECT_TRUE(GameCenterClient::isSupported());
        auto a = GameCenterClient::create();
        auto b = GameCenterClient::create();
        ASSERT_NE(a, nullptr);
        // Both calls return the same client, yet each create() is counted.
        EXPECT_EQ(a, b);
        EXPECT_EQ(gc.countCalls("create"), 2u);
    }
    // The device went out of scope with the block above, and support ended with it, although
    // nothing else was reset.
    EXPECT_FALSE(GameCenterClient::isSupported());
}

TEST_F(SimGameCenterTest, CallsAreRecordedInOrderWithTheirArguments) {
    // Answers come inside the calls here, so the test needs no tick. Plain queries and setters are
    // recorded as well as requests, with numbers and booleans written out as text.
    SimGameCenter gc({.answerWithinCall = true});
    auto c = GameCenterClient::create();
    c->isAvailable();
    c->setShowAchievementBanners(true);
    c->authenticateLocalPlayer(true);
    c->reportScore("app.highscore", -12);
    c->showLeaderboard("app.highscore");
    c->reportAchievement("app.1level", 100);
    c->showAchievements();
    EXPECT_THAT(gc.calls(),
                ElementsAre("create()", "isAvailable()", "setShowAchievementBanners(true)",
                            "authenticateLocalPlayer(true)", "reportScore(app.highscore, -12)",
                            "showLeaderboard(app.highscore)", "reportAchievement(app.1level, 100)",
                            "showAchievements()"));
}

// One row ties a request to the configuration field that scripts it and to the two events that can
// answer it.
struct AnswerCase {
    const char* name;
    std::function<void(SimGameCenter::Config&, Answer)> script;
    std::function<void(GameCenterClient&)> request;
    const char* success;
    const char* failure;
};

TEST_F(SimGameCenterTest, EachRequestAnswersAsScriptedNowLaterOrNever) {
    const std::vector<AnswerCase> cases = {
        {"authenticate", [](auto& c, Answer a) { c.authenticate = a; },
         [](GameCenterClient& c) { c.authenticateLocalPlayer(true); },
         GameCenterEvent::AUTH_SUCCEEDED, GameCenterEvent::AUTH_FAILED},
        {"deferred sign-in", [](auto& c, Answer a) { c.deferredSignIn = a; },
         [](GameCenterClient& c) { c.showDeferredSignIn(); }, GameCenterEvent::AUTH_SUCCEEDED,
         GameCenterEvent::AUTH_FAILED},
        {"report score", [](auto& c, Answer a) { c.reportScore = a; },
         [](GameCenterClient& c) { c.reportScore("cat", 5); },
         GameCenterEvent::SCORE_REPORT_SUCCEEDED, GameCenterEvent::SCORE_REPORT_FAILED},
        {"load scores", [](auto& c, Answer a) { c.loadScores = a; },
         [](GameCenterClient& c) { c.loadScores("cat"); }, GameCenterEvent::SCORES_LOADED,
         GameCenterEvent::SCORES_FAILED},
        {"load achievements", [](auto& c, Answer a) { c.loadAchievements = a; },
         [](GameCenterClient& c) { c.loadAchievements(); }, GameCenterEvent::ACHIEVEMENTS_LOADED,
         GameCenterEvent::ACHIEVEMENTS_FAILED},
    };
    for (const auto& tc : cases) {
        // Three answers at two timings give six runs for each row, 30 for the five rows.
        for (Answer how : {Answer::Succeed, Answer::Fail, Answer::None}) {
            for (bool within : {true, false}) {
                SCOPED_TRACE(std::string(tc.name) + " answer=" + std::to_string(int(how)) +
                             " within=" + std::to_string(within));
                // A new device for each run, so neither a sign-in nor a script carries over from
                // the run before.
                SimGameCenter gc;
                tc.script(gc.config(), how);
                gc.config().answerWithinCall = within;
                auto client = GameCenterClient::create();
                Ear e;
                e.listenTo(*client);
                tc.request(*client);
                std::vector<std::string> expected;
                // For Answer::None the expected list stays empty, so the run proves that no event
                // comes, even after a tick.
                if (how != Answer::None)
                    expected.push_back(how == Answer::Succeed ? tc.success : tc.failure);
                if (within) {
                    EXPECT_EQ(e.heard, expected);
                } else {
                    // The request has returned but the loop has not run, so hearing anything here
                    // would mean the answer came too early.
                    EXPECT_TRUE(e.heard.empty());
                    loop.tick();
                    EXPECT_EQ(e.heard, expected);
                }
            }
        }
    }
}

TEST_F(SimGameCenterTest, ASuccessfulSignInAuthenticatesTheLocalPlayer) {
    SimGameCenter gc;
    auto c = GameCenterClient::create();
    EXPECT_FALSE(c->isLocalPlayerAuthenticated());
    c->authenticateLocalPlayer(true);
    EXPECT_FALSE(c->isLocalPlayerAuthenticated());  // not until the answer arrives
    loop.tick();
    EXPECT_TRUE(c->isLocalPlayerAuthenticated());

    // A second device is made while the first still lives, and its failed deferred sign-in must
    // leave the client signed out.
    SimGameCenter other({.deferredSignIn = Answer::Fail});
    auto d = GameCenterClient::create();
    d->showDeferredSignIn();
    loop.tick();
    EXPECT_FALSE(d->isLocalPlayerAuthenticated());
}

TEST_F(SimGameCenterTest, AClientThatOutlivesItsDeviceGoesQuiet) {
    // Held outside the block, so the client is still alive after its device has been destroyed.
    std::shared_ptr<GameCenterClient> c;
    {
        SimGameCenter gc;
        c = GameCenterClient::create();
        ear.listenTo(*c);
        c->loadScores("cat");  // answer queued
    }
    // The queued answer now comes due with no device behind it, and it must be dropped instead of
    // being sent.
    loop.tick();
    EXPECT_TRUE(ear.heard.empty());
    EXPECT_FALSE(c->isAvailable());
    // A new request made after the device is gone must not crash and must not produce an event.
    c->loadAchievements();
    loop.tick();
    EXPECT_TRUE(ear.heard.empty());
}

TEST_F(SimGameCenterTest, AnUnaskedEventIsSentFromTheClient) {
    SimGameCenter gc;
    auto c = GameCenterClient::create();
    ear.listenTo(*c);
    // The event arrives during send(), with no tick, and without any request having been made. It
    // has the same effect as a scripted success: the player counts as signed in afterwards.
    gc.send(GameCenterEvent::AUTH_SUCCEEDED);
    EXPECT_THAT(ear.heard, ElementsAre(GameCenterEvent::AUTH_SUCCEEDED));
    EXPECT_TRUE(c->isLocalPlayerAuthenticated());
}

}  // namespace
}  // namespace sim
